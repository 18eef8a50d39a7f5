/*
 * Keeps a wall's visible piece in step with the neighbour walls that touch it. Side sensors on the
 * current piece report connectors; an accepted report changes one side's flag and neighbour
 * reference together and raises WALL_READY, but does not swap the piece. UpdateWalltype turns the
 * four flags into a shape and, when it differs, starts RefreshWall, which replaces the piece,
 * waits for the end of the frame and wires the new sensors. An upgrade that matches the wall's
 * first feature raises its maximum health and lets ActiveBehaviour repair it while it has energy.
 */
#include "building/View/BuildingWallView.h"

#include "building/Tool/WallCollisionSignaler.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Library/Library.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingWallView, "BuildingWallView");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Enum::BuildingStateType;
using Model::Enum::BuildingType;
using Model::Enum::CardinalDirectionType;
using Model::Enum::WallType;
using Tool::WallCollisionSignaler;
using namespace Model::Event;

void BuildingWallView::FillConstructionDetails() {
    initBuildingType = BuildingType::WALL;
    BuildingView::FillConstructionDetails();
}

void BuildingWallView::OnStarted() {
    // The position is set for previews as well; only the piece and its sensors are left out for
    // them.
    DefineFocusPosition();
    // A preview shows no piece and senses nothing.
    if (!IsSuggest()) StartCoroutine(RefreshWall(), "RefreshWall");
}

void BuildingWallView::DefineFocusPosition() {
    // A wall at (10, 5, 0) gives its model the position (9.75, 4.9, 0).
    if (model_) model_->position = transform().position() + engine::Vector3(-0.25f, -0.1f, 0.f);
}

// Takes a new number before swapping the piece. If a second refresh starts while the first still
// waits, the counter goes from 1 to 2 and the first stops at the check, so only the latest refresh
// reads sensors and adds listeners.
engine::Routine BuildingWallView::RefreshWall() {
    const int generation = ++refreshGeneration_;
    InitWall();
    co_await engine::EndOfFrame{};
    if (generation != refreshGeneration_) co_return;
    ReadSensors();
    AddSensorListeners();
}

// NONE and values without a case end at the north-east corner, so the caller gets a template id
// for whatever it passes.
TemplateId BuildingWallView::PieceTemplate(WallType type) {
    switch (type) {
        case WallType::CORNER_NE: return TemplateId::WALLCORNERNE;
        case WallType::CORNER_NW: return TemplateId::WALLCORNERNW;
        case WallType::CORNER_SE: return TemplateId::WALLCORNERSE;
        case WallType::CORNER_SW: return TemplateId::WALLCORNERSW;
        case WallType::CROSS: return TemplateId::WALLCROSS;
        case WallType::STRAIGT_SN: return TemplateId::WALLSTRAIGHTSN;
        case WallType::STRAIGT_EW: return TemplateId::WALLSTRAIGHTWE;
        case WallType::SIDE_N: return TemplateId::WALLSIDEN;
        case WallType::SIDE_S: return TemplateId::WALLSIDES;
        case WallType::SIDE_W: return TemplateId::WALLSIDEW;
        case WallType::SIDE_E: return TemplateId::WALLSIDEE;
        case WallType::NONE: break;
    }
    return TemplateId::WALLCORNERNE;
}

void BuildingWallView::InitWall() {
    if (engine::GameObject* old = currentWall.get()) {
        // Has to come before Destroy: the listeners hang on the old piece's sensors and are
        // reached through the references that this call then clears.
        RemoveSensorListeners();
        world().Destroy(old);
    }
    // Cleared before the new piece is made, so a missing holder or a failed Instantiate leaves no
    // reference to the old one.
    currentWall = nullptr;
    engine::Transform* holder = VexmoorExtension::FindDeepChild(&transform(), "Walltype_Holder");
    if (!holder) {
        engine::Debug::LogError("BuildingWallView: no \"Walltype_Holder\" on " + gameObject().name() + "; no wall piece shown");
    } else if (engine::GameObject* piece = Model::Library::Library::Instantiate(PieceTemplate(wallType), holder)) {
        // The piece sits at the holder's origin at scale one, whatever transform it was created
        // with.
        piece->transform().setLocalScale(engine::Vector3::one());
        piece->transform().setLocalPosition(engine::Vector3::zero());
        currentWall = piece;
    }
    // Runs on each refresh, even without a piece: the healing object is hidden until
    // hasSelfHealing is set and shown from then on.
    if (engine::GameObject* healing = GetSelfHealingObj()) healing->SetActive(hasSelfHealing);
}

// Looks up the four side sensors by name. Without a "Sensors" node all four references become
// null; a single missing side leaves just that one null. Either case logs one error, and the sides
// that were found still work.
void BuildingWallView::ReadSensors() {
    const auto sensor = [](engine::Transform* sensors, const char* name) -> WallCollisionSignaler* {
        engine::Transform* t = sensors ? VexmoorExtension::FindDeepChild(sensors, name) : nullptr;
        return t ? t->gameObject().GetComponent<WallCollisionSignaler>() : nullptr;
    };
    // The search starts at the wall itself, not at currentWall, so an old piece still hanging
    // below it could be found in place of the new one. RefreshWall therefore waits before it calls
    // this.
    engine::Transform* sensors = VexmoorExtension::FindDeepChild(&transform(), "Sensors");
    southSensor = sensor(sensors, "Sensor_South");
    northSensor = sensor(sensors, "Sensor_North");
    eastSensor = sensor(sensors, "Sensor_East");
    westSensor = sensor(sensors, "Sensor_West");
    if (!southSensor || !northSensor || !eastSensor || !westSensor)
        engine::Debug::LogError("BuildingWallView: the piece of " + gameObject().name() + " lacks side sensors");
}

// Sides without a sensor are skipped. Each listener added here needs its counterpart in
// RemoveSensorListeners, or the old sensor would keep a handler into this wall after a swap.
void BuildingWallView::AddSensorListeners() {
    using Self = BuildingWallView;
    if (auto* s = northSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, true, this, &Self::OnNorthEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, true, this, &Self::OnNorthExit);
    }
    if (auto* s = southSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, true, this, &Self::OnSouthEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, true, this, &Self::OnSouthExit);
    }
    if (auto* s = eastSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, true, this, &Self::OnEastEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, true, this, &Self::OnEastExit);
    }
    if (auto* s = westSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, true, this, &Self::OnWestEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, true, this, &Self::OnWestExit);
    }
}

void BuildingWallView::RemoveSensorListeners() {
    using Self = BuildingWallView;
    if (auto* s = northSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, false, this, &Self::OnNorthEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, false, this, &Self::OnNorthExit);
    }
    if (auto* s = southSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, false, this, &Self::OnSouthEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, false, this, &Self::OnSouthExit);
    }
    if (auto* s = eastSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, false, this, &Self::OnEastEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, false, this, &Self::OnEastExit);
    }
    if (auto* s = westSensor.get()) {
        VexmoorExtension::UpdateListener(s->onColliderEnter, false, this, &Self::OnWestEnter);
        VexmoorExtension::UpdateListener(s->onColliderExit, false, this, &Self::OnWestExit);
    }
    // With the references cleared, a second call finds no sensor and does nothing, until
    // ReadSensors fills them again.
    northSensor = southSensor = eastSensor = westSensor = nullptr;
}

// Finds the wall that owns the connector by searching up its parents. Only the enter handlers come
// through here; exits arrive as a name and a wall and go to SideLeft. An enter without an owning
// wall is dropped in SetConnected.
void BuildingWallView::CollisionChange(engine::GameObject* connector, CardinalDirectionType side, bool enter) {
    if (!connector) return;
    auto* wall = connector->GetComponentInParent<BuildingWallView>();
    SetConnected(connector->name(), wall ? &wall->gameObject() : nullptr, side, enter);
}

void BuildingWallView::SideLeft(const std::string& name, engine::GameObject* otherWall, CardinalDirectionType side) {
    // A neighbour that only swapped its piece still stands; its new connector reports again.
    if (otherWall) return;
    // otherWall is null from here on; SetConnected accepts that for a release and demands a wall
    // only when a side is being connected.
    SetConnected(name, otherWall, side, false);
}

void BuildingWallView::SetConnected(const std::string& name, engine::GameObject* otherWall, CardinalDirectionType side,
                                    bool enter) {
    // Only objects with "Connector_" in their name count. The wall's own connectors are ignored,
    // as it would otherwise become its own neighbour.
    if (name.find("Connector_") == std::string::npos || otherWall == &gameObject() || !model_) return;
    // A connected side must have a wall to remember, because ForgetNeighbour frees sides by
    // comparing that reference.
    if (enter && !otherWall) return;
    // A wall in its destruction no longer holds its neighbours.
    if (enter) {
        auto* other = otherWall->GetComponent<BuildingWallView>();
        if (other && other->model_ && other->model_->stateType == BuildingStateType::DESTROY) return;
    }
    // The side must be one of the four directions below; flag has no other target to write to.
    bool* flag = nullptr;
    switch (side) {
        case CardinalDirectionType::NORTH: flag = &northConnected; break;
        case CardinalDirectionType::SOUTH: flag = &southConnected; break;
        case CardinalDirectionType::EAST: flag = &eastConnected; break;
        case CardinalDirectionType::WEST: flag = &westConnected; break;
    }
    *flag = enter;
    // Flag and reference change together, so a set flag has a recorded neighbour. The enum value
    // is the index, so the four directions have to lie between 0 and 3.
    neighbours_[static_cast<int>(side)] = enter ? otherWall : nullptr;
    // Raised even when the flag already had this value, so a listener must cope with repeats.
    ConstructionEvent::WALL_READY.Raise(model_);
}

// Compares by identity and goes through all four sides, so a wall recorded on two of them is
// released from both. WALL_READY follows once, after the last flag is settled, and not at all if
// the wall was not recorded.
void BuildingWallView::ForgetNeighbour(const engine::GameObject* wall) {
    if (!wall || !model_) return;
    bool changed = false;
    for (CardinalDirectionType side : {CardinalDirectionType::NORTH, CardinalDirectionType::SOUTH, CardinalDirectionType::EAST,
                                       CardinalDirectionType::WEST}) {
        auto& n = neighbours_[static_cast<int>(side)];
        if (n.get() != wall) continue;
        n = nullptr;
        switch (side) {
            case CardinalDirectionType::NORTH: northConnected = false; break;
            case CardinalDirectionType::SOUTH: southConnected = false; break;
            case CardinalDirectionType::EAST: eastConnected = false; break;
            case CardinalDirectionType::WEST: westConnected = false; break;
        }
        changed = true;
    }
    if (changed) ConstructionEvent::WALL_READY.Raise(model_);
}

// The tests exclude one another, so their order does not matter. A SIDE piece is named after the
// middle arm of its T: north, east and west without south give SIDE_N. A corner is named after the
// two open sides: neighbours north and west give CORNER_SE. One neighbour is enough for a straight
// piece, north alone giving STRAIGT_SN. What remains for the last line is east, west, both of
// them, or no neighbour.
WallType BuildingWallView::WalltypeByNeighbours(bool s, bool n, bool e, bool w) {
    if (n && s && e && w) return WallType::CROSS;
    if (n && e && w && !s) return WallType::SIDE_N;
    if (s && e && w && !n) return WallType::SIDE_S;
    if (n && s && w && !e) return WallType::SIDE_W;
    if (n && s && e && !w) return WallType::SIDE_E;
    if (n && w && !s && !e) return WallType::CORNER_SE;
    if (n && e && !s && !w) return WallType::CORNER_SW;
    if (s && w && !n && !e) return WallType::CORNER_NE;
    if (s && e && !n && !w) return WallType::CORNER_NW;
    if ((n || s) && !e && !w) return WallType::STRAIGT_SN;
    return WallType::STRAIGT_EW;
}

WallType BuildingWallView::GetWalltypeByNeighbours() const {
    // The order is south, north, east, west. As all four are plain bools, a swapped pair would
    // compile and show the wrong piece.
    return WalltypeByNeighbours(southConnected, northConnected, eastConnected, westConnected);
}

void BuildingWallView::UpdateWalltype() {
    const WallType type = GetWalltypeByNeighbours();
    // Stops needless swaps: a lone wall that gains an eastern neighbour stays STRAIGT_EW and keeps
    // its piece and sensors.
    if (type == wallType) return;
    // Set before the refresh starts, because InitWall picks the template from it.
    wallType = type;
    StartCoroutine(RefreshWall(), "RefreshWall");
}

// Searches on first use and keeps the result. As long as nothing is found it returns null and
// searches again on the next call, so callers test the result.
engine::GameObject* BuildingWallView::GetSelfHealingObj() {
    if (!selfHealingAddition)
        if (engine::Transform* t = VexmoorExtension::FindDeepChild(&transform(), "SelfHealingFeature"))
            selfHealingAddition = &t->gameObject();
    return selfHealingAddition.get();
}

void BuildingWallView::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    BuildingView::OnUpgradePerformed(upgrade);
    if (!upgrade || !model_ || !model_->featureModels || model_->featureModels->empty()) return;
    const auto& first = model_->featureModels->front();
    // The feature's id only has to occur somewhere within the upgrade's id. An empty id would
    // occur in any string and match each upgrade, hence the check before it.
    if (first && !first->id.empty() && upgrade->id.find(first->id) != std::string::npos) ActivateSelfHealingWall(upgrade->value);
}

void BuildingWallView::ActivateSelfHealingWall(int hpPlus) {
    if (!model_) return;
    hasSelfHealing = true;
    model_->maxHp += hpPlus;
    // Heals fully instead of adding hpPlus to the current health: a wall at 40 of 100 with hpPlus
    // 50 ends at 150 of 150.
    model_->hp = model_->maxHp;
    if (model_->featureModels && !model_->featureModels->empty() && model_->featureModels->front()) {
        model_->featureModels->front()->isResearched = true;
        model_->featureModels->front()->upgradePerformed = true;
    }
    if (engine::GameObject* healing = GetSelfHealingObj()) healing->SetActive(true);
}

// Each run makes one tick and then starts the next as a new coroutine. Energy and self-healing are
// checked after the wait, so a change counts from the next tick. The chain ends when the model is
// gone or flaggedDead is set.
engine::Routine BuildingWallView::ActiveBehaviour() {
    co_await engine::WaitForSeconds{1.f};
    if (!model_) co_return;
    if (model_->hasEnergy && hasSelfHealing) GameExtension::Repair(*model_, 1);
    if (!flaggedDead) StartCoroutine(ActiveBehaviour(), "ActiveBehaviour");
}

}  // namespace View::Buildings

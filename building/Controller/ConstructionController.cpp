/*
 * Takes buildings and turrets from an order to a registered object on the map, and runs the
 * placement mode in between. An order waits in preBuildings under its id until it is refused,
 * placed or dropped with the map, and later events refer to it by that id. Accepted orders, direct
 * requests, units from other players and mission buildings all end in Place, which registers and
 * announces the result. The preview is a separate object in the SUGGEST state, made by the Suggest
 * coroutine and moved by Update outside mobile mode. A new map first drops open orders and old
 * buildings, then places its own.
 */
#include "building/Controller/ConstructionController.h"

#include <string>
#include <vector>

#include "building/View/BuildingView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Data/PlaceBuildingData.h"
#include "core/Model/Data/PlaceTurretData.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(ConstructionController, "ConstructionController");

using Extension::GameExtension;
using Extension::GameExtensionHooks;
using Extension::ModelExtension;
using Extension::PlatformExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Basic::TurretModel;
using Model::Enum::BuildingStateType;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ObjectType;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using Model::Strings::TextIconType;
using View::Buildings::BuildingView;
using namespace Model::Event;

namespace {
// The hook may be unset, and then the sound is simply skipped.
void PlaySound(Sounds sound) {
    if (GameExtensionHooks::playSound) GameExtensionHooks::playSound(sound);
}

// The template that a model is built from: its building type's, or its turret type's.
TemplateId TemplateOf(const BuildingModel& model, bool preferTurret) {
    // A turret model can carry a building type as well, and preferTurret settles which one wins.
    // With it false, the turret type is used only when the building type is NONE. A model with
    // neither gives TemplateId::NONE, which the callers treat as nothing to instantiate.
    const auto* turret = dynamic_cast<const TurretModel*>(&model);
    if (turret && (preferTurret || model.buildingType == BuildingType::NONE))
        return GameExtension::TurretTypeToTemplate(turret->turretType);
    if (model.buildingType != BuildingType::NONE) return GameExtension::BuildingTypeToTemplate(model.buildingType);
    return TemplateId::NONE;
}

// Lets null through, so a failed instantiation and an object without a BuildingView look the same
// to the caller, who then destroys the object only if there is one.
BuildingView* ViewOf(engine::GameObject* go) { return go ? go->GetComponent<BuildingView>() : nullptr; }

// How far the middle of a building's cells lies from its position, as the building-space grid
// draws them: its "Space" markers stand on whole-number offsets, and each grid cell is drawn up
// and to the right of the marker point it holds. Zero when the template or the grid is missing,
// which leaves the plain rounding of the pointer.
engine::Vector3 FootprintMiddle(TemplateId templateId) {
    // Measured on the template and not on an instance, so the value is available before a preview
    // exists.
    engine::GameObject* prototype = templateId == TemplateId::NONE ? nullptr : Model::Library::Library::GetTemplate(templateId);
    engine::Transform* space = prototype ? VexmoorExtension::FindDeepChild(&prototype->transform(), "Space") : nullptr;
    engine::Transform* gridLayer = SceneTransforms::BUILDINGMAP();
    const engine::Tilemap* grid = gridLayer ? gridLayer->gameObject().GetComponent<engine::Tilemap>() : nullptr;
    // The test for children also keeps the average below from dividing by zero.
    if (!space || space->children().empty() || !grid) return engine::Vector3::zero();
    const engine::Vector3 root = prototype->transform().position();
    engine::Vector3 sum;
    // Offsets are taken from the template's own position, so it does not matter where the template
    // stands. Markers at (0, 0), (1, 0), (0, 1) and (1, 1) average to (0.5, 0.5).
    for (engine::Transform* marker : space->children()) sum = sum + (marker->position() - root);
    const engine::Vector3 cells = sum / static_cast<float>(space->children().size());
    // The grid is regular, so one whole-number point tells where every marker's cell is drawn.
    const engine::Vector3 probe(0.f, 0.f, grid->transform().position().z);
    const engine::Vector3 corner = grid->CellToWorld(grid->WorldToCell(probe));
    const engine::Vector3 size = grid->cellSize();
    // Half a cell leads from the corner of a drawn cell to its middle. For the average of 0.5 from
    // four markers in a square, with cells of size 1 and the probe's corner at 0, each axis gives
    // 0.5 + 0 + 0.5 - 0 = 1.
    return engine::Vector3(cells.x + corner.x + size.x * 0.5f - probe.x, cells.y + corner.y + size.y * 0.5f - probe.y, 0.f);
}
}  // namespace

void ConstructionController::Awake() {
    BaseController::Awake();
    // The hook can be called after this controller is gone, so it holds an engine::Ref and tests
    // it before reading the member; without a controller the answer is false.
    GameExtensionHooks::inPlacementMode = [self = engine::Ref<ConstructionController>(this)] {
        return self && self->inPlacementMode;
    };
}

// The same list serves for adding and removing, so a handler belongs here and nowhere else: one
// subscribed by other means would not be taken off by the call with toAdd false.
void ConstructionController::UpdateListeners(bool toAdd) {
    using Self = ConstructionController;
    VexmoorExtension::UpdateListener(InitEvent::FULL_MAP_SET_UP, toAdd, this, &Self::OnMapSetUp);
    VexmoorExtension::UpdateListener(GameEvent::GAME_NEW, toAdd, this, &Self::OnGameNew);
    VexmoorExtension::UpdateListener(InitEvent::MAP_CENTER_AVAILABLE, toAdd, this, &Self::OnMapCenterAvailable);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &Self::Deconstruct);
    VexmoorExtension::UpdateListener(UIEvent::CONSTRUCT_INIT, toAdd, this, &Self::OnConstructionQuestion);
    VexmoorExtension::UpdateListener(UIEvent::PLACEMENT_INIT, toAdd, this, &Self::OnPlacementInit);
    VexmoorExtension::UpdateListener(ConstructionEvent::CONST_CONFIRMED, toAdd, this, &Self::OnConstructionConfirmed);
    VexmoorExtension::UpdateListener(ConstructionEvent::CONST_ABORTED, toAdd, this, &Self::OnConstructionAborted);
    VexmoorExtension::UpdateListener(InputEvent::CLICK_NO_UI_NO_HOLD, toAdd, this, &Self::OnClick);
    VexmoorExtension::UpdateListener(ConstructionEvent::PLACEMENT_ACCEPTED, toAdd, this, &Self::OnPlacementAccept);
    VexmoorExtension::UpdateListener(ConstructionEvent::PLACEMENT_ABORTED, toAdd, this, &Self::OnPlacementAbort);
    VexmoorExtension::UpdateListener(ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT, toAdd, this, &Self::OnConstructionRequestDirect);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_PLACEMENT_PP, toAdd, this, &Self::OnTutorialPowerplant);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_PLACEMENT_EXO, toAdd, this, &Self::OnTutorialExo);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_MINIMAP, toAdd, this, &Self::OnTutorialMinimap);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSB, toAdd, this, &Self::OnTutorialTurret);
    VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_ADDED, toAdd, this, &Self::OnUnitAdded);
}

// ---------------------------------------------------------------------------------------------
// Orders and their confirmation.

void ConstructionController::OnConstructionQuestion(std::shared_ptr<BuildingModel> model) {
    if (!model) return;
    const std::string key = model->id;
    // Stored first: the answer is handled inside the raise, and a short stock aborts at once.
    preBuildings[key] = model;
    // With popups switched off the order counts as confirmed at once, inside this call. Otherwise
    // the answer comes through the two callbacks, which hold copies of the id and so depend
    // neither on the model nor on this controller still being there.
    if (Model::Basic::GameConfigModel::CONFIRMATIONPOPUPS == 1) {
        const std::string costs = std::to_string(model->costCash) + TextIconType::CASH + std::to_string(model->costMaterial) +
                                  TextIconType::MATERIAL + std::to_string(model->costExo) + TextIconType::EXOGAS;
        const std::string id = model->id;
        GameExtension::ConstructionMessagePopup(
            "construction/headline_construction", "construction/confirm_construction", {}, {model->name, costs},
            [id](const std::string&) { ConstructionEvent::CONST_CONFIRMED.Raise(id); },
            [key](const std::string&) { ConstructionEvent::CONST_ABORTED.Raise(key); }, key, "", "", false);
    } else {
        ConstructionEvent::CONST_CONFIRMED.Raise(model->id);
    }
}

// Erasing an unknown id does nothing, so a refusal may arrive for an order that is already placed
// or dropped.
void ConstructionController::OnConstructionAborted(std::string id) { preBuildings.erase(id); }

std::shared_ptr<BuildingModel> ConstructionController::GetModelById(const std::string& id) const {
    // Null tells the caller that the order was refused, placed or dropped in the meantime, or
    // never existed.
    auto it = preBuildings.find(id);
    return it == preBuildings.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// Placing.

std::shared_ptr<BuildingModel> ConstructionController::Place(const std::shared_ptr<BuildingModel>& model, bool centerOn,
                                                             bool silent) {
    // The given model is only the order. What gets registered and returned is the model owned by
    // the new object's view, and just the position, completion, id and automatedBuild are carried
    // over. A further field set on the order does not reach the building unless it is copied here
    // as well.
    if (!model) return nullptr;
    const TemplateId templateId = TemplateOf(*model, false);
    engine::GameObject* go = templateId == TemplateId::NONE ? nullptr
                                                            : Model::Library::Library::Instantiate(templateId, SceneTransforms::BUILDINGS());
    BuildingView* view = ViewOf(go);
    // The failure paths all lie before the depth counter is raised, so an early return cannot
    // leave it above zero, which would hold back direct requests for good.
    if (!view || !view->buildingModel()) {
        engine::Debug::LogError("ConstructionController:Place no building view for " + model->name + " (" +
                                Model::Enum::ToName(model->buildingType) + "); nothing placed");
        if (go) world().Destroy(go);
        return nullptr;
    }
    // From here to the decrement, OnConstructionRequestDirect queues what it is given instead of
    // starting a second placement inside this half-finished one.
    ++placingDepth_;
    // Snapped to the grid before the view is initialised, so the calls on the view below run with
    // the object already in its final place.
    go->transform().setPosition(GameExtension::WorldToCellAlign(model->position));
    auto placed = view->buildingModel();
    // Completion is only ever raised: an order that is not complete leaves the value that the
    // template's model came with.
    if (model->constComplete) placed->constComplete = true;
    placed->id = model->id;
    placed->automatedBuild = model->automatedBuild;
    // A building that could not be registered could never be lost or counted: it gets an id of its own.
    if (placed->id.empty() || ConstructionModel::Contains(placed->id)) {
        const std::string fresh = GameExtension::GetID();
        engine::Debug::LogWarning("ConstructionController:Place id \"" + placed->id + "\" is already registered; " +
                                  model->name + " gets the id " + fresh);
        // Only the placed model gets the new id. The order keeps its own, so OnPlacementAccept can
        // still erase it by the id it was called with.
        placed->id = fresh;
    }
    view->DefineFocusPosition();
    view->ResampleEnergy();
    view->Init();
    // OnMapSetUp clears only children with this tag, so a building without it would stay on the
    // next map.
    go->setTag("Respawn");
    // Registered before the announcement, so that a BLD_PLACED listener searching the registry
    // finds it, and so that the level scan in RaiseConstructionLevel includes it.
    ConstructionModel::AddBuilding(placed);
    ConstructionEvent::BLD_PLACED.Raise(placed);
    TutorialHooks(*model);
    if (centerOn) StartCoroutine(FocusAtEndOfFrame(placed), "FocusAtEndOfFrame");
    RaiseConstructionLevel(*placed);
    if (!silent) {
        PlaySound(Sounds::STRUCTURE_PLACE);
        MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(
            engine::LocalizationManager::GetTerm("message/construction/placed") + ": " + model->name,
            Model::Basic::GraphicsConfigModel::DEFAULT_COLOR));
    }
    --placingDepth_;
    // Buildings asked for while this one announced itself (wall gaps) follow now, in order.
    while (placingDepth_ == 0 && !deferredDirect_.empty()) {
        // The depth is zero here, so the request runs a full Place with its own drain; it must be
        // popped first, or that inner loop would meet it again. If A and B are queued and A asks
        // for C, C goes behind B and the order is A, B, C.
        auto next = deferredDirect_.front();
        deferredDirect_.pop_front();
        OnConstructionRequestDirect(next);
    }
    return placed;
}

// The model is taken by value, so the shared pointer in the coroutine keeps it alive over the wait
// even if the building falls in the same frame.
engine::Routine ConstructionController::FocusAtEndOfFrame(std::shared_ptr<BuildingModel> model) {
    co_await engine::EndOfFrame{};
    CameraEvent::CAMERA_FOCUS_OBJ.Raise(model);
}

// Without an active mission the building's own reach is announced. In a mission with a maximum of
// 3 and a highest level of 2 so far, a complete building that reaches 3 raises 3; a complete one
// that reaches 5 is held at 3; an incomplete one that reaches 5 leaves the level at 2.
void ConstructionController::RaiseConstructionLevel(const BuildingModel& m) {
    int raised = m.constructionLevelReach;
    if (GameExtension::HasActiveMission()) {
        const auto& mission = *GamePlayModel::MISSION;
        const bool beacon = m.buildingType == BuildingType::DISTRACTION_BEACON;
        int level = GameExtension::GetHighestConstructionLevel(ConstructionModel::constructedBuildings);
        if (beacon) engine::Debug::Log("ConstructionController:Place1 " + std::to_string(level));
        // Only a complete building may lift the level above what the scan found.
        if (m.constructionLevelReach > level && m.constComplete) {
            level = m.constructionLevelReach;
            if (beacon) engine::Debug::Log("ConstructionController:Place2 " + std::to_string(level));
        }
        if (mission.maxConstructionLevel >= m.constructionLevelReach)
            raised = level;
        else
            raised = m.constComplete ? mission.maxConstructionLevel : level;
    }
    ConstructionEvent::CONST_LVL_UPDATED.Raise(raised, false);
}

// Each flag works once: the first matching building sends the reaction and clears it, so a second
// power plant sends none until the flag is set again.
void ConstructionController::TutorialHooks(const BuildingModel& given) {
    const auto react = [] { TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f)); };
    if (tutorialmm && given.buildingType == BuildingType::RADAR_STATION) {
        react();
        tutorialmm = false;
    }
    if (tutorialpp && given.buildingType == BuildingType::POWER_PLANT) {
        react();
        tutorialpp = false;
    }
    if (tutorialexo && given.buildingType == BuildingType::COLLECTOR) {
        react();
        tutorialexo = false;
    }
    // Turrets are told apart by turret type, not building type, and here only the machine gun
    // counts.
    const auto* turret = dynamic_cast<const TurretModel*>(&given);
    if (tutorialturret && turret && turret->turretType == TurretType::MACHINEGUN) {
        react();
        tutorialturret = false;
    }
}

std::shared_ptr<BuildingModel> ConstructionController::ConstructAndPlaceDirectly(BuildingType type, engine::Vector3 position,
                                                                                 bool centerOn, bool silent, bool automated) {
    // Starts from fresh design data, so of a request only the type, position and automated flag
    // survive. The id is always new, which keeps repeated requests for one type apart in the
    // registry.
    auto model = ModelExtension::ToModel(type);
    if (!model) {
        engine::Debug::LogError("ConstructionController:ConstructAndPlaceDirectly no design data for " + Model::Enum::ToName(type));
        return nullptr;
    }
    model->id = GameExtension::GetID();
    model->automatedBuild = automated;
    model->position = position;
    return Place(model, centerOn, silent);
}

std::shared_ptr<BuildingModel> ConstructionController::ConstructAndPlaceDirectly(TurretType type, engine::Vector3 position,
                                                                                 bool centerOn, bool silent) {
    // As for buildings, but without an automated parameter: that flag stays as the design data has
    // it.
    auto model = ModelExtension::ToModel(type);
    if (!model) {
        engine::Debug::LogError("ConstructionController:ConstructAndPlaceDirectly no design data for turret " + Model::Enum::ToName(type));
        return nullptr;
    }
    model->id = GameExtension::GetID();
    model->position = position;
    return Place(model, centerOn, silent);
}

void ConstructionController::OnConstructionRequestDirect(std::shared_ptr<BuildingModel> model) {
    if (!model) return;
    // Parked in arrival order until the running Place has finished and drains the queue.
    if (placingDepth_ > 0) {
        deferredDirect_.push_back(model);
        return;
    }
    // The building type wins when a model has both; the turret type is used only for NONE. A model
    // that has neither is dropped without a message.
    if (model->buildingType != BuildingType::NONE) {
        ConstructAndPlaceDirectly(model->buildingType, model->position, true, false, model->automatedBuild);
    } else if (auto* turret = dynamic_cast<TurretModel*>(model.get())) {
        ConstructAndPlaceDirectly(turret->turretType, model->position, true, false);
    }
}

void ConstructionController::OnUnitAdded(std::shared_ptr<Model::Basic::ObjectModel> m) {
    auto b = std::dynamic_pointer_cast<BuildingModel>(m);
    // The event carries general objects, and those that are no buildings end here. The others are
    // placed without moving the camera, but with sound and message, since the silent argument is
    // false.
    if (!b) return;
    if (b->buildingType != BuildingType::NONE) {
        ConstructAndPlaceDirectly(b->buildingType, b->position, false, false, false);
    } else if (auto* turret = dynamic_cast<TurretModel*>(b.get())) {
        ConstructAndPlaceDirectly(turret->turretType, b->position, false, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Maps.

void ConstructionController::OnMapCenterAvailable(engine::Vector3 position) { ConstructionModel::mapCenter = position; }

void ConstructionController::OnGameNew(std::shared_ptr<Model::Data::NewGameData>) { DropOrders(); }

void ConstructionController::DropOrders() {
    // Orders belong to the map they were paid on: a placement still open when a new game starts
    // would put the old order on the new map, and its preview would outlive the map.
    if (inPlacementMode || currentSuggestBuilding) OnPlacementAbort();
    // Orders still waiting for an answer go too. A late placement start or acceptance for one of
    // them then finds no model under its id and only logs a warning.
    preBuildings.clear();
}

void ConstructionController::OnMapSetUp() {
    DropOrders();
    if (engine::Transform* buildings = SceneTransforms::BUILDINGS()) {
        // Works on a copy of the child list, because removing an object can change the layer's own
        // list during the loop.
        const std::vector<engine::Transform*> children = buildings->children();
        for (engine::Transform* child : children) {
            engine::GameObject& go = child->gameObject();
            // Place tags everything it builds, so an untagged child did not come from there and is
            // kept. Objects already on their way out are not ended twice.
            if (go.isDestroying() || !go.CompareTag("Respawn")) continue;
            if (auto* view = go.GetComponent<View::Generic::ObjectView>())
                view->SilentTermination();
            else
                world().Destroy(&go);
        }
    }
    // Has to stand between the two halves: after the old objects are told to go, and before the
    // headquarters is registered, which would otherwise be wiped with the old entries.
    ConstructionModel::Reset();
    const auto mission = GamePlayModel::MISSION;
    // With no mission, or in the main menu, the map stays without a headquarters.
    if (!mission || mission->missionType == MissionType::MAIN_MENU) return;
    // The shift moves the headquarters away from the map centre: a centre of (50, 50) and a shift
    // of (3, -2) give (53, 48). The centre is stored by OnMapCenterAvailable, so that event has to
    // come before this one.
    const engine::Vector3 shift(static_cast<float>(mission->hqShift.x), static_cast<float>(mission->hqShift.y),
                                static_cast<float>(mission->hqShift.z));
    ConstructAndPlaceDirectly(BuildingType::HEADQUARTERS, ConstructionModel::mapCenter + shift, true, true, false);
    if (GameExtension::HasActiveMission() && mission->buildingsToPlace)
        StartCoroutine(DelayedMissionBuildingPlacement(mission), "DelayedMissionBuildingPlacement");
}

engine::Routine ConstructionController::DelayedMissionBuildingPlacement(std::shared_ptr<MissionModel> mission) {
    // Lets the rest of the map setup in this frame finish first, with the headquarters already
    // placed. The mission is held by value, so the one that started the routine is used even if
    // the current mission changes meanwhile.
    co_await engine::EndOfFrame{};
    if (!mission) co_return;
    // These positions are used as they are, without the map centre or the headquarters shift, and
    // the buildings appear silently with the camera left alone.
    if (mission->buildingsToPlace)
        for (const auto& b : *mission->buildingsToPlace)
            ConstructAndPlaceDirectly(b.building, engine::Vector3(b.position.x, b.position.y, 0.f), false, true, false);
    if (mission->turretsToPlace)
        for (const auto& t : *mission->turretsToPlace)
            ConstructAndPlaceDirectly(t.turret, engine::Vector3(t.position.x, t.position.y, 0.f), false, true);
}

void ConstructionController::Deconstruct(std::shared_ptr<BuildingModel> model) {
    // A preview was never registered, so there is nothing to take back for it. For the others only
    // the registry entry goes; the object itself is not destroyed here.
    if (!model || model->stateType == BuildingStateType::SUGGEST) return;
    ConstructionModel::RemoveBuilding(model);
}

void ConstructionController::PrintConstructedBuildings() const {
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b) engine::Debug::Log("ConstructionController:PrintConstructedBuildings " + b->name + " / id: " + b->id);
}

// ---------------------------------------------------------------------------------------------
// Placement mode and the preview.

void ConstructionController::OnPlacementInit(std::string id) {
    auto pre = GetModelById(id);
    if (!pre) {
        engine::Debug::LogWarning("ConstructionController:OnPlacementInit no ordered building with id " + id);
        return;
    }
    currentBuildingToPlace = pre;
    inPlacementMode = true;
    // Place hands this on to the placed building, and RaiseConstructionLevel lets only complete
    // buildings lift the level.
    pre->constComplete = true;
    ConstructionEvent::MODE_CHANGED.Raise(true, pre);
    if (PlatformExtension::MobileMode()) {
        GameExtension::PlacementDecisionPopup([id] { ConstructionEvent::PLACEMENT_ACCEPTED.Raise(id); },
                                              [] { ConstructionEvent::PLACEMENT_ABORTED.Raise(); });
        // A position of zero in x and y means that there is none to return to, which is what
        // OnPlacementAccept leaves behind. The preview then waits for the first tap, which arrives
        // through OnClick.
        if (!(lastPosition.x == 0.f && lastPosition.y == 0.f)) OnClickField(true);
    } else {
        StartCoroutine(Suggest(pre, PointerCell(*pre, lastPosition)), "Suggest");
    }
}

void ConstructionController::OnClickField(bool useLastPosition) {
    if (!inPlacementMode || !currentBuildingToPlace) return;
    engine::Vector3 position;
    if (useLastPosition) {
        // Suggest stores a world position, so it only needs snapping to the grid, while a pointer
        // position in screen space has to go through PointerCell.
        position = GameExtension::WorldToCellAlign(lastPosition);
    } else {
        engine::Vector3 screen = engine::Input::mousePosition();
        // The first touch replaces the mouse position only while a finger is down; otherwise the
        // mouse position stands in.
        if (PlatformExtension::MobileMode() && engine::Input::touchCount() > 0) {
            const auto touch = engine::Input::GetTouch(0).position;
            screen = engine::Vector3(touch.x, touch.y, 0.f);
        }
        position = PointerCell(*currentBuildingToPlace, screen);
    }
    StartCoroutine(Suggest(currentBuildingToPlace, position), "Suggest");
}

engine::Vector3 ConstructionController::PointerCell(const BuildingModel& building, const engine::Vector3& screen) const {
    // The same choice of template as in Suggest. If the two differed, the offset would be measured
    // on another footprint than the one shown.
    const bool turret = building.objectType == ObjectType::TURRET || building.buildingType == BuildingType::NONE;
    return GameExtension::ScreenToCellAlign(screen, FootprintMiddle(TemplateOf(building, turret)));
}

engine::Routine ConstructionController::Suggest(std::shared_ptr<BuildingModel> placeBuilding, engine::Vector3 position) {
    if (!placeBuilding) co_return;
    lastPosition = position;
    // Takes down the previous preview before a new one is made, so repeated taps do not leave a
    // row of them on the map.
    ClearPlacementFlow();
    const bool turret = placeBuilding->objectType == ObjectType::TURRET || placeBuilding->buildingType == BuildingType::NONE;
    const TemplateId templateId = TemplateOf(*placeBuilding, turret);
    // Kept for Update, which needs it each frame and would otherwise measure the template again
    // every time.
    previewMiddle_ = FootprintMiddle(templateId);
    engine::GameObject* go = templateId == TemplateId::NONE ? nullptr : Model::Library::Library::Instantiate(templateId);
    BuildingView* view = ViewOf(go);
    if (!view) {
        engine::Debug::LogError("ConstructionController:Suggest no preview for " + placeBuilding->name);
        if (go) world().Destroy(go);
        co_return;
    }
    // Lets a waiting routine notice that it was overtaken. If a second tap raises the counter from
    // 1 to 2 while the first routine waits, that routine still holds 1, fails its next alive() and
    // stops without touching the new preview.
    const int generation = ++suggestGeneration_;
    placeBuilding->buildingObject = go;
    currentSuggestBuilding = go;
    go->transform().setPosition(position);
    placeBuilding->position = position;
    // This state also makes Deconstruct ignore the preview.
    view->SwitchState(BuildingStateType::SUGGEST);
    // The object can be destroyed during the waits below, so it is held through a Ref that is
    // tested after each of them, and not through the plain pointer.
    const engine::Ref<engine::GameObject> preview(go);
    // The captured locals live in the coroutine's frame, so the references stay valid across the
    // waits.
    const auto alive = [&] { return preview && currentSuggestBuilding.get() == preview.get() && generation == suggestGeneration_; };

    co_await engine::EndOfFrame{};
    if (!alive()) co_return;
    // The placement test at the end gets the order and not the preview, so the order has to take
    // over the preview's cells first.
    if (auto previewModel = ViewOf(preview.get())->buildingModel()) placeBuilding->buildCells = previewModel->buildCells;
    preview->setName("SuggestBuilding");
    ViewOf(preview.get())->ShowBuildCells(true);
    co_await engine::EndOfFrame{};
    if (!alive()) co_return;
    co_await engine::EndOfFrame{};
    if (!alive()) co_return;
    // On mobile this reports on the spot just tapped while the decision popup is open. Elsewhere
    // the preview keeps moving, and OnClick makes the test when the player clicks.
    if (PlatformExtension::MobileMode())
        ConstructionEvent::PLACEMENT_POSSIBLE.Raise(GameExtension::IsBuildingPlacementSpace(*placeBuilding));
}

void ConstructionController::Update() {
    // In mobile mode the preview stays where it was tapped until the next tap, so there is nothing
    // to follow.
    if (PlatformExtension::MobileMode() || !inPlacementMode) return;
    engine::GameObject* preview = currentSuggestBuilding.get();
    if (!preview) return;
    // The middle of the preview's cells follows the pointer, so the cells lit under the pointer
    // are the ones a click builds on.
    preview->transform().setPosition(GameExtension::ScreenToCellAlign(engine::Input::mousePosition(), previewMiddle_));
}

void ConstructionController::OnClick() {
    if (PlatformExtension::MobileMode()) {
        OnClickField(false);
        return;
    }
    if (!inPlacementMode || !currentBuildingToPlace) return;
    engine::GameObject* preview = currentSuggestBuilding.get();
    if (!preview) return;
    engine::Transform* space = nullptr;
    // Cells and position are read from the preview again at the click, because Update has been
    // moving it since Suggest stored them. The old values would test and build on the spot where
    // the preview first appeared.
    currentBuildingToPlace->buildCells =
        std::make_shared<std::vector<engine::Vector3>>(GameExtension::ReadBuildCells(&preview->transform(), space));
    currentBuildingToPlace->position = preview->transform().position();
    // A refusal leaves the mode and the preview as they are, so the next click can try another
    // spot.
    if (GameExtension::IsBuildingPlacementSpace(*currentBuildingToPlace)) {
        // The accept handler clears currentBuildingToPlace during this raise, so nothing after it
        // may use that pointer.
        ConstructionEvent::PLACEMENT_ACCEPTED.Raise(currentBuildingToPlace->id);
        return;
    }
    // A refused click says so, as a refused order does: a warning and a red toast.
    PlaySound(Sounds::VOX_WARNING);
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(
        engine::LocalizationManager::GetTerm("message/construction/placement_blocked"),
        Model::Basic::GraphicsConfigModel::NEGATIVE_COLOR));
}

void ConstructionController::OnPlacementAccept(std::string id) {
    auto pre = GetModelById(id);
    if (!pre) {
        engine::Debug::LogWarning("ConstructionController:OnPlacementAccept no ordered building with id " + id);
        return;
    }
    // In multiplayer the accepted order is only announced, and nothing is placed here; units from
    // other players come in through OTHER_UNIT_ADDED and OnUnitAdded.
    if (!GamePlayModel::SINGLEPLAYER) {
        MultiplayerEvent::UNIT_ADDED.Raise(pre);
        return;
    }
    Place(pre, true, false);
    // The local pointer keeps the order alive after it has left the map, and the erase uses the
    // given id, which still fits when the placed building received a fresh one.
    preBuildings.erase(id);
    inPlacementMode = false;
    ClearPlacementFlow();
    currentBuildingToPlace = nullptr;
    ConstructionEvent::MODE_CHANGED.Raise(false, nullptr);
    // Marks that there is no last position. An aborted placement does not do this, so on mobile
    // the next preview appears where the last one stood.
    lastPosition = engine::Vector3::zero();
}

// The order itself stays in preBuildings, so placement can start again later with the same id.
void ConstructionController::OnPlacementAbort() {
    ClearPlacementFlow();
    inPlacementMode = false;
    currentBuildingToPlace = nullptr;
    ConstructionEvent::MODE_CHANGED.Raise(false, nullptr);
}

// Switches the mode directly, without looking up an order or making a preview. With the mode on
// and no building given, clicks are ignored until one is set.
void ConstructionController::SetPlacementMode(bool on, std::shared_ptr<BuildingModel> building) {
    inPlacementMode = on;
    if (!on) ClearPlacementFlow();
    currentBuildingToPlace = building;
    if (building) building->constComplete = true;
    ConstructionEvent::MODE_CHANGED.Raise(on, building);
}

void ConstructionController::ClearPlacementFlow() {
    engine::GameObject* preview = currentSuggestBuilding.get();
    // Forgotten before it is ended, so a waiting Suggest fails its alive() check, and a nested
    // call during the termination finds nothing left to clear.
    currentSuggestBuilding = nullptr;
    if (!preview || preview->isDestroying()) return;
    if (auto* view = preview->GetComponent<View::Generic::ObjectView>())
        view->SilentTermination();
    else
        world().Destroy(preview);
}

}  // namespace Controller

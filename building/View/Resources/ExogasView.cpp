/*
 * Sets up an exogas rift on a map cell and keeps track of the collector that holds it. The map
 * builder reaches Init through a hook installed here during static initialisation. From then on
 * events drive the state: BLD_PLACED leads through a delayed check to SetOccupiedMode,
 * BUILDING_DESTROYED undoes it, and MODE_CHANGED shows or hides the cell markers. These paths
 * share occuBuilding, which is null while the rift is free. Stock is taken through Draw, by
 * collectors and by HarvestEffect alike.
 */
#include "building/View/Resources/ExogasView.h"

#include <algorithm>

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"
#include "world/Controller/TilemapBaseController.h"

namespace View::Resources {

VEXMOOR_REGISTER_COMPONENT(ExogasView, "ExogasView");

namespace {
// The map builder places the rifts; this folder sets them up.
const bool kSetUpInstalled = [] {
    Controller::TilemapBaseController::setUpExogas = [](engine::GameObject& res, engine::Tilemap* map, const engine::Vector3Int& cell) {
        if (auto* view = res.GetComponent<ExogasView>())
            view->Init(map, cell);
        else
            engine::Debug::LogError("ExogasView: " + res.name() + " has no rift view");
    };
    return true;
}();
}  // namespace

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using namespace Model::Event;

void ExogasView::Init(engine::Tilemap* map, const engine::Vector3Int& cell) {
    gameObject().setTag("Respawn");
    tilePosition = cell;
    refMap = engine::Ref<engine::Tilemap>(map);
    if (!model) return;
    int total;
    if (GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == Model::Enum::MissionType::HARVEST_ALL_EXOGAS) {
        // In this mission type a rift holds the mission's full resourceAmount, with no random
        // part.
        total = GamePlayModel::MISSION->resourceAmount;
    } else {
        const int k = engine::Random::Range(1, 5);
        const float v = engine::Random::value();
        // One fixed EXOGAS_MODIFICATOR plus a random share of k more. With a modificator of 100, k
        // = 3 and v = 0.5 the rift holds 100 + 150 = 250; with v = 0 it holds just 100.
        total = engine::Mathf::RoundToInt(ResourcesModel::EXOGAS_MODIFICATOR +
                                          v * static_cast<float>(k) * ResourcesModel::EXOGAS_MODIFICATOR);
    }
    model->hp = total;
    model->maxHp = total;
    model->name = engine::LocalizationManager::GetTerm("resource/exogas/rift");
    model->subline = engine::LocalizationManager::GetTerm("resource/exogas/subline");
    model->position = transform().position() + engine::Vector3(0.16f, -0.1f, 0.f);
    model->resourceType = Model::Enum::ResourceType::EXOGAS;
    if (transform().childCount() > 0)
        if (auto* sr = transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()) model->sprite = sr->sprite;
    engine::Transform* space = nullptr;
    // ReadBuildCells returns the cells and also hands back their parent through space, which is
    // kept for switching the markers later.
    model->resourceCells = std::make_shared<std::vector<engine::Vector3>>(GameExtension::ReadBuildCells(&transform(), space));
    buildSpace = engine::Ref<engine::Transform>(space);
    col = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    if (engine::Transform* source = VexmoorExtension::FindDeepChild(&transform(), "Sprite_Exogas_Source"))
        optical = engine::Ref<engine::GameObject>(&source->gameObject());
    // The markers start hidden; OnModeChanged shows them once placement begins.
    if (space) space->gameObject().SetActive(false);
}

// The same list serves for adding and removing, depending on toAdd. A new handler belongs here, so
// that it is also taken off again.
void ExogasView::UpdateListeners(bool toAdd) {
    ResourceView::UpdateListeners(toAdd);
    VexmoorExtension::UpdateListener(ConstructionEvent::MODE_CHANGED, toAdd, this, &ExogasView::OnModeChanged);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this, &ExogasView::PlacedHarvester);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &ExogasView::LostHarvester);
}

void ExogasView::OnModeChanged(bool placing, std::shared_ptr<BuildingModel>) {
    // An occupied rift keeps its markers hidden even during placement, as it can't be taken by a
    // second collector.
    if (engine::Transform* space = buildSpace.get()) space->gameObject().SetActive(placing && !occuBuilding);
}

void ExogasView::PlacedHarvester(std::shared_ptr<BuildingModel> building) {
    if (!building || building->buildingType != Model::Enum::BuildingType::COLLECTOR) return;
    StartCoroutine(DelayedOccupationCheck(building), "DelayedOccupationCheck");
}

// The building is passed by value, so the coroutine's own shared pointer keeps it alive across the
// wait.
engine::Routine ExogasView::DelayedOccupationCheck(std::shared_ptr<BuildingModel> building) {
    // Lets the rest of the placement frame finish before the collector is matched to the rift. The
    // state is tested after the wait, not before: if two collectors are placed in one frame, the
    // second check finds occuBuilding already set.
    co_await engine::EndOfFrame{};
    // A second collector over a rift that is already taken does not take it over.
    if (!model || !building || occuBuilding) co_return;
    if (!GameExtension::HasHarvester(*model, *building)) co_return;
    // Occupied before the event goes out, so listeners already find occuBuilding set.
    SetOccupiedMode(building);
    ResourceEvent::EXOGAS_RIFT_OCCUPIED.Raise(model, building);
}

// Passing null frees the rift: the source shows again and the collider takes clicks. The hit
// points stay as they are, so a later collector goes on with what is left.
void ExogasView::SetOccupiedMode(const std::shared_ptr<BuildingModel>& building) {
    occuBuilding = building;
    if (engine::GameObject* o = optical.get()) o->SetActive(!building);
    if (engine::Collider* c = col.get()) c->setEnabled(!building);
}

void ExogasView::LostHarvester(std::shared_ptr<BuildingModel> building) {
    // The event reports destroyed buildings in general, so the id decides whether it was this
    // rift's collector.
    if (!occuBuilding || !building || building->id != occuBuilding->id) return;
    SetOccupiedMode(nullptr);
}

// With 3 units left, a request for 10 returns 3 and leaves 0, and the next request returns 0.
// Callers must credit the returned number, not the one they asked for.
int ExogasView::Draw(int wanted) {
    if (!model || wanted <= 0 || model->hp <= 0) return 0;
    const int taken = std::min(wanted, model->hp);
    model->hp -= taken;
    return taken;
}

void ExogasView::Selected(bool silent) {
    ResourceView::Selected(silent);
    if (!silent && Extension::GameExtensionHooks::playSound) Extension::GameExtensionHooks::playSound(Sounds::FX_RIFT);
}

void ExogasView::HarvestEffect() {
    // Draw has already lowered the hit points when it returns 1; an empty rift stops here, so no
    // gain is raised or shown for it.
    if (Draw(1) == 0) return;
    ResourceEvent::EXOGAS_GAINED.Raise(1);
    GameExtension::AddHarvestEffect(::TemplateId::RESOURCE_EXOGAS_HARVESTING, transform().position(), 1);
}

engine::Routine ExogasView::Terminate(bool silent) {
    engine::Debug::Log("ExogasView:Terminate");
    // The rift's tile is cleared before the base termination runs. Without a map, a game root or a
    // builder this step is skipped and the termination still goes on.
    if (engine::Tilemap* map = refMap.get()) {
        engine::Transform* game = Model::Strings::SceneTransforms::GAME();
        auto* builder = game ? game->gameObject().GetComponent<Controller::TilemapBaseController>() : nullptr;
        if (builder) builder->RemoveTile(map, tilePosition);
    }
    if (!silent)
        GameExtension::FX(::TemplateId::DESTFX_MATERIAL, transform().position(), engine::Quaternion::identity(),
                          engine::Vector3::one(), Sounds::MATERIAL_REMOVE, model ? model->sprite : nullptr,
                          Model::Enum::ShakeType::NONE, nullptr);
    co_await StartCoroutine(ResourceView::Terminate(silent), "Terminate");
}

}  // namespace View::Resources

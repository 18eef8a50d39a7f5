/*
 * Looks up the minimap camera and panel once, then lets events drive them: map size and centre
 * adjust the camera, radar stations switch the panel. The lookup runs from Awake, Start or a map
 * event, whichever first finds one of the two objects. The building handlers skip it and do
 * nothing while the panel is unknown.
 */
#include "world/Controller/MiniMapController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Enum::BuildingType;
using namespace Model::Event;

VEXMOOR_REGISTER_COMPONENT(MiniMapController, "MiniMapController");

void MiniMapController::Awake() { FindElements(); }
void MiniMapController::Start() { FindElements(); }

void MiniMapController::FindElements() {
    // The scene may list the camera and the panel after this controller.
    if (found_) return;
    engine::World& world = engine::World::Current();
    engine::GameObject* camObject = world.Find("MiniMapCamera");
    engine::GameObject* panelObject = world.Find("Display_MiniMap");
    // With neither object there, the search stays open for a later call. As soon as one exists the
    // search is final, and the other is reported as an error and stays null.
    if (!camObject && !panelObject) return;
    found_ = true;
    if (camObject) cam = camObject->GetComponent<engine::Camera>();
    if (!cam) engine::Debug::LogError("MiniMapController: no camera on \"MiniMapCamera\"");
    miniMap = panelObject;
    // Runs once at most, because found_ is already set; a later search would otherwise hide a
    // panel that a radar station had switched on.
    if (panelObject) panelObject->SetActive(false);
    else engine::Debug::LogError("MiniMapController: no \"Display_MiniMap\" panel in the scene");
}

void MiniMapController::UpdateListeners(bool toAdd) {
    using Self = MiniMapController;
    VexmoorExtension::UpdateListener(InitEvent::MAP_SIZE_AVAILABLE, toAdd, this, &Self::OnMapSize);
    VexmoorExtension::UpdateListener(InitEvent::MAP_CENTER_AVAILABLE, toAdd, this, &Self::OnMapCenter);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this, &Self::OnBuildingPlaced);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &Self::OnBuildingDestroyed);
    // Losing energy affects the panel just as destruction does, and regaining it just as placement
    // does, so each pair shares a handler.
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_LOST_ENERGY, toAdd, this, &Self::OnBuildingDestroyed);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_GAINED_ENERGY, toAdd, this, &Self::OnBuildingPlaced);
}

// A 30 x 24 map gives 54 / 2 + 3 = 30.
void MiniMapController::OnMapSize(int width, int height) {
    FindElements();
    // Whole-number halving first: 31 x 24 frames like 30 x 24.
    if (engine::Camera* c = cam.get()) c->orthographicSize = static_cast<float>((width + height) / 2 + 3);
}

void MiniMapController::OnMapCenter(engine::Vector3 centre) {
    FindElements();
    // A centre of (15, 12, 0) puts the camera at (15, 15.8, -25).
    if (engine::Camera* c = cam.get()) c->transform().setPosition({centre.x, centre.y + 3.8f, centre.z - 25.f});
}

void MiniMapController::OnBuildingPlaced(std::shared_ptr<BuildingModel> building) {
    if (!building || building->buildingType != BuildingType::RADAR_STATION) return;
    if (engine::GameObject* p = miniMap.get()) p->SetActive(true);
}

void MiniMapController::OnBuildingDestroyed(std::shared_ptr<BuildingModel> building) {
    if (!building || building->buildingType != BuildingType::RADAR_STATION) return;
    bool powered = false;
    // The answer is worked out from the list each time instead of from a counter, so a station
    // that first loses energy and is then destroyed is not subtracted twice. With two powered
    // stations, losing one leaves the panel on.
    for (const auto& b : Model::Basic::ConstructionModel::constructedBuildings)
        // The station that reports its loss no longer counts, even while it is still listed.
        if (b && b != building && b->buildingType == BuildingType::RADAR_STATION && b->hasEnergy) powered = true;
    if (engine::GameObject* p = miniMap.get()) p->SetActive(powered);
}

}  // namespace Controller

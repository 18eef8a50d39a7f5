/*
 * Places a mission's portals once the full map is set up, then gives them a common strength and a
 * common list of land enemy groups. The map event starts a coroutine that searches and builds one
 * portal after another, using the position fields inherited from the base. Only when the placing
 * has ended does it go through the registered buildings and initialise the portals among them.
 */
#include "building/Controller/PortalController.h"

#include <cmath>
#include <string>

#include "building/Controller/ConstructionController.h"
#include "building/View/BuildingPortalView.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Tool/TemplateList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(PortalController, "PortalController");

using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using View::Buildings::BuildingPortalView;
using namespace Model::Event;

void PortalController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(InitEvent::FULL_MAP_SET_UP, toAdd, this, &PortalController::OnMapSetup);
}

void PortalController::OnMapSetup() {
    const auto& mission = GamePlayModel::MISSION;
    if (!mission || mission->missionType == MissionType::MAIN_MENU || mission->numPortals <= 0) return;
    StartCoroutine(OnPlaceBuildings(mission->numPortals), "OnPlaceBuildings");
}

// Campaign level 2 with mission level 3 gives 3 + 5 * 2 = 13.
int PortalController::Strength() { return GamePlayModel::MISSIONLEVEL + 5 * GamePlayModel::CAMPAIGNLEVEL; }

PortalController::Groups PortalController::GroupsFor(int strength, float r) {
    const auto& land = ModelExtension::ENEMYGROUPSLAND();
    // With strength 12 and r = 0.5 this is 6; if there are five land groups, the cap of 4 leaves
    // the first four. An empty group list makes the cap -1, so the loop below doesn't run and the
    // result is empty.
    int k = static_cast<int>(std::nearbyint(r * static_cast<float>(strength)));
    const int cap = static_cast<int>(land.size()) - 1;
    if (k > cap) k = cap;
    Groups out;
    for (int i = 0; i < k; ++i)
        if (auto g = land[static_cast<std::size_t>(i)].shared()) out.push_back(g);
    return out;
}

engine::Routine PortalController::OnPlaceBuildings(int count) {
    // The rest of the frame that raised the map event runs before the first cell is drawn.
    co_await engine::EndOfFrame{};
    foundValidPos = false;
    for (int i = 0; i < count; ++i) {
        co_await StartCoroutine(GetPlacePosition(), "GetPlacePosition");
        // A failed search ends the placing but not the routine: portals that already stand still
        // have to be initialised below.
        if (!foundValidPos) break;
        if (ConstructionController* c = contrView())
            c->ConstructAndPlaceDirectly(BuildingType::PORTAL, validPosition, false, true, false);
    }
    const int s = Strength();
    // Drawn once and held by shared pointer, so all portals of the map get the same list instead
    // of one roll each.
    auto groups = std::make_shared<const Groups>(GroupsFor(s, engine::Random::value()));
    std::string first;
    if (!groups->empty() && !(*groups)[0]->templates.empty()) first = Model::Enum::ToName((*groups)[0]->templates[0]);
    engine::Debug::Log("PortalController::OnPlaceBuildings init portal with strengrth " + std::to_string(s) +
                       " / enemies: " + std::to_string(groups->size()) + " / " + first + " / ");
    for (const auto& b : ConstructionModel::constructedBuildings) {
        if (!b || b->buildingType != BuildingType::PORTAL) continue;
        engine::GameObject* go = b->buildingObject.get();
        if (auto* portal = go ? go->GetComponent<BuildingPortalView>() : nullptr) portal->Init(s, groups);
    }
}

}  // namespace Controller

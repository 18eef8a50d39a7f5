// A started mission in a real window: its headquarters stands on the map, and a building is
// placed through placement mode by a real click of the pointer. Screenshots before, during and
// after are written to VEXMOOR_SHOTS (a folder) when it is set.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "building/Controller/ConstructionController.h"
#include "core/Controller/InitController.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/EventSystem.h"
#include "engine/Tilemap.h"
#include "harness/CoreTestFixture.h"
#include "window/GameWindowFixture.h"

namespace {

using Model::Basic::ConstructionModel;
using Model::Enum::BuildingType;
using namespace Model::Event;

class ConstructionWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    ConstructionWindowTest() : GameWindowFixture("construction test") {}
};

TEST_F(ConstructionWindowTest, MissionShowsItsHeadquartersAndAClickPlacesAnOrderedBuilding) {
    Controller::InitController::startInstead = [] {
        Model::Basic::GamePlayModel::CAMPAIGNLEVEL = 1;
        Model::Basic::GamePlayModel::MISSIONLEVEL = 1;
        MissionEvent::MISSION_SELECTED.Raise();
    };
    LoadGameScene();
    ASSERT_TRUE(StepUntil([] { return !ConstructionModel::constructedBuildings.empty(); }, 120));
    const auto hq = ConstructionModel::constructedBuildings[0];
    ASSERT_EQ(hq->buildingType, BuildingType::HEADQUARTERS);
    // The camera eases to the headquarters; the loading screen fades and lets clicks through.
    ASSERT_TRUE(StepUntil([&] { return world().Service<engine::EventSystem>().RaycastAll(world(), engine::Vector2(640.f, 360.f)).empty(); }, 300));
    Shot("construction_before.png");

    auto order = Extension::ModelExtension::ToModel(BuildingType::RADAR_STATION);
    order->id = "window-order";
    UIEvent::CONSTRUCT_INIT.Raise(order);
    UIEvent::PLACEMENT_INIT.Raise(order->id);
    Step(3);
    // The first free 2 x 2 block right of the headquarters, as the painted grid shows it.
    auto* grid = Model::Strings::SceneTransforms::BUILDINGMAP()->gameObject().GetComponent<engine::Tilemap>();
    auto green = [&](float x, float y) {
        auto t = grid->GetTile(grid->WorldToCell(engine::Vector3(x + 0.25f, y + 0.3f, 0.f)));
        return t && t->name == "tile_green";
    };
    const engine::Vector3 base = hq->buildingObject->transform().position();
    engine::Vector3 target;
    bool found = false;
    for (int dx = 3; dx < 12 && !found; ++dx)
        for (int dy = -3; dy <= 3 && !found; ++dy) {
            const float x = base.x + static_cast<float>(dx), y = base.y + static_cast<float>(dy);
            if (green(x, y) && green(x + 1, y) && green(x, y + 1) && green(x + 1, y + 1)) {
                target = engine::Vector3(x, y, 0.f);
                found = true;
            }
        }
    ASSERT_TRUE(found) << "no free block beside the headquarters";
    // The player aims at the middle of the green block: its cells lie up and to the right of
    // their marker points, by the (0.25, 0.3) the green test above reads them at.
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(target + engine::Vector3(0.75f, 0.8f, 0.f));
    engine::Input::InjectMousePosition(engine::Vector2(s.x, s.y));
    Step(3);
    Shot("construction_during.png");
    ClickAt(engine::Vector2(s.x, s.y));
    Step(30);
    Shot("construction_after.png");
    ASSERT_EQ(ConstructionModel::constructedBuildings.size(), 2u);
    auto placed = ConstructionModel::constructedBuildings[1];
    EXPECT_EQ(placed->id, "window-order");
    EXPECT_EQ(placed->buildingObject->transform().position(), engine::Vector3(target.x, target.y, -1.5f));
}

}  // namespace

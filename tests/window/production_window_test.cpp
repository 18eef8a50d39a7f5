// A small base in a real window: a power plant and a recycle station on free cells beside the
// headquarters, a wind turbine beside the nearest exogas rift and a collector on it, ordered and
// placed through the inventory bar's events. Screenshots go to VEXMOOR_SHOTS (a folder) when it
// is set.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "building/View/BuildingCollectorView.h"
#include "building/View/Resources/ExogasView.h"
#include "core/Controller/InitController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Display.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"
#include "combat/Controller/TutorialController.h"
#include "harness/CoreTestFixture.h"
#include "window/GameWindowFixture.h"

namespace {

using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingType;
using namespace Model::Event;

class ProductionWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    ProductionWindowTest() : GameWindowFixture("production test") {}
    std::shared_ptr<BuildingModel> OrderAndPlace(BuildingType type, const std::string& id, engine::Vector3 at) {
        auto order = Extension::ModelExtension::ToModel(type);
        order->id = id;
        UIEvent::CONSTRUCT_INIT.Raise(order);
        UIEvent::PLACEMENT_INIT.Raise(id);
        Step(2);
        order->position = at;
        ConstructionEvent::PLACEMENT_ACCEPTED.Raise(id);
        Step(2);
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (b->id == id) return b;
        return nullptr;
    }
    // The first free 2 x 2 block of green cells right of x0 beside the headquarters, as the grid
    // shows it during placement.
    bool FreeBlock(const engine::Vector3& base, int fromX, engine::Vector3& out) {
        auto order = Extension::ModelExtension::ToModel(BuildingType::RADAR_STATION);
        order->id = "probe-" + std::to_string(fromX);
        UIEvent::CONSTRUCT_INIT.Raise(order);
        UIEvent::PLACEMENT_INIT.Raise(order->id);
        Step(3);
        auto* grid = Model::Strings::SceneTransforms::BUILDINGMAP()->gameObject().GetComponent<engine::Tilemap>();
        auto green = [&](float x, float y) {
            auto t = grid->GetTile(grid->WorldToCell(engine::Vector3(x + 0.25f, y + 0.3f, 0.f)));
            return t && t->name == "tile_green";
        };
        bool found = false;
        for (int dx = fromX; dx < fromX + 10 && !found; ++dx)
            for (int dy = -3; dy <= 3 && !found; ++dy) {
                const float x = base.x + static_cast<float>(dx), y = base.y + static_cast<float>(dy);
                if (green(x, y) && green(x + 1, y) && green(x, y + 1) && green(x + 1, y + 1)) {
                    out = engine::Vector3(x, y, 0.f);
                    found = true;
                }
            }
        ConstructionEvent::PLACEMENT_ABORTED.Raise();
        ConstructionEvent::CONST_ABORTED.Raise(order->id);
        Step(2);
        return found;
    }
};

TEST_F(ProductionWindowTest, SmallBaseWithPowerAndACollectorOnARift) {
    Controller::InitController::startInstead = [] {
        GamePlayModel::CAMPAIGNLEVEL = 1;
        GamePlayModel::MISSIONLEVEL = 1;
        MissionEvent::MISSION_SELECTED.Raise();
    };
    LoadGameScene();
    // The first mission offers its tour five seconds in, paused; this game is played without it.
    world().Find("Game")->GetComponent<Controller::TutorialController>()->setEnabled(false);
    ASSERT_TRUE(StepUntil([] { return !ConstructionModel::constructedBuildings.empty(); }, 240));
    const auto hq = ConstructionModel::constructedBuildings[0];
    ASSERT_TRUE(StepUntil([&] { return world().Service<engine::EventSystem>().RaycastAll(world(), engine::Vector2(640.f, 360.f)).empty(); }, 300));
    const engine::Vector3 base = hq->buildingObject->transform().position();

    engine::Vector3 at;
    ASSERT_TRUE(FreeBlock(base, 3, at)) << "no free block right of the headquarters";
    auto plant = OrderAndPlace(BuildingType::POWER_PLANT, "window-plant", at);
    ASSERT_NE(plant, nullptr);
    ASSERT_TRUE(FreeBlock(base, static_cast<int>(at.x - base.x) + 2, at));
    auto station = OrderAndPlace(BuildingType::RECYCLE_STATION, "window-station", at);
    ASSERT_NE(station, nullptr);
    Step(10);
    // The plant selected shows the web in full.
    UIEvent::OBJECT_SELECTED.Raise(plant->buildingObject.get());
    Step(40);
    Shot("production_base.png");

    // The nearest rift, a turbine beside it and a collector on it.
    View::Resources::ExogasView* rift = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto* r : world().FindObjectsOfType<View::Resources::ExogasView>()) {
        if (!r->model || r->occuBuilding) continue;
        const engine::Vector3 d = r->transform().position() - base;
        if (d.x * d.x + d.y * d.y < best) best = d.x * d.x + d.y * d.y, rift = r;
    }
    ASSERT_NE(rift, nullptr);
    const engine::Vector3 p = rift->transform().position() - engine::Vector3(0.15f, 0.2f, 0.f);
    const engine::Vector3 cell(std::round(p.x), std::round(p.y), 0.f);
    auto turbine = OrderAndPlace(BuildingType::WIND_TURBINE, "window-turbine", cell + engine::Vector3(-1.f, 0.f, 0.f));
    auto collector = OrderAndPlace(BuildingType::COLLECTOR, "window-collector", cell);
    ASSERT_NE(turbine, nullptr);
    ASSERT_NE(collector, nullptr);
    CameraEvent::CAMERA_FOCUS_OBJ.Raise(collector);
    UIEvent::OBJECT_SELECTED.Raise(turbine->buildingObject.get());
    // Until its first draw: particles on, the harvest pop-up over it.
    auto* view = collector->buildingObject->GetComponent<View::Buildings::BuildingCollectorView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return rift->model && rift->model->hp < rift->model->maxHp; }, 180));
    const int afterFirst = rift->model->hp;
    // The next draw, EXO_UPDATE + 1 s later, once the toasts have gone.
    ASSERT_TRUE(StepUntil([&] { return rift->model && rift->model->hp < afterFirst; }, (GamePlayModel::EXO_UPDATE + 3) * 60));
    Step(20);
    Shot("production_collector.png");
    EXPECT_EQ(rift->occuBuilding, collector);
    ASSERT_TRUE(view->particlesCollecting);
    EXPECT_TRUE(view->particlesCollecting->activeSelf());
    EXPECT_EQ(GamePlayModel::ENERGY, hq->gainEnergy + plant->gainEnergy);
}

}  // namespace

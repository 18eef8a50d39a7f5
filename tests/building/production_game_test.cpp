// The first mission in the whole game scene: a power plant, a wind turbine and a collector on a
// rift are ordered and placed through the events the inventory bar raises, and the trace shows
// the energy web growing and the collector's harvest paid into the stock.
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "building/View/BuildingCollectorView.h"
#include "building/View/Resources/ExogasView.h"
#include "core/Controller/InitController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "harness/CoreTestFixture.h"

namespace {

using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingType;
using namespace Model::Event;

class ProductionGameTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }

    // The road of an order from the inventory bar: order, confirmation (popups are off), the
    // finished item opens placement mode, and the click on the cell accepts it there.
    std::shared_ptr<BuildingModel> OrderAndPlace(BuildingType type, const std::string& id, engine::Vector3 at) {
        auto order = Extension::ModelExtension::ToModel(type);
        order->id = id;
        UIEvent::CONSTRUCT_INIT.Raise(order);
        UIEvent::PLACEMENT_INIT.Raise(id);
        Step(2);
        order->position = at;
        ConstructionEvent::PLACEMENT_ACCEPTED.Raise(id);
        Step(1);
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (b->id == id) return b;
        return nullptr;
    }
    std::vector<int> EnergyReports() const {
        std::vector<int> out;
        for (const auto& r : raises())
            if (r.event == "EnergyEvent.ENERGY_CHANGED") out.push_back(r.args[0].get<int>());
        return out;
    }
};

TEST_F(ProductionGameTest, PlacedProducersGrowTheWebAndTheCollectorPaysItsHarvest) {
    Controller::InitController::startInstead = [] {
        GamePlayModel::CAMPAIGNLEVEL = 1;
        GamePlayModel::MISSIONLEVEL = 1;
        MissionEvent::MISSION_SELECTED.Raise();
    };
    LoadGameScene();
    ASSERT_TRUE(StepUntil([] { return !ConstructionModel::constructedBuildings.empty(); }, 240));
    const auto hq = ConstructionModel::constructedBuildings[0];
    ASSERT_EQ(hq->buildingType, BuildingType::HEADQUARTERS);
    Step(5);
    const int baseEnergy = GamePlayModel::ENERGY;
    EXPECT_EQ(baseEnergy, hq->gainEnergy);
    ClearRaises();

    // A power plant beside the headquarters: the web's rectangle grows by its energy.
    const engine::Vector3 base = hq->buildingObject->transform().position();
    auto plant = OrderAndPlace(BuildingType::POWER_PLANT, "game-plant", base + engine::Vector3(-4.f, 0.f, 0.f));
    ASSERT_NE(plant, nullptr);
    Step(2);
    EXPECT_EQ(GamePlayModel::ENERGY, baseEnergy + plant->gainEnergy);
    ASSERT_FALSE(EnergyReports().empty());
    EXPECT_EQ(EnergyReports().back(), baseEnergy + plant->gainEnergy);

    // The rift nearest the headquarters, however far: a wind turbine beside it brings the web
    // there, and a collector occupies it.
    View::Resources::ExogasView* rift = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto* r : world().FindObjectsOfType<View::Resources::ExogasView>()) {
        if (!r->model || r->occuBuilding || r->model->hp <= 0) continue;
        const engine::Vector3 d = r->transform().position() - base;
        const float dist = d.x * d.x + d.y * d.y;
        if (dist < best) best = dist, rift = r;
    }
    ASSERT_NE(rift, nullptr) << "the first mission's map has exogas rifts";
    const engine::Vector3 at = rift->transform().position() - engine::Vector3(0.15f, 0.2f, 0.f);
    const engine::Vector3 cell(std::round(at.x), std::round(at.y), 0.f);
    const bool wasPowered = Extension::GameExtension::IsInEnergyRange(cell);
    auto turbine = OrderAndPlace(BuildingType::WIND_TURBINE, "game-turbine", cell + engine::Vector3(-1.f, 0.f, 0.f));
    ASSERT_NE(turbine, nullptr);
    Step(2);
    EXPECT_TRUE(Extension::GameExtension::IsInEnergyRange(cell)) << "the turbine's square reaches the rift" << (wasPowered ? " (it was in the web already)" : "");
    EXPECT_EQ(GamePlayModel::ENERGY, baseEnergy + plant->gainEnergy) << "turbines add no energy";

    const int riftBefore = rift->model->hp;
    auto collector = OrderAndPlace(BuildingType::COLLECTOR, "game-collector", cell);
    ASSERT_NE(collector, nullptr);
    Step(2);
    ASSERT_EQ(rift->occuBuilding, collector);
    const int stockBefore = Model::Basic::ResourcesModel::EXOGAS();
    ClearRaises();

    // Placed powered, it draws at its first one-second check, then every EXO_UPDATE + 1 s.
    const int gain = collector->gainExogas;
    ASSERT_GT(gain, 0);
    ASSERT_GE(riftBefore, 2 * gain);
    const auto harvests = [&] {
        int n = 0;
        for (const auto& r : raises())
            if (r.event == "ResourceEvent.EXOGAS_GAINED" && r.args[0].get<int>() == gain) ++n;
        return n;
    };
    StepSeconds(2.f);
    EXPECT_EQ(harvests(), 1);
    EXPECT_EQ(rift->model->hp, riftBefore - gain);
    StepSeconds(static_cast<float>(GamePlayModel::EXO_UPDATE) + 0.5f);
    EXPECT_EQ(harvests(), 2) << "the collector's harvest is in the trace";
    EXPECT_EQ(rift->model->hp, riftBefore - 2 * gain);
    EXPECT_EQ(collector->miscUnits, riftBefore - 2 * gain);
    int paid = 0;
    for (const auto& r : raises())
        if (r.event == "ResourceEvent.EXOGAS_GAINED") paid += r.args[0].get<int>();
    EXPECT_EQ(Model::Basic::ResourcesModel::EXOGAS(), stockBefore + paid) << "every gain reached the stock";
    EXPECT_GE(CountOf("BattleEvents.BUILDING_GAINED_ENERGY"), 1) << "the collector gained its power";
    std::printf("energy %d -> %d after the power plant; rift %d -> %d; exogas stock %d -> %d\n", baseEnergy, GamePlayModel::ENERGY,
                riftBefore, rift->model->hp, stockBefore, Model::Basic::ResourcesModel::EXOGAS());
}

}  // namespace

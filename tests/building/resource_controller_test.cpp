/*
 * Drives the resource controller through events alone and reads its answers back from two places:
 * the recorded raises and the totals in ResourcesModel. SetUp writes a known stock of 200 cash and
 * nothing else, then clears the record. Changes() turns that record into resource and value pairs,
 * so an expected value is the new total after an event, not the amount added.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "harness/CoreTestFixture.h"

namespace {

using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Basic::ResourcesModel;
using namespace Model::Event;

class ResourceControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadControllers({"ResourceController"});
        Step();
        ResourcesModel::SetCASH(200);
        ResourcesModel::SetMATERIALS(0);
        ResourcesModel::SetEXOGAS(0);
        ClearRaises();
    }
    // (resource, value) of every announced change, in order.
    std::vector<std::pair<std::string, int>> Changes() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : raises())
            if (r.event == "ResourceEvent.RESOURCE_CHANGED") out.emplace_back(r.args[0].get<std::string>(), r.args[1].get<int>());
        return out;
    }
    using Changed = std::vector<std::pair<std::string, int>>;
};

TEST_F(ResourceControllerTest, GainsAreAddedUncheckedAndEveryOneIsAnnounced) {
    // A gain of nothing is still announced, with the unchanged total: 200 + 0 = 200. The next one
    // shows that no floor applies: 200 - 300 = -100.
    ResourceEvent::CASH_GAINED.Raise(0);
    ResourceEvent::CASH_GAINED.Raise(-300);  // a caller that skipped the affordability test
    ResourceEvent::MATERIALS_GAINED.Raise(40);
    ResourceEvent::EXOGAS_GAINED.Raise(7);
    EXPECT_EQ(Changes(), (Changed{{"CASH", 200}, {"CASH", -100}, {"MATERIALS", 40}, {"EXOGAS", 7}}));
    EXPECT_EQ(ResourcesModel::CASH(), -100);
}

TEST_F(ResourceControllerTest, MissionAndSkirmishStartsSetTheStartStockInOrder) {
    auto mission = std::make_shared<MissionModel>();
    mission->startCash = 1200;
    mission->startMaterials = 80;
    mission->startExogas = 5;
    for (auto* start : {&MissionEvent::MISSION_STARTED, &SkirmishEvent::SKIRMISH_STARTED}) {
        // A stock of 1 tells setting from adding: an added start stock would announce 1201 instead
        // of 1200.
        ResourcesModel::SetCASH(1);
        ClearRaises();
        start->Raise(mission);
        EXPECT_EQ(Changes(), (Changed{{"CASH", 1200}, {"MATERIALS", 80}, {"EXOGAS", 5}}));
    }
}

TEST_F(ResourceControllerTest, WaveRewardGrowsWithTheWaveAndItsListAndToastsFirst) {
    GamePlayModel::CAMPAIGNLEVEL = 1;
    GamePlayModel::WAVE_LEVEL = 2;
    GamePlayModel::WAVE_SUBLEVEL = 3;
    WaveEvent::SURVIVED.Raise();
    const int toast = IndexOf("MiniMessageEvent.MINIMESSAGE_CAST");
    // IndexOf gives -1 for an event that was not raised, so this has to hold before the value is
    // used as an index.
    ASSERT_GE(toast, 0);
    EXPECT_LT(toast, IndexOf("ResourceEvent.CASH_GAINED"));
    EXPECT_EQ(raises()[static_cast<std::size_t>(toast)].args[0]["text"],
              "Wave reward: 750<sprite=0> 100<sprite=6> 30<sprite=44>");
    EXPECT_EQ(Changes(), (Changed{{"CASH", 950}, {"MATERIALS", 100}, {"EXOGAS", 30}}));

    // The next wave of the same list: the same materials, more cash and exogas.
    GamePlayModel::WAVE_SUBLEVEL = 4;
    ClearRaises();
    WaveEvent::SURVIVED.Raise();
    // Totals again: cash 950 + 1000, materials 100 + 100, exogas 30 + 40. Against the wave before,
    // the reward rose by 250 cash and 10 exogas.
    EXPECT_EQ(Changes(), (Changed{{"CASH", 1950}, {"MATERIALS", 200}, {"EXOGAS", 70}}));
}

}  // namespace

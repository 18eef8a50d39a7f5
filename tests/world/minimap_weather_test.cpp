/*
 * Checks how the mini-map panel, its camera and the weather objects react to game events. The
 * first fixture loads a small scene, raises static events with hand-made models, and reads the
 * result from the scene objects straight after the raise. It also fills the static building list,
 * which the panel tests must set before raising an event. The second fixture loads the full game
 * scene and waits for its first mission, so start order is covered as well.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "harness/CoreTestFixture.h"
#include "world/Controller/MiniMapController.h"
#include "world/View/Weather/WeatherRandomActiveView.h"

namespace {

using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::MissionModel;
using Model::Enum::BuildingType;
using Model::Enum::WorldType;
using namespace Model::Event;

constexpr const char* kScene = R"({"objects": [
  {"name": "Game", "components": [
    {"type": "MiniMapController"},
    {"type": "WeatherController", "jungleWeather": ["Rain", "Fog"], "snowWeather": ["Snowfall"],
     "mountainWeather": ["Fog"], "volcanoWeather": ["Ash"], "desertWeather": ["Sand"]}]},
  {"name": "MiniMapCamera", "components": [{"type": "Camera", "orthographic": true}]},
  {"name": "Display_MiniMap"},
  {"name": "Rain", "active": false}, {"name": "Fog"}, {"name": "Snowfall"}, {"name": "Ash"}, {"name": "Sand"}
]})";

// Object pointers are collected before the first frame, because that frame already hides the
// panel. The static building list outlives a test, so it is emptied on both sides of each one.
class MiniMapWeatherTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadScene(kScene);
        // Found now: the search by name passes over objects that are switched off.
        for (engine::Transform* root : engine::World::Current().roots()) objects_[root->gameObject().name()] = &root->gameObject();
        // One frame lets the controllers start, so the tests begin from their initial state.
        Step(1);
        ConstructionModel::constructedBuildings.clear();
    }
    void TearDown() override { ConstructionModel::constructedBuildings.clear(); }

    // Looks in the recorded roots first, so hidden objects are still found. A name not recorded
    // falls back to the world search, which can return null.
    engine::GameObject* Get(const std::string& name) const {
        auto it = objects_.find(name);
        return it != objects_.end() ? it->second : engine::World::Current().Find(name);
    }
    std::map<std::string, engine::GameObject*> objects_;
    // The model is not added to the constructed list; a test that needs it listed must do that
    // itself.
    static std::shared_ptr<BuildingModel> Station(BuildingType type, bool powered) {
        auto b = std::make_shared<BuildingModel>();
        b->buildingType = type;
        b->hasEnergy = powered;
        return b;
    }
    // The result follows the order of the names here, not the order of activation, so expected
    // lists must put Rain before Fog.
    std::vector<std::string> Active() const {
        std::vector<std::string> out;
        for (const char* n : {"Rain", "Fog", "Snowfall", "Ash", "Sand"})
            if (Get(n)->activeSelf()) out.push_back(n);
        return out;
    }
};

TEST_F(MiniMapWeatherTest, CameraFramesTheMapWithWholeNumberHalving) {
    auto* cam = Get("MiniMapCamera")->GetComponent<engine::Camera>();
    struct Case {
        int w, h;
        float size;
    };
    // Halved as whole numbers, 31 gives 15 just as 30 does, and 25 gives 12 just as 24 does. So
    // the size stays at 30 for the second case and grows by one only when the width reaches 32.
    for (const Case c : {Case{30, 24, 30.f}, Case{31, 24, 30.f}, Case{32, 25, 31.f}}) {
        InitEvent::MAP_SIZE_AVAILABLE.Raise(c.w, c.h);
        EXPECT_EQ(cam->orthographicSize, c.size) << c.w << " x " << c.h;
    }
    InitEvent::MAP_CENTER_AVAILABLE.Raise(engine::Vector3(20.f, 16.f, 0.f));
    // The camera keeps the centre's x, sits 3.8 above its y (16 to 19.8) and stands back at z -25.
    EXPECT_EQ(cam->transform().position(), engine::Vector3(20.f, 19.8f, -25.f));
}

TEST_F(MiniMapWeatherTest, PanelShowsWhilePoweredRadarStandsOnly) {
    EXPECT_FALSE(Get("Display_MiniMap")->activeSelf()) << "hidden from the start";
    // Power alone is not enough: a powered building of another type leaves the panel hidden.
    ConstructionEvent::BLD_PLACED.Raise(Station(BuildingType::WIND_TURBINE, true));
    EXPECT_FALSE(Get("Display_MiniMap")->activeSelf());
    auto a = Station(BuildingType::RADAR_STATION, true);
    auto b = Station(BuildingType::RADAR_STATION, true);
    // Both stations are listed before the raise, so that one remains when the other is destroyed.
    ConstructionModel::constructedBuildings = {a, b};
    ConstructionEvent::BLD_PLACED.Raise(a);
    EXPECT_TRUE(Get("Display_MiniMap")->activeSelf());
    // The destroyed station still listed with its flag set does not count.
    BattleEvents::BUILDING_DESTROYED.Raise(a);
    EXPECT_TRUE(Get("Display_MiniMap")->activeSelf());
    // With only b listed, its energy flag alone decides the panel. The flag is changed before each
    // raise, so a handler reading the model sees the new state.
    ConstructionModel::constructedBuildings = {b};
    b->hasEnergy = false;
    BattleEvents::BUILDING_LOST_ENERGY.Raise(b);
    EXPECT_FALSE(Get("Display_MiniMap")->activeSelf());
    b->hasEnergy = true;
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(b);
    EXPECT_TRUE(Get("Display_MiniMap")->activeSelf());
    // Another type going down leaves the panel alone; a new map does not hide it either.
    BattleEvents::BUILDING_DESTROYED.Raise(Station(BuildingType::COLLECTOR, false));
    InitEvent::MAP_SIZE_AVAILABLE.Raise(30, 24);
    EXPECT_TRUE(Get("Display_MiniMap")->activeSelf());
}

TEST_F(MiniMapWeatherTest, WeatherFollowsTheWorldAndTheMenuShowsJungle) {
    struct Case {
        WorldType world;
        std::vector<std::string> active;
    };
    const Case cases[] = {{WorldType::SNOW, {"Snowfall"}},
                          {WorldType::DESERT, {"Sand"}},
                          {WorldType::MOUNTAIN, {"Fog"}},
                          {WorldType::VOLCANO, {"Ash"}},
                          {WorldType::JUNGLE_COAST, {"Rain", "Fog"}}};
    // The cases share one scene, so each mission must also switch off what the previous one left
    // on. Fog, for example, is on for the mountain and must be off again for the volcano.
    for (const Case& c : cases) {
        auto mission = std::make_shared<MissionModel>();
        mission->worldType = c.world;
        MissionEvent::MISSION_STARTED.Raise(mission);
        EXPECT_EQ(Active(), c.active) << static_cast<int>(c.world);
    }
    auto snow = std::make_shared<MissionModel>();
    snow->worldType = WorldType::SNOW;
    // Rain and Fog are still on from the last case, so this shows that a skirmish switches weather
    // just as a mission does.
    SkirmishEvent::SKIRMISH_STARTED.Raise(snow);
    EXPECT_EQ(Active(), std::vector<std::string>{"Snowfall"});
    MenuEvent::MENU_MAIN.Raise();
    EXPECT_EQ(Active(), (std::vector<std::string>{"Rain", "Fog"}));
}

TEST_F(MiniMapWeatherTest, RandomToggleDrawsTwicePerCycle) {
    // Wait draw first (0.2: 30 + 0.2 x 30 x 5 = 60 s), then the switch (0.7: on); after 60 s the
    // switch (0.3: off) and the next wait (0 : 30 s), then on again (0.9).
    ScriptRandom({0.2f, 0.7f, 0.3f, 0.f, 0.9f, 0.5f});
    auto* effect = Create("Effect");
    auto* child = Create("Drops", &effect->transform());
    effect->AddComponent<View::Weather::WeatherRandomActiveView>();
    Step(1);
    EXPECT_TRUE(child->activeSelf());
    // The checks fall on either side of the switches: 59.5 s is before the one at 60 s, 60.5 s
    // after it, and 90.5 s after the one at 90 s.
    StepSeconds(59.5f);
    EXPECT_TRUE(child->activeSelf());
    StepSeconds(1.f);
    EXPECT_FALSE(child->activeSelf());
    StepSeconds(30.f);
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace

namespace {

// The game scene as authored: the first start opens a mission from another component's Start,
// before the weather controller's own Start, and the weather must still follow that mission.
class GameSceneWeatherTest : public vexmoor::test::CoreTestFixture {};

TEST_F(GameSceneWeatherTest, FirstMissionShowsOnlyItsWorldsWeatherAndNoMinimap) {
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return CountOf("MissionEvent.MISSION_STARTED") > 0; }, 120));
    // Further frames give the weather controller time for its own start after the mission was
    // raised.
    Step(2);
    ASSERT_TRUE(Model::Basic::GamePlayModel::MISSION);
    const auto world = Model::Basic::GamePlayModel::MISSION->worldType;
    // No object is listed under two worlds, so each one must be active exactly when its world is
    // the mission's.
    const std::map<WorldType, std::vector<std::string>> lists = {
        {WorldType::JUNGLE_COAST, {"Weather_Jungle_Rain"}},
        {WorldType::SNOW, {"Weather_Snow", "Weather_Snow_Storm"}},
        {WorldType::MOUNTAIN, {"Weather_Mountain_Clouds"}},
        {WorldType::VOLCANO, {"Weather_Volcano_Ash", "Weather_Volcano_Embers"}},
        {WorldType::DESERT, {"Weather_Desert_Sand"}}};
    auto* weather = engine::World::Current().Find("Weather");
    ASSERT_NE(weather, nullptr);
    for (const auto& [w, names] : lists)
        for (const std::string& n : names) {
            // Searched through the parent's transform, which also finds children that are switched
            // off; most of these should be.
            engine::Transform* t = weather->transform().Find(n);
            ASSERT_NE(t, nullptr) << n;
            EXPECT_EQ(t->gameObject().activeSelf(), w == world) << n;
        }
    EXPECT_FALSE(engine::Debug::Contains("no weather object"));
    // No radar station: the panel is hidden and its camera does not draw.
    auto* cam = engine::World::Current().Find("MiniMapCamera");
    ASSERT_NE(cam, nullptr);
    // The camera object itself stays active, or the search by name would have missed it; only its
    // component is disabled.
    EXPECT_FALSE(cam->GetComponent<engine::Camera>()->enabled());
}

}  // namespace

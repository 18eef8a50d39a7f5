// The buildings that produce for the player and the game-wide flags that powered buildings and
// bought features give: harvest from a rift, the energy web grown by power plants and turbines,
// features bought on one building, the flags set and cleared by power, and scrap from kills.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "building/Controller/BuildingFeatureController.h"
#include "building/Controller/ConstructionController.h"
#include "building/Tool/PassiveRotation.h"
#include "building/View/BuildingCollectorView.h"
#include "building/View/BuildingPowerPlantView.h"
#include "building/View/BuildingView.h"
#include "building/View/BuildingWindTurbineView.h"
#include "building/View/Resources/ExogasView.h"
#include "building/View/Resources/RecycleableMaterialView.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"

namespace {

using Controller::BuildingFeatureController;
using Controller::ConstructionController;
using Extension::GameExtension;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::BuildingType;
using Model::Enum::FeatureType;
using Model::Strings::SceneTransforms;
using View::Buildings::BuildingView;
using namespace Model::Event;

// The game scene's map layers, containers and camera with the builder, the construction,
// feature and resource controllers on the game object.
class ProductionTest : public vexmoor::test::CoreTestFixture {
protected:
    // The scene is cut from the shipped JSON rather than built by hand. "Game" keeps four of its
    // controllers, the camera loses its children, five map and container objects are copied whole
    // and the rest is dropped. A test that needs another controller on the game object must add
    // its type to the filter, or its events go unheard.
    void SetUp() override {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            if (name == "Game") {
                nlohmann::json comps = nlohmann::json::array();
                for (auto& c : o["components"])
                    if (c["type"] == "TilemapSuperController" || c["type"] == "ConstructionController" ||
                        c["type"] == "BuildingFeatureController" || c["type"] == "ResourceController")
                        comps.push_back(c);
                objects.push_back({{"name", "Game"}, {"components", comps}});
            } else if (name == "Main Camera") {
                nlohmann::json cam = o;
                cam.erase("children");
                // Only the first component is kept, so the order of the camera's components in the
                // scene file matters here.
                cam["components"] = nlohmann::json::array({o["components"][0]});
                objects.push_back(cam);
            } else if (name == "Grid" || name == "Grid_Building" || name == "Building" || name == "FX" || name == "Resource") {
                objects.push_back(o);
            }
        }
        LoadScene(nlohmann::json{{"objects", objects}}.dump());
        Step(1);
        controller_ = SceneTransforms::GAME()->gameObject().GetComponent<ConstructionController>();
        ASSERT_NE(controller_, nullptr);
        mission_ = std::make_shared<MissionModel>();
        mission_->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
        mission_->maxConstructionLevel = 10;
        mission_->maxUpgradeLevel = 10;
        GamePlayModel::MISSION = mission_;
        // Loading and the first step may already have raised events. Clearing them lets each test
        // count from its own first action.
        ClearRaises();
    }
    // The list of constructed buildings and the current mission are static and outlive the
    // fixture. Without this a later test would start with the buildings and the mission of the one
    // before.
    void TearDown() override {
        ConstructionModel::Reset();
        GamePlayModel::MISSION = nullptr;
    }

    // Goes straight to the controller, without the order, confirmation and placement events, so a
    // test has its building in one call.
    std::shared_ptr<BuildingModel> Place(BuildingType type, engine::Vector3 at) {
        return controller_->ConstructAndPlaceDirectly(type, at, false, true, false);
    }
    // Gives null for a missing model, for a model without an object in the scene and for an object
    // without the component asked for. Tests that pass the result on directly rely on the building
    // still standing.
    template <class V = BuildingView>
    static V* ViewOf(const std::shared_ptr<BuildingModel>& m) {
        return m && m->buildingObject ? m->buildingObject->GetComponent<V>() : nullptr;
    }
    // Energy from a giver that stands nowhere: the web without any building of the test.
    void Web(int energy) {
        // The update names the same giver each time, so a call replaces the earlier figure instead
        // of adding to it: Web(12) followed by Web(0) is a blackout. Energy from placed plants
        // comes on top.
        ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(giver_, energy);
        Step(1);
    }
    View::Resources::ExogasView* Rift(engine::Vector3 at, int amount) {
        // The rift takes its amount from the mission while it is set up, so the mission poses as a
        // harvest mission for the length of this call. The type must be in place before the
        // template is instantiated and initialised, and it is put back afterwards so that the test
        // itself runs under the survival mission.
        mission_->missionType = Model::Enum::MissionType::HARVEST_ALL_EXOGAS;
        mission_->resourceAmount = amount;
        engine::GameObject* go = Model::Library::Library::Instantiate(::TemplateId::RESOURCE_EXOGAS, SceneTransforms::EXOGAS());
        go->transform().setPosition(at);
        auto* rift = go->GetComponent<View::Resources::ExogasView>();
        rift->Init(SceneTransforms::GROUNDCOVERMAP()->gameObject().GetComponent<engine::Tilemap>(), engine::Vector3Int(2, 2, 0));
        mission_->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
        return rift;
    }
    // Adds the first argument of every recorded raise of the event since the last ClearRaises. It
    // suits only events whose first argument is an integer.
    int Sum(const std::string& event) const {
        int sum = 0;
        for (const auto& r : raises())
            if (r.event == event) sum += r.args[0].get<int>();
        return sum;
    }
    // The middle of the web's rectangle, wherever the layer stands.
    static engine::Vector3 WebCentre() {
        // Averages the whole cells that are in range over a scan of 91 by 71 cells. Cells from -3
        // to 4 average 0.5, which rounds to 1, so the result is a cell and not always the exact
        // middle. A web reaching beyond the scan would shift the average, and an empty web gives
        // the default vector.
        float sx = 0.f, sy = 0.f;
        int n = 0;
        for (int x = -45; x <= 45; ++x)
            for (int y = -35; y <= 35; ++y)
                if (GameExtension::IsInEnergyRange(engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.f))) {
                    sx += static_cast<float>(x);
                    sy += static_cast<float>(y);
                    ++n;
                }
        return n ? engine::Vector3(std::round(sx / n), std::round(sy / n), 0.f) : engine::Vector3();
    }
    // Buys the building's feature at `index` as a finished research item does.
    static void Buy(const std::shared_ptr<BuildingModel>& b, int index) {
        // A failed assertion here leaves only this helper, and the calling test runs on without
        // the purchase. The event is handled within the raise, so callers can read gains and flags
        // right after Buy. Only changes to the web itself need a step.
        ASSERT_GT(static_cast<int>(b->featureModels->size()), index);
        UpgradeEvent::UPGRADE_PERFORMED.Raise((*b->featureModels)[static_cast<std::size_t>(index)]);
    }

    ConstructionController* controller_ = nullptr;
    std::shared_ptr<MissionModel> mission_;
    // Never placed and never added to the constructed buildings. It serves only as a fixed
    // identity for the energy that Web reports.
    std::shared_ptr<BuildingModel> giver_ = std::make_shared<BuildingModel>();
};

TEST_F(ProductionTest, CollectorDrawsItsRiftOnlyWhilePoweredAndStopsWhenItIsEmpty) {
    GamePlayModel::EXO_UPDATE = 2;
    // The rift stands 0.15 and 0.2 off the collector's cell (4, 3), the offset by which a rift is
    // matched to its cell. The amount of 30 lies between one harvest of 25 and two, so the second
    // draw has to be a partial one of 5.
    auto* rift = Rift({4.15f, 3.2f, -1.5f}, 30);
    // The rift's object is destroyed during the test, which leaves the plain pointer dangling.
    // This reference turns false instead, so it is the one to ask after the removal.
    engine::Ref<engine::GameObject> riftObject(&rift->gameObject());
    auto collector = Place(BuildingType::COLLECTOR, {4.f, 3.f, 0.f});
    ASSERT_NE(collector, nullptr);
    auto* view = ViewOf<View::Buildings::BuildingCollectorView>(collector);
    ASSERT_NE(view, nullptr) << "the collector template carries the collector's view";
    Step(2);
    ASSERT_EQ(view->exoGasSource, rift->model) << "the rift reported its occupation";
    EXPECT_EQ(collector->miscMaxUnits, 30);
    EXPECT_EQ(collector->miscIcon, "<sprite=44>");
    ASSERT_TRUE(view->particlesCollecting);
    EXPECT_EQ(collector->gainExogas, 25);

    // Outside the web nothing is drawn and the particles stay hidden.
    StepSeconds(4.f);
    EXPECT_EQ(CountOf("ResourceEvent.EXOGAS_GAINED"), 0);
    EXPECT_FALSE(view->particlesCollecting->activeSelf());
    EXPECT_EQ(rift->model->hp, 30);

    Web(12);
    ASSERT_TRUE(StepUntil([&] { return CountOf("ResourceEvent.EXOGAS_GAINED") == 1; }, 4 * 60));
    EXPECT_EQ(Sum("ResourceEvent.EXOGAS_GAINED"), 25);
    EXPECT_TRUE(view->particlesCollecting->activeSelf());
    EXPECT_EQ(rift->model->hp, 5);
    EXPECT_EQ(collector->miscUnits, 5);

    // The last draw pays what is left, never more, and the empty rift goes.
    ASSERT_TRUE(StepUntil([&] { return CountOf("ResourceEvent.EXOGAS_GAINED") == 2; }, 4 * 60));
    EXPECT_EQ(Sum("ResourceEvent.EXOGAS_GAINED"), 30);
    // The rift's view may have let go of its model by now. The collector still holds the same
    // model as its source, so the remaining amount can be read there.
    EXPECT_EQ(rift->model ? rift->model->hp : view->exoGasSource->hp, 0);
    EXPECT_EQ(collector->miscUnits, 0);
    // Long enough for the rift to be removed and for further harvests to fall due. The count
    // staying at 2 therefore shows that an empty source pays nothing, not merely that no draw was
    // due yet.
    StepSeconds(7.f);
    EXPECT_FALSE(riftObject) << "the empty rift is removed";
    EXPECT_EQ(CountOf("ResourceEvent.EXOGAS_GAINED"), 2);
    EXPECT_FALSE(view->particlesCollecting->activeSelf());
    EXPECT_EQ(view->exoGasSource->hp, 0);
}

TEST_F(ProductionTest, PowerPlantsGrowTheWebAndBuildingsFollowIt) {
    auto plant = Place(BuildingType::POWER_PLANT, {-2.f, 0.f, 0.f});
    ASSERT_NE(ViewOf<View::Buildings::BuildingPowerPlantView>(plant), nullptr);
    Step(1);
    EXPECT_EQ(GamePlayModel::ENERGY, 4);
    // The first point above the centre that the web of 4 leaves out.
    engine::Vector3 edge = WebCentre();
    ASSERT_TRUE(GameExtension::IsInEnergyRange(edge));
    // Bounds the climb to 40 cells, so a web that covers everything cannot loop for ever. The
    // assertion after the loop tells a real edge from a climb that ran into the bound.
    const float top = edge.y + 40.f;
    while (GameExtension::IsInEnergyRange(edge) && edge.y < top) edge.y += 1.f;
    ASSERT_LT(edge.y, top);
    auto radar = Place(BuildingType::RADAR_STATION, edge);
    // Buildings look at their power about once a second, so the wait must span at least one check
    // before a missing event means anything. The same holds for the 2.2 second waits further down.
    StepSeconds(2.5f);
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_GAINED_ENERGY"), 0);
    EXPECT_EQ(radar->subline, engine::LocalizationManager::GetTerm("buildings/no_energy"));
    EXPECT_FALSE(GamePlayModel::RADAR);

    // A second plant, far off the web itself, still gives its energy and counts as powered.
    auto far = Place(BuildingType::POWER_PLANT, {30.f, -25.f, 0.f});
    Step(1);
    EXPECT_EQ(GamePlayModel::ENERGY, 8);
    EXPECT_TRUE(far->hasEnergy);
    EXPECT_TRUE(GameExtension::IsInEnergyRange(edge));
    EXPECT_GE(CountOf("EnergyEvent.ENERGY_CHANGED"), 2);
    StepSeconds(2.2f);
    // The count runs from the start of the test, so exactly one means the radar station alone.
    // Neither plant raises this event, although the far one already reports that it has energy.
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_GAINED_ENERGY"), 1);
    EXPECT_TRUE(radar->hasEnergy);
    EXPECT_TRUE(GamePlayModel::RADAR);
    EXPECT_EQ(radar->subline, radar->reSubline);

    // The plant falls: the web shrinks back, the radar station loses its power and the flag.
    ViewOf(far)->SilentTermination();
    Step(2);
    EXPECT_EQ(GamePlayModel::ENERGY, 4);
    StepSeconds(2.2f);
    // Only the radar station reports a loss. The terminated plant goes without raising one of its
    // own.
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_LOST_ENERGY"), 1);
    EXPECT_FALSE(GamePlayModel::RADAR);
    EXPECT_TRUE(far->hasEnergy || !far->buildingObject);
}

TEST_F(ProductionTest, UnpoweredBuildingBurnsBelowATenthOfItsHitPoints) {
    auto radar = Place(BuildingType::RADAR_STATION, {20.f, 20.f, 0.f});
    // Nine hundredths keeps the value just under the tenth at which burning starts: with 1000 hit
    // points it is 90, against a limit of 100.
    radar->hp = radar->maxHp * 9 / 100;
    StepSeconds(3.2f);
    int burning = 0;
    for (engine::Transform* c : radar->buildingObject->transform().children())
        if (c->gameObject().name().find("DESTFX_BURN") != std::string::npos) ++burning;
    // The effects are counted as children of the building whose names contain the effect's name.
    // In 3.2 seconds three could appear, and asking for two leaves room for when the first check
    // falls.
    EXPECT_GE(burning, 2) << "a burn effect every second";
    EXPECT_FALSE(radar->hasEnergy);
}

TEST_F(ProductionTest, WindTurbineAddsItsSquareAndNoEnergy) {
    Web(0);
    auto turbine = Place(BuildingType::WIND_TURBINE, {10.f, 8.f, 0.f});
    auto* view = ViewOf<View::Buildings::BuildingWindTurbineView>(turbine);
    ASSERT_NE(view, nullptr);
    Step(2);
    // With no energy in the web, every cell found in range below must come from the turbine's own
    // square.
    EXPECT_EQ(GamePlayModel::ENERGY, 0);
    const auto in = [](float x, float y) { return GameExtension::IsInEnergyRange(engine::Vector3(x, y, 0.f)); };
    // The plain square is 5 x 5 and reaches two cells each way: from (10, 8) it covers x 8 to 12
    // and y 6 to 10, so x = 13 is the first cell outside.
    EXPECT_TRUE(in(10.f, 8.f) && in(12.f, 10.f) && in(8.f, 6.f));
    EXPECT_FALSE(in(13.f, 8.f));
    auto* rotor = turbine->buildingObject->GetComponentInChildren<Tool::PassiveRotation>();
    ASSERT_NE(rotor, nullptr);
    EXPECT_GE(rotor->rotationSpeed, 2.f);
    EXPECT_LE(rotor->rotationSpeed, 8.f);

    // The extreme feature bought first marks both and gives the 9 x 9 square; the enhanced one
    // bought afterwards does not shrink it.
    Buy(turbine, 1);
    Step(1);
    EXPECT_EQ(turbine->customLevel, 2);
    EXPECT_TRUE((*turbine->featureModels)[0]->upgradePerformed);
    // Four cells each way from (10, 8) gives x 6 to 14 and y 4 to 12. Both corners are checked,
    // and x = 15 is already outside.
    EXPECT_TRUE(in(14.f, 12.f) && in(6.f, 4.f));
    EXPECT_FALSE(in(15.f, 8.f));
    Buy(turbine, 0);
    Step(1);
    EXPECT_EQ(turbine->customLevel, 2);

    // Selecting it shows the web although it gives no energy.
    ClearRaises();
    UIEvent::OBJECT_SELECTED.Raise(turbine->buildingObject.get());
    // IndexOf gives a negative number when the event was never raised. This must be asserted
    // before the result is cast to an unsigned index, which would otherwise point far past the end
    // of the list.
    ASSERT_GE(IndexOf("EnergyEvent.ENERGY_ACTION_INITIATED"), 0);
    EXPECT_TRUE(raises()[static_cast<std::size_t>(IndexOf("EnergyEvent.ENERGY_ACTION_INITIATED"))].args[0].get<bool>());
}

TEST_F(ProductionTest, FeaturesApplyOnlyToTheBuildingThatOwnsThem) {
    Web(12);
    auto a = Place(BuildingType::COLLECTOR, {-6.f, 0.f, 0.f});
    auto b = Place(BuildingType::COLLECTOR, {-2.f, 0.f, 0.f});
    ASSERT_EQ(a->featureModels->size(), 3u);
    // Double then triple exogas add their values (25, then 50) to the owner only.
    Buy(a, 1);
    Buy(a, 2);
    // 25 to begin with, plus 25 for the second feature and 50 for the third, makes 100. The values
    // are added, not multiplied.
    EXPECT_EQ(a->gainExogas, 100);
    EXPECT_EQ(b->gainExogas, 25);
    // The same item performed again adds nothing.
    Buy(a, 1);
    EXPECT_EQ(a->gainExogas, 100);

    auto plant = Place(BuildingType::POWER_PLANT, {2.f, 0.f, 0.f});
    auto other = Place(BuildingType::POWER_PLANT, {6.f, 0.f, 0.f});
    ClearRaises();
    Buy(plant, 0);
    EXPECT_EQ(plant->gainEnergy, 4 + (*plant->featureModels)[0]->value);
    EXPECT_EQ(other->gainEnergy, 4);
    // Exactly one update since the clearing shows that the other plant was not touched. Its second
    // argument is the owner's new total, not the increase, which fits a web that replaces a
    // giver's old figure.
    ASSERT_EQ(CountOf("ConstructionEvent.ENERGY_GIVER_UPDATE"), 1);
    EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("ConstructionEvent.ENERGY_GIVER_UPDATE"))].args[1].get<int>(), plant->gainEnergy);
    Step(1);
    // 12 from the fixture's giver, the improved plant's total and 4 from the untouched plant. The
    // collectors add nothing.
    EXPECT_EQ(GamePlayModel::ENERGY, 12 + plant->gainEnergy + 4);

    // Oil to energy gives the feature's value.
    auto oil = Place(BuildingType::OIL_STATION, {10.f, 0.f, 0.f});
    EXPECT_EQ(oil->gainEnergy, 0);
    Buy(oil, 1);
    EXPECT_EQ(oil->gainEnergy, (*oil->featureModels)[1]->value);
    EXPECT_GT(oil->gainEnergy, 0);
}

TEST_F(ProductionTest, OilStationMakesExogasOnlyWithItsConverterAndPower) {
    GamePlayModel::EXO_UPDATE = 1;
    Web(12);
    auto oil = Place(BuildingType::OIL_STATION, {-4.f, 0.f, 0.f});
    StepSeconds(5.f);
    EXPECT_EQ(CountOf("ResourceEvent.EXOGAS_GAINED"), 0);
    // The flamethrower flag needs only a powered oil station, while making exogas also needs the
    // converter bought below.
    EXPECT_TRUE(GamePlayModel::FLAMETHROWERS);
    Buy(oil, 0);
    StepSeconds(4.5f);
    EXPECT_GE(CountOf("ResourceEvent.EXOGAS_GAINED"), 1);
    // Every raise must carry exactly the station's own gain, so the sum is the number of raises
    // times that gain. Another source of exogas in the scene would break the equality.
    EXPECT_EQ(Sum("ResourceEvent.EXOGAS_GAINED"), CountOf("ResourceEvent.EXOGAS_GAINED") * oil->gainExogas);

    // Losing its power while the level-up tab is open turns the bar to the buildings first.
    GamePlayModel::CURRENTINVENTORY = Model::Enum::ObjectType::OBJ_LVL;
    ClearRaises();
    Web(0);
    StepSeconds(2.2f);
    const int toggled = IndexOf("UIEvent.TOGGLE_MENU");
    ASSERT_GE(toggled, 0);
    EXPECT_EQ(raises()[static_cast<std::size_t>(toggled)].args[0].get<std::string>(), "BUILDING");
    // This also fails when the loss was never raised, since the index is then negative and cannot
    // be greater than the menu's.
    EXPECT_LT(toggled, IndexOf("BattleEvents.BUILDING_LOST_ENERGY"));
    EXPECT_FALSE(GamePlayModel::FLAMETHROWERS);
    // Read only after the loss was noticed. The station may still have produced between the
    // blackout and its next energy check, so the count is compared with itself and not with zero.
    const int made = CountOf("ResourceEvent.EXOGAS_GAINED");
    StepSeconds(4.f);
    EXPECT_EQ(CountOf("ResourceEvent.EXOGAS_GAINED"), made) << "nothing without power";
}

// ---------------------------------------------------------------------------------------------
// The flags, driven by the buildings' energy and feature events.

std::shared_ptr<BuildingModel> Registered(BuildingType type, const std::string& id) {
    // A bare model without a view or an object in the scene, so no energy check of its own runs
    // and its power changes only through Gain and Lose. It has to be in the static list because
    // the flags are worked out from the buildings found there.
    auto m = std::make_shared<BuildingModel>();
    m->buildingType = type;
    m->id = id;
    ConstructionModel::constructedBuildings.push_back(m);
    return m;
}

// The order copies a building's own check: hasEnergy is new while the event is handled and
// hadEnergy still holds the old state. Listeners can thus tell a real change from a repeated one.
// Setting hadEnergy before the raise would hide the change from them.
void Gain(const std::shared_ptr<BuildingModel>& m) {
    m->hasEnergy = true;
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(m);
    m->hadEnergy = true;
}

// The mirror of Gain: during the raise hasEnergy is already false and hadEnergy still tells
// whether there was power to lose.
void Lose(const std::shared_ptr<BuildingModel>& m) {
    m->hasEnergy = false;
    BattleEvents::BUILDING_LOST_ENERGY.Raise(m);
    m->hadEnergy = false;
}

TEST_F(ProductionTest, PowerFlagsHoldWhileSomeBuildingOfTheTypeIsPowered) {
    struct Case {
        BuildingType type;
        bool* flag;
    };
    const Case cases[] = {{BuildingType::RECYCLE_STATION, &GamePlayModel::RECYCLING},
                          {BuildingType::OIL_STATION, &GamePlayModel::FLAMETHROWERS},
                          {BuildingType::RADAR_STATION, &GamePlayModel::RADAR},
                          {BuildingType::RESEARCH_LAB, &GamePlayModel::RESEARCHING}};
    GamePlayModel::UPGRADELEVEL = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(Model::Enum::ToName(c.type));
        // Drops the buildings of the previous case, so each flag is decided by the two registered
        // here and the ids can be used again.
        ConstructionModel::Reset();
        ClearRaises();
        auto one = Registered(c.type, "one");
        auto two = Registered(c.type, "two");
        Gain(one);
        EXPECT_TRUE(*c.flag);
        ASSERT_EQ(CountOf("UpgradeEvent.UPGRADE_LVL_UPDATED"), 1);
        EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("UpgradeEvent.UPGRADE_LVL_UPDATED"))].args[0].get<int>(), 3)
            << "a scan is asked for, the level stays";
        Gain(two);
        Lose(one);
        EXPECT_TRUE(*c.flag) << "the other one is still powered";
        Lose(two);
        EXPECT_FALSE(*c.flag);
        // Destroyed while powered and still registered: it no longer counts.
        Gain(one);
        BattleEvents::BUILDING_DESTROYED.Raise(one);
        EXPECT_FALSE(*c.flag);
        // A late energy check of the falling building raises nothing again.
        one->stateType = Model::Enum::BuildingStateType::DESTROY;
        // Makes the next Gain look like a genuine change from unpowered to powered. The flag may
        // then stay false only because of the building's destroy state, not because the gain
        // looked like a repeat.
        one->hadEnergy = false;
        Gain(one);
        EXPECT_FALSE(*c.flag);
    }
    // A new mission clears them all.
    Gain(Registered(BuildingType::RESEARCH_LAB, "lab"));
    // The lab is still registered and powered at this point, so the flag falls because of the
    // mission start and not because a building was lost.
    MissionEvent::MISSION_STARTED.Raise(mission_);
    EXPECT_FALSE(GamePlayModel::RESEARCHING);
}

TEST_F(ProductionTest, BeaconsAreListedInTheOrderTheyGainedPower) {
    auto first = Registered(BuildingType::DISTRACTION_BEACON, "b1");
    auto second = Registered(BuildingType::DISTRACTION_BEACON, "b2");
    Gain(first);
    Gain(second);
    // A repeated gain neither lists the beacon twice nor moves it behind the second one.
    Gain(first);
    EXPECT_EQ(GamePlayModel::DISTRACTION, (std::vector<std::shared_ptr<BuildingModel>>{first, second}));
    Lose(first);
    EXPECT_EQ(GamePlayModel::DISTRACTION, (std::vector<std::shared_ptr<BuildingModel>>{second}));
    // The first beacon is already off the list, so this loss must change nothing. The second is
    // then taken off by its destruction alone, without a loss before it.
    BattleEvents::BUILDING_LOST_ENERGY.Raise(first);
    BattleEvents::BUILDING_DESTROYED.Raise(second);
    EXPECT_TRUE(GamePlayModel::DISTRACTION.empty());
}

TEST_F(ProductionTest, MineAllowanceIsGivenAndTakenBackOncePerPoweredMineTurret) {
    auto mine = std::make_shared<Model::Basic::TurretModel>();
    mine->turretType = Model::Enum::TurretType::CLUSTER_MINE;
    auto cannon = std::make_shared<Model::Basic::TurretModel>();
    cannon->turretType = Model::Enum::TurretType::CANNON;
    // The turrets are never registered, so the allowance has to follow from the model in the
    // event. Only mine types count, and the cannon leaves it at 0.
    Gain(cannon);
    EXPECT_EQ(GamePlayModel::MAXMINES, 0);
    Gain(mine);
    EXPECT_EQ(GamePlayModel::MAXMINES, 40);
    Lose(mine);
    EXPECT_EQ(GamePlayModel::MAXMINES, 0);
    Gain(mine);
    BattleEvents::BUILDING_DESTROYED.Raise(mine);
    EXPECT_EQ(GamePlayModel::MAXMINES, 0);
    // Its fall: a late loss gives nothing back twice.
    mine->stateType = Model::Enum::BuildingStateType::DESTROY;
    // The destruction above already took the 40 back. Counting this loss as well would bring the
    // allowance to -40.
    Lose(mine);
    EXPECT_EQ(GamePlayModel::MAXMINES, 0);

    auto unpowered = std::make_shared<Model::Basic::TurretModel>();
    unpowered->turretType = Model::Enum::TurretType::MINE;
    Gain(unpowered);
    Lose(unpowered);
    // The loss has cleared hasEnergy, so the destruction finds nothing left to take back. It is
    // the reverse order of the case above, where the destruction came first.
    BattleEvents::BUILDING_DESTROYED.Raise(unpowered);
    EXPECT_EQ(GamePlayModel::MAXMINES, 0) << "lost, then destroyed: taken back once";
}

TEST_F(ProductionTest, MoneyFlagsFollowTheStationsFeaturesAndDecideTheKillBounty) {
    Web(12);
    auto a = Place(BuildingType::RECYCLE_STATION, {-6.f, 0.f, 0.f});
    auto b = Place(BuildingType::RECYCLE_STATION, {-2.f, 0.f, 0.f});
    GamePlayModel::CASHGAINMODIFYER = 2;
    // The modifier applies before any feature: 50 times 2 is 100. Double money makes that 200 and
    // triple money 300, where applying both would give 600.
    EXPECT_EQ(BuildingFeatureController::KillBounty(50), 100);
    Buy(a, 1);
    EXPECT_TRUE(GamePlayModel::DOUBLEMONEY);
    EXPECT_FALSE(GamePlayModel::TRIPLEMONEY);
    EXPECT_EQ(BuildingFeatureController::KillBounty(50), 200);
    Buy(a, 2);
    EXPECT_TRUE(GamePlayModel::TRIPLEMONEY);
    EXPECT_EQ(BuildingFeatureController::KillBounty(50), 300) << "tripled, not doubled as well";
    Buy(b, 1);

    // a goes: its features with it; b still holds double money.
    ViewOf(a)->SilentTermination();
    Step(1);
    EXPECT_FALSE(GamePlayModel::TRIPLEMONEY);
    EXPECT_TRUE(GamePlayModel::DOUBLEMONEY);
    EXPECT_EQ(BuildingFeatureController::KillBounty(50), 200);
    ViewOf(b)->SilentTermination();
    Step(1);
    EXPECT_FALSE(GamePlayModel::DOUBLEMONEY);
    EXPECT_EQ(BuildingFeatureController::KillBounty(50), 100);
}

TEST_F(ProductionTest, InstantHarvestAndAutoRecyclingFollowTheirBuildings) {
    Web(12);
    auto collector = Place(BuildingType::COLLECTOR, {-6.f, 0.f, 0.f});
    Buy(collector, 0);
    EXPECT_TRUE(GamePlayModel::INSTANT_HARVEST);
    ViewOf(collector)->SilentTermination();
    Step(1);
    EXPECT_FALSE(GamePlayModel::INSTANT_HARVEST);

    auto station = Place(BuildingType::RECYCLE_STATION, {-2.f, 0.f, 0.f});
    // The station's power shows only after its energy check, so recycling needs this wait. The
    // feature bought afterwards counts at once because the power is already there.
    StepSeconds(2.2f);
    EXPECT_TRUE(GamePlayModel::RECYCLING);
    EXPECT_FALSE(GamePlayModel::AUTORECYCLING);
    Buy(station, 0);
    EXPECT_TRUE(GamePlayModel::AUTORECYCLING);
    // A blackout stops it; the power back starts it again.
    Web(0);
    StepSeconds(2.2f);
    EXPECT_FALSE(GamePlayModel::RECYCLING);
    EXPECT_FALSE(GamePlayModel::AUTORECYCLING);
    Web(12);
    StepSeconds(2.2f);
    EXPECT_TRUE(GamePlayModel::RECYCLING);
    EXPECT_TRUE(GamePlayModel::AUTORECYCLING);
    // A second, powered station without the feature keeps recycling but not auto-recycling.
    auto plain = Place(BuildingType::RECYCLE_STATION, {2.f, 0.f, 0.f});
    StepSeconds(2.2f);
    // Raised by hand, so the station's object and its bought feature still exist. The flags must
    // leave it out all the same and rest on the plain station alone.
    BattleEvents::BUILDING_DESTROYED.Raise(station);
    EXPECT_TRUE(GamePlayModel::RECYCLING);
    EXPECT_FALSE(GamePlayModel::AUTORECYCLING);
    EXPECT_TRUE(plain->hasEnergy);
}

TEST_F(ProductionTest, KilledEnemiesDropScrapWorthATenthOfTheirHitPoints) {
    struct Case {
        int maxHp;
        bool drops;
        int worth;
    };
    // The worth is a whole-number tenth plus one: 250 gives 25 + 1 = 26, and 9 gives 0 + 1 = 1, so
    // even the weakest enemy leaves something. The third enemy drops nothing, whatever its hit
    // points.
    const Case cases[] = {{250, true, 26}, {9, true, 1}, {400, false, 0}};
    Web(12);
    // Three cells right of and two below the web's centre, so the scrap lies in range for the
    // click at the end. Only x and y are compared later, not the depth.
    const engine::Vector3 fell = WebCentre() + engine::Vector3(3.f, -2.f, -5.4f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxHp);
        auto enemy = std::make_shared<Model::Basic::EnemyModel>();
        enemy->maxHp = c.maxHp;
        enemy->dropsRecyclableMaterial = c.drops;
        enemy->position = fell;
        // Scrap from earlier cases stays in the container, so the difference is checked rather
        // than the total, and the new piece is the last child.
        const int before = static_cast<int>(SceneTransforms::MATERIALS_RECYCLEABLE()->childCount());
        BattleEvents::ENEMY_DESTROYED.Raise(enemy);
        const int after = static_cast<int>(SceneTransforms::MATERIALS_RECYCLEABLE()->childCount());
        ASSERT_EQ(after - before, c.drops ? 1 : 0);
        if (!c.drops) continue;
        engine::Transform* scrap = SceneTransforms::MATERIALS_RECYCLEABLE()->GetChild(after - 1);
        auto* view = scrap->gameObject().GetComponent<View::Resources::RecycleableMaterialView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->model->hp, c.worth);
        EXPECT_EQ(scrap->position().x, fell.x);
        EXPECT_EQ(scrap->position().y, fell.y);
        EXPECT_TRUE(scrap->gameObject().CompareTag("Respawn"));
    }
    // A powered recycle station lets a click in the web collect it.
    auto station = Place(BuildingType::RECYCLE_STATION, {-2.f, 0.f, 0.f});
    StepSeconds(2.2f);
    ASSERT_TRUE(GamePlayModel::RECYCLING);
    ClearRaises();
    // The oldest piece, left by the enemy with 250 hit points and worth 26. It has to lie inside
    // the web, since the click collects only there.
    engine::Transform* scrap = SceneTransforms::MATERIALS_RECYCLEABLE()->GetChild(0);
    ASSERT_TRUE(GameExtension::IsInEnergyRange(scrap->position()));
    UIEvent::OBJECT_SELECTED.Raise(&scrap->gameObject());
    // The click pays 1 here and not the piece's whole worth of 26.
    EXPECT_EQ(Sum("ResourceEvent.MATERIALS_GAINED"), 1);
    EXPECT_NE(station, nullptr);
}

}  // namespace

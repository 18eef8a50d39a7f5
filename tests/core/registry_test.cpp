/*
 * Checks how GameExtension decides that a mission is won or lost, and how it looks up buildings,
 * turrets, features, super weapons and resource deposits. Much of the input is shared static
 * state: the list ConstructionModel::constructedBuildings, the counters of GamePlayModel and
 * ResourcesModel, and the hook for available super weapons. Other questions are answered from the
 * scene, where containers such as "Material", "Exogas" and "Building" hold the objects. The
 * fixture's helpers fill the list or the scene and hand back what they made, so a test can change
 * a model and ask again. Tests that destroy a scene object step a frame before the next question.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/View/Generic/ObjectView.h"
#include "harness/CoreTestFixture.h"

namespace {

using namespace Model::Basic;
using Extension::GameExtension;
using Extension::GameExtensionHooks;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ResourceType;
using Model::Enum::TurretType;

class RegistryTest : public vexmoor::test::CoreTestFixture {
protected:
    // The hook is static, so a function set by one test would outlive it. Assigning an empty one
    // also releases the model that the lambda in RegistryQueries holds.
    ~RegistryTest() override { GameExtensionHooks::availableSuperWeapons = {}; }

    // Registers a building without going through construction: only the type and the id are set,
    // everything else keeps its default. The returned pointer shares the object with the list, so
    // later changes by the test are what the queries see.
    std::shared_ptr<BuildingModel> Place(BuildingType type, const std::string& id = "") {
        auto b = std::make_shared<BuildingModel>();
        b->buildingType = type;
        b->id = id;
        ConstructionModel::constructedBuildings.push_back(b);
        return b;
    }
    // Turrets go into the same list as buildings, so a query over the list has to tell the two
    // kinds apart.
    std::shared_ptr<TurretModel> PlaceTurret(TurretType type) {
        auto t = std::make_shared<TurretModel>();
        t->turretType = type;
        ConstructionModel::constructedBuildings.push_back(t);
        return t;
    }
    // A map object with a view that holds the model, under the container.
    engine::GameObject* ViewOf(std::shared_ptr<ObjectModel> model, engine::Transform* parent, const std::string& name = "View") {
        // Builds only the scene side. The model is not registered here; a test that needs it in
        // the list as well calls Place or PlaceTurret first.
        engine::GameObject* go = Create(name, parent);
        go->AddComponent<View::Generic::ObjectView>()->model = std::move(model);
        return go;
    }
    // Also makes the mission the current one, replacing the one before. Three waves are left by
    // default, so a rule that completes a mission when the waves are over cannot apply unless a
    // case sets wavesLeft to 0.
    std::shared_ptr<MissionModel> Mission(MissionType type) {
        auto m = std::make_shared<MissionModel>();
        m->missionType = type;
        m->wavesLeft = 3;
        GamePlayModel::MISSION = m;
        return m;
    }
};

// Each row starts from one headquarters and three waves, and changes only what its rule looks at.
// Limits count as reached when equal: 59 of 60 seconds is not enough, 60 is. Running out of waves
// completes a resource mission even with 5000 of 10000 cash, but not one with an unknown resource
// type.
TEST_F(RegistryTest, CompletionByMissionType) {
    struct Case {
        const char* what;
        MissionType type;
        // Runs after the reset and after the mission exists, so it may place buildings and set
        // static counters as well as change the mission.
        std::function<void(MissionModel&)> setup;
        bool complete;
    };
    const Case cases[] = {
        {"time not reached", MissionType::SURVIVE_TIME, [](MissionModel& m) { m.timeToSurvive = 60; GamePlayModel::MISSIONTIME = 59; }, false},
        {"time reached", MissionType::SURVIVE_TIME, [](MissionModel& m) { m.timeToSurvive = 60; GamePlayModel::MISSIONTIME = 60; }, true},
        {"cash short", MissionType::GAIN_RESOURCE_AMOUNT,
         [](MissionModel& m) { m.resourceAmount = 10000; ResourcesModel::SetCASH(5000); }, false},
        {"cash gained", MissionType::GAIN_RESOURCE_AMOUNT,
         [](MissionModel& m) { m.resourceAmount = 10000; ResourcesModel::SetCASH(10000); }, true},
        {"cash short, waves over", MissionType::GAIN_RESOURCE_AMOUNT,
         [](MissionModel& m) { m.resourceAmount = 10000; ResourcesModel::SetCASH(5000); m.wavesLeft = 0; }, true},
        {"exogas gained", MissionType::GAIN_RESOURCE_AMOUNT,
         [](MissionModel& m) { m.resourceToGain = ResourceType::EXOGAS; m.resourceAmount = 50; ResourcesModel::SetEXOGAS(50); }, true},
        {"unknown resource", MissionType::GAIN_RESOURCE_AMOUNT,
         [](MissionModel& m) { m.resourceToGain = static_cast<ResourceType>(42); m.wavesLeft = 0; }, false},
        {"energy", MissionType::GAIN_ENERGY_AMOUNT, [](MissionModel& m) { m.energyAmount = 30; GamePlayModel::ENERGY = 30; }, true},
        {"energy short", MissionType::GAIN_ENERGY_AMOUNT, [](MissionModel& m) { m.energyAmount = 30; GamePlayModel::ENERGY = 29; }, false},
        {"exogas left", MissionType::HARVEST_ALL_EXOGAS, [](MissionModel& m) { m.resourceAmountLeft = 1; }, false},
        {"exogas harvested", MissionType::HARVEST_ALL_EXOGAS, [](MissionModel& m) { m.resourceAmountLeft = 0; }, true},
        {"portals stand", MissionType::DESTROY_ALL_PORTALS, [this](MissionModel&) { Place(BuildingType::PORTAL); }, false},
        {"portals gone", MissionType::DESTROY_ALL_PORTALS, [](MissionModel&) {}, true},
        {"radar missing", MissionType::BUILD_CERTAIN_BUILDING, [](MissionModel& m) { m.buildingInFocus = BuildingType::RADAR_STATION; }, false},
        {"radar built", MissionType::BUILD_CERTAIN_BUILDING,
         [this](MissionModel& m) { m.buildingInFocus = BuildingType::RADAR_STATION; Place(BuildingType::RADAR_STATION); }, true},
        {"turret focus", MissionType::BUILD_CERTAIN_BUILDING,
         [this](MissionModel& m) { m.turretInFocus = TurretType::SAMSITE; PlaceTurret(TurretType::SAMSITE); }, true},
        {"one HQ", MissionType::BUILD_CERTAIN_BUILDING, [](MissionModel& m) { m.buildingInFocus = BuildingType::HEADQUARTERS; }, false},
        {"two HQ", MissionType::BUILD_CERTAIN_BUILDING,
         [this](MissionModel& m) { m.buildingInFocus = BuildingType::HEADQUARTERS; Place(BuildingType::HEADQUARTERS); }, true},
        {"three HQ", MissionType::BUILD_CERTAIN_BUILDING, [this](MissionModel& m) {
             // Together with the headquarters the loop places, three stand now. The expected
             // answer is false for one, true for two and false again for three, so the rule is an
             // exact count and not a minimum.
             m.buildingInFocus = BuildingType::HEADQUARTERS;
             Place(BuildingType::HEADQUARTERS);
             Place(BuildingType::HEADQUARTERS);
         }, false},
        {"conquer unpowered", MissionType::CONQUER_BUILDING,
         [this](MissionModel& m) { m.buildingInFocus = BuildingType::RADAR_STATION; Place(BuildingType::RADAR_STATION); }, false},
        {"conquer unpowered, waves over", MissionType::CONQUER_BUILDING, [this](MissionModel& m) {
             // The station is as unpowered as in the row before; only wavesLeft at 0 turns the
             // answer to true. It still has to stand, as the row "conquer lost, waves over"
             // expects false.
             m.buildingInFocus = BuildingType::RADAR_STATION;
             Place(BuildingType::RADAR_STATION);
             m.wavesLeft = 0;
         }, true},
        {"conquer powered", MissionType::CONQUER_BUILDING, [this](MissionModel& m) {
             // Three waves are still left here, so power alone has to complete the mission.
             m.buildingInFocus = BuildingType::RADAR_STATION;
             Place(BuildingType::RADAR_STATION)->hasEnergy = true;
         }, true},
        {"conquer lost, waves over", MissionType::CONQUER_BUILDING,
         [](MissionModel& m) { m.buildingInFocus = BuildingType::RADAR_STATION; m.wavesLeft = 0; }, false},
        {"survive all waves", MissionType::SURVIVE_ALL_WAVES, [](MissionModel& m) { m.wavesLeft = 0; }, false},
        {"protect", MissionType::PROTECT_BUILDING, [](MissionModel& m) { m.wavesLeft = 0; }, false},
        {"skirmish", MissionType::SKIRMISH, [](MissionModel& m) { m.wavesLeft = 0; }, false},
    };
    for (const Case& c : cases) {
        // The rows share static state, so it is cleared before each one. Without this a portal or
        // a second headquarters from an earlier row would change the counts of the later ones.
        ConstructionModel::Reset();
        GamePlayModel::ResetStatics();
        ResourcesModel::SetCASH(0);
        ResourcesModel::SetEXOGAS(0);
        // Has to come after the reset, which would otherwise remove it. The headquarters rows
        // count this one.
        Place(BuildingType::HEADQUARTERS);
        auto m = Mission(c.type);
        c.setup(*m);
        EXPECT_EQ(GameExtension::HasMissionCompletedCondition(m), c.complete) << c.what;
    }
    // A null mission is accepted and is never complete. The failure check treats null differently:
    // without a headquarters it reports a loss.
    EXPECT_FALSE(GameExtension::HasMissionCompletedCondition(nullptr));
}

// The deposits are plain objects without a view or a model, so the rule goes by the number of
// children and not by hit points. With 35 children the mission is still open; with 34 it is
// complete, so a few leftovers do not block it.
TEST_F(RegistryTest, HarvestAllMaterialsCountsTheDepositsLeft) {
    engine::GameObject* materials = Create("Material");
    for (int i = 0; i < 35; ++i) Create("Deposit", &materials->transform());
    auto m = Mission(MissionType::HARVEST_ALL_MATERIALS);
    EXPECT_FALSE(GameExtension::HasMissionCompletedCondition(m));
    world().Destroy(&materials->transform().GetChild(0)->gameObject());
    Step();
    EXPECT_TRUE(GameExtension::HasMissionCompletedCondition(m));
}

// Pins the log texts, which differ in punctuation: the progress line has two colons after
// GameExtension, the completion lines have one. A change to either wording has to be made here
// too.
TEST_F(RegistryTest, CompletionLogLines) {
    Place(BuildingType::HEADQUARTERS);
    auto m = Mission(MissionType::GAIN_RESOURCE_AMOUNT);
    m->resourceToGain = ResourceType::EXOGAS;
    m->resourceAmount = 50;
    ResourcesModel::SetEXOGAS(20);
    EXPECT_FALSE(GameExtension::HasMissionCompletedCondition(m));
    EXPECT_TRUE(Logged("GameExtension::HasMissionCompletedCondition ResourcesModel.EXOGAS 20 / mission resourceamount 50"));
    ResourcesModel::SetEXOGAS(50);
    EXPECT_TRUE(GameExtension::HasMissionCompletedCondition(m));
    EXPECT_TRUE(Logged("GameExtension:HasMissionCompletedCondition EXOGAS  (got required EXOGAS)"));

    // Both a building and a turret are in focus. The station has no power and waves are left, so
    // only the powered turret can complete the mission, and the log line has to name the turret.
    auto conquer = Mission(MissionType::CONQUER_BUILDING);
    conquer->buildingInFocus = BuildingType::RADAR_STATION;
    conquer->turretInFocus = TurretType::SAMSITE;
    Place(BuildingType::RADAR_STATION);
    PlaceTurret(TurretType::SAMSITE)->hasEnergy = true;
    EXPECT_TRUE(GameExtension::HasMissionCompletedCondition(conquer));
    EXPECT_TRUE(Logged("GameExtension:HasMissionCompletedCondition CONQUER_BUILDING(turret) (got building)"));
}

TEST_F(RegistryTest, WithoutHeadquartersEveryMissionTypeFails) {
    // Goes through the enum's own member table, so a mission type added there is covered without a
    // change here.
    for (const auto& member : Model::Enum::EnumInfo<MissionType>::members) {
        // Without this the line logged for the previous type would satisfy the check for the next
        // one.
        engine::Debug::ClearEntries();
        auto m = Mission(member.value);
        EXPECT_TRUE(GameExtension::HasMissionFailedCondition(m)) << member.name;
        EXPECT_TRUE(Logged("GameExtension:HasMissionFailedCondition: HQ DESTROYED")) << member.name;
    }
    // The loss of the headquarters has to be decided before the mission is read, as there is none
    // to read here.
    EXPECT_TRUE(GameExtension::HasMissionFailedCondition(nullptr));
}

TEST_F(RegistryTest, LosingTheFocusBuildingFailsOnlyOnceItStood) {
    Place(BuildingType::HEADQUARTERS);
    for (MissionType type : {MissionType::PROTECT_BUILDING, MissionType::CONQUER_BUILDING, MissionType::SAVE_THE_WRECK}) {
        auto m = Mission(type);
        // Not yet assigned: the focus building has not been placed, nothing is lost.
        EXPECT_FALSE(GameExtension::HasMissionFailedCondition(m)) << Model::Enum::ToName(type);
        auto focus = Place(BuildingType::RADAR_STATION);
        // From here on a loss can be noticed. The model stays in the list throughout; what the
        // rule goes by is whether the assigned building's scene object still exists.
        m->assignedBuildingInFocus = focus;
        focus->buildingObject = Create("Radar");
        EXPECT_FALSE(GameExtension::HasMissionFailedCondition(m));
        world().Destroy(focus->buildingObject.get());
        Step();
        EXPECT_TRUE(GameExtension::HasMissionFailedCondition(m));
        EXPECT_TRUE(Logged("GameExtension:HasMissionFailedCondition PROTECT_BUILDING/CONQUER failed (lost building)"));
    }
    // Other types do not look at the focus.
    auto survive = Mission(MissionType::SURVIVE_ALL_WAVES);
    // This focus building is destroyed just like the ones above, yet the mission goes on, because
    // the type is not one of the three and the headquarters still stands.
    survive->assignedBuildingInFocus = std::make_shared<BuildingModel>();
    survive->assignedBuildingInFocus->buildingObject = Create("Gone");
    world().Destroy(survive->assignedBuildingInFocus->buildingObject.get());
    Step();
    EXPECT_FALSE(GameExtension::HasMissionFailedCondition(survive));
}

// Ids are looked for inside longer texts that carry a prefix and a trailing digit. In "spwn5.5..."
// the shorter id follows a letter and is found; in "feat45.5..." it follows the digit 4, so it is
// only the tail of another id.
TEST_F(RegistryTest, BuildingByIdMatchesWholeIdsOnly) {
    const std::string tail = "5.512/27/2026 13:20:00";
    const std::string longer = "45.512/27/2026 13:20:00";  // ends with the other id
    Place(BuildingType::NONE, "");  // an empty id is in every text, and must not match
    auto a = Place(BuildingType::POWER_PLANT, tail);
    auto b = Place(BuildingType::RADAR_STATION, longer);
    // The building with the shorter id is registered first, so a search that took the first id
    // contained in the text would return it for the longer id as well.
    EXPECT_EQ(GameExtension::GetBuildingById(tail), a);
    EXPECT_EQ(GameExtension::GetBuildingById(longer), b);
    EXPECT_EQ(GameExtension::GetBuildingById("feat" + longer + "0"), b);
    EXPECT_EQ(GameExtension::GetBuildingById("spwn" + tail + "1"), a);
    EXPECT_EQ(GameExtension::GetBuildingById(tail + "7"), a);
    // The whole id has to be in the text; a text that is only a part of an id finds nothing.
    EXPECT_EQ(GameExtension::GetBuildingById("5.512/27"), nullptr);
    EXPECT_EQ(GameExtension::GetBuildingById(""), nullptr);
    // With only the longer id's building gone, its texts no longer find the shorter one.
    ConstructionModel::constructedBuildings.pop_back();
    EXPECT_EQ(GameExtension::GetBuildingById("feat" + longer + "0"), nullptr);
}

TEST_F(RegistryTest, RegistryQueries) {
    // An empty list gives level 0.
    EXPECT_EQ(GameExtension::GetHighestConstructionLevel(ConstructionModel::constructedBuildings), 0);
    auto done = Place(BuildingType::POWER_PLANT);
    done->constComplete = true;
    done->constructionLevelReach = 2;
    auto building = Place(BuildingType::RESEARCH_LAB);
    building->constructionLevelReach = 5;  // still under construction
    auto turret = PlaceTurret(TurretType::SAMSITE);
    turret->constComplete = true;
    // Levels 2, 5 and 9 are now registered, and the answer is 2: the 5 belongs to an unfinished
    // building and the 9 to a turret, even though that one is complete.
    turret->constructionLevelReach = 9;
    EXPECT_EQ(GameExtension::GetHighestConstructionLevel(ConstructionModel::constructedBuildings), 2);
    // Unlike the highest level, this does not ask for a finished building: the lab is still under
    // construction.
    EXPECT_TRUE(GameExtension::HasResearchLab());
    EXPECT_EQ(GameExtension::GetBuilding(BuildingType::RESEARCH_LAB), building);
    EXPECT_TRUE(GameExtension::HasTurret(TurretType::SAMSITE));
    EXPECT_FALSE(GameExtension::HasTurret(TurretType::ARTILLERY));
    EXPECT_EQ(GameExtension::GetBuildingCount(BuildingType::POWER_PLANT), 1);

    using Model::Enum::FeatureType;
    auto feature = std::make_shared<UpgradeModel>();
    feature->featureType = FeatureType::MT_INCREASED_MAXMINES;
    feature->isResearched = true;
    // The list shares the feature object, so setting upgradePerformed below is enough to change
    // the answer.
    building->featureModels->push_back(feature);
    EXPECT_FALSE(GameExtension::HasStillFeature(FeatureType::MT_INCREASED_MAXMINES)) << "researched but not performed";
    feature->upgradePerformed = true;
    EXPECT_TRUE(GameExtension::HasStillFeature(FeatureType::MT_INCREASED_MAXMINES));

    using Model::Enum::SuperWeaponType;
    auto nuke = std::make_shared<SuperWeaponModel>();
    nuke->superWeaponType = static_cast<SuperWeaponType>(0);
    EXPECT_FALSE(GameExtension::IsSuperWeaponBuilding(*done));
    done->superWeaponModels->push_back(nuke);
    EXPECT_TRUE(GameExtension::IsSuperWeaponBuilding(*done));
    // A weapon attached to a building does not count as owned. That answer comes from the hook,
    // and with no function set it is false.
    EXPECT_FALSE(GameExtension::HasSuperWeapon(nuke->superWeaponType));
    GameExtensionHooks::availableSuperWeapons = [nuke] { return std::vector<std::shared_ptr<SuperWeaponModel>>{nuke}; };
    EXPECT_TRUE(GameExtension::HasSuperWeapon(nuke->superWeaponType));
}

// The list order and the child order are deliberately opposite, so the result shows which of them
// decides. A lookup through the list would return the other station.
TEST_F(RegistryTest, FocusIsTakenFromTheViewsInChildOrder) {
    engine::GameObject* container = Create("Building");
    auto first = Place(BuildingType::RADAR_STATION);   // registered first ...
    auto second = Place(BuildingType::RADAR_STATION);
    auto turret = PlaceTurret(TurretType::SAMSITE);
    ViewOf(second, &container->transform());          // ... but its view stands second
    ViewOf(first, &container->transform());
    ViewOf(turret, &container->transform());
    EXPECT_EQ(GameExtension::AssignBuildingInFocus(BuildingType::RADAR_STATION), second);
    // The turret's view is the third child, so the two building views before it have to be passed
    // over.
    EXPECT_EQ(GameExtension::AssignTurretInFocus(TurretType::SAMSITE), turret);
    EXPECT_EQ(GameExtension::AssignTurretInFocus(TurretType::ARTILLERY), nullptr);
    EXPECT_EQ(GameExtension::AssignBuildingInFocus(BuildingType::PORTAL), nullptr);
}

TEST_F(RegistryTest, ResourcesAreCountedByHitPointsBelowTheirContainer) {
    engine::GameObject* materials = Create("Material");
    engine::GameObject* exogas = Create("Exogas");
    auto deposit = [](ResourceType type, int hp) {
        auto r = std::make_shared<ResourceModel>();
        r->resourceType = type;
        r->hp = hp;
        return r;
    };
    // Expected for materials is 30 + 12 = 42. The 12 sits one level deeper, so the count has to go
    // below the direct children, and the child without a view has to be skipped rather than read.
    ViewOf(deposit(ResourceType::MATERIALS, 30), &materials->transform());
    engine::GameObject* group = Create("Group", &materials->transform());
    ViewOf(deposit(ResourceType::MATERIALS, 12), &group->transform());
    Create("NoView", &materials->transform());
    ViewOf(deposit(ResourceType::EXOGAS, 7), &exogas->transform());
    EXPECT_EQ(GameExtension::GetAllResourcesCount(ResourceType::MATERIALS), 42);
    EXPECT_EQ(GameExtension::GetAllResourcesCount(ResourceType::EXOGAS), 7);
    EXPECT_EQ(GameExtension::GetAllResourcesCount(ResourceType::CASH), 0);
}

TEST_F(RegistryTest, HarvesterSharesACellInXAndY) {
    // Both models are passed in directly and are never registered, so the answer depends on their
    // cells alone.
    ResourceModel rift;
    BuildingModel collector;
    EXPECT_FALSE(GameExtension::HasHarvester(rift, collector)) << "cells not yet known";
    rift.resourceCells = std::make_shared<std::vector<engine::Vector3>>(
        std::vector<engine::Vector3>{{0.f, 3.f, 0.f}, {1.f, 3.f, 0.f}});
    // Neither of the rift's cells, (0, 3) and (1, 3), matches (5, 5). This cell stays in the list,
    // so the next check also shows that one shared cell among several is enough.
    collector.buildCells->push_back({5.f, 5.f, -1.5f});
    EXPECT_FALSE(GameExtension::HasHarvester(rift, collector));
    collector.buildCells->push_back({0.f, 3.f, -1.5f});  // z differs, and x is zero
    EXPECT_TRUE(GameExtension::HasHarvester(rift, collector));
}

}  // namespace

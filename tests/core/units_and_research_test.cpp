/*
 * Covers two groups of static model data. The registry tests raise unit and mission events with
 * the UnitController loaded and read the lists it keeps in UnitsModel. The research test needs no
 * world: it sets level fields directly and reads them through GetUpgradeLevel. Static data
 * outlives a test, so the fixture clears the lists before and after each one, and the research
 * test ends by resetting its levels.
 */
#include <gtest/gtest.h>

#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "harness/CoreTestFixture.h"

namespace {

using namespace Model::Basic;
using namespace Model::Enum;
using Model::Event::UnitEvent;

class UnitRegistryTest : public vexmoor::test::CoreTestFixture {
protected:
    UnitRegistryTest() {
        // Comes before the controller is loaded, so it starts without entries whose scene objects
        // belonged to an earlier test's world.
        Clear();
        LoadControllers({"UnitController"});
    }
    ~UnitRegistryTest() override { Clear(); }
    static void Clear() {
        UnitsModel::enemies.clear();
        UnitsModel::buildings.clear();
        UnitsModel::materials.clear();
    }

    // A model whose view transform belongs to a fresh scene object.
    template <class M>
    std::shared_ptr<M> Unit(const std::string& name) {
        auto m = std::make_shared<M>();
        // The scene object belongs to the world, not to the model. It can be destroyed while the
        // model lives on, which the test for destroyed entries relies on.
        m->viewTransform = &Create(name)->transform();
        return m;
    }
};

TEST_F(UnitRegistryTest, ListsFollowTheUnitEvents) {
    auto enemy = Unit<EnemyModel>("enemy");
    auto turret = Unit<TurretModel>("turret");
    auto building = Unit<BuildingModel>("building");
    auto material = Unit<ResourceModel>("material");
    // All kinds travel through the same event as ObjectModel pointers, so it is up to the listener
    // to sort them into lists. The null at the end has to be ignored.
    for (const auto& m : std::vector<std::shared_ptr<ObjectModel>>{enemy, turret, building, material, Unit<ProjectileModel>("shot"),
                                                                   Unit<UpgradeModel>("upgrade"), nullptr})
        UnitEvent::UNIT_ADDED.Raise(m);
    ASSERT_EQ(UnitsModel::enemies.size(), 1u);
    EXPECT_EQ(UnitsModel::enemies[0].get(), enemy->viewTransform.get());
    // Turrets are buildings; shots and upgrades go nowhere.
    ASSERT_EQ(UnitsModel::buildings.size(), 2u);
    // Entries keep the order of the announcements: the turret was raised before the building.
    EXPECT_EQ(UnitsModel::buildings[0].get(), turret->viewTransform.get());
    EXPECT_EQ(UnitsModel::materials.size(), 1u);

    // Announced twice, listed once: the enemy cap counts units, not announcements.
    UnitEvent::UNIT_ADDED.Raise(enemy);
    EXPECT_EQ(UnitsModel::enemies.size(), 1u);
    // One removal is enough even though the enemy was announced twice.
    UnitEvent::UNIT_REMOVED.Raise(enemy);
    EXPECT_TRUE(UnitsModel::enemies.empty());
    // A removed unit can be added again. It also puts an entry back, so that each of the three
    // lists holds one when the mission start below has to empty them.
    UnitEvent::UNIT_ADDED.Raise(enemy);
    UnitEvent::UNIT_REMOVED.Raise(turret);
    ASSERT_EQ(UnitsModel::buildings.size(), 1u);
    EXPECT_EQ(UnitsModel::buildings[0].get(), building->viewTransform.get());
    // A model that is not listed changes nothing.
    UnitEvent::UNIT_REMOVED.Raise(Unit<BuildingModel>("stranger"));
    UnitEvent::UNIT_REMOVED.Raise(nullptr);
    EXPECT_EQ(UnitsModel::buildings.size(), 1u);

    Model::Event::MissionEvent::MISSION_STARTED.Raise(std::make_shared<MissionModel>());
    EXPECT_TRUE(UnitsModel::enemies.empty());
    EXPECT_TRUE(UnitsModel::buildings.empty());
    EXPECT_TRUE(UnitsModel::materials.empty());

    // A skirmish starts with empty lists as well.
    UnitEvent::UNIT_ADDED.Raise(enemy);
    UnitEvent::UNIT_ADDED.Raise(building);
    Model::Event::SkirmishEvent::SKIRMISH_STARTED.Raise(std::make_shared<MissionModel>());
    EXPECT_TRUE(UnitsModel::enemies.empty());
    EXPECT_TRUE(UnitsModel::buildings.empty());
}

TEST_F(UnitRegistryTest, DestroyedEntriesAreSkippedByReaders) {
    auto a = Unit<EnemyModel>("a");
    auto b = Unit<EnemyModel>("b");
    UnitEvent::UNIT_ADDED.Raise(a);
    UnitEvent::UNIT_ADDED.Raise(b);
    world().Destroy(&a->viewTransform->gameObject());
    // The destruction has taken effect after this frame.
    Step();
    // Destroyed without a remove event: still an entry, but no longer a live one.
    EXPECT_EQ(UnitsModel::enemies.size(), 2u);
    // Live filters what it returns and leaves the list alone: two entries go in, one comes out.
    // The size of the raw list therefore includes destroyed units.
    auto live = UnitsModel::Live(UnitsModel::enemies);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0], b->viewTransform.get());
}

TEST_F(UnitRegistryTest, DisabledControllerStopsListening) {
    // Switching off the Game object disables the controller with it, and the event raised
    // afterwards must not reach the list.
    world().Find("Game")->SetActive(false);
    UnitEvent::UNIT_ADDED.Raise(Unit<EnemyModel>("late"));
    EXPECT_TRUE(UnitsModel::enemies.empty());
}

// The eight levels get the different values 1 to 8, so a category that reads the wrong field
// returns a wrong number. With equal values such a mix-up would go unnoticed.
TEST(ResearchStoreTest, LevelsByCategoryIgnoringTheType) {
    BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL = 1;
    BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL = 2;
    BuildingResearchModel::HQ_UPGRADE_RESOURCE_LEVEL = 3;
    TurretResearchModel::TURRET_DEFENSE_LEVEL = 4;
    TurretResearchModel::TURRET_DAMAGE_LEVEL = 5;
    SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL = 6;
    SuperWeaponResearchModel::SWPN_SPEED_LEVEL = 7;
    SuperWeaponResearchModel::SWPN_SPLASH_LEVEL = 8;
    using UC = UpgradeCategoryType;
    struct Case {
        int actual;
        int expected;
    };
    // The calls run while this table is filled, so the levels must be set first. The types vary,
    // NONE included, without affecting the result. A category for which a model keeps no level
    // gives 0, as RANGE does for turrets.
    const std::vector<Case> cases = {
        {BuildingResearchModel::GetUpgradeLevel(BuildingType::WALL, UC::DEFENSE), 1},
        {BuildingResearchModel::GetUpgradeLevel(BuildingType::HEADQUARTERS, UC::ENERGY), 2},
        {BuildingResearchModel::GetUpgradeLevel(BuildingType::NONE, UC::RESOURCE), 3},
        {BuildingResearchModel::GetUpgradeLevel(BuildingType::HEADQUARTERS, UC::DAMAGE), 0},
        {TurretResearchModel::GetUpgradeLevel(TurretType::NONE, UC::DEFENSE), 4},
        {TurretResearchModel::GetUpgradeLevel(TurretType::GAU, UC::DAMAGE), 5},
        {TurretResearchModel::GetUpgradeLevel(TurretType::GAU, UC::RANGE), 0},
        {TurretResearchModel::GetUpgradeLevel(TurretType::GAU, UC::SPEED), 0},
        {TurretResearchModel::GetUpgradeLevel(TurretType::GAU, UC::SPLASH), 0},
        {SuperWeaponResearchModel::GetUpgradeLevel(SuperWeaponType::ION_BEAM, UC::DAMAGE), 6},
        {SuperWeaponResearchModel::GetUpgradeLevel(SuperWeaponType::NONE, UC::SPEED), 7},
        {SuperWeaponResearchModel::GetUpgradeLevel(SuperWeaponType::NONE, UC::SPLASH), 8},
        {SuperWeaponResearchModel::GetUpgradeLevel(SuperWeaponType::NONE, UC::DEFENSE), 0},
    };
    // The comparisons share one line, so the index is what tells a failed case apart.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;

    SuperWeaponResearchModel::Reset();
    TurretResearchModel::Reset();
    BuildingResearchModel::Reset();
    // Adds up levels from all three models. They were set to 3, 5, 8 and 7 above, so one that
    // Reset missed would leave the sum at its value.
    EXPECT_EQ(BuildingResearchModel::HQ_UPGRADE_RESOURCE_LEVEL + TurretResearchModel::TURRET_DAMAGE_LEVEL +
                  SuperWeaponResearchModel::SWPN_SPLASH_LEVEL + SuperWeaponResearchModel::SWPN_SPEED_LEVEL,
              0);
}

}  // namespace

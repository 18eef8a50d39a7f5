/*
 * Turns upgrade and feature types into models through ModelExtension and performs the command each
 * model carries in its view. Three things are compared: the events raised and their order, the
 * research levels in three static stores, and how long model and command live. Levels() reads
 * those stores as one row of six numbers, which lets a test see in one comparison that the right
 * level rose and that the others stayed put. SetUp empties the stores, so the expected rows are
 * absolute values.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "building/View/Upgrades/UpgradeView.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Enum/EnumInfo.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Enum/UpgradeType.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::ModelExtension;
using Model::Basic::BuildingResearchModel;
using Model::Basic::SuperWeaponResearchModel;
using Model::Basic::TurretResearchModel;
using Model::Enum::FeatureType;
using Model::Enum::UpgradeType;
using namespace Model::Event;

// The research levels as one row: HQ defence, energy, resource, turret defence, damage, superweapon damage.
std::vector<int> Levels() {
    // The order of this row is fixed by the table of expected levels below; moving an entry means
    // moving a column there.
    return {BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL, BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL,
            BuildingResearchModel::HQ_UPGRADE_RESOURCE_LEVEL, TurretResearchModel::TURRET_DEFENSE_LEVEL,
            TurretResearchModel::TURRET_DAMAGE_LEVEL, SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL};
}

// Notes the research levels at the moment the level event arrives.
struct LevelProbe {
    // Stays empty until the event arrives. A comparison with six zeros therefore also fails when
    // the event never came.
    std::vector<int> seen;
    void OnLevel(int, bool) { seen = Levels(); }
};

class UpgradeCommandsTest : public vexmoor::test::CoreTestFixture {
protected:
    // The stores are static, so levels raised by one test would otherwise still be there in the
    // next.
    void SetUp() override {
        SuperWeaponResearchModel::Reset();
        TurretResearchModel::Reset();
        BuildingResearchModel::Reset();
    }
};

TEST_F(UpgradeCommandsTest, EachUpgradeRaisesItsResearchLevelByItsValue) {
    struct Case {
        UpgradeType type;
        std::vector<int> levels;
    };
    // The enhanced and extreme forms raise the same level as the plain one, each by 1.
    // TURRET_SUPERBOOST is the row that raises two levels, turret defence and turret damage.
    const std::vector<Case> cases = {
        {UpgradeType::HQ_DEFENSE, {1, 0, 0, 0, 0, 0}},          {UpgradeType::HQ_DEFENSE_ENHANCED, {1, 0, 0, 0, 0, 0}},
        {UpgradeType::HQ_DEFENSE_EXTREME, {1, 0, 0, 0, 0, 0}},  {UpgradeType::HQ_ENERGY, {0, 1, 0, 0, 0, 0}},
        {UpgradeType::HQ_ENERGY_ENHANCED, {0, 1, 0, 0, 0, 0}},  {UpgradeType::HQ_ENERGY_EXTREME, {0, 1, 0, 0, 0, 0}},
        {UpgradeType::HQ_RESOURCE, {0, 0, 1, 0, 0, 0}},         {UpgradeType::HQ_RESOURCE_ENHANCED, {0, 0, 1, 0, 0, 0}},
        {UpgradeType::HQ_RESOURCE_EXTREME, {0, 0, 1, 0, 0, 0}}, {UpgradeType::TURRET_DEFENSE, {0, 0, 0, 1, 0, 0}},
        {UpgradeType::TURRET_DEFENSE_ENHANCED, {0, 0, 0, 1, 0, 0}}, {UpgradeType::TURRET_DEFENSE_EXTREME, {0, 0, 0, 1, 0, 0}},
        {UpgradeType::TURRET_DAMAGE, {0, 0, 0, 0, 1, 0}},       {UpgradeType::TURRET_DAMAGE_ENHANCED, {0, 0, 0, 0, 1, 0}},
        {UpgradeType::TURRET_DAMAGE_EXTREME, {0, 0, 0, 0, 1, 0}}, {UpgradeType::TURRET_SUPERBOOST, {0, 0, 0, 1, 1, 0}},
        {UpgradeType::SWPN_DAMAGE, {0, 0, 0, 0, 0, 1}},         {UpgradeType::SWPN_DAMAGE_ENHANCED, {0, 0, 0, 0, 0, 1}},
        {UpgradeType::SWPN_DAMAGE_EXTREME, {0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Model::Enum::ToName(c.type));
        // Called again for each case, as the fixture runs it only once per test. Without it the
        // levels would add up: the second HQ defence row would read 2 instead of 1.
        SetUp();
        ClearRaises();
        auto model = ModelExtension::ToModel(c.type);
        // The command is called through this pointer below, so a model without one has to end the
        // test here.
        ASSERT_NE(model->view, nullptr);
        EXPECT_EQ(model->upgradeType, c.type);
        EXPECT_EQ(model->objectType, Model::Enum::ObjectType::UPGRADE);
        ASSERT_EQ(model->value, 1);  // the design data's value for every upgrade
        LevelProbe probe;
        // The handler points at the probe of this pass. It is removed before the pass ends, or the
        // event would go on calling an object that no longer exists.
        const auto handler = UpgradeEvent::UPGRADE_LVL_UPDATED.MakeHandler(&probe, &LevelProbe::OnLevel);
        UpgradeEvent::UPGRADE_LVL_UPDATED.Add(handler);
        model->view->PerformUpgrade();
        UpgradeEvent::UPGRADE_LVL_UPDATED.Remove(handler);
        EXPECT_EQ(Levels(), c.levels);
        // The level event comes before the store changes, then one performed event.
        EXPECT_EQ(probe.seen, std::vector<int>(6, 0));
        EXPECT_EQ(Names(), (std::vector<std::string>{"UpgradeEvent.UPGRADE_LVL_UPDATED", "UpgradeEvent.UPGRADE_PERFORMED"}));
        EXPECT_EQ(raises()[0].args[0].get<int>(), model->upgradeLevelReach);
        // The event carries the level the upgrade reaches and a flag, which is false for an
        // upgrade performed this way.
        EXPECT_FALSE(raises()[0].args[1].get<bool>());
    }
}

TEST_F(UpgradeCommandsTest, FeaturesAndLevelUpsChangeNoStore) {
    auto feature = ModelExtension::ToModel(FeatureType::C_DOUBLEEXO);
    ASSERT_NE(feature->view, nullptr);
    EXPECT_EQ(feature->featureType, FeatureType::C_DOUBLEEXO);
    EXPECT_EQ(feature->objectType, Model::Enum::ObjectType::UPGRADE);
    // The levels are compared once at the end of the test, which covers this feature and the
    // level-up together.
    feature->view->PerformUpgrade();
    EXPECT_EQ(Names(), (std::vector<std::string>{"UpgradeEvent.UPGRADE_LVL_UPDATED", "UpgradeEvent.UPGRADE_PERFORMED"}));

    ClearRaises();
    auto levelup = ModelExtension::ToModel(FeatureType::LVLUP_TURRET_CANNON);
    ASSERT_NE(levelup->view, nullptr);
    EXPECT_NE(levelup->turretLevelup, nullptr);
    EXPECT_EQ(levelup->objectType, Model::Enum::ObjectType::OBJ_LVL);
    levelup->view->PerformUpgrade();
    // A level-up raises the same two events as a feature and then a third one of its own. Names()
    // returns the whole record, so an extra or swapped event fails too.
    EXPECT_EQ(Names(), (std::vector<std::string>{"UpgradeEvent.UPGRADE_LVL_UPDATED", "UpgradeEvent.UPGRADE_PERFORMED",
                                                 "UpgradeEvent.REMOVABLE_FEATURE_PERFORMED"}));
    EXPECT_EQ(Levels(), std::vector<int>(6, 0));
}

TEST_F(UpgradeCommandsTest, EveryFeatureTypeGetsItsCommandAndNoneGetsNone) {
    // Walks the enum's own member list, so a newly added feature type is tested without a change
    // here.
    for (const auto& m : Model::Enum::EnumInfo<FeatureType>::members) {
        SCOPED_TRACE(std::string(m.name));
        auto model = ModelExtension::ToModel(m.value);
        ASSERT_NE(model, nullptr);
        // Both sides are truth values: a command must exist exactly when the type is not NONE.
        // NONE still gets a model, just one without a command.
        EXPECT_EQ(model->view != nullptr, m.value != FeatureType::NONE);
        EXPECT_EQ(model->featureType, m.value);
    }
    EXPECT_EQ(ModelExtension::ToModel(UpgradeType::NONE)->view, nullptr);
}

TEST_F(UpgradeCommandsTest, ModelAndCommandFreeEachOther) {
    // A weak pointer watches the command without keeping it alive. If command and model held each
    // other by shared pointers, neither would be freed when the inner block drops the model, and
    // the last check would fail.
    std::weak_ptr<View::Upgrades::UpgradeView> command;
    {
        auto model = ModelExtension::ToModel(UpgradeType::HQ_ENERGY);
        command = model->view;
        EXPECT_FALSE(command.expired());
    }
    EXPECT_TRUE(command.expired());
}

}  // namespace

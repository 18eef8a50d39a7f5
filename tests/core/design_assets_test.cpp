// The game's own design data (assets/Design, made by tools/make_design.py) read through the model
// factory: every list, every place of it, every mission and wave. A faulty table row shows up here
// as a null model, a misplaced element or a logged error.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/Design/BuildingSO.h"
#include "core/Design/EnemySO.h"
#include "core/Design/MissionSO.h"
#include "core/Design/SuperWeaponSO.h"
#include "core/Design/TransporterBehaviourSO.h"
#include "core/Design/TurretSO.h"
#include "core/Design/UpgradeSO.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeType.h"
#include "core/Tool/TemplateList.h"
#include "core/Tool/TransporterTemplateList.h"
#include "core/Tool/WaveList.h"
#include "engine/Debug.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::ModelExtension;
namespace E = Model::Enum;

// Fixture for tests that read the shipped lists through ModelExtension. Its state is static, so it
// is reset on both sides of a test and nothing is carried from one to the next.
class DesignAssetsTest : public vexmoor::test::CoreTestFixture {
protected:
    DesignAssetsTest() {
        ModelExtension::Reset();
        // The base fixture is constructed before this body runs, so whatever its setup logged is
        // dropped here and Complaints covers only what follows.
        engine::Debug::ClearEntries();
    }
    ~DesignAssetsTest() override { ModelExtension::Reset(); }

    // Errors and warnings logged since the test began: loading the shipped data must log none.
    static std::string Complaints() {
        // The messages are joined instead of counted, so a failed comparison with the empty string
        // prints each complaint.
        std::string out;
        for (const auto& e : engine::Debug::Entries())
            if (e.level != engine::LogLevel::Info) out += e.message + "\n";
        return out;
    }

    // The number of places a list indexed by T needs: the highest member value below 100, plus
    // one. This is not the number of members, since values 0, 1 and 5 would give 6. Members at 100
    // or above take no place in a list.
    template <class T>
    static int Members() {
        // Starting at -1 makes the result 0 for an enum without a member below 100.
        int highest = -1;
        for (const auto& m : E::EnumInfo<T>::members)
            if (static_cast<int>(m.value) < 100) highest = std::max(highest, static_cast<int>(m.value));
        return highest + 1;
    }
};

// Each enum-indexed list has one place per member, and every member the game builds from makes a model.
TEST_F(DesignAssetsTest, EveryListPlaceMakesItsModel) {
    // Sizes are compared before any model is made. A new enum member with a higher value fails
    // here until its list gets a place for it, and the assertion ends the test at the first list
    // that differs.
    ASSERT_EQ(static_cast<int>(ModelExtension::BUILDINGDESIGNS().size()), Members<E::BuildingType>());
    ASSERT_EQ(static_cast<int>(ModelExtension::TURRETDESIGNS().size()), Members<E::TurretType>());
    ASSERT_EQ(static_cast<int>(ModelExtension::ENEMYSCRIPTABLES().size()), Members<E::EnemyType>());
    ASSERT_EQ(static_cast<int>(ModelExtension::UPGRADEDESIGNS().size()), Members<E::UpgradeType>());
    ASSERT_EQ(static_cast<int>(ModelExtension::FEATUREDESIGNS().size()), Members<E::FeatureType>());
    ASSERT_EQ(static_cast<int>(ModelExtension::SWPNDESIGNS().size()), Members<E::SuperWeaponType>());

    for (const auto& m : E::EnumInfo<E::BuildingType>::members) {
        // NONE and ANY are members of the enum but no buildings that could be made.
        if (m.value == E::BuildingType::NONE || m.value == E::BuildingType::ANY) continue;
        auto model = ModelExtension::ToModel(m.value);
        ASSERT_TRUE(model) << m.name;
        // A misplaced entry would still give a usable model, only of another building. Comparing
        // its own type with the member asked for reveals that.
        EXPECT_EQ(model->buildingType, m.value) << m.name;
        EXPECT_GT(model->maxHp, 0) << m.name;
    }
    int turrets = 0;
    for (const auto& m : E::EnumInfo<E::TurretType>::members) {
        if (m.value == E::TurretType::NONE) continue;
        // These two members are expected to have no model. The comparison below works both ways:
        // it fails when a used turret has none and also when one of these two gains one.
        const bool unused = m.value == E::TurretType::TURRET_03 || m.value == E::TurretType::TURRET_26;
        auto model = ModelExtension::ToModel(m.value);
        EXPECT_EQ(static_cast<bool>(model), !unused) << m.name;
        if (!model) continue;
        ++turrets;
        EXPECT_EQ(model->turretType, m.value) << m.name;
        // A turret must have at least one weapon, and each weapon must do damage.
        EXPECT_FALSE(model->weapons.empty()) << m.name;
        for (const auto& w : model->weapons) EXPECT_GT(w->dmg, 0) << m.name;
    }
    // Counts the turrets that gave a model. With the two unused members that makes 34 besides
    // NONE, so a new turret has to raise this number.
    EXPECT_EQ(turrets, 32);
    for (const auto& m : E::EnumInfo<E::EnemyType>::members) {
        if (m.value == E::EnemyType::NONE) continue;
        // Enemies are checked on the design asset itself, not on a model made from it.
        auto so = ModelExtension::GetSOFromEnemy(m.value);
        ASSERT_TRUE(so) << m.name;
        EXPECT_EQ(so->enemyType, m.value) << m.name;
        EXPECT_GT(so->maxHp, 0) << m.name;
        EXPECT_GT(so->speed, 0) << m.name;
        // An enemy may have no weapons at all, but a place in its list must resolve to an asset.
        for (const auto& w : so->weapons) EXPECT_TRUE(w) << m.name;
    }
    for (const auto& m : E::EnumInfo<E::UpgradeType>::members) {
        if (m.value == E::UpgradeType::NONE) continue;
        auto model = ModelExtension::ToModel(m.value);
        ASSERT_TRUE(model) << m.name;
        EXPECT_EQ(model->upgradeType, m.value) << m.name;
        // A free upgrade counts as a faulty row here.
        EXPECT_GT(model->costCash, 0) << m.name;
    }
    for (const auto& m : E::EnumInfo<E::FeatureType>::members) {
        if (m.value == E::FeatureType::NONE) continue;
        auto model = ModelExtension::ToModel(m.value);
        ASSERT_TRUE(model) << m.name;
        EXPECT_EQ(model->featureType, m.value) << m.name;
        // Level-ups name the turret they become; building features name none.
        const bool levelup = std::string(m.name).find("LVLUP_TURRET") != std::string::npos;
        // The expectation comes from the member's name, so a level-up feature must carry
        // LVLUP_TURRET in it. The comparison fails for a level-up without a turret and for any
        // other feature that names one.
        EXPECT_EQ(static_cast<bool>(model->turretLevelup), levelup) << m.name;
    }
    for (const auto& m : E::EnumInfo<E::SuperWeaponType>::members) {
        if (m.value == E::SuperWeaponType::NONE) continue;
        auto model = ModelExtension::ToModel(m.value);
        ASSERT_TRUE(model) << m.name;
        EXPECT_EQ(model->superWeaponType, m.value) << m.name;
        EXPECT_GT(model->countDownTime, 0) << m.name;
    }
    // Comes last so that it also covers whatever the loops above caused to be logged.
    EXPECT_EQ(Complaints(), "");
}

// The production buildings and mine launchers find their features by position.
TEST_F(DesignAssetsTest, FeatureListsHoldTheirFeaturesInOrder) {
    // Each row gives the complete feature list of a building in its required order; a feature
    // added to the data needs its place here too.
    const struct {
        E::BuildingType building;
        std::vector<E::FeatureType> features;
    } cases[] = {
        {E::BuildingType::COLLECTOR, {E::FeatureType::C_INSTANT_HARVEST, E::FeatureType::C_DOUBLEEXO, E::FeatureType::C_TRIPLEEXO}},
        {E::BuildingType::OIL_STATION, {E::FeatureType::OS_OILTOEXO, E::FeatureType::OS_OILTOENERGY}},
        {E::BuildingType::POWER_PLANT, {E::FeatureType::PP_ENERGY_ENHANCED, E::FeatureType::PP_ENERGY_EXTREME}},
        {E::BuildingType::WIND_TURBINE, {E::FeatureType::WT_ENERGY_ENHANCED, E::FeatureType::WT_ENERGY_EXTREME}},
        {E::BuildingType::RECYCLE_STATION,
         {E::FeatureType::RS_AUTORECYCLE, E::FeatureType::RS_DOUBLEMONEY, E::FeatureType::RS_TRIPLEMONEY}},
        {E::BuildingType::WALL, {E::FeatureType::WALL_SELFHEALING}},
    };
    for (const auto& c : cases) {
        auto so = ModelExtension::GetSOFromBuilding(c.building);
        ASSERT_TRUE(so);
        // Equal sizes are asserted before the loop, which keeps the index valid in both lists and
        // also rejects surplus features.
        ASSERT_EQ(so->features.size(), c.features.size()) << E::ToName(c.building);
        for (std::size_t i = 0; i < c.features.size(); ++i)
            EXPECT_EQ(so->features[i]->featureType, c.features[i]) << E::ToName(c.building) << " " << i;
    }
    // Checks one position and leaves the rest of the turret's list open. A failed assertion only
    // returns from the lambda, so the calls after it still run.
    auto mines = [](E::TurretType t, std::size_t at, E::FeatureType f) {
        auto so = ModelExtension::GetSOFromTurret(t);
        ASSERT_TRUE(so);
        ASSERT_GT(so->features.size(), at);
        EXPECT_EQ(so->features[at]->featureType, f);
    };
    // Position 2 means that this list needs at least three features, while the other two launchers
    // have theirs in front.
    mines(E::TurretType::MINE, 2, E::FeatureType::MT_INCREASED_MAXMINES);
    mines(E::TurretType::CLUSTER_MINE, 0, E::FeatureType::CMT_INCREASED_MAXMINES);
    mines(E::TurretType::NUCLEAR_MINE, 0, E::FeatureType::NMT_INCREASED_MAXMINES);
    // The tutorial's level-up step needs one on the machine gun.
    auto mg = ModelExtension::GetSOFromTurret(E::TurretType::MACHINEGUN);
    ASSERT_TRUE(mg);
    ASSERT_FALSE(mg->features.empty());
    EXPECT_TRUE(mg->features[0]->turretLevelup);
}

// Every campaign mission becomes a model whose waves can be played, and what its goal asks is
// within the levels it allows.
TEST_F(DesignAssetsTest, EveryMissionAndWaveIsPlayable) {
    int missions = 0;
    // Declared outside the campaign loop, so the level carries over: the first mission of campaign
    // 2 is measured against the last of campaign 1.
    int previousMax = 0;
    for (int campaign = 1; campaign <= 5; ++campaign) {
        const auto& list = ModelExtension::Campaign(campaign);
        // Campaign 1 has one mission more because the tutorial stands at its head.
        ASSERT_EQ(list.size(), campaign == 1 ? 11u : 10u) << campaign;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "campaign " + std::to_string(campaign) + " mission " + std::to_string(i + 1);
            auto model = ModelExtension::ToModel(list[i].shared());
            ASSERT_TRUE(model) << where;
            ++missions;
            if (campaign == 1 && i == 0) {
                EXPECT_EQ(model->missionType, E::MissionType::TUTORIAL);
            }
            // Later missions never allow less than earlier ones (the tutorial aside).
            if (!(campaign == 1 && i == 0)) {
                // Equal levels are fine: 3, 3, 5 passes, while 5 followed by 4 fails.
                EXPECT_GE(model->maxConstructionLevel, previousMax) << where;
                previousMax = model->maxConstructionLevel;
            }
            EXPECT_LE(model->startConstructionLevel, model->maxConstructionLevel) << where;
            EXPECT_LE(model->startUpgradeLevel, model->maxUpgradeLevel) << where;
            // The goal is a turret if turretInFocus is set, otherwise a building. If it required
            // level 4 in a mission that allows at most 3, the player could never build it.
            if (model->missionType == E::MissionType::BUILD_CERTAIN_BUILDING) {
                const int required = model->turretInFocus != E::TurretType::NONE
                                         ? ModelExtension::GetSOFromTurret(model->turretInFocus)->constructionLevelRequired
                                         : ModelExtension::GetSOFromBuilding(model->buildingInFocus)->constructionLevelRequired;
                EXPECT_LE(required, model->maxConstructionLevel) << where;
            }
            // The goal of these three types concerns a building that must already stand on the
            // map, so buildingsToPlace has to contain it at least once.
            const bool needsPlaced = model->missionType == E::MissionType::PROTECT_BUILDING ||
                                     model->missionType == E::MissionType::CONQUER_BUILDING ||
                                     model->missionType == E::MissionType::SAVE_THE_WRECK;
            if (needsPlaced) {
                ASSERT_TRUE(model->buildingsToPlace) << where;
                bool found = false;
                for (const auto& b : *model->buildingsToPlace) found = found || b.building == model->buildingInFocus;
                EXPECT_TRUE(found) << where;
            }
            // The pointer is asserted before the list behind it is read. The same order holds
            // further down, where each reference is tested before its fields.
            ASSERT_TRUE(model->waveLists);
            ASSERT_FALSE(model->waveLists->empty()) << where;
            for (const auto& waveList : *model->waveLists) {
                ASSERT_TRUE(waveList) << where;
                EXPECT_GT(waveList->buildupTime, 0) << where;
                ASSERT_FALSE(waveList->waves.empty()) << where;
                for (const auto& wave : waveList->waves) {
                    ASSERT_TRUE(wave) << where;
                    EXPECT_GT(wave->spawnInterval, 0.f) << where;
                    ASSERT_FALSE(wave->templateLists.empty()) << where;
                    // A boss is demanded only from waves marked as boss waves; for the others the
                    // field is not looked at.
                    if (wave->isBossWave) {
                        EXPECT_NE(wave->boss, TemplateId::NONE) << where;
                    }
                    for (const auto& group : wave->templateLists) {
                        ASSERT_TRUE(group) << where;
                        EXPECT_FALSE(group->templates.empty()) << where;
                        // Only transporter groups pass this cast; for a plain template list it
                        // gives null and the block is skipped.
                        if (auto t = std::dynamic_pointer_cast<const Tool::TransporterTemplateList>(group.shared())) {
                            // Three templates need at least three behaviours. More are allowed,
                            // but the loop below demands that the surplus ones resolve and have
                            // something to deploy as well.
                            ASSERT_GE(t->transporterBehaviours.size(), t->templates.size()) << where;
                            for (const auto& b : t->transporterBehaviours) {
                                ASSERT_TRUE(b) << where;
                                EXPECT_TRUE(b->objectsToDeploy) << where;
                            }
                        }
                    }
                }
            }
        }
        // Each campaign ends on a boss.
        const auto& last = list.back()->wavesLists->back()->waves.back();
        // Read from the design assets, not from the models. The chain of back() calls needs
        // non-empty lists, which the assertions in the loop above have ensured by now.
        EXPECT_TRUE(last->isBossWave) << campaign;
    }
    // Eleven missions in the first campaign and ten in each of the other four: 11 + 4 * 10 = 51.
    EXPECT_EQ(missions, 51);
    EXPECT_EQ(Complaints(), "");
}

// Skirmish draws group L-3 .. L+2 at level L: the lists must be long enough for level 10.
TEST_F(DesignAssetsTest, SkirmishGroupListsAreLongEnough) {
    for (const auto* groups : {&ModelExtension::ENEMYGROUPSLAND(), &ModelExtension::ENEMYGROUPSSEA()}) {
        ASSERT_GE(groups->size(), 14u);
        // Made anew for each list, so land and sea may share a group. It holds addresses: two
        // separate groups with the same templates do not count as a repeat.
        std::set<const Tool::TemplateList*> seen;
        for (const auto& g : *groups) {
            ASSERT_TRUE(g);
            EXPECT_FALSE(g->templates.empty());
            EXPECT_TRUE(seen.insert(g.get()).second) << "a group listed twice";
        }
    }
    EXPECT_EQ(Complaints(), "");
}

}  // namespace

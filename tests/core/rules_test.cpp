/*
 * Checks the game rules in GameExtension by calling them with small hand-made models and comparing
 * the results with figures worked out beforehand. Inputs come from static fields such as those of
 * GamePlayModel and ResourcesModel, from local models, and from scripted random numbers. Where a
 * rule reaches out to sounds, repair texts or scenarios, the test installs a lambda in
 * GameExtensionHooks and records what arrives. Hooks, random script and asset root are shared by
 * the whole process, so they have to be put back after a test, partly by the fixture and once by
 * the test itself.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/ScenarioModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Strings/TextIconType.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::GameExtension;
using Extension::GameExtensionHooks;
using Model::Basic::GamePlayModel;
using Model::Enum::UpgradeCategoryType;
using Model::Strings::TextIconType;

// A building view that counts its display refreshes.
class CountingView : public View::Generic::ObjectView {
public:
    int refreshed = 0;
    void UpdateDisplayObject() override { ++refreshed; }
};

class RulesTest : public vexmoor::test::CoreTestFixture {
protected:
    // The hook lambdas capture locals of a test body by reference, so they must be gone before
    // another test can trigger them. A destructor also runs when a failed ASSERT leaves the body
    // early.
    ~RulesTest() override {
        GameExtensionHooks::showRepairAmount = {};
        GameExtensionHooks::playSound = {};
        GameExtensionHooks::scenario = {};
        engine::Random::ClearScript();
        engine::Assets::SetRoot(root_);
    }
    // Read while the fixture is constructed, before a test body can call SetRoot, so it holds the
    // root to return to.
    std::string root_ = engine::Assets::Root();
};

// The table pins one growth rule per group of categories. DAMAGE, SPEED and INTERVAL fit origin +
// 0.3 x origin x level, without compounding: SPEED 7 at level 2 is 11.2, rounded to 11, where 7 x
// 1.3 x 1.3 would give 12. DEFENSE fits origin x (1 + level), ENERGY fits origin + level, and a
// RESOURCE that starts from 0 gets the level itself.
TEST_F(RulesTest, UpgradeFormulaByCategory) {
    struct Case {
        UpgradeCategoryType type;
        int origin, level, expected;
    };
    const Case cases[] = {
        {UpgradeCategoryType::DAMAGE, 10, 1, 13},   {UpgradeCategoryType::DAMAGE, 5, 1, 6},  // R(6.5) to even
        {UpgradeCategoryType::SPEED, 7, 2, 11},     {UpgradeCategoryType::RANGE, 10, 0, 10},
        {UpgradeCategoryType::SPLASH, 3, 1, 4},     {UpgradeCategoryType::INTERVAL, 15, 1, 20},  // R(19.5)
        {UpgradeCategoryType::DEFENSE, 1000, 2, 3000}, {UpgradeCategoryType::RESOURCE, 0, 3, 3},
        {UpgradeCategoryType::DEFENSE, 50, 0, 50},  {UpgradeCategoryType::RESOURCE, 10, 1, 20},
        {UpgradeCategoryType::ENERGY, 10, 2, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameExtension::Upgrade(c.type, c.origin, c.level), c.expected)
            << Model::Enum::ToName(c.type) << " " << c.origin << " at " << c.level;
    // Has to come before the next loop, which provokes errors on purpose.
    EXPECT_TRUE(Errors().empty());

    for (auto undefined : {UpgradeCategoryType::BURN, UpgradeCategoryType::FEATURE, UpgradeCategoryType::CASH,
                           UpgradeCategoryType::DAMAGE_DEFENSE}) {
        // Cleared on each pass, so that every undefined category has to log the error itself and
        // cannot pass on the entry of the one before.
        engine::Debug::ClearEntries();
        EXPECT_EQ(GameExtension::Upgrade(undefined, 10, 2), 0);
        EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Error, "GameExtension:Upgrade NO CATEGORY DEFINED"));
    }
}

// The half-way cases separate the rounding rules: 4.5 must go down to 4 and 7.5 up to 8, which
// neither cutting off nor rounding halves up would give. The float nearest to 0.03 is slightly too
// small, so its product with 250 is exactly 7.5 only once rounded to single precision; kept in
// double it would stay below 7.5 and give 7.
TEST_F(RulesTest, BuildAndResearchTimesRoundSinglePrecisionProductsToEven) {
    EXPECT_EQ(GameExtension::GetConstructionTime(150), 4);  // 0.03 x 150 = 4.5
    EXPECT_EQ(GameExtension::GetConstructionTime(250), 8);  // 7.5
    EXPECT_EQ(GameExtension::GetConstructionTime(1000), 30);
    EXPECT_EQ(GameExtension::GetUpgradeTime(150), 4);
    EXPECT_EQ(GameExtension::GetUpgradeTime(250), 8);
    // The two switches are independent: this one shortens construction from 8 to 3 and leaves the
    // research time at 8 until FASTUPGRADE is set too.
    GamePlayModel::FASTCONSTRUCTION = true;
    EXPECT_EQ(GameExtension::GetConstructionTime(250), 3);
    EXPECT_EQ(GameExtension::GetUpgradeTime(250), 8);
    GamePlayModel::FASTUPGRADE = true;
    EXPECT_EQ(GameExtension::GetUpgradeTime(250), 3);
}

TEST_F(RulesTest, AStockEqualToTheCostIsEnough) {
    using Model::Basic::ResourcesModel;
    ResourcesModel::SetCASH(100);
    ResourcesModel::SetMATERIALS(20);
    ResourcesModel::SetEXOGAS(5);
    Model::Basic::CostsGainModel price;
    price.costCash = 100;
    price.costMaterial = 20;
    price.costExo = 5;
    EXPECT_FALSE(GameExtension::NotEnoughResources(price));
    // Raises one cost at a time to one above its stock and takes it back afterwards, so each pass
    // proves that a single missing resource is enough to refuse.
    for (int* cost : {&price.costCash, &price.costMaterial, &price.costExo}) {
        ++*cost;
        EXPECT_TRUE(GameExtension::NotEnoughResources(price));
        --*cost;
    }
}

// The lower end of each band belongs to the worse colour: exactly 0.5 is already a warning and
// exactly 0.1 already negative.
TEST_F(RulesTest, HitpointsColourBands) {
    using Model::Basic::GraphicsConfigModel;
    auto same = [](engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    EXPECT_TRUE(same(GameExtension::HitpointsColor(0.51f), GraphicsConfigModel::POSITIVE_COLOR));
    EXPECT_TRUE(same(GameExtension::HitpointsColor(0.5f), GraphicsConfigModel::WARNING_COLOR));
    EXPECT_TRUE(same(GameExtension::HitpointsColor(0.11f), GraphicsConfigModel::WARNING_COLOR));
    EXPECT_TRUE(same(GameExtension::HitpointsColor(0.1f), GraphicsConfigModel::NEGATIVE_COLOR));
    EXPECT_TRUE(same(GameExtension::HitpointsColor(0.f), GraphicsConfigModel::NEGATIVE_COLOR));
}

TEST_F(RulesTest, RepairClampsHitPointsButShowsTheWholeStep) {
    engine::Assets::SetRoot(std::string(VEXMOOR_SOURCE_ASSETS) + "/../tests/data/library");
    // The effect is expected to become a child of this object, so it has to exist before Repair is
    // called.
    engine::GameObject* fxContainer = Create("FX");
    engine::GameObject* view = Create("BuildingView");
    auto* counting = view->AddComponent<CountingView>();
    view->transform().setPosition(engine::Vector3(4.f, 5.f, 0.f));
    Model::Basic::BuildingModel b;
    b.hp = 95;
    b.maxHp = 100;
    b.buildingObject = view;
    // Two steps of 5 make 10. From 95 that would be 105, so the hit points stop at 100 while the
    // hook still receives 10.
    GamePlayModel::REPAIRPOWER = 5;

    // Start values that the repair below does not deliver, so an unchanged variable means the hook
    // was not called.
    int shown = -1;
    Sounds played = Sounds::NONE;
    engine::GameObject* effect = nullptr;
    // The hook is handed the effect object itself; keeping its address lets the checks below look
    // at its name, parent and place.
    GameExtensionHooks::showRepairAmount = [&](engine::GameObject& fx, int amount) {
        effect = &fx;
        shown = amount;
    };
    GameExtensionHooks::playSound = [&](Sounds s) { played = s; };

    GameExtension::Repair(b, 2);
    EXPECT_EQ(b.hp, 100);
    EXPECT_EQ(counting->refreshed, 1);
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(played, Sounds::FX_REPAIR);
    // An ASSERT, because the following lines dereference the pointer.
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name(), "FX_REPAIR");
    EXPECT_EQ(effect->transform().parent(), &fxContainer->transform());
    EXPECT_FLOAT_EQ(effect->transform().position().x, 4.f);
    EXPECT_FLOAT_EQ(effect->transform().position().y, 5.f);
    EXPECT_FLOAT_EQ(effect->transform().localScale().x, 1.f);

    // At full hit points nothing happens: no effect and no sound.
    shown = -1;
    played = Sounds::NONE;
    GameExtension::Repair(b, 2);
    EXPECT_EQ(shown, -1);
    EXPECT_EQ(played, Sounds::NONE);
    EXPECT_EQ(counting->refreshed, 1);
    // The one child is the effect of the first repair; the second call added none.
    EXPECT_EQ(fxContainer->transform().childCount(), 1);
}

TEST_F(RulesTest, IconsAndBenefitTexts) {
    using Model::Enum::ResourceType;
    EXPECT_EQ(GameExtension::ToTextIcon(ResourceType::CASH), "<sprite=0>");
    EXPECT_EQ(GameExtension::ToTextIcon(ResourceType::MATERIALS), "<sprite=6>");
    EXPECT_EQ(GameExtension::ToTextIcon(ResourceType::EXOGAS), "<sprite=44>");
    EXPECT_EQ(GameExtension::UpgradeCatTypeToTextIcon(UpgradeCategoryType::DAMAGE_DEFENSE), "<sprite=28>");
    EXPECT_EQ(GameExtension::UpgradeCatTypeToTextIcon(UpgradeCategoryType::SPLASH), "");
    EXPECT_EQ(GameExtension::UpgradeCatTypeToTextIcon(UpgradeCategoryType::BURN), "");

    // A FEATURE upgrade lists its gains line by line, each ended by a line break.
    Model::Basic::UpgradeModel feature;
    feature.upgradeCategory = UpgradeCategoryType::FEATURE;
    feature.gainEnergy = 5;
    feature.gainRange = 2;
    feature.gainCash = -3;  // only positive gains are listed
    EXPECT_EQ(GameExtension::GetBenefit(feature), "+<sprite=17>: 5\n+<sprite=12>: 2\n");
    // The cash gain is still -3 here, so the empty text also shows that a negative gain alone
    // yields nothing.
    feature.gainEnergy = feature.gainRange = 0;
    EXPECT_EQ(GameExtension::GetBenefit(feature), "");

    Model::Basic::UpgradeModel armor;
    armor.upgradeCategory = UpgradeCategoryType::DEFENSE;
    armor.value = 2;
    // Other categories give the category icon, a colon and the value. SPLASH has no icon, so its
    // text below starts with the colon.
    EXPECT_EQ(GameExtension::GetBenefit(armor), "<sprite=27>: 2");
    armor.upgradeCategory = UpgradeCategoryType::SPLASH;
    EXPECT_EQ(GameExtension::GetBenefit(armor), ": 2");

    // A level-up shows the stats of the turret it turns into.
    auto next = std::make_shared<Design::TurretSO>();
    next->turretType = Model::Enum::TurretType::NONE;  // no turret model to take a damage rate from
    next->speed = 3;
    next->splash = 2;
    next->range = 9;
    Model::Basic::UpgradeModel levelUp;
    levelUp.upgradeCategory = UpgradeCategoryType::FEATURE;
    // Set to show that the turret takes precedence: the expected text has no line for this energy
    // gain.
    levelUp.gainEnergy = 5;
    levelUp.turretLevelup = next;
    EXPECT_EQ(GameExtension::GetBenefit(levelUp), " <sprite=16>: \n <sprite=43>: 3\n <sprite=40>: 2\n <sprite=12>: 9");

    Model::Basic::SuperWeaponModel nuke;
    nuke.dmg = 500;
    nuke.speed = 4;
    nuke.splash = 6;
    // Unlike the gains of a feature, a stat of 0 is still listed.
    nuke.range = 0;
    EXPECT_EQ(GameExtension::GetBenefit(nuke), " <sprite=16>: 500\n <sprite=43>: 4\n <sprite=40>: 6\n <sprite=12>: 0");
    // With this hook set, its text replaces the plain damage number: 500 becomes 500x2. The 18
    // characters compared below end just after the x.
    GameExtensionHooks::damageText = [](const Model::Basic::ProjectileModel& p) { return std::to_string(p.dmg) + "x2"; };
    EXPECT_EQ(GameExtension::GetBenefit(nuke).substr(0, 18), " <sprite=16>: 500x");
    // The fixture does not empty this hook, so the test does it here.
    GameExtensionHooks::damageText = {};
}

TEST_F(RulesTest, IdsAreARandomNumberAndTheLocalTime) {
    // One scripted value is used up by each id. The number is the value times 100000, so 0.5 gives
    // 50000.
    ScriptRandom({0.5f, 0.123456789f});
    const std::string id = GameExtension::GetID();
    // "50000" then "MM/dd/yyyy HH:mm:ss", with no separator between them.
    const std::string shape = "50000dd/dd/dddd dd:dd:dd";
    // Equal lengths are required before the loop indexes both texts with the same position.
    ASSERT_EQ(id.size(), shape.size()) << id;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // In the shape, d stands for any digit; every other character has to match exactly.
        if (shape[i] == 'd')
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(id[i]))) << id;
        else
            EXPECT_EQ(id[i], shape[i]) << id;
    }
    // 12345.6789 is written with seven significant digits, hence 12345.68.
    EXPECT_EQ(GameExtension::GetID().substr(0, 8), "12345.68");
}

TEST_F(RulesTest, RandomWorldAndSeed) {
    using Model::Enum::WorldType;
    // Five values for five calls, in order. The first two pick a world near either end of the
    // roll; the other three are scaled by 10000, with both ends reachable.
    ScriptRandom({0.f, 0.999f, 0.f, 1.f, 0.5f});
    EXPECT_EQ(GameExtension::GetRandomWorld(), WorldType::DESERT);
    EXPECT_EQ(GameExtension::GetRandomWorld(), WorldType::SNOW);
    EXPECT_EQ(GameExtension::GetRandomWorldSeed(), 0);
    EXPECT_EQ(GameExtension::GetRandomWorldSeed(), 10000);
    EXPECT_EQ(GameExtension::GetRandomWorldSeed(), 5000);
}

TEST_F(RulesTest, WorldDefaultsComeFromTheThemesScenario) {
    using Model::Enum::WorldType;
    Model::Basic::ScenarioModel jungle;
    // Six different numbers, so a value copied into the wrong mission field is noticed.
    jungle.vegetationAmount = 0.9f;
    jungle.vegetationLayerAdditionChance = 0.25f;
    jungle.vegetationMaxLayers = 5.f;
    jungle.groundcoverAmount = 0.7f;
    jungle.groundcoverLayerAdditionChance = 0.125f;
    jungle.groundcoverMaxLayers = 2.f;
    // Starts as a theme other than the mission's, so the later check proves that the mission's own
    // world type was passed on.
    WorldType asked = WorldType::DESERT;
    GameExtensionHooks::scenario = [&](WorldType w) {
        asked = w;
        return &jungle;
    };
    auto mission = std::make_shared<Model::Basic::MissionModel>();
    mission->worldType = WorldType::JUNGLE_COAST;
    auto same = GameExtension::AddWorldDefautValues(mission);
    // The mission is filled in place and the same pointer is returned, not a copy.
    EXPECT_EQ(same, mission);
    EXPECT_EQ(asked, WorldType::JUNGLE_COAST);
    EXPECT_FLOAT_EQ(mission->vegetationAmount, 0.9f);
    EXPECT_FLOAT_EQ(mission->vegetationLayerChance, 0.25f);
    EXPECT_FLOAT_EQ(mission->vegetationMaxLayers, 5.f);
    EXPECT_FLOAT_EQ(mission->groundCoverAmount, 0.7f);
    EXPECT_FLOAT_EQ(mission->groundCoverLayerChance, 0.125f);
    EXPECT_FLOAT_EQ(mission->groundCoverMaxLayers, 2.f);

    // A world value outside the five themes leaves the mission as it is.
    auto odd = std::make_shared<Model::Basic::MissionModel>();
    // The scenario hook is still installed, so a lookup for this value would bring in the jungle
    // numbers.
    odd->worldType = static_cast<WorldType>(9);
    const float before = odd->vegetationAmount;
    GameExtension::AddWorldDefautValues(odd);
    EXPECT_FLOAT_EQ(odd->vegetationAmount, before);
}

TEST_F(RulesTest, ModelTypeTests) {
    Model::Basic::ProjectileModel p;
    // Homing alone does not count; one point of burn damage does.
    p.isHoming = true;
    EXPECT_FALSE(GameExtension::HasALotDmgStats(p));
    p.burnDmg = 1;
    EXPECT_TRUE(GameExtension::HasALotDmgStats(p));

    using Model::Enum::FeatureType;
    Model::Basic::UpgradeModel u;
    for (auto f : {FeatureType::MT_INCREASED_MAXMINES, FeatureType::CMT_INCREASED_MAXMINES, FeatureType::NMT_INCREASED_MAXMINES}) {
        u.featureType = f;
        EXPECT_TRUE(GameExtension::IsMineIncreaseLvlUp(u));
    }
    u.featureType = FeatureType::NONE;
    EXPECT_FALSE(GameExtension::IsMineIncreaseLvlUp(u));

    Model::Basic::BuildingModel building;
    Model::Basic::EnemyModel enemy;
    Model::Basic::ResourceModel resource;
    // The answer depends on the kind of model behind the pointer. Null and a projectile are
    // accepted, upgrades, enemies and resources are refused, and a building is accepted once it
    // has an object on the map.
    EXPECT_TRUE(GameExtension::IsLevelupableItem(nullptr));
    EXPECT_FALSE(GameExtension::IsLevelupableItem(&u));
    EXPECT_FALSE(GameExtension::IsLevelupableItem(&enemy));
    EXPECT_FALSE(GameExtension::IsLevelupableItem(&resource));
    EXPECT_FALSE(GameExtension::IsLevelupableItem(&building));  // not on the map
    building.buildingObject = Create("Placed");
    EXPECT_TRUE(GameExtension::IsLevelupableItem(&building));
    EXPECT_TRUE(GameExtension::IsLevelupableItem(&p));
}

}  // namespace

/*
 * Exercises ModelExtension, which turns design assets into the models used in play, and also its
 * cloning and upgrade-history lookups. The fixture writes a small set of design files and resets
 * the static research levels. A test then sets levels where it needs them, asks for a model by
 * enum value and compares it with the asset's numbers, taking GameExtension::Upgrade as the
 * reference for researched ones. Lists are positional, with the enum value as the index, so the
 * order and the null places in the files matter. Levels have to be set before the model is made or
 * upgraded, as they are applied at that moment.
 */
#include <gtest/gtest.h>

#include "core/Design/EnemySO.h"
#include "core/Design/MissionSO.h"
#include "core/Design/SuperWeaponSO.h"
#include "core/Design/TransporterBehaviourSO.h"
#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/LastUpgradeItemData.h"
#include "core/Tool/TemplateList.h"
#include "harness/DesignFixture.h"
#include "harness/Harness.h"

namespace {

using nlohmann::json;
using namespace Model::Basic;
using namespace Model::Enum;
using Extension::GameExtension;
using Extension::ModelExtension;

const char* kSprite = "Sprites/Buildings/HEADQUARTERS.svg";

// Small design lists: three buildings (shorter than BuildingType), three turrets with an empty
// place, two superweapons, one upgrade, a level-up feature, one enemy and one campaign.
class ModelFactoryTest : public vexmoor::test::Harness {
protected:
    // Research levels are static and could carry over from an earlier test, so they are reset
    // first. The files must be in place before the first lookup, because that lookup loads all the
    // lists at once.
    ModelFactoryTest() {
        BuildingResearchModel::Reset();
        TurretResearchModel::Reset();
        SuperWeaponResearchModel::Reset();
        // The null at place 0 puts HEADQUARTERS at index 1 and POWER_PLANT at index 2. Lists refer
        // to their assets by name, so each name has to match a file written below.
        files.Write("BUILDINGSCRIPTABLES",
                    {{"class", "BuildingList"}, {"objects", {nullptr, "BUILDINGHEADQUARTERSSO", "BUILDINGPOWERPLANTSO"}}});
        files.Write("BUILDINGHEADQUARTERSSO", {{"class", "BuildingSO"},
                                                {"buildingType", "HEADQUARTERS"},
                                                {"maxHp", 1000},
                                                {"gainCash", 50},
                                                {"gainMaterials", 5},
                                                {"gainEnergy", 20},
                                                {"sprite", kSprite},
                                                {"buildingSound", "STRUCTURE_HEADQUARTERS"},
                                                {"destFXTemplate", "DESTFX_EXPLO_XL"}});
        files.Write("BUILDINGPOWERPLANTSO", {{"class", "BuildingSO"},
                                              {"buildingType", "POWER_PLANT"},
                                              {"maxHp", 300},
                                              {"gainEnergy", 40},
                                              {"costCash", 250},
                                              {"sprite", kSprite}});
        // ARTILLERY is index 0 and GAU index 1; the null at index 2 is the place of TURRET_03.
        files.Write("TURRETSCRIPTABLES",
                    {{"class", "TurretList"}, {"objects", {"TURRETARTILLERYSO", "TURRETGAUSO", nullptr}}});
        files.Write("TURRETARTILLERYSO", {{"class", "TurretSO"},
                                           {"turretType", "ARTILLERY"},
                                           {"defenseType", "ANTI_GROUND"},
                                           {"maxHp", 200},
                                           {"damage", 10},
                                           {"range", 12},
                                           {"splash", 3},
                                           {"sprite", kSprite},
                                           {"weapons", {"PROJECTILEARTILLERYSO", "PROJECTILEGAUSO"}}});
        files.Write("TURRETGAUSO", {{"class", "TurretSO"}, {"turretType", "GAU"}, {"maxHp", 80}, {"sprite", kSprite}});
        // Both numbers get replaced in the finished weapon: dmg 99 by the turret's damage, and
        // range 0, which means no range of its own, by the turret's range.
        files.Write("PROJECTILEARTILLERYSO", {{"class", "ProjectileSO"},
                                               {"dmg", 99},
                                               {"range", 0},
                                               {"projectileTemplate", "ARTILLERY"},
                                               {"DestFxTemplate", "DESTFX_MORTAR"},
                                               {"spawnFXSound", "WPN_CANNON01"},
                                               {"decalFXData", {{"decalType", "FX_CRATER"}}}});
        files.Write("PROJECTILEGAUSO", {{"class", "ProjectileSO"}, {"range", 7}, {"projectileTemplate", "NONE"}});
        files.Write("SUPERWEAPONSCRIPTABLES", {{"class", "SWpnList"}, {"objects", {nullptr, "NUCLEARMISSILESO"}}});
        files.Write("NUCLEARMISSILESO", {{"class", "SuperWeaponSO"},
                                          {"superWeaponType", "NUCLEAR_MISSILE"},
                                          {"dmg", 500},
                                          {"burnDmg", 10},
                                          {"burnTime", 4},
                                          {"speed", 10},
                                          {"splash", 6},
                                          {"countDownTime", 90},
                                          {"costMaterials", 30},
                                          {"isResearched", false},
                                          {"sprite", kSprite}});
        // There is no null in front here, so UpgradeType::NONE finds this entry at index 0.
        files.Write("UPGRADESCRIPTABLES", {{"class", "UpgradeList"}, {"upgrades", {"UPGRADEHQARMORSO"}}});
        files.Write("UPGRADEHQARMORSO", {{"class", "UpgradeSO"},
                                          {"value", 1},
                                          {"costCash", 400},
                                          {"gainExo", 2},
                                          {"upgradeCategory", "DEFENSE"},
                                          {"buildingType", "HEADQUARTERS"},
                                          {"sprite", kSprite}});
        // The two nulls push the level-up to index 2, the place of LVLUP_TURRET_CANNON.
        files.Write("FEATURESCRIPTABLES",
                    {{"class", "UpgradeList"}, {"upgrades", {nullptr, nullptr, "LEVELUPTURRETCANNONSO"}}});
        files.Write("LEVELUPTURRETCANNONSO", {{"class", "UpgradeSO"},
                                               {"featureType", "LVLUP_TURRET_CANNON"},
                                               {"turretType", "ARTILLERY"},
                                               {"turretLevelup", "TURRETGAUSO"},
                                               {"sprite", kSprite}});
        files.Write("ENEMYSCRIPTABLES", {{"class", "EnemyList"}, {"objects", {nullptr, "ENEMYTANKTEMPESTSO"}}});
        files.Write("ENEMYTANKTEMPESTSO", {{"class", "EnemySO"},
                                            {"enemyType", "TANK_TEMPEST"},
                                            {"enemyBehaviour", "CIRCLE"},
                                            {"maxHp", 120},
                                            {"dmg", 8},
                                            {"fireRate", 2},
                                            {"navMeshRadius", 0.8},
                                            {"sprite", kSprite},
                                            {"circleBehaviourSO", "CIRCLEJAGBEHAVIOUR"}});
        // Radius 9 differs from the model's default of 5, so the enemy test can tell that this
        // record was taken.
        files.Write("CIRCLEJAGBEHAVIOUR", {{"class", "CircleBehaviourSO"}, {"circleRadius", 9}});
        files.Write("CAMPAIGN01", {{"class", "MissionList"}, {"missions", {"C1MISSION_TUTORIAL"}}});
        // The braces around the building and position pairs make a list of one object; with one
        // level fewer the JSON library would read the pairs as a single object.
        // maxConstructionLevel is not written, so the default of MissionSO applies.
        files.Write("C1MISSION_TUTORIAL", {{"class", "MissionSO"},
                                            {"missionType", "TUTORIAL"},
                                            {"wavesLists", {"WAVELIST_TUTORIAL"}},
                                            {"resouceToGain", "EXOGAS"},
                                            {"startCash", 900},
                                            {"buildingsToPlace", {{{"building", "HEADQUARTERS"}, {"position", {4, 5}}}}}});
        // Only the land groups are written. Two tests rely on the sea list being absent.
        files.Write("ENEMYGROUPSSCRIPTABLESLAND", {{"class", "EnemyGroupList"}, {"groups", {"X02RHINO"}}});
        files.Write("X02RHINO", {{"class", "TemplateList"}, {"templates", {"ENEMY_TANK_RHINO"}}});
    }
    // The levels and the upgrade history are static, so values set by a test would change the
    // numbers of the next one in the same process.
    ~ModelFactoryTest() override {
        BuildingResearchModel::Reset();
        TurretResearchModel::Reset();
        SuperWeaponResearchModel::Reset();
        GamePlayModel::UPGRADES_COMPLETE.clear();
    }

    vexmoor::test::DesignFiles files;
};

// Three different levels are set, so a mix-up between defence, resource and energy would show. The
// power plant is made with the same levels in force and still keeps its 300 hp and 40 energy and
// records level 0.
TEST_F(ModelFactoryTest, HeadquartersAloneTakesTheBuildingResearch) {
    BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL = 2;
    BuildingResearchModel::HQ_UPGRADE_RESOURCE_LEVEL = 1;
    BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL = 3;

    auto hq = ModelExtension::ToModel(BuildingType::HEADQUARTERS);
    ASSERT_TRUE(hq);
    // Together with the next line this guards the test itself: if Upgrade returned its input, the
    // comparisons below would also pass for a factory that ignores research.
    const int hp = GameExtension::Upgrade(UpgradeCategoryType::DEFENSE, 1000, 2);
    EXPECT_NE(hp, 1000);
    EXPECT_EQ(hq->maxHp, hp);
    EXPECT_EQ(hq->hp, hp);
    EXPECT_EQ(hq->gainCash, GameExtension::Upgrade(UpgradeCategoryType::RESOURCE, 50, 1));
    EXPECT_EQ(hq->gainMaterials, GameExtension::Upgrade(UpgradeCategoryType::RESOURCE, 5, 1));
    EXPECT_EQ(hq->gainEnergy, GameExtension::Upgrade(UpgradeCategoryType::ENERGY, 20, 3));
    EXPECT_EQ(hq->upgradeDefense, 2);
    EXPECT_EQ(hq->upgradeResource, 1);
    EXPECT_EQ(hq->upgradeEnergy, 3);
    EXPECT_EQ(hq->objectType, ObjectType::BUILDING);
    EXPECT_FALSE(hq->hasEnergy);
    EXPECT_EQ(hq->buildingSound, Sounds::STRUCTURE_HEADQUARTERS);
    EXPECT_EQ(hq->destFXTemplate, TemplateId::DESTFX_EXPLO_XL);
    ASSERT_TRUE(hq->sprite);

    auto plant = ModelExtension::ToModel(BuildingType::POWER_PLANT);
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->maxHp, 300);
    EXPECT_EQ(plant->hp, 300);
    EXPECT_EQ(plant->gainEnergy, 40);
    EXPECT_EQ(plant->costCash, 250);
    EXPECT_EQ(plant->upgradeDefense + plant->upgradeResource + plant->upgradeEnergy, 0);
    EXPECT_TRUE(plant->hasEnergy);
    // A new model every call.
    EXPECT_NE(ModelExtension::ToModel(BuildingType::POWER_PLANT), plant);
}

// There are three ways to miss: a null place, an index past the end and a negative index. Here
// index 0 of the buildings is null, ANY is 11 and WALL is 12 against 3 elements, and
// TurretType::NONE is 100.
TEST_F(ModelFactoryTest, LookupsOutsideTheirListsGiveNothing) {
    EXPECT_FALSE(ModelExtension::ToModel(BuildingType::NONE));
    EXPECT_FALSE(ModelExtension::ToModel(BuildingType::ANY));
    EXPECT_FALSE(ModelExtension::ToModel(TurretType::NONE));
    // An empty place in the turret list is expected (TURRET_03) and quiet.
    ModelExtension::TURRETDESIGNS();  // the first use loads every list, with messages of its own
    // Drops the messages from loading, so the error count below covers the TURRET_03 lookup alone.
    engine::Debug::ClearEntries();
    EXPECT_FALSE(ModelExtension::ToModel(TurretType::TURRET_03));
    EXPECT_EQ(Errors().size(), 0u);
    // The building list is shorter than its enum.
    EXPECT_FALSE(ModelExtension::ToModel(BuildingType::WALL));
    EXPECT_TRUE(Logged("BUILDINGDESIGNS has no element for BuildingType.WALL (index 12, 3 elements)"));
    EXPECT_FALSE(ModelExtension::GetSOFromTurret(TurretType::NONE));
    EXPECT_TRUE(Logged("TURRETDESIGNS has no element for TurretType.NONE (index 100"));
    // A negative value has to be caught before it serves as an unsigned index, where -1 would turn
    // into a huge number.
    EXPECT_FALSE(ModelExtension::GetSOFromTurret(static_cast<TurretType>(-1)));
    EXPECT_FALSE(ModelExtension::GetSOEnemyGroupSea(0));
    EXPECT_FALSE(ModelExtension::ToModel(SuperWeaponType::NONE));
    ASSERT_TRUE(ModelExtension::GetSOEnemyGroupLand(0));
    EXPECT_EQ(ModelExtension::GetSOEnemyGroupLand(0)->templates.front(), TemplateId::ENEMY_TANK_RHINO);
}

TEST_F(ModelFactoryTest, MissingListAssetLeavesTheFactoryWithoutThatList) {
    // Nothing was written for the sea groups: the load is reported, and lookups give nothing.
    EXPECT_TRUE(ModelExtension::ENEMYGROUPSSEA().empty());
    // The failure is reported in the log while the accessor returns an empty list. The other lists
    // still load, as Campaign(1) shows at the end.
    EXPECT_TRUE(Logged("design list ENEMYGROUPSSCRIPTABLESSEA is missing"));
    EXPECT_TRUE(ModelExtension::Campaign(2).empty());
    // Campaign 2 is empty because no file was written for it; 9 is refused as a campaign number
    // and logged with a message of its own.
    EXPECT_TRUE(ModelExtension::Campaign(9).empty());
    EXPECT_TRUE(Logged("there is no campaign 9"));
    EXPECT_EQ(ModelExtension::Campaign(1).size(), 1u);
}

// The turret's own numbers are settled first and then handed to its weapons. Damage 10, raised by
// one level, replaces the 99 of the artillery asset, and both weapons receive splash 3 and
// ANTI_GROUND.
TEST_F(ModelFactoryTest, TurretWeaponsTakeTheFinalRangeAndSplash) {
    TurretResearchModel::TURRET_DAMAGE_LEVEL = 1;
    auto turret = ModelExtension::ToModel(TurretType::ARTILLERY);
    ASSERT_TRUE(turret);
    EXPECT_EQ(turret->objectType, ObjectType::TURRET);
    EXPECT_EQ(turret->damage, GameExtension::Upgrade(UpgradeCategoryType::DAMAGE, 10, 1));
    EXPECT_EQ(turret->upgradeDamage, 1);
    EXPECT_EQ(turret->range, 12);
    EXPECT_EQ(turret->splash, 3);
    ASSERT_EQ(turret->weapons.size(), 2u);
    const auto& artillery = *turret->weapons[0];
    const auto& gau = *turret->weapons[1];
    // A weapon without a range of its own takes the turret's; one with a range keeps it.
    EXPECT_EQ(artillery.range, 12);
    EXPECT_EQ(gau.range, 7);
    for (const auto& w : turret->weapons) {
        EXPECT_EQ(w->dmg, turret->damage);
        EXPECT_EQ(w->splash, 3);
        EXPECT_EQ(w->targetEnemyType, DefenseType::ANTI_GROUND);
        // originModel is a weak pointer. The turret owns its weapons, so a strong pointer back
        // would keep both alive for good.
        EXPECT_EQ(w->originModel.lock(), turret);
    }
    EXPECT_EQ(artillery.projectileTemplate, TemplateId::PROJECTILE_ARTILLERY);
    EXPECT_EQ(gau.projectileTemplate, TemplateId::NONE);
    EXPECT_EQ(artillery.destFX, TemplateId::DESTFX_MORTAR);
    EXPECT_EQ(artillery.spawnFXSound, Sounds::WPN_CANNON01);
    // The decal record is the asset's, shared by every weapon made from it.
    ASSERT_TRUE(artillery.decalFXData);
    // This compares pointers: a change to the decal record through one weapon is seen by the asset
    // and by later weapons.
    EXPECT_EQ(artillery.decalFXData, ModelExtension::GetSOFromTurret(TurretType::ARTILLERY)->weapons[0]->decalFXData);
}

// The weapons are filled in before the turret's range is set back to the asset's 12. The weapon
// without a range of its own therefore picks up the 30 still standing at that point; swapping the
// two steps would give it 12.
TEST_F(ModelFactoryTest, UpgradeTurretModelHealsAndKeepsThePreviousRangeForWeapons) {
    auto turret = ModelExtension::ToModel(TurretType::ARTILLERY);
    ASSERT_TRUE(turret);
    auto so = ModelExtension::GetSOFromTurret(TurretType::ARTILLERY);
    turret->hp = 17;
    turret->range = 30;  // changed on the map since the model was made
    TurretResearchModel::TURRET_DEFENSE_LEVEL = 1;
    TurretResearchModel::TURRET_DAMAGE_LEVEL = 2;
    // Starts from the asset's numbers, not the current ones: damage is 10 raised by two levels and
    // defence 200 raised by one. Hit points jump from 17 to the full new maximum, and the weapon
    // list stays at two entries instead of growing.
    ModelExtension::UpgradeTurretModel(turret, so);

    const int maxHp = GameExtension::Upgrade(UpgradeCategoryType::DEFENSE, 200, 1);
    EXPECT_EQ(turret->maxHp, maxHp);
    EXPECT_EQ(turret->hp, maxHp);
    EXPECT_EQ(turret->upgradeDefense, 1);
    EXPECT_EQ(turret->range, 12);
    ASSERT_EQ(turret->weapons.size(), 2u);
    EXPECT_EQ(turret->weapons[0]->dmg, GameExtension::Upgrade(UpgradeCategoryType::DAMAGE, 10, 2));
    EXPECT_EQ(turret->weapons[0]->range, 30);
}

TEST_F(ModelFactoryTest, SuperweaponResearchAndCopies) {
    SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL = 2;
    auto swpn = ModelExtension::ToModel(SuperWeaponType::NUCLEAR_MISSILE);
    ASSERT_TRUE(swpn);
    EXPECT_EQ(swpn->objectType, ObjectType::SUPERWEAPON);
    EXPECT_EQ(swpn->dmg, GameExtension::Upgrade(UpgradeCategoryType::DAMAGE, 500, 2));
    EXPECT_EQ(swpn->burnDmg, GameExtension::Upgrade(UpgradeCategoryType::DAMAGE, 10, 2));
    // Burn time grows with the damage level; speed and splash levels stay 0.
    EXPECT_EQ(swpn->burnTime, GameExtension::Upgrade(UpgradeCategoryType::DAMAGE, 4, 2));
    EXPECT_GT(swpn->burnTime, 4);
    EXPECT_EQ(swpn->speed, 10);
    EXPECT_EQ(swpn->splash, 6);
    EXPECT_EQ(swpn->countDownTime, 90);
    EXPECT_EQ(swpn->costMaterial, 30);
    EXPECT_FALSE(swpn->isResearched);
    EXPECT_EQ(swpn->superWeaponType, SuperWeaponType::NUCLEAR_MISSILE);

    // Copying as a projectile drops the superweapon part: the result cannot be cast back and its
    // objectType is NONE, while dmg and sprite are carried over.
    auto shot = ModelExtension::CloneProjectileModel(*swpn);
    EXPECT_FALSE(std::dynamic_pointer_cast<SuperWeaponModel>(shot));
    EXPECT_EQ(shot->objectType, ObjectType::NONE);
    EXPECT_EQ(shot->dmg, swpn->dmg);
    EXPECT_EQ(shot->sprite, swpn->sprite);

    // This value does not come from the asset, so finding 12 in the copy shows it was cloned from
    // this model and not made anew. The id, by contrast, is not copied.
    swpn->countDownCurrent = 12;
    swpn->id = "spwn-1";
    // The cast hands the model over as its base type, so the clone has to check the real type at
    // run time. The plain projectile in shot fails that check and gives null.
    auto copy = ModelExtension::CloneSWpnModel(static_cast<const ProjectileModel&>(*swpn));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->countDownCurrent, 12);
    EXPECT_EQ(copy->objectType, ObjectType::SUPERWEAPON);
    EXPECT_TRUE(copy->id.empty());
    EXPECT_FALSE(ModelExtension::CloneSWpnModel(*shot));
}

// Neither a NONE type nor a null asset makes the result null, so a null check by the caller does
// not reveal either case.
TEST_F(ModelFactoryTest, SuperweaponAssetOfTypeNoneStillGivesASuperweapon) {
    auto so = std::make_shared<Design::SuperWeaponSO>();
    so->dmg = 5;
    auto m = ModelExtension::SuperWeaponFromSO(so);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->dmg, 5);
    EXPECT_TRUE(Logged("has superWeaponType NONE"));
    EXPECT_TRUE(ModelExtension::SuperWeaponFromSO(nullptr));
}

TEST_F(ModelFactoryTest, UpgradesAndLevelUps) {
    auto plain = ModelExtension::ToModel(UpgradeType::NONE);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->costCash, 400);
    EXPECT_EQ(plain->gainExogas, 2);
    EXPECT_EQ(plain->value, 1);
    EXPECT_EQ(plain->objectType, ObjectType::UPGRADE);
    EXPECT_FALSE(plain->view);

    // A feature model has the object type OBJ_LVL where a plain upgrade has UPGRADE, and
    // turretLevelup holds the asset of the turret named in the file.
    auto levelup = ModelExtension::ToModel(FeatureType::LVLUP_TURRET_CANNON);
    ASSERT_TRUE(levelup);
    EXPECT_EQ(levelup->featureType, FeatureType::LVLUP_TURRET_CANNON);
    ASSERT_TRUE(levelup->turretLevelup);
    EXPECT_EQ(levelup->turretLevelup->turretType, TurretType::GAU);
    EXPECT_EQ(levelup->objectType, ObjectType::OBJ_LVL);
    // Past the end of the feature list: a plain model, logged.
    auto missing = ModelExtension::ToModel(FeatureType::LVLUP_TURRET_FLAK4000);
    // Index 41 is asked of a list with 3 places. Building and turret lookups give null in that
    // case, but this one still gives a model, so the log is what shows the miss.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(Logged("FEATUREDESIGNS has no element for FeatureType.LVLUP_TURRET_FLAK4000 (index 41"));
}

TEST_F(ModelFactoryTest, EnemyTakesItsAssetAndBehaviours) {
    auto enemy = std::make_shared<EnemyModel>();
    // Kept to compare pointers later. The asset names no transporter behaviour, so this default
    // record must stay in place, while the circle record is filled with the asset's radius.
    auto transporterDefault = enemy->transporterBehaviourData;
    ModelExtension::AddEnemySOData(enemy, ModelExtension::GetSOFromEnemy(EnemyType::TANK_TEMPEST));
    EXPECT_EQ(enemy->maxHp, 120);
    EXPECT_EQ(enemy->hp, 120);
    EXPECT_EQ(enemy->dmg, 8);
    EXPECT_EQ(enemy->fireRate, 2);
    EXPECT_FLOAT_EQ(enemy->navMeshRadius, 0.8f);
    EXPECT_EQ(enemy->enemyBehaviour, EnemyBehaviourType::CIRCLE);
    EXPECT_EQ(enemy->objectType, ObjectType::NONE);
    EXPECT_FALSE(enemy->id.empty());
    EXPECT_FLOAT_EQ(enemy->circleBehaviourData->circleRadius, 9.f);
    EXPECT_EQ(enemy->transporterBehaviourData, transporterDefault);

    Design::TransporterBehaviourSO so;
    so.behaviour = TransporterBehaviourType::BASE_DEPLOY;
    so.deployOffset = 7.f;
    // With this flag set the other three records become null and the behaviour falls to DIRECT,
    // although the asset had made it CIRCLE. Code that reads those records afterwards has to
    // expect null.
    so.nullOtherBehaviours = true;
    ModelExtension::ReAssignTransporterData(*enemy, so);
    EXPECT_EQ(enemy->transporterBehaviourData->behaviour, TransporterBehaviourType::BASE_DEPLOY);
    EXPECT_FLOAT_EQ(enemy->transporterBehaviourData->deployOffset, 7.f);
    EXPECT_FALSE(enemy->circleBehaviourData);
    EXPECT_FALSE(enemy->flybyBehaviourData);
    EXPECT_FALSE(enemy->coastPatrolBehaviourData);
    EXPECT_EQ(enemy->enemyBehaviour, EnemyBehaviourType::DIRECT);
    // An object without an enemy view is reported, not dereferenced.
    ModelExtension::ReAssignTransporterData(nullptr, so);
    EXPECT_TRUE(Logged("the spawned object has no enemy model"));
}

TEST_F(ModelFactoryTest, MissionSharesItsListsWithTheDesignData) {
    auto so = ModelExtension::Campaign(1).front().shared();
    ASSERT_TRUE(so);
    auto mission = ModelExtension::ToModel(so);
    EXPECT_EQ(mission->missionType, MissionType::TUTORIAL);
    EXPECT_EQ(mission->resourceToGain, ResourceType::EXOGAS);
    EXPECT_EQ(mission->startCash, 900);
    // The 10 is the default of MissionSO passed on in place of the model's own default of 1, since
    // the asset leaves the key out.
    EXPECT_EQ(mission->maxConstructionLevel, 10);
    // These two checks compare pointers. Mission and asset use the same lists, so editing one
    // through the mission changes the design data that later missions are made from.
    EXPECT_EQ(mission->waveLists, so->wavesLists);
    EXPECT_EQ(mission->buildingsToPlace, so->buildingsToPlace);
    ASSERT_EQ(mission->waveLists->size(), 1u);
    EXPECT_EQ((*mission->waveLists)[0].idName(), "WAVELIST_TUTORIAL");
    EXPECT_FALSE(mission->wasLoaded);
}

// Clone carries over little. The id is copied and the feature models are shared by pointer, but
// maxHp is back at the default 1 instead of 200, and name and automatedBuild are unset. A model
// that is not a building, such as an enemy, gives null.
TEST_F(ModelFactoryTest, CloneOfATurretIsAPlainBuildingSharingItsLists) {
    auto turret = ModelExtension::ToModel(TurretType::ARTILLERY);
    turret->id = "t1";
    turret->automatedBuild = true;
    turret->name = "Artillery";
    auto copy = ModelExtension::Clone(*turret);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(std::dynamic_pointer_cast<TurretModel>(copy));
    EXPECT_EQ(copy->id, "t1");
    EXPECT_EQ(copy->maxHp, 1);
    EXPECT_TRUE(copy->name.empty());
    EXPECT_FALSE(copy->automatedBuild);
    EXPECT_EQ(copy->featureModels, turret->featureModels);
    EXPECT_FALSE(ModelExtension::Clone(EnemyModel()));
}

TEST_F(ModelFactoryTest, LastUpgradedBuildingRemovesEveryEntryOfThatBuilding) {
    auto a = std::make_shared<BuildingModel>();
    a->id = "A";
    auto b = std::make_shared<BuildingModel>();
    b->id = "B";
    using Item = Model::Data::LastUpgradeItemData;
    auto& list = GamePlayModel::UPGRADES_COMPLETE;
    // From front to back: an upgrade without a model, a level-up of A, a superweapon of B and a
    // superweapon of A.
    list = {std::make_shared<Item>(nullptr, ObjectType::UPGRADE), std::make_shared<Item>(a, ObjectType::OBJ_LVL),
            std::make_shared<Item>(b, ObjectType::SUPERWEAPON), std::make_shared<Item>(a, ObjectType::SUPERWEAPON)};

    // The search runs from the front, so B at index 2 is found before A at index 3. Passing false
    // leaves the list as it is.
    EXPECT_EQ(ModelExtension::GetLastUpgradeBuilding(ObjectType::SUPERWEAPON, false), b);
    EXPECT_EQ(list.size(), 4u);
    // Entries of A go whatever their kind, so both the level-up at index 1 and the superweapon at
    // index 3 are removed. B's entry moves up from index 2 to 1.
    EXPECT_EQ(ModelExtension::GetLastUpgradeBuilding(ObjectType::OBJ_LVL, true), a);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->model, b);
    // The first entry of that kind has no model: nothing.
    EXPECT_FALSE(ModelExtension::GetLastUpgradeBuilding(ObjectType::UPGRADE, true));
    EXPECT_FALSE(ModelExtension::GetLastUpgradeBuildingInfo("nobody", true));
    // The global list itself passed in.
    EXPECT_FALSE(ModelExtension::GetLastUpgradedBuilding(list, true));
    // list is a reference to UPGRADES_COMPLETE, so the call empties the very container it was
    // handed, even though it returns nothing.
    EXPECT_TRUE(list.empty());
}

}  // namespace

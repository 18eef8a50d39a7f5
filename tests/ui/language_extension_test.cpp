// Names and sublines of the domain values, the structure in focus and mission descriptions, read
// through a table whose every text is its own key, so each result names the term it came from.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Controller/LoadingScreenController.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/Assets.h"
#include "engine/Localize.h"
#include "engine/LocalizationManager.h"
#include "engine/TextLabel.h"
#include "harness/CoreTestFixture.h"
#include "ui/Component/LocalizationParameters.h"
#include "ui/Extension/LanguageExtension.h"
#include "ui/Localization/TermTable.h"

using engine::LocalizationManager;
using Extension::LanguageExtension;
using Model::Basic::MissionModel;
using Model::Strings::TextIconType;
using namespace Model::Enum;

namespace {

// Replaces the translations with the key table for the length of one test. Tests that need real
// English text either reset the manager themselves or use a fixture that does not derive from this
// one.
class LanguageExtensionTest : public vexmoor::test::CoreTestFixture {
protected:
    LanguageExtensionTest() {
        std::string csv = "Key,English\n";
        // Each row maps a key to itself, so a row reads turrets/cannon/name,turrets/cannon/name.
        // Taking the keys from TermTable::KEYS makes new terms part of the table without a change
        // here.
        for (std::string_view key : TermTable::KEYS) csv += std::string(key) + "," + std::string(key) + "\n";
        LocalizationManager::LoadText(csv, "keys.csv");
        // Drops whatever loading the table has logged, so that the later checks on Errors() see
        // only what the lookups themselves cause.
        engine::Debug::ClearEntries();
    }
    // The loaded table is static state of the manager and would otherwise still be in place for
    // the tests that follow.
    ~LanguageExtensionTest() override { LocalizationManager::Reset(); }

    // Lists the members of an enum from its EnumInfo table, leaving out the given ones. A member
    // added to the enum is therefore tested at once, and fails until it has its texts or is named
    // as an exception.
    template <class E>
    static std::vector<E> MembersBut(std::initializer_list<E> without) {
        std::vector<E> out;
        for (const auto& m : EnumInfo<E>::members)
            if (std::find(without.begin(), without.end(), m.value) == without.end()) out.push_back(m.value);
        return out;
    }
};

// The plain rule lowers the enum name and, for buildings and turrets, drops the underscores:
// POWER_PLANT becomes powerplant. The rest of the list pins the exceptions, such as nuclear_tower
// with its underscore, weapon beside weapons, and the leading slash of /upgrades/ppenergyenhanced.
// These spellings are keys of the table, so making them uniform on one side only would break the
// lookup.
TEST_F(LanguageExtensionTest, NamesFollowTheRuleOfTheirEnumAndItsExceptions) {
    struct Case {
        std::string actual;
        const char* key;
    };
    // The texts are looked up while the array is built, so every call has been made before the
    // first comparison. Two enemies may share one term: SHIP_TRANSPORTER_DESTROYER and
    // TURRET_DESTROYER both give enemy/ship/destroyer_name.
    const Case cases[] = {
        {LanguageExtension::ToName(BuildingType::POWER_PLANT), "buildings/powerplant/name"},
        {LanguageExtension::ToName(BuildingType::AIR_SUPPORT_TOWER), "buildings/airsupporttower/name"},
        {LanguageExtension::ToName(BuildingType::NUCLEAR_TOWER), "buildings/nuclear_tower/name"},
        {LanguageExtension::ToName(TurretType::ENHANCED_TESLA), "turrets/enhancedtesla/name"},
        {LanguageExtension::ToName(TurretType::INFINITY_), "turrets/infinity/name"},
        {LanguageExtension::ToName(TurretType::VITIATOR_CANNON), "turrets/vitiator/name"},
        {LanguageExtension::ToName(TurretType::RAGNAROK_STATION), "turrets/ragnarok/name"},
        {LanguageExtension::ToName(TurretType::SUPER_NAPALMIZER), "turrets/supernapalmizer/name"},
        {LanguageExtension::ToName(SuperWeaponType::NUCLEAR_MISSILE), "weapon/nuclearmissile/name"},
        {LanguageExtension::ToName(SuperWeaponType::NAPALM_STRIKE), "weapon/napalmstrike/name"},
        {LanguageExtension::ToName(SuperWeaponType::ION_BEAM), "weapon/ionbeam/name"},
        {LanguageExtension::ToName(SuperWeaponType::CLUSTER_BOMB_STRIKE), "weapons/clusterbombstrike/name"},
        {LanguageExtension::ToName(SuperWeaponType::NAPALM_MINE), "weapon/napalmmine/name"},
        {LanguageExtension::ToName(SuperWeaponType::EMP_STRIKE), "weapons/empstrike/name"},
        {LanguageExtension::ToName(UpgradeType::TURRET_DAMAGE_ENHANCED), "upgrades/turret_damage_enhanced/name"},
        {LanguageExtension::ToName(UpgradeType::HQ_RESOURCE), "upgrades/hq_resources/name"},
        {LanguageExtension::ToName(UpgradeType::HQ_RESOURCE_EXTREME), "upgrades/hq_resources_extreme/name"},
        {LanguageExtension::ToName(FeatureType::OS_OILTOEXO), "upgrades/os_oiltoexo/name"},
        {LanguageExtension::ToName(FeatureType::CMT_INCREASED_MAXMINES), "upgrades/cmt_increased_maxmines/name"},
        {LanguageExtension::ToName(FeatureType::C_INSTANT_HARVEST), "upgrades/instantharvest/name"},
        {LanguageExtension::ToName(FeatureType::RS_AUTORECYCLE), "upgrades/autorecycle/name"},
        {LanguageExtension::ToName(FeatureType::WALL_SELFHEALING), "upgrades/selfhealingwall/name"},
        {LanguageExtension::ToName(FeatureType::PP_ENERGY_ENHANCED), "/upgrades/ppenergyenhanced/name"},
        {LanguageExtension::ToName(FeatureType::PP_ENERGY_EXTREME), "/upgrades/ppenergyextreme/name"},
        {LanguageExtension::ToName(FeatureType::LVLUP_TURRET_CANNON), "upgrade/levelup: turrets/cannon/name"},
        {LanguageExtension::ToName(FeatureType::LVLUP_TURRET_SWARM_SITE), "upgrade/levelup: turrets/swarmsite/name"},
        {LanguageExtension::ToName(FeatureType::LVLUP_TURRET_RAGNAROK), "upgrade/levelup: turrets/ragnarok/name"},
        {LanguageExtension::ToName(FeatureType::LVLUP_TURRET_VITIATOR_CANNON), "upgrade/levelup: turrets/vitiator/name"},
        {LanguageExtension::ToName(FeatureType::LVLUP_TURRET_FLAK4000), "upgrade/levelup: turrets/flak4000/name"},
        {LanguageExtension::ToName(EnemyType::TANK_TEMPEST), "enemy/tank/tempest_name"},
        {LanguageExtension::ToName(EnemyType::SOLDIER_LASER_CYBORG), "enemy/soldier/lasercyborg_name"},
        {LanguageExtension::ToName(EnemyType::PLANE_CR02), "enemy/plane/cr02_name"},
        {LanguageExtension::ToName(EnemyType::TANK_BOSS_GRINDER), "enemy/boss/grinder_name"},
        {LanguageExtension::ToName(EnemyType::TANK_BOSS_FINAL_DESTINATION), "enemy/boss/finaldestination_name"},
        {LanguageExtension::ToName(EnemyType::AIRPLANE_BOSS_BLOOD_LIBEL), "enemy/boss/bloodlibel_name"},
        {LanguageExtension::ToName(EnemyType::SHIP_BOSS_BOOMER), "enemy/ship/boomer_name"},
        {LanguageExtension::ToName(EnemyType::TANK_ARP_INFLECTOR), "enemy/tank/inflector_name"},
        {LanguageExtension::ToName(EnemyType::TANK_ARP_BULLDOZER), "enemy/tank/arpbulldozer_name"},
        {LanguageExtension::ToName(EnemyType::TURRET_RHINO), "enemy/tank/rhino_name"},
        {LanguageExtension::ToName(EnemyType::SHIP_TRANSPORTER_DESTROYER), "enemy/ship/destroyer_name"},
        {LanguageExtension::ToName(EnemyType::TURRET_DESTROYER), "enemy/ship/destroyer_name"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.key);
    // A matching string alone would not reveal an error logged on the way, so the log is checked
    // as well.
    EXPECT_TRUE(Errors().empty());
}

// Sublines take the path of the name and swap its last part, /name for /subline, or _name for
// _subline with enemies. A level-up has the prefix "upgrade/levelup: " only in its name; its
// subline is the bare turret term.
TEST_F(LanguageExtensionTest, SublinesUseTheNameCategoryBarTheTwoGrownTurrets) {
    struct Case {
        std::string actual;
        const char* key;
    };
    const Case cases[] = {
        {LanguageExtension::ToSubline(BuildingType::NUCLEAR_TOWER), "buildings/nuclear_tower/subline"},
        {LanguageExtension::ToSubline(TurretType::VITIATOR_CANNON), "turrets/vitiator/subline"},
        // The grown turrets show the description of the one they grow from, their level-ups their own.
        {LanguageExtension::ToSubline(TurretType::SUPER_NAPALMIZER), "turrets/napalmizer/subline"},
        {LanguageExtension::ToSubline(TurretType::ENHANCED_FLAMETHROWER), "turrets/flamethrower/subline"},
        {LanguageExtension::ToSubline(FeatureType::LVLUP_TURRET_SUPER_NAPALMIZER), "turrets/supernapalmizer/subline"},
        {LanguageExtension::ToSubline(FeatureType::LVLUP_TURRET_ENHANCED_FLAMETHROWER),
         "turrets/enhancedflamethrower/subline"},
        {LanguageExtension::ToSubline(FeatureType::PP_ENERGY_EXTREME), "/upgrades/ppenergyextreme/subline"},
        {LanguageExtension::ToSubline(SuperWeaponType::EMP_STRIKE), "weapons/empstrike/subline"},
        {LanguageExtension::ToSubline(UpgradeType::HQ_RESOURCE_ENHANCED), "upgrades/hq_resources_enhanced/subline"},
        {LanguageExtension::ToSubline(EnemyType::SHIP_BOSS_BOOMER), "enemy/ship/boomer_subline"},
        {LanguageExtension::ToSubline(EnemyType::TURRET_RHINO), "enemy/tank/rhino_subline"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.key);
}

// Walks whole enums instead of chosen samples and asks only that a text exists; which text it is
// gets checked in the two tests above.
TEST_F(LanguageExtensionTest, EveryMemberHasBothTextsSaveTheEmptyPlaces) {
    auto both = [](auto value) {
        // The unqualified ToName is the one from Model::Enum and gives the name of the member, so
        // a failure says which value has no text. The qualified one is the function under test.
        EXPECT_FALSE(LanguageExtension::ToName(value).empty()) << ToName(value);
        EXPECT_FALSE(LanguageExtension::ToSubline(value).empty()) << ToName(value);
    };
    for (auto v : MembersBut({BuildingType::NONE, BuildingType::ANY})) both(v);
    // TURRET_03 and TURRET_26 are members of the enum without texts of their own; leaving them out
    // here goes with the list below, which expects an empty name for both.
    for (auto v : MembersBut({TurretType::NONE, TurretType::TURRET_03, TurretType::TURRET_26})) both(v);
    for (auto v : MembersBut({SuperWeaponType::NONE})) both(v);
    for (auto v : MembersBut({UpgradeType::NONE})) both(v);
    for (auto v : MembersBut({FeatureType::NONE})) both(v);
    for (auto v : MembersBut({EnemyType::NONE})) both(v);

    // These values have to give an empty string without logging an error. That includes an enemy
    // value of 99, which is not a member of its enum, whereas the same number as a feature is
    // logged in the next test.
    const std::string empties[] = {
        LanguageExtension::ToName(TurretType::TURRET_03),    LanguageExtension::ToName(TurretType::TURRET_26),
        LanguageExtension::ToSubline(TurretType::NONE),      LanguageExtension::ToName(BuildingType::ANY),
        LanguageExtension::ToSubline(BuildingType::NONE),    LanguageExtension::ToSubline(EnemyType::NONE),
        LanguageExtension::ToName(SuperWeaponType::NONE),    LanguageExtension::ToName(UpgradeType::NONE),
        LanguageExtension::ToName(FeatureType::NONE),        LanguageExtension::ToSubline(FeatureType::NONE),
        LanguageExtension::ToName(static_cast<EnemyType>(99)),
    };
    for (const auto& e : empties) EXPECT_EQ(e, "");
    EXPECT_TRUE(Errors().empty());
}

// An unknown feature gives an empty text, like NONE, but also leaves a log entry with the raw
// number, so a feature added without its texts can be found by its value.
TEST_F(LanguageExtensionTest, AFeatureValueOutsideTheEnumIsLogged) {
    EXPECT_EQ(LanguageExtension::ToName(static_cast<FeatureType>(99)), "");
    EXPECT_EQ(LanguageExtension::ToSubline(static_cast<FeatureType>(99)), "");
    EXPECT_TRUE(Logged("LanguageExtension:ToName - Add Name for FEATURE 99"));
    EXPECT_TRUE(Logged("LanguageExtension:ToName - Add SUBLINE for FEATURE 99"));
}

TEST_F(LanguageExtensionTest, TheTurretInFocusWinsOverTheBuilding) {
    MissionModel m;
    m.buildingInFocus = BuildingType::RADAR_STATION;
    m.turretInFocus = TurretType::CANNON;
    EXPECT_EQ(LanguageExtension::GetFocusStructure(m), "turrets/cannon/name");
    // The building stays set the whole time, so it is the NONE in the turret field that lets the
    // building through.
    m.turretInFocus = TurretType::NONE;
    EXPECT_EQ(LanguageExtension::GetFocusStructure(m), "buildings/radarstation/name");
}

// A label as the popups and the loading screen have it, with a description of another mission on it.
class MissionDescriptionTest : public LanguageExtensionTest {
protected:
    // The parameter component sits on the same object as the label, and one step runs before a
    // test uses either. The plain label in a later test covers the case without that component.
    MissionDescriptionTest() {
        auto* obj = Create("Text_Message");
        label = obj->AddComponent<engine::Localize>();
        obj->AddComponent<View::UI::LocalizationParameters>();
        Step();
    }
    // Puts a known term and two old values on the label. Without them a test could not tell a
    // parameter that was cleared from one that was never touched.
    void Stale() {
        label->SetTerm("missions/headline");
        label->SetParameters({"old0", "old1"});
    }
    using Params = std::vector<std::pair<std::string, std::string>>;
    // The pointer does not own the label, which belongs to the object made in the constructor.
    engine::Localize* label = nullptr;
};

// Types that have fewer than two values still write both parameters, the unused ones as empty
// text, so that old0 and old1 do not remain from an earlier mission. Only the tutorial, the main
// menu and NONE leave the parameters alone, and the last two leave the term alone too.
TEST_F(MissionDescriptionTest, EachMissionTypeSetsItsTermAndBothParameters) {
    struct Case {
        MissionType type;
        const char* term;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {MissionType::SURVIVE_ALL_WAVES, "missions/survive", "7 " + TextIconType::WAVE, ""},
        {MissionType::SURVIVE_TIME, "missions/survivetime", "02:30", "01:30"},
        // Plain digits: no group separator in the amount.
        {MissionType::GAIN_RESOURCE_AMOUNT, "missions/gainresources", "12000 " + TextIconType::MATERIAL, ""},
        {MissionType::GAIN_ENERGY_AMOUNT, "missions/gainenergy", "1500" + TextIconType::ENERGY, ""},
        {MissionType::HARVEST_ALL_MATERIALS, "missions/harvestallmaterials", "", ""},
        {MissionType::HARVEST_ALL_EXOGAS, "missions/harvestallexo", "", ""},
        {MissionType::BUILD_CERTAIN_BUILDING, "missions/buildbuilding", "buildings/radarstation/name", ""},
        {MissionType::PROTECT_BUILDING, "missions/protectbuilding", "buildings/radarstation/name", ""},
        {MissionType::CONQUER_BUILDING, "missions/conquerbuilding", "buildings/radarstation/name", ""},
        {MissionType::SKIRMISH, "missions/skirmish", "", ""},
        {MissionType::SAVE_THE_WRECK, "missions/savewreck", "", ""},
        {MissionType::DESTROY_ALL_PORTALS, "missions/destroyportal", "", ""},
        // The tutorial's headline takes no parameters: the old ones stay.
        {MissionType::TUTORIAL, "tutorial/headline", "old0", "old1"},
        // Nothing to say: the label keeps what it had.
        {MissionType::MAIN_MENU, "missions/headline", "old0", "old1"},
        {MissionType::NONE, "missions/headline", "old0", "old1"},
    };
    // One model with every field filled serves all cases and only its type changes, so the type
    // alone decides which fields are read. The times are in seconds: 150 is 2 x 60 + 30 and gives
    // 02:30, and 90 gives 01:30.
    MissionModel m;
    m.wavesLeft = 7;
    m.timeToSurvive = 150;
    m.timeToSurviveLeft = 90;
    m.resourceAmount = 12000;
    m.resourceToGain = ResourceType::MATERIALS;
    m.energyAmount = 1500;
    m.buildingInFocus = BuildingType::RADAR_STATION;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToName(c.type));
        // Runs before each case, since the label is shared and would otherwise still carry the
        // result of the previous type.
        Stale();
        m.missionType = c.type;
        LanguageExtension::ToMissionDescription(label, &m);
        EXPECT_EQ(label->term(), c.term);
        // SetParameters numbers its values by position, hence the names 0 and 1. The extra
        // parentheses keep the preprocessor from splitting the macro's arguments at the commas
        // inside the braces.
        EXPECT_EQ(label->parameters(), (Params{{"0", c.first}, {"1", c.second}}));
        // The key table returns the term as its own text, so this shows that the label was
        // rendered anew and not just given a new term.
        EXPECT_EQ(label->text(), c.term);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionDescriptionTest, RendersTheTranslationAndWorksOnAPlainLabelToo) {
    // Drops the key table that the fixture has loaded, so the sentences below come from the
    // regular translation with the parameters filled in.
    LocalizationManager::Reset();
    MissionModel m;
    m.missionType = MissionType::PROTECT_BUILDING;
    m.buildingInFocus = BuildingType::HEADQUARTERS;
    // With both structures set, the sentence has to name the cannon and not the headquarters, the
    // same precedence that GetFocusStructure keeps.
    m.turretInFocus = TurretType::CANNON;
    LanguageExtension::ToMissionDescription(label, &m);
    EXPECT_EQ(label->text(), "Protect the " + TermTable::TURRETS_CANNON::NAME() + " until the last wave is beaten.");

    // Without parameter component the localize component takes the parameters itself.
    auto* plain = CreateWith<engine::Localize>("Text_Plain");
    m.missionType = MissionType::SURVIVE_TIME;
    m.timeToSurvive = 150;
    m.timeToSurviveLeft = 90;
    LanguageExtension::ToMissionDescription(plain, &m);
    EXPECT_EQ(plain->text(), "Hold out for 02:30 (01:30 left).");

    // A missing label or mission is logged and otherwise ignored. The count of 2 covers one
    // message for each of the two calls, as both begin with the same words.
    LanguageExtension::ToMissionDescription(nullptr, &m);
    LanguageExtension::ToMissionDescription(plain, nullptr);
    EXPECT_EQ(LogCount("LanguageExtension:ToMissionDescription - no"), 2);
}

// The factory and the loading screen take their texts from here once this library is loaded.
class InstalledTextsTest : public vexmoor::test::CoreTestFixture {
protected:
    // ModelExtension keeps static state, so it is reset on both sides of a test. The texts are
    // still translated after the reset, which means that it does not remove the link to
    // LanguageExtension.
    InstalledTextsTest() { Extension::ModelExtension::Reset(); }
    ~InstalledTextsTest() override { Extension::ModelExtension::Reset(); }
};

// Runs on the regular translation, not on the key table. The power plant is compared with a
// literal, which proves that real text arrives; the other names are compared with TermTable, so
// that a reworded translation does not break them.
TEST_F(InstalledTextsTest, ModelsFromDesignDataCarryTheirTranslatedNames) {
    using Extension::ModelExtension;
    auto plant = ModelExtension::ToModel(BuildingType::POWER_PLANT);
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->name, "Power Plant");
    EXPECT_EQ(plant->subline, TermTable::BUILDINGS_POWERPLANT::SUBLINE());

    auto napalmizer = ModelExtension::ToModel(TurretType::SUPER_NAPALMIZER);
    ASSERT_TRUE(napalmizer);
    EXPECT_EQ(napalmizer->name, TermTable::TURRETS_SUPERNAPALMIZER::NAME());
    // The exception for grown turrets has to hold in the models as well: the name is its own, but
    // the subline is that of the napalmizer.
    EXPECT_EQ(napalmizer->subline, TermTable::TURRETS_NAPALMIZER::SUBLINE());

    auto levelup = ModelExtension::ToModel(FeatureType::LVLUP_TURRET_CANNON);
    ASSERT_TRUE(levelup);
    // The name is put together from two terms with a colon and a space between them.
    EXPECT_EQ(levelup->name, TermTable::UPGRADE::LEVELUP() + ": " + TermTable::TURRETS_CANNON::NAME());
    auto upgrade = ModelExtension::ToModel(UpgradeType::HQ_RESOURCE);
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->name, TermTable::UPGRADES_HQ_RESOURCES::NAME());

    auto swpn = ModelExtension::ToModel(SuperWeaponType::EMP_STRIKE);
    ASSERT_TRUE(swpn);
    EXPECT_EQ(swpn->name, TermTable::WEAPONS_EMPSTRIKE::NAME());

    auto enemy = std::make_shared<Model::Basic::EnemyModel>();
    // The enemy is not made by ToModel here: its design data is fetched by type and copied onto an
    // empty model, and that copy has to bring the texts along.
    ModelExtension::AddEnemySOData(enemy, ModelExtension::GetSOFromEnemy(EnemyType::SHIP_BOSS_BOOMER));
    EXPECT_EQ(enemy->name, TermTable::ENEMY_SHIP::BOOMER_NAME());
    EXPECT_EQ(enemy->subline, TermTable::ENEMY_SHIP::BOOMER_SUBLINE());
}

// Takes the loading screen out of the real default scene, so the test also notices when the names
// Loading_Screen or Text_Mission change there.
TEST_F(InstalledTextsTest, TheLoadingScreenShowsTheMissionDescription) {
    auto doc = engine::Assets::ReadJson("Scenes/default.json");
    nlohmann::json screen;
    for (const auto& o : doc["objects"])
        if (o["name"] == "Loading_Screen") screen = o;
    // The value stays null if no object has that name; stopping here keeps the test from loading a
    // scene with a null object in it.
    ASSERT_FALSE(screen.is_null());
    // Only this one object is loaded. The explicit json::array makes sure that the single element
    // stays a list, since nlohmann::json decides from the shape of a brace list whether it becomes
    // an array or an object.
    LoadScene(nlohmann::json{{"objects", nlohmann::json::array({screen})}}.dump(), "Scenes/default.json");
    // The screen needs this step before INIT is raised, so that its components are running and
    // listening by then.
    Step();
    auto mission = std::make_shared<MissionModel>();
    mission->missionType = MissionType::GAIN_RESOURCE_AMOUNT;
    mission->resourceAmount = 12000;
    mission->resourceToGain = ResourceType::CASH;
    // The mission has to be in place before INIT, because the event carries only the
    // LoadingScreenData and the screen gets the mission from GamePlayModel.
    Model::Basic::GamePlayModel::MISSION = mission;
    Model::Event::LoadingEvent::INIT.Raise(std::make_shared<Model::Data::LoadingScreenData>(10));
    Step();
    const auto* label = world().Find("Text_Mission")->GetComponent<engine::TextLabel>();
    // The amount again has no group separator, and the icon follows resourceToGain, here cash
    // instead of the materials used further up.
    EXPECT_EQ(label->text(), "Mission: Stockpile 12000 " + TextIconType::CASH + ", or survive every wave.");
}

}  // namespace

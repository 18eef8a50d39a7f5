// Stat texts of weapons, turrets and enemies, and the mission status toast. Terms are read through
// a table whose every text is its own key, so a toast names the term it came from.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Controller/GameController.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "engine/LocalizationManager.h"
#include "engine/Random.h"
#include "harness/CoreTestFixture.h"
#include "ui/Extension/UIExtension.h"
#include "ui/Localization/TermTable.h"

namespace {

using engine::LocalizationManager;
using Extension::UIExtension;
using namespace Model::Basic;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ProjectileBehaviourType;
using Model::Enum::ResourceType;

const std::string H = "<sprite=18>";  // homing
const std::string P = "<sprite=34>";  // piercing
const std::string B = "<sprite=33>";  // burn
const std::string E = "<sprite=17>";  // energy
const std::string kRate = "<size=14>/s</size>";

// A weapon in short form, so that a case names only the values it is about. What is left out keeps
// these defaults: one salvo, no cluster, no burn and no special property.
struct W {
    int dmg = 0;
    // The two cluster values are multiplied: 3 and 2 make 6 shots. Both at 0 means no cluster, and
    // the text shows the damage alone.
    float cx = 0.f;
    float cy = 0.f;
    int salves = 1;
    int burnDmg = 0;
    int burnTime = 0;
    bool homing = false;
    bool piercing = false;
    bool chain = false;
};

// Builds the model the text functions read. The behaviour type is touched only for a chain weapon;
// otherwise the model's default stays.
std::shared_ptr<ProjectileModel> Make(const W& w) {
    auto p = std::make_shared<ProjectileModel>();
    p->dmg = w.dmg;
    p->clusterCount = engine::Vector2(w.cx, w.cy);
    p->salves = w.salves;
    p->burnDmg = w.burnDmg;
    p->burnTime = w.burnTime;
    p->isHoming = w.homing;
    p->isPiercing = w.piercing;
    if (w.chain) p->projectileBehaviourType = ProjectileBehaviourType::ELECTRIC_CHAIN;
    return p;
}
UIExtension::Weapons MakeAll(const std::vector<W>& ws) {
    UIExtension::Weapons out;
    for (const W& w : ws) out.push_back(Make(w));
    return out;
}

// The compact form is damage x cluster x salvos. At 7 characters or more the sum takes over:
// (damage x cluster + damage) x salvos, so 120, 6 and 4 give (720 + 120) x 4 = 3360. Without a
// cluster the first product is 0, and 1000 with 20 salvos gives 20000. Burn adds its damage times
// its time: 10 + 2 x 5 = 20.
TEST(StatTextsTest, AWeaponShowsTheCompactFormUnderSevenCharactersElseTheSum) {
    struct Case {
        W weapon;
        std::string text;
    };
    const Case cases[] = {
        {{.dmg = 12}, "12"},
        {{.dmg = 12, .cx = 3, .cy = 2, .salves = 4}, "12x6x4"},
        {{.dmg = 120, .cx = 3, .cy = 2, .salves = 4}, "3360"},  // 120x6x4 is 7 characters
        {{.dmg = 10, .cx = 1.5f, .cy = 1}, "10x1.5"},
        {{.dmg = 3, .cx = 0.5f, .cy = 0.5f, .salves = 3}, "11.25"},  // 3x0.25x3 is long: (0.75 + 3) x 3
        {{.dmg = 1000, .salves = 20}, "20000"},
        {{.dmg = 12, .homing = true}, "12" + H},
        {{.dmg = 10, .burnDmg = 2, .burnTime = 5}, "20" + B},
        {{.dmg = 10, .burnDmg = 1, .burnTime = 3, .piercing = true}, "13" + P + B},
        // The summed form has no energy tag, so a chain weapon shows none at all.
        {{.dmg = 5, .chain = true}, "5"},
        {{.dmg = 10, .burnDmg = 1, .burnTime = 1, .homing = true, .piercing = true, .chain = true}, "11" + H + P + B},
    };
    for (const Case& c : cases) EXPECT_EQ(UIExtension::ToDamageString(*Make(c.weapon)), c.text) << c.text;
}

// The order is homing, piercing, burn, energy, whatever order the properties were set in. Burn
// damage decides about the burn icon; a burn time alone gives none.
TEST(StatTextsTest, PropertyIconsComeInAFixedOrder) {
    EXPECT_EQ(UIExtension::AddProjectileIcons(
                  *Make({.burnDmg = 1, .homing = true, .piercing = true, .chain = true})),
              H + P + B + E);
    EXPECT_EQ(UIExtension::AddProjectileIcons(*Make({.dmg = 50, .burnTime = 9})), "");
}

// Numbers are added field by field: damage 10 + 5 + 1 = 16, salvos 2 + 1 + 1 = 4, burn time 2 + 4
// = 6. A flag is set as soon as one weapon has it.
TEST(StatTextsTest, MergingSumsTheWeaponsAndKeepsAnyFlagOrChain) {
    auto weapons = MakeAll({{.dmg = 10, .cx = 3, .cy = 2, .salves = 2, .burnDmg = 1, .burnTime = 2, .homing = true},
                            {.dmg = 5, .cx = 1, .cy = 1, .piercing = true, .chain = true},
                            {.dmg = 1, .burnTime = 4}});
    // A null entry between real weapons must be skipped and must not count as a salvo.
    weapons.insert(weapons.begin() + 1, nullptr);
    const auto m = UIExtension::MergeProjectiles(weapons);
    EXPECT_EQ(m->dmg, 16);
    EXPECT_EQ(m->salves, 4);
    // The two cluster values are summed separately: (3 + 1, 2 + 1). Their product is therefore 12,
    // not the 7 that the single products would add up to.
    EXPECT_EQ(m->clusterCount, engine::Vector2(4.f, 3.f));
    EXPECT_EQ(m->burnDmg, 1);
    EXPECT_EQ(m->burnTime, 6);
    EXPECT_TRUE(m->isHoming);
    EXPECT_TRUE(m->isPiercing);
    EXPECT_EQ(m->projectileBehaviourType, ProjectileBehaviourType::ELECTRIC_CHAIN);

    // The salvo count starts at 0, not at a model's default of 1.
    const auto empty = UIExtension::MergeProjectiles({});
    EXPECT_EQ(empty->salves, 0);
    EXPECT_EQ(empty->dmg, 0);
    EXPECT_FALSE(empty->isHoming || empty->isPiercing);
    EXPECT_EQ(empty->projectileBehaviourType, ProjectileBehaviourType::NONE);
}

// The damage is multiplied by half the fire interval, which counts attacks per two seconds. An
// interval of 3 and a damage of 10 give 15; two weapons of 10 and 5 at an interval of 1 give 7.5.
// Cluster and salvos enter as in the summed form: (60 + 10) x 4 = 280 at one attack per second.
// Results a hair off a whole number print whole: 18 x 0.8335 = 15.003 shows as 15.
TEST(StatTextsTest, TurretsShareTheirRateOverTheWeaponsAndKeepFractions) {
    struct Case {
        float fireInterval;
        std::vector<W> weapons;
        std::string text;
    };
    const Case cases[] = {
        {1.f, {{.dmg = 10}}, "5" + kRate},
        {3.f, {{.dmg = 10}}, "15" + kRate},
        {1.f, {{.dmg = 10}, {.dmg = 5}}, "7.5" + kRate},
        {2.f, {{.dmg = 10, .cx = 3, .cy = 2, .salves = 4}}, "280" + kRate},
        {1.f, {{.dmg = 10, .homing = true}}, "5" + H + kRate},
        {1.f, {}, "0" + kRate},  // nothing to share out over
        // The data's three decimals of attacks per two seconds: whole rates print whole, the
        // rest keep their fraction.
        {1.667f, {{.dmg = 18}}, "15" + kRate},      // one attack in 1.2 s
        {13.333f, {{.dmg = 6}}, "40" + kRate},      // one in 0.15 s
        {13.333f, {{.dmg = 3}}, "20" + kRate},
        {3.333f, {{.dmg = 15}}, "25" + kRate},
        {1.333f, {{.dmg = 48}}, "32" + kRate},
        {1.667f, {{.dmg = 45}}, "37.5075" + kRate},  // 37.5 lies beyond what the data can tell
        {13.333f, {{.dmg = 1}}, "6.6665" + kRate},
        {0.f, {{.dmg = 10}}, "0" + kRate},          // a turret that never fires
    };
    for (const Case& c : cases) {
        TurretModel t;
        t.fireInterval = c.fireInterval;
        t.weapons = MakeAll(c.weapons);
        EXPECT_EQ(UIExtension::ToDamagePerSecond(t), c.text) << c.text;
    }
}

TEST(StatTextsTest, EnemiesAddClusterAndSalvoToTheDamageAndRoundHalvesToEven) {
    struct Case {
        int fireRate;
        std::vector<W> weapons;
        std::string text;
    };
    const Case cases[] = {
        {20, {{.dmg = 10}}, "22" + kRate},
        {10, {{.dmg = 10, .cx = 3, .cy = 2, .salves = 4}}, "20" + kRate},
        {5, {{.dmg = 4}}, "2" + kRate},  // 2.5
        {5, {{.dmg = 6}}, "4" + kRate},  // 3.5
        {10, {{.dmg = 10, .chain = true}}, "11" + E + kRate},
        {0, {{.dmg = 10}}, "0" + kRate},
        {10, {}, "0" + kRate},
    };
    for (const Case& c : cases) {
        EnemyModel e;
        e.fireRate = c.fireRate;
        e.weapons = MakeAll(c.weapons);
        EXPECT_EQ(UIExtension::ToDamagePerSecond(e), c.text) << c.text;
    }
}

// The tags are taken out of the joined text and put back once each at the end, in the fixed icon
// order and not in the order they were found. A text without tags stays as it is.
TEST(StatTextsTest, UnifyingMovesEachTagOnceBehindTheNumbers) {
    EXPECT_EQ(UIExtension::UnifyDamageTypes("12" + H + "/8" + H + B), "12/8" + H + B);
    EXPECT_EQ(UIExtension::UnifyDamageTypes(E + "1" + B + "/2" + P + H), "1/2" + H + P + B + E);
    EXPECT_EQ(UIExtension::UnifyDamageTypes("12/8"), "12/8");
}

// Weapon texts are joined with a slash while the result stays short. Otherwise the weapons are
// merged and summed: 12 and 8 become damage 20 with 2 salvos, which gives 40.
TEST(StatTextsTest, WholeTurretTextsJoinOrFallBackToTheMergedSum) {
    struct Case {
        std::vector<W> weapons;
        std::string text;
    };
    const Case cases[] = {
        {{{.dmg = 12}}, "12"},
        {{{.dmg = 120, .cx = 3, .cy = 2, .salves = 4}}, "3360"},
        {{{.dmg = 1}, {.dmg = 2}}, "1/2"},
        // "12/8" and a tag is long: the merged sum counts the two single shots as a salvo of 2.
        {{{.dmg = 12}, {.dmg = 8, .homing = true}}, "40" + H},
        // Two properties on the first weapon take the summed form even for one weapon.
        {{{.dmg = 10, .burnDmg = 1, .burnTime = 2, .homing = true}}, "12" + H + B},
        {{}, ""},
    };
    for (const Case& c : cases) {
        TurretModel t;
        t.weapons = MakeAll(c.weapons);
        EXPECT_EQ(UIExtension::ToDamageString(t), c.text) << c.text;
    }
    // The burn is added before the salvos multiply: (20 + 1 x 1) x 2 = 42.
    EXPECT_EQ(UIExtension::ToSumDamageString(MakeAll({{.dmg = 12, .homing = true}, {.dmg = 8, .burnDmg = 1, .burnTime = 1}})),
              "42" + H + B);
}

TEST(StatTextsTest, MissingTurretDesignDataGivesAnEmptyTextAndAnError) {
    // Only an entry written by the call below may satisfy the check.
    engine::Debug::ClearEntries();
    EXPECT_EQ(UIExtension::ToDamageString(std::shared_ptr<const Design::TurretSO>{}), "");
    EXPECT_TRUE(engine::Debug::Contains("UIExtension:ToDamageString"));
}

// Gives every term its own key as text and keeps the recorded raises, so a test can tell from a
// toast's words which term was used.
class StatusToastTest : public vexmoor::test::CoreTestFixture {
protected:
    // Runs before any SetUp, so controllers loaded by a derived fixture already meet this table.
    // Clearing the log drops whatever loading the table wrote.
    StatusToastTest() {
        std::string csv = "Key,English\n";
        for (std::string_view key : TermTable::KEYS) csv += std::string(key) + "," + std::string(key) + "\n";
        LocalizationManager::LoadText(csv, "keys.csv");
        engine::Debug::ClearEntries();
    }
    // The term table and the scripted random values are static and would otherwise reach the next
    // test.
    ~StatusToastTest() override {
        LocalizationManager::Reset();
        engine::Random::ClearScript();
    }

    // The texts of the toasts cast so far, in order; other recorded events are passed over.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& r : raises())
            if (r.event == "MiniMessageEvent.MINIMESSAGE_CAST") out.push_back(r.args[0]["text"].get<std::string>());
        return out;
    }
    // Goes straight into the list of constructed buildings. No construction event is raised and
    // the building has no object in a scene.
    static void PlaceBuilding(BuildingType type) {
        auto b = std::make_shared<BuildingModel>();
        b->buildingType = type;
        ConstructionModel::constructedBuildings.push_back(b);
    }
};

TEST_F(StatusToastTest, EachMissionTypeReportsItsCounterWhenItsDrawIsHighEnough) {
    struct Case {
        MissionType type;
        std::optional<float> draw;  // none: the type draws nothing
        std::optional<std::string> toast;
        // Decides which term a resource mission uses.
        ResourceType resource = ResourceType::CASH;
        // When false, the mission has no building to protect. The draw is still made, but no toast
        // follows.
        bool assigned = true;
    };
    const Case cases[] = {
        {MissionType::SURVIVE_TIME, {}, "missions/update_time_left 02:05"},
        {MissionType::GAIN_RESOURCE_AMOUNT, 0.91f, "missions/update_cash_left 300"},
        {MissionType::GAIN_RESOURCE_AMOUNT, 0.9f, {}},
        {MissionType::GAIN_RESOURCE_AMOUNT, 1.f, "missions/update_materials_left 300", ResourceType::MATERIALS},
        {MissionType::GAIN_RESOURCE_AMOUNT, 1.f, "missions/update_exogas_left 300", ResourceType::EXOGAS},
        {MissionType::GAIN_ENERGY_AMOUNT, 0.96f, "missions/update_energy_left 40"},
        {MissionType::GAIN_ENERGY_AMOUNT, 0.95f, {}},
        {MissionType::HARVEST_ALL_MATERIALS, 0.86f, "missions/update_materials_left 300"},
        {MissionType::HARVEST_ALL_MATERIALS, 0.85f, {}},
        {MissionType::HARVEST_ALL_EXOGAS, 0.96f, "missions/update_exogas_left 300"},
        {MissionType::BUILD_CERTAIN_BUILDING, 0.96f, "missions/update_build_building buildings/radarstation/name"},
        {MissionType::PROTECT_BUILDING, 0.81f, "missions/update_protect_hp_left 250"},
        {MissionType::PROTECT_BUILDING, 0.8f, {}},
        {MissionType::PROTECT_BUILDING, 0.81f, {}, ResourceType::CASH, false},  // drawn before the test
        {MissionType::DESTROY_ALL_PORTALS, 0.96f, "missions/update_portals  2"},
        {MissionType::DESTROY_ALL_PORTALS, 0.95f, {}},
        {MissionType::SURVIVE_ALL_WAVES, {}, {}},
        {MissionType::TUTORIAL, {}, {}},
        {MissionType::CONQUER_BUILDING, {}, {}},
        {MissionType::SAVE_THE_WRECK, {}, {}},
        {MissionType::SKIRMISH, {}, {}},
        {MissionType::MAIN_MENU, {}, {}},
        {MissionType::NONE, {}, {}},
    };
    // Two portals among three buildings, so the portal toast must say 2 and leave out the
    // headquarters.
    PlaceBuilding(BuildingType::PORTAL);
    PlaceBuilding(BuildingType::HEADQUARTERS);
    PlaceBuilding(BuildingType::PORTAL);
    auto focus = std::make_shared<BuildingModel>();
    focus->hp = 250;
    for (const Case& c : cases) {
        const std::string label = Model::Enum::ToName(c.type) + (c.draw ? " " + std::to_string(*c.draw) : "");
        // Toasts are read from all recorded raises, so those of the previous case have to go.
        ClearRaises();
        auto m = std::make_shared<MissionModel>();
        m->missionType = c.type;
        // 125 seconds read as 02:05. Every counter is filled in for every type, so a wrong choice
        // of counter would show up in the text.
        m->timeToSurviveLeft = 125;
        m->resourceToGain = c.resource;
        m->resourceAmountLeft = 300;
        m->energyAmountLeft = 40;
        m->buildingInFocus = BuildingType::RADAR_STATION;
        if (c.assigned) m->assignedBuildingInFocus = focus;
        GamePlayModel::MISSION = m;
        // A high draw is on offer to every type, so one that should not draw would report.
        ScriptRandom({c.draw.value_or(1.f)});
        // The counter runs on across cases, so only the difference belongs to this call.
        const auto draws = engine::Random::DrawCount();
        UIExtension::ToStatusMinimessage(c.type);
        EXPECT_EQ(engine::Random::DrawCount() - draws, c.draw ? 1u : 0u) << label;
        const auto toasts = Toasts();
        if (c.toast) {
            ASSERT_EQ(toasts.size(), 1u) << label;
            EXPECT_EQ(toasts[0], *c.toast) << label;
        } else {
            EXPECT_TRUE(toasts.empty()) << label;
        }
        // A type that draws nothing leaves its scripted value unused, and the next case would take
        // it.
        engine::Random::ClearScript();
    }
}

// The type passed in differs from the type of the running mission, and the running mission
// decides. Minutes are not broken into hours: 6000 seconds show as 100:00.
TEST_F(StatusToastTest, TheToastIsInformationColouredAndFollowsTheRunningMission) {
    auto m = std::make_shared<MissionModel>();
    m->missionType = MissionType::SURVIVE_TIME;
    m->timeToSurviveLeft = 6000;
    GamePlayModel::MISSION = m;
    UIExtension::ToStatusMinimessage(MissionType::SURVIVE_ALL_WAVES);
    const int cast = IndexOf("MiniMessageEvent.MINIMESSAGE_CAST");
    // The index is negative when no toast was cast, so it must be checked before it is used on the
    // list.
    ASSERT_GE(cast, 0);
    EXPECT_EQ(raises()[static_cast<std::size_t>(cast)].args[0]["text"], "missions/update_time_left 100:00");
    EXPECT_EQ(raises()[static_cast<std::size_t>(cast)].args[0]["color"], nlohmann::json::array({255, 255, 255, 255}));

    ClearRaises();
    // Without a running mission nothing is cast, even for a type that otherwise reports without a
    // draw.
    GamePlayModel::MISSION = nullptr;
    UIExtension::ToStatusMinimessage(MissionType::SURVIVE_TIME);
    EXPECT_TRUE(Toasts().empty());
}

// The controller's five-second check and the rule library's benefit texts, wired by the ui library.
class StatHooksTest : public StatusToastTest {
protected:
    void SetUp() override {
        LoadControllers({"GameController"});
        Step();
        // The fixture empties the controller's slot; the ui library fills it again as it does on load.
        UIExtension::InstallGameHooks();
    }
};

TEST_F(StatHooksTest, TheFiveSecondCheckCastsTheTimeLeft) {
    PlaceBuilding(BuildingType::HEADQUARTERS);
    auto m = std::make_shared<MissionModel>();
    m->missionType = MissionType::SURVIVE_TIME;
    // Sets the full time and not the time left, because starting the mission has to begin the
    // countdown itself.
    m->timeToSurvive = 125;
    Model::Event::MissionEvent::MISSION_STARTED.Raise(m);
    // Stops just short of the five seconds; the next 0.2 carry the clock over them. By then four
    // ticks have been counted: 125 - 4 = 121, or 02:01. Five seconds later it is nine ticks: 116,
    // or 01:56.
    StepSeconds(4.9f);
    EXPECT_TRUE(Toasts().empty());
    StepSeconds(0.2f);
    ASSERT_EQ(Toasts().size(), 1u);
    // The check starts before the mission timer, so on a shared second it reads the count before
    // that second's tick.
    EXPECT_EQ(Toasts()[0], "missions/update_time_left 02:01");
    StepSeconds(5.f);
    ASSERT_EQ(Toasts().size(), 2u);
    EXPECT_EQ(Toasts()[1], "missions/update_time_left 01:56");
}

// The benefit text comes from the rule library, but its damage goes through the hook installed in
// SetUp. 120x6x4 is too long for the compact form, so (720 + 120) x 4 = 3360 appears. The colon
// and line break around it make sure that the number stands alone.
TEST_F(StatHooksTest, SuperweaponBenefitsShowTheRealDamageText) {
    SuperWeaponModel s;
    s.dmg = 120;
    s.clusterCount = engine::Vector2(3.f, 2.f);
    s.salves = 4;
    EXPECT_NE(Extension::GameExtension::GetBenefit(s).find(": 3360\n"), std::string::npos)
        << Extension::GameExtension::GetBenefit(s);
}

}  // namespace

/*
 * Exercises superweapons from research through charging, aiming and flight to impact and recharge.
 * Tests raise events at a SuperWeaponController, step frames, and read both the recorded raises
 * and the controller's own entry for the weapon, which is a clone of the model sent in. That entry
 * is the shared state: its ready flag, hp and countdown link charging to flight, and some tests
 * change it to steer a flight. A weapon has to be known to the controller and charged before a
 * launch is accepted. Fast mode and damage research are static, so the fixture resets them.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "building/Controller/SuperWeaponController.h"
#include "combat/Tool/EmpShockTimer.h"
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"
#include "combat_fixture.h"
#include "core/Design/SuperWeaponSO.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "engine/Mathf.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Library/Library.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/NavMeshAgent.h"

namespace {

using combat_test::CombatFixture;
using Controller::SuperWeaponController;
using engine::Vector3;
using Model::Basic::GamePlayModel;
using Model::Basic::SuperWeaponModel;
using Model::Enum::SuperWeaponType;
using namespace Model::Event;

// Stands in for the nuclear tower's view where the support buildings are not built in: the
// missile finds its tower by that registered name alone.
class TowerStandIn : public engine::Component {};

void RegisterTowerStandIn() {
    if (!engine::ComponentRegistry::Find("BuildingNuclearTowerView"))
        engine::ComponentRegistry::Add<TowerStandIn>("BuildingNuclearTowerView");
}

// The helpers build on one another: Design fetches a model, Researched announces it, Ready charges
// the resulting entry. Tests go on with that entry, since the controller works on its clone and
// not on the model passed in.
class SuperWeaponTest : public CombatFixture {
protected:
    // The camera is kept because the aiming test turns a world point into a pointer position with
    // it. The mission start comes after the controller is added; a started mission empties its
    // weapon list, so tests begin with none.
    SuperWeaponTest() {
        engine::GameObject* cam = Create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition(Vector3(0.f, 0.f, -20.f));
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 7.5f;
        Create("MainUI");
        controller = Create("Game")->AddComponent<SuperWeaponController>();
        MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>());
    }
    ~SuperWeaponTest() override {
        // Both settings are static and would carry over: fast mode would ready the next test's
        // weapons at once, and a raised damage level would still be set.
        GamePlayModel::FASTSWPN = false;
        Model::Basic::SuperWeaponResearchModel::Reset();
    }

    // The weapon as its design data gives it, with a shorter charge.
    static std::shared_ptr<SuperWeaponModel> Design(SuperWeaponType type, int countDown = 30) {
        auto w = Extension::ModelExtension::ToModel(type);
        EXPECT_NE(w, nullptr);
        if (w) w->countDownTime = countDown;
        return w;
    }
    // Researched with one carrying building; the controller's entry.
    std::shared_ptr<SuperWeaponModel> Researched(SuperWeaponType type, int carriers = 1, int countDown = 30) {
        auto w = Design(type, countDown);
        // Each raise stands for one more building that carries the weapon, so five carriers mean
        // five raises of the same model. The first raise makes the entry, the others only add to
        // its numBuildings.
        for (int i = 0; i < carriers; ++i) WeaponEvent::SUPERWEAPON_RESEARCHED.Raise(w);
        return controller->WpnExists(type);
    }
    // An entry charged to ready.
    std::shared_ptr<SuperWeaponModel> Ready(SuperWeaponType type) {
        // Fast mode is on just for the charge. Left on, it would ready the weapon again at the
        // next tick, even in flight, and the tests on refused launches and recharging would see
        // the wrong state.
        GamePlayModel::FASTSWPN = true;
        auto entry = Researched(type);
        EXPECT_TRUE(StepUntil([&] { return entry->weaponReady; }, 600));
        GamePlayModel::FASTSWPN = false;
        return entry;
    }
    // Aims at a world point and launches, as a target click does.
    void LaunchAt(const std::shared_ptr<SuperWeaponModel>& entry, Vector3 target) {
        // Skips target mode: the position is written straight into the entry before the raise,
        // because the event carries no position beside the entry.
        entry->targetPos = target;
        WeaponEvent::SUPERWEAPON_TARGET_SELECTED.Raise(entry);
    }
    // Counts only children with the superweapon view, since blasts hang under the same parent. A
    // flight can outlast its impact, so tests that need it gone wait for this to reach 0 and not
    // for the impact event.
    int Flights() {
        int n = 0;
        auto* shots = Model::Strings::SceneTransforms::PROJECTILES();
        for (int i = 0; i < shots->childCount(); ++i)
            if (shots->GetChild(i)->gameObject().GetComponent<View::Projectiles::ProjectileSuperWeaponView>()) ++n;
        return n;
    }

    engine::Camera* camera = nullptr;
    SuperWeaponController* controller = nullptr;
};

// ---- Charging --------------------------------------------------------------------------------

TEST_F(SuperWeaponTest, ChargeTakesTheSearchThenOneTickPerSecondShortenedByCarriers) {
    struct Case {
        int carriers;
        float readyAt;  // an empty search and the one that finds it, 2 s each, then 30 ticks
    };
    // The expected times are 4 + 30 = 34 s, 4 + 18 = 22 s and 4 + 6 = 10 s: more carriers shorten
    // the tick to 0.6 and 0.2 s, but not the search.
    for (const Case c : {Case{1, 4.f + 30.f}, Case{5, 4.f + 30 * 0.6f}, Case{10, 4.f + 30 * 0.2f}}) {
        MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>());
        ClearRaises();
        auto entry = Researched(SuperWeaponType::NAPALM_STRIKE, c.carriers);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->numBuildings, c.carriers);
        // Brackets the moment by a quarter second on each side: with one carrier the weapon is not
        // ready at 33.75 s and ready at 34.25 s.
        StepSeconds(c.readyAt - 0.25f);
        EXPECT_FALSE(entry->weaponReady) << c.carriers;
        StepSeconds(0.5f);
        EXPECT_TRUE(entry->weaponReady) << c.carriers;
        // A charged weapon has hp 1. Setting it to 0 during the descent counts as a reset, which a
        // later test uses to stop a flight.
        EXPECT_EQ(entry->hp, 1);
        // Announced once, however long it waits.
        StepSeconds(10.f);
        EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_READY"), 1) << c.carriers;
        EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 1) << c.carriers;
    }
}

TEST_F(SuperWeaponTest, DefinedWeaponWithoutPoweredCarrierNeverCountsAndFastModeReadiesOnTheFirstTick) {
    auto w = Design(SuperWeaponType::ION_BEAM);
    // Defined but not researched: the entry exists with no carriers, so 60 s, twice the countdown,
    // must leave it at 30.
    WeaponEvent::SUPERWEAPON_DEFINED.Raise(w);
    auto entry = controller->WpnExists(SuperWeaponType::ION_BEAM);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry, w) << "the controller keeps a clone of its own";
    EXPECT_EQ(CountOf("InventoryEvent.WEAPON_ADDED"), 1);
    StepSeconds(60.f);
    EXPECT_EQ(entry->countDownCurrent, 30);
    EXPECT_FALSE(entry->weaponReady);

    // A carrier gains energy: the count goes up and, in fast mode, the first tick readies it.
    auto carrier = AddBuilding("Tower", Vector3(20.f, 0.f, 0.f));
    // The carrier lists w while the count is kept on the controller's clone, so the two cannot be
    // matched by pointer.
    carrier->superWeaponModels->push_back(w);
    w->isResearched = true;
    GamePlayModel::FASTSWPN = true;
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(carrier);
    EXPECT_EQ(entry->numBuildings, 1);
    // The routine may be in its idle wait (a tick read with no carrier, then 1 s).
    StepSeconds(3.2f);
    EXPECT_TRUE(entry->weaponReady);
    EXPECT_EQ(entry->countDownCurrent, 999999);

    // Losing the carrier clears readiness but leaves the countdown parked.
    BattleEvents::BUILDING_LOST_ENERGY.Raise(carrier);
    // The same carrier loses its energy and is then destroyed: the count falls from 1 to 0 at the
    // first event and must stay there at the second.
    BattleEvents::BUILDING_DESTROYED.Raise(carrier);
    EXPECT_FALSE(entry->weaponReady);
    EXPECT_EQ(entry->numBuildings, 0) << "never below 0";
    EXPECT_EQ(entry->countDownCurrent, 999999);
}

// Two powered carriers; one loses its energy and is destroyed later: the other still counts.
TEST_F(SuperWeaponTest, CarrierThatLostEnergyCountsOffOnceWhenDestroyed) {
    auto w = Design(SuperWeaponType::ION_BEAM);
    w->isResearched = true;
    WeaponEvent::SUPERWEAPON_DEFINED.Raise(w);
    auto entry = controller->WpnExists(SuperWeaponType::ION_BEAM);
    std::vector<std::shared_ptr<Model::Basic::BuildingModel>> carriers;
    for (const char* id : {"tower_a", "tower_b"}) {
        auto b = AddBuilding(id, Vector3());
        b->id = id;
        b->superWeaponModels->push_back(w);
        BattleEvents::BUILDING_GAINED_ENERGY.Raise(b);
        carriers.push_back(b);
    }
    // Two carriers are needed to see a double count-off; with one, a floor at 0 would hide it.
    // Losing energy takes the count from 2 to 1, and the later destruction must leave it at 1.
    ASSERT_EQ(entry->numBuildings, 2);
    BattleEvents::BUILDING_LOST_ENERGY.Raise(carriers[0]);
    BattleEvents::BUILDING_DESTROYED.Raise(carriers[0]);
    EXPECT_EQ(entry->numBuildings, 1);
    // The other goes off the web and comes back: off once, on once.
    BattleEvents::BUILDING_LOST_ENERGY.Raise(carriers[1]);
    EXPECT_EQ(entry->numBuildings, 0);
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(carriers[1]);
    EXPECT_EQ(entry->numBuildings, 1);
    BattleEvents::BUILDING_DESTROYED.Raise(carriers[1]);
    EXPECT_EQ(entry->numBuildings, 0);
}

TEST_F(SuperWeaponTest, DamageResearchScalesEveryEntryFromItsDesignDamage) {
    auto entry = Researched(SuperWeaponType::EMP_STRIKE);
    const int design = Extension::ModelExtension::GetSOFromSWpn(SuperWeaponType::EMP_STRIKE)->dmg;
    // The raised model names only the kind of research, so the level has to be set before the
    // raise. Level 2 means 1.6 times the design damage, rounded.
    Model::Basic::SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL = 2;
    auto research = std::make_shared<Model::Basic::UpgradeModel>();
    research->upgradeType = Model::Enum::UpgradeType::SWPN_DAMAGE_ENHANCED;
    UpgradeEvent::UPGRADE_PERFORMED.Raise(research);
    EXPECT_EQ(entry->dmg, engine::Mathf::RoundToInt(1.6f * static_cast<float>(design)));
    research->upgradeType = Model::Enum::UpgradeType::HQ_DEFENSE;
    // A marker value: a recalculation would overwrite the 1 with the scaled design damage.
    entry->dmg = 1;
    UpgradeEvent::UPGRADE_PERFORMED.Raise(research);
    EXPECT_EQ(entry->dmg, 1) << "other research leaves superweapons alone";
}

// ---- Target mode and launch ------------------------------------------------------------------

TEST_F(SuperWeaponTest, LaunchIsRefusedWhileTheWeaponCharges) {
    auto entry = Researched(SuperWeaponType::NAPALM_STRIKE);
    LaunchAt(entry, Vector3(0.f, 0.f, 0.f));
    Step();
    EXPECT_EQ(Flights(), 0);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_LAUNCHED"), 0);
    // A type the controller does not have is refused as well.
    auto stranger = Design(SuperWeaponType::CLUSTER_BOMB_STRIKE);
    // Marked ready so that charging cannot be the reason for the refusal; what is missing is an
    // entry of this type.
    stranger->weaponReady = true;
    LaunchAt(stranger, Vector3());
    Step();
    EXPECT_EQ(Flights(), 0);
}

TEST_F(SuperWeaponTest, AimLaunchImpactAndRecharge) {
    auto entry = Ready(SuperWeaponType::NAPALM_STRIKE);
    ClearRaises();
    WeaponEvent::SUPERWEAPON_INIT_TARGETSELECTION.Raise(entry);
    ASSERT_TRUE(controller->inTargetMode);
    engine::GameObject* cursor = controller->targetIndicator.get();
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(cursor->GetComponent<engine::Component>(), nullptr);
    bool hasCursorView = false;
    for (const auto& c : cursor->components()) hasCursorView |= c && c->TypeName() == "SelectTargetIndicatorView";
    EXPECT_TRUE(hasCursorView);

    // Its own launch item keeps target mode; a click on the map aims at the cell under the pointer.
    InventoryEvent::ITEM_CLICKED.Raise(entry);
    EXPECT_TRUE(controller->inTargetMode);
    // Whole coordinates, so the cell under the pointer is the point itself and the exact
    // comparisons below can hold.
    const Vector3 aim(4.f, -3.f, 0.f);
    const Vector3 screen = camera->WorldToScreenPoint(aim);
    engine::Input::InjectMousePosition(engine::Vector2(screen.x, screen.y));
    // A frame passes so that the injected pointer position is in place when the click is raised.
    Step();
    InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
    // The raise runs the whole chain before it returns: target mode off, position set, launch
    // event out, ready flag cleared, flight created. That is why no frame is stepped before these
    // checks.
    EXPECT_FALSE(controller->inTargetMode);
    EXPECT_EQ(entry->targetPos.x, 4.f);
    EXPECT_EQ(entry->targetPos.y, -3.f);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_LAUNCHED"), 1);
    EXPECT_FALSE(entry->weaponReady);
    EXPECT_EQ(Flights(), 1);
    Step();
    EXPECT_FALSE(cursor && world().Find(cursor->name()) == cursor) << "the cursor goes with target mode";

    // A second request while it flies is refused.
    WeaponEvent::SUPERWEAPON_TARGET_SELECTED.Raise(entry);
    EXPECT_EQ(Flights(), 1);

    ASSERT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 600));
    EXPECT_EQ(entry->countDownCurrent, entry->countDownTime) << "the charge starts again at the impact";
    EXPECT_FALSE(entry->weaponReady);
    StepSeconds(2.5f);
    EXPECT_LT(entry->countDownCurrent, entry->countDownTime);
    ASSERT_TRUE(StepUntil([&] { return Flights() == 0; }, 900));
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_IMPACT"), 1);
}

TEST_F(SuperWeaponTest, TargetModeEndsWithAnotherItemTheMenuOrANewMission) {
    auto entry = Ready(SuperWeaponType::ION_BEAM);
    auto other = std::make_shared<Model::Basic::BuildingModel>();
    // The new mission has to be last, because the check after the loop reads the empty list it
    // leaves. The lambdas hold references, so the things they use must stay alive through the
    // loop.
    const std::vector<std::pair<std::string, std::function<void()>>> enders = {
        {"another item", [&] { InventoryEvent::ITEM_CLICKED.Raise(other); }},
        {"the back key", [&] { controller->OnDisableTargetMode(nullptr); }},
        {"the main menu", [&] { MenuEvent::MENU_MAIN.Raise(); }},
        {"a new mission", [&] { MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>()); }},
    };
    for (const auto& [what, end] : enders) {
        if (!controller->WpnExists(SuperWeaponType::ION_BEAM)) entry = Ready(SuperWeaponType::ION_BEAM);
        ClearRaises();
        WeaponEvent::SUPERWEAPON_INIT_TARGETSELECTION.Raise(entry);
        ASSERT_TRUE(controller->inTargetMode) << what;
        end();
        EXPECT_FALSE(controller->inTargetMode) << what;
        EXPECT_FALSE(controller->targetIndicator) << what;
        // A later click on the map launches nothing.
        InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
        Step();
        EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_TARGET_SELECTED"), 0) << what;
        EXPECT_EQ(Flights(), 0) << what;
    }
    EXPECT_TRUE(controller->availSuperWpns.empty()) << "a new mission empties the list";
}

// In a multiplayer game the launch goes to the other side as the weapon's model; nothing flies here.
TEST_F(SuperWeaponTest, MultiplayerLaunchIsHandedOverInsteadOfFlown) {
    auto entry = Ready(SuperWeaponType::NAPALM_STRIKE);
    // The static switch is off only around the launch, so the weapon charges as usual and later
    // tests start in single player again.
    GamePlayModel::SINGLEPLAYER = false;
    LaunchAt(entry, Vector3());
    GamePlayModel::SINGLEPLAYER = true;
    EXPECT_EQ(CountOf("MultiplayerEvent.UNIT_ADDED"), 1);
    EXPECT_EQ(Flights(), 0);
    EXPECT_TRUE(entry->weaponReady);
}

TEST_F(SuperWeaponTest, ClickOutsideTargetModeOnlyLogs) {
    // The weapon is ready, so the missing target mode is the one thing that stops the click.
    Ready(SuperWeaponType::NAPALM_STRIKE);
    InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
    EXPECT_TRUE(Logged("SuperWeaponController::OnClick inTargetMode False"));
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_TARGET_SELECTED"), 0);
}

// ---- Flights ---------------------------------------------------------------------------------

TEST_F(SuperWeaponTest, DropDescendsAFixedStepPerFrameEvenWhilePaused) {
    auto entry = Ready(SuperWeaponType::NAPALM_STRIKE);
    // The weapon is charged first and the clock stopped after, so just the descent runs at time
    // scale 0. It has to move by frame, since scaled time stands still.
    engine::Time::timeScale = 0.f;
    LaunchAt(entry, Vector3(0.f, 0.f, 0.f));
    // 30 units at speed 14: 0.14 a frame, about 215 frames.
    const int frames = static_cast<int>(30.f / (static_cast<float>(entry->speed) / 100.f));
    // 30 / 0.14 is cut to 214. After 204 frames the drop has come 28.56 units down and must not
    // have hit yet; the next 20 frames must bring the impact.
    Step(frames - 10);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_IMPACT"), 0);
    EXPECT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 20));
    engine::Time::timeScale = 1.f;
}

TEST_F(SuperWeaponTest, ClickOnAFlyingWeaponOnlySelectsItInTheHud) {
    auto entry = Ready(SuperWeaponType::CLUSTER_BOMB_STRIKE);
    LaunchAt(entry, Vector3());
    Step(5);
    engine::GameObject* flight = &Model::Strings::SceneTransforms::PROJECTILES()->GetChild(0)->gameObject();
    ClearRaises();
    UIEvent::OBJECT_SELECTED.Raise(flight);
    EXPECT_EQ(CountOf("UIEvent.SUPERWEAPON_SELECTED"), 1);
    EXPECT_EQ(CountOf("UIEvent.PROJECTILE_SELECTED"), 0);
    EXPECT_EQ(CountOf("EnergyEvent.ENERGY_ACTION_INITIATED"), 0);
}

TEST_F(SuperWeaponTest, ZeroSpeedFallsBackInsteadOfHoveringForEver) {
    auto entry = Ready(SuperWeaponType::NAPALM_STRIKE);
    // The fall per frame is speed / 100, so a speed of 0 would by itself give no movement at all.
    entry->speed = 0;
    LaunchAt(entry, Vector3(0.f, 0.f, 0.f));
    EXPECT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 600));
    EXPECT_FALSE(Errors().empty()) << "the broken speed is reported";
}

// A new map clears every projectile; a weapon whose flight went that way charges again.
TEST_F(SuperWeaponTest, FlightRemovedBeforeItsImpactLetsTheWeaponChargeAgain) {
    auto entry = Ready(SuperWeaponType::NAPALM_MINE);
    LaunchAt(entry, Vector3());
    ASSERT_TRUE(StepUntil([&] { return entry->mineLanded; }, 600));
    StepSeconds(3.f);
    EXPECT_GT(entry->countDownCurrent, 999000) << "a lying mine keeps its weapon parked";
    // No impact event comes on this road, so the recharge must start from the loss of the flight
    // itself.
    world().Destroy(&Model::Strings::SceneTransforms::PROJECTILES()->GetChild(0)->gameObject());
    StepSeconds(3.f);
    EXPECT_LT(entry->countDownCurrent, entry->countDownTime);
    EXPECT_FALSE(entry->weaponReady);
}

TEST_F(SuperWeaponTest, ChargeResetDuringTheDescentStopsTheFlight) {
    auto entry = Ready(SuperWeaponType::NAPALM_STRIKE);
    LaunchAt(entry, Vector3(0.f, 0.f, 0.f));
    Step(30);
    // The 30 frames so far cover about 4 of the 30 units. The 8 s that follow are 480 frames, more
    // than twice what the rest of the fall needs, so a missing impact means that it stopped.
    entry->hp = 0;
    StepSeconds(8.f);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_IMPACT"), 0);
    EXPECT_EQ(Flights(), 1) << "the flight stays where it stopped";
}

// ---- Strikes ---------------------------------------------------------------------------------

// Each area strike damages the enemies in its reach, leaves those outside and spares the
// player's own buildings.
TEST_F(SuperWeaponTest, EachAreaStrikeHitsEnemiesInItsReachAndSparesBuildings) {
    RegisterTowerStandIn();
    struct Case {
        SuperWeaponType type;
        Vector3 outside;  // beyond the strike's reach
        const char* shake;  // the camera shake of its explosions
    };
    for (const Case c : {Case{SuperWeaponType::NUCLEAR_MISSILE, Vector3(30.f, 0.f, 0.f), "XXXL"},
                         Case{SuperWeaponType::NAPALM_STRIKE, Vector3(40.f, 0.f, 0.f), "L"},
                         Case{SuperWeaponType::CLUSTER_BOMB_STRIKE, Vector3(40.f, 0.f, 0.f), "L"},
                         Case{SuperWeaponType::ION_BEAM, Vector3(15.f, 0.f, 0.f), "XL"}}) {
        const std::string name = Model::Enum::ToName(c.type);
        MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>());
        auto* tower = Create("Tower", Model::Strings::SceneTransforms::BUILDINGS());
        tower->transform().setPosition(Vector3(-10.f, -12.f, 0.f));
        ASSERT_NE(tower->AddComponent("BuildingNuclearTowerView"), nullptr);
        auto near = AddEnemy("Near", Vector3(1.f, 1.f, 0.f), Model::Enum::EnemyCategoryType::GROUND, 100);
        auto far = AddEnemy("Far", c.outside, Model::Enum::EnemyCategoryType::GROUND, 100);
        // Own stands 1 unit from the target and Near about 1.41, so distance cannot be what spares
        // the building.
        auto own = AddBuilding("Own", Vector3(-1.f, 0.f, 0.f));
        auto entry = Ready(c.type);
        ClearRaises();
        LaunchAt(entry, Vector3(0.f, 0.f, Model::Basic::GraphicsConfigModel::Z_BUILDING));
        ASSERT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 3000)) << name;
        // The impact comes first and the end of the flight later; the extra second lets late
        // blasts do their damage before the hp are read.
        ASSERT_TRUE(StepUntil([&] { return Flights() == 0; }, 1200)) << name;
        StepSeconds(1.f);
        EXPECT_LE(near->hp, 0) << name;
        EXPECT_EQ(far->hp, 100) << name;
        EXPECT_EQ(own->hp, 100) << name;
        EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_IMPACT"), 1) << name;
        bool shook = false;
        for (const auto& r : raises()) shook |= r.event == "BattleEvents.EXPLO_SHAKE" && r.args[0] == c.shake;
        EXPECT_TRUE(shook) << name << " shakes the camera with " << c.shake;
        // Clear the scene for the next kind.
        for (auto* t : {Find("Far"), Find("Own"), &tower->transform()})
            if (t) world().Destroy(&t->gameObject());
        Step();
        Model::Basic::UnitsModel::enemies.clear();
        Model::Basic::UnitsModel::buildings.clear();
    }
}

// Follows the route frame by frame: x stays at the tower's -10 while y does not fall, until the
// missile is put at the target's x and comes down from the map's edge.
TEST_F(SuperWeaponTest, NuclearMissileClimbsNorthFromItsTowerThenDivesOnTheTarget) {
    RegisterTowerStandIn();
    auto* tower = Create("Tower", Model::Strings::SceneTransforms::BUILDINGS());
    tower->transform().setPosition(Vector3(-10.f, -12.f, 0.f));
    tower->AddComponent("BuildingNuclearTowerView");
    auto entry = Ready(SuperWeaponType::NUCLEAR_MISSILE);
    LaunchAt(entry, Vector3(6.f, 0.f, 0.f));
    Step();
    engine::Transform* missile = Model::Strings::SceneTransforms::PROJECTILES()->GetChild(0);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(entry->origin, Vector3(-10.f, -12.f, 0.f) + entry->launchPosOffset);
    float lastY = missile->position().y;
    bool turned = false;
    for (int i = 0; i < 3000 && CountOf("WeaponEvent.SUPERWEAPON_IMPACT") == 0; ++i) {
        Step();
        const Vector3 p = missile->position();
        // The exact comparison works because x jumps from -10 to 6 instead of approaching it. The
        // edge height is checked in that first frame only, before the dive has moved far.
        if (!turned && p.x == 6.f) {
            turned = true;
            EXPECT_NEAR(p.y, Model::Basic::GraphicsConfigModel::MAP.y + 2.f, 0.2f) << "it reappears at the edge";
        } else if (!turned) {
            EXPECT_FLOAT_EQ(p.x, -10.f) << "straight north along its own x";
            EXPECT_GE(p.y, lastY);
        }
        lastY = p.y;
    }
    EXPECT_TRUE(turned);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_IMPACT"), 1);
}

TEST_F(SuperWeaponTest, NapalmMineWaitsUntouchedThenGoesOffOnceForMany) {
    auto entry = Ready(SuperWeaponType::NAPALM_MINE);
    LaunchAt(entry, Vector3(0.f, 0.f, 0.f));
    ASSERT_TRUE(StepUntil([&] { return entry->mineLanded; }, 600));
    StepSeconds(20.f);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_IMPACT"), 0) << "untouched, it waits";
    EXPECT_GT(entry->countDownCurrent, 999000) << "and its weapon does not charge";

    // Two enemies step on it in the same frame: one detonation.
    auto a = AddEnemy("A", Vector3(40.f, 0.f, 0.f));
    auto b = AddEnemy("B", Vector3(42.f, 0.f, 0.f));
    // One frame out of reach first, so that both enemies then enter the mine's reach in the same
    // frame.
    Step();
    Find("A")->setPosition(Vector3(0.2f, 0.f, 0.f));
    Find("B")->setPosition(Vector3(-0.2f, 0.f, 0.f));
    ASSERT_TRUE(StepUntil([&] { return Flights() == 0; }, 1200));
    StepSeconds(2.f);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_IMPACT"), 1);
    EXPECT_LT(a->hp, 100);
    EXPECT_LT(b->hp, 100);
    EXPECT_EQ(entry->countDownCurrent < 999999, true) << "the impact restarts the charge";
}

TEST_F(SuperWeaponTest, EmpStopsEnemiesInItsGrowingReachAndTheyMoveAgainAfterwards) {
    // Set before the launch, because the level decides how long the stop lasts: 12 s at level 2.
    Model::Basic::SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL = 2;
    auto near = AddEnemy("Near", Vector3(3.f, 0.f, 0.f));
    near->speed = 40;
    auto far = AddEnemy("Far", Vector3(30.f, 0.f, 0.f));
    far->speed = 40;
    auto* nearAgent = Find("Near")->gameObject().AddComponent<engine::NavMeshAgent>();
    auto* farAgent = Find("Far")->gameObject().AddComponent<engine::NavMeshAgent>();
    nearAgent->setSpeed(4.f);
    farAgent->setSpeed(4.f);
    auto own = AddBuilding("Own", Vector3(1.f, 0.f, 0.f));

    auto entry = Ready(SuperWeaponType::EMP_STRIKE);
    ClearRaises();
    LaunchAt(entry, Vector3(0.f, -0.5f, 0.f));
    ASSERT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 600));
    ASSERT_TRUE(StepUntil([&] { return Flights() == 0; }, 600)) << "it ends after its growth";
    EXPECT_EQ(nearAgent->speed(), 0.f);
    EXPECT_EQ(farAgent->speed(), 4.f);
    EXPECT_EQ(near->hp, 100) << "no damage of its own";
    EXPECT_EQ(own->hp, 100);
    // Level 2: 12 seconds, then the design speed × 0.1 again.
    StepSeconds(10.f);
    // The stop began before the flight ended, so its 12 s do not count from here. Still 0 after 10
    // s means that less than 2 s had gone by at that point; 3 s later it must be over.
    EXPECT_EQ(nearAgent->speed(), 0.f);
    StepSeconds(3.f);
    EXPECT_FLOAT_EQ(nearAgent->speed(), 4.f);
}

TEST_F(SuperWeaponTest, EmpWithoutSplashReportsItsImpactAndEndsSilently) {
    auto entry = Ready(SuperWeaponType::EMP_STRIKE);
    // Without splash there is no reach to grow, so the flight must be gone two frames after the
    // impact and not after a growth.
    entry->splash = 0;
    LaunchAt(entry, Vector3(0.f, 0.f, 0.f));
    ASSERT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 600));
    Step(2);
    EXPECT_EQ(Flights(), 0);
}

TEST_F(SuperWeaponTest, IonBeamPlacesTenBlastsFourTenthsApartAndEndsAfterFourSeconds) {
    auto entry = Ready(SuperWeaponType::ION_BEAM);
    LaunchAt(entry, Vector3(0.f, 0.f, 0.f));
    ASSERT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 600));
    // A light blast lasts a few frames, far less than the 0.4 s between two: count their arrivals.
    int blasts = 0;
    // Remembers the last frame so that only arrivals count: a blast seen over several frames adds
    // one, and the next counts only after a frame without any.
    bool present = false;
    auto* shots = Model::Strings::SceneTransforms::PROJECTILES();
    // Runs for at most 300 frames, 5 s at 60 a second. Ten blasts 0.4 s apart make the expected 4
    // s, about frame 240, with 6 frames allowed on either side.
    for (int i = 0; i < 60 * 5 && Flights() > 0; ++i) {
        Step();
        bool now = false;
        for (int k = 0; k < shots->childCount(); ++k)
            now |= shots->GetChild(k)->gameObject().name() == "PROJECTILE_PERFORMANCE_BLASTRADIUS";
        if (now && !present) ++blasts;
        present = now;
        if (Flights() == 0) {
            EXPECT_NEAR(static_cast<float>(i + 1) / 60.f, 4.f, 0.1f);
        }
    }
    EXPECT_EQ(blasts, 10);
}

}  // namespace

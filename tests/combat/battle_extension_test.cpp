/*
 * Checks the static battle rules in BattleExtension: how turrets and enemies choose targets, when
 * a turret may fire, which objects a projectile strikes, how a salvo runs and where transporters
 * are sent. Most tests place named units and buildings at chosen distances from the origin and
 * compare the name of the chosen object. The salvo tests start Fire as a coroutine on a helper
 * object and step frames to count the shots. GamePlayModel holds static state that these rules
 * read, so the tests that change the distraction list or the single-player flag put them back.
 */
#include <memory>
#include <string>
#include <vector>

#include "combat/Extension/BattleExtension.h"
#include "combat_fixture.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {

using combat_test::CombatFixture;
using Extension::BattleExtension;
using engine::Vector3;
using namespace Model::Enum;
using Model::Basic::GamePlayModel;
using Model::Basic::ProjectileModel;
using Model::Basic::TurretModel;

class BattleExtensionTest : public CombatFixture {};

TEST_F(BattleExtensionTest, TurretTargetChoiceByEachRule) {
    // Distances from the origin are 3, 3, 8 and 12. The order of adding matters too, because a tie
    // and the fallback both go to the first candidate.
    AddEnemy("Tank_Near", Vector3(3.f, 0.f, 0.f));
    AddEnemy("Tank_Tie", Vector3(-3.f, 0.f, 0.f));
    AddEnemy("Plane_Far", Vector3(0.f, 8.f, 0.f), EnemyCategoryType::AIR);
    AddEnemy("Tank_Farther", Vector3(0.f, -12.f, 0.f));
    const Vector3 o;
    // maxFar has an effect only together with farthest: it is the limit below which the most
    // distant candidate is sought. With 10 the unit at 12 drops out and the plane at 8 wins; with
    // 20 the unit at 12 wins.
    struct Case {
        DefenseType def;
        bool farthest;
        float maxFar;
        const char* expected;
    } cases[] = {
        {DefenseType::ANTI_ALL, false, 0.f, "Tank_Near"},        // nearest; the first wins a tie
        {DefenseType::ANTI_AIR, false, 0.f, "Plane_Far"},        // air filter
        {DefenseType::ANTI_GROUND, true, 10.f, "Tank_Near"},     // farthest below 10: the tie, first one
        {DefenseType::ANTI_ALL, true, 10.f, "Plane_Far"},        // farthest below 10
        {DefenseType::ANTI_ALL, true, 20.f, "Tank_Farther"},     // strongest reach
        {DefenseType::ANTI_ALL, true, 2.f, "Tank_Near"},         // none qualifies: the first candidate
    };
    for (const auto& c : cases) {
        engine::Transform* t = BattleExtension::GetClosestEnemy(o, c.def, c.farthest, c.maxFar);
        ASSERT_NE(t, nullptr) << c.expected;
        EXPECT_EQ(t->gameObject().name(), c.expected);
    }
    // An unknown defence kind keeps no candidate.
    EXPECT_EQ(BattleExtension::GetClosestEnemy(o, static_cast<DefenseType>(7)), nullptr);
}

TEST_F(BattleExtensionTest, NoEnemyNoTarget) {
    EXPECT_EQ(BattleExtension::GetClosestEnemy(Vector3(), DefenseType::ANTI_ALL), nullptr);
    // A ground unit alone leaves an anti-air query empty. The category filter comes before the
    // fallback to the first candidate, so the result is null and not the tank.
    AddEnemy("Tank", Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(BattleExtension::GetClosestEnemy(Vector3(), DefenseType::ANTI_AIR), nullptr);
}

TEST_F(BattleExtensionTest, ClosestEnemyFollowsUnitsThatComeGoOrAreSwitchedOff) {
    // The same query asked again and again, as turrets do every frame, between changes of the
    // enemy container's subtree.
    AddEnemy("Far", Vector3(9.f, 0.f, 0.f));
    // Maps a null result to "none", so that every step below can compare plain names.
    auto nearest = [] {
        engine::Transform* t = BattleExtension::GetClosestEnemy(Vector3(), DefenseType::ANTI_ALL);
        return t ? t->gameObject().name() : std::string("none");
    };
    EXPECT_EQ(nearest(), "Far");
    AddEnemy("Near", Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(nearest(), "Near");
    engine::GameObject* near = engine::GameObject::Find("Near");
    // The unit stays a child of the enemy container but is inactive, so the query has to check the
    // active state and not just membership.
    near->SetActive(false);
    EXPECT_EQ(nearest(), "Far");
    near->SetActive(true);
    EXPECT_EQ(nearest(), "Near");
    // A unit carried inside another object still counts, and stops counting once moved out.
    engine::GameObject* carrier = Create("Carrier", Model::Strings::SceneTransforms::ENEMIES());
    // Near is now a grandchild of the container. A search through direct children alone would miss
    // it and answer "Far".
    near->transform().SetParent(&carrier->transform());
    EXPECT_EQ(nearest(), "Near");
    near->transform().SetParent(nullptr);
    EXPECT_EQ(nearest(), "Far");
    near->transform().SetParent(Model::Strings::SceneTransforms::ENEMIES());
    EXPECT_EQ(nearest(), "Near");
    // Moving needs no change of shape: the positions are read afresh.
    near->transform().setPosition(Vector3(20.f, 0.f, 0.f));
    EXPECT_EQ(nearest(), "Far");
    // The destruction is given one frame to take effect before the next query. Near, still 20
    // units away, is then the only one left.
    world().Destroy(engine::GameObject::Find("Far"));
    Step();
    EXPECT_EQ(nearest(), "Near");
    world().Destroy(near);
    Step();
    EXPECT_EQ(nearest(), "none");
}

TEST_F(BattleExtensionTest, FireConditionByRangeStateStealthAndCategory) {
    // The names give the distance from the origin: 11, 11.01 and 2. With range 10 and minRange 2
    // the accepted band is 2 to 11, both ends included.
    AddEnemy("At11", Vector3(11.f, 0.f, 0.f));
    AddEnemy("At1101", Vector3(11.01f, 0.f, 0.f));
    AddEnemy("At2", Vector3(0.f, 2.f, 0.f));
    auto stealth = AddEnemy("Stealth", Vector3(0.f, 5.f, 0.f));
    stealth->isStealh = true;
    AddEnemy("Plane", Vector3(0.f, -5.f, 0.f), EnemyCategoryType::AIR);
    TurretModel t;
    t.turretType = TurretType::CANNON;
    t.range = 10;
    t.minRange = 2;
    t.defenseType = DefenseType::ANTI_GROUND;
    t.stateType = BuildingStateType::IDLE;
    EXPECT_TRUE(BattleExtension::HasFireCondition(t, Vector3(), Find("At11")));    // range + 1 passes
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, Vector3(), Find("At1101")));
    EXPECT_TRUE(BattleExtension::HasFireCondition(t, Vector3(), Find("At2")));     // exactly minRange
    // Moving the turret up by 0.5 brings the target to 1.5 units, below minRange.
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, Vector3(0.f, 0.5f, 0.f), Find("At2")));
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, Vector3(), Find("Stealth")));  // no radar station
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, Vector3(), Find("Plane")));    // ground gun, air enemy
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, Vector3(), nullptr));
    // At11 was accepted above while the turret was IDLE, so the refusal here comes from the state
    // alone.
    t.stateType = BuildingStateType::SUGGEST;
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, Vector3(), Find("At11")));
    // A mine layer fires at anything while mines are left to lay.
    t.turretType = TurretType::MINE;
    // The state is still SUGGEST and the target is a stealth unit, both of which stopped the
    // cannon. The mine layer looks at the mine count instead: 2 of 3 laid leaves one, 3 of 3
    // leaves none.
    GamePlayModel::CURMINES = 2;
    GamePlayModel::MAXMINES = 3;
    EXPECT_TRUE(BattleExtension::HasFireCondition(t, Vector3(), Find("Stealth")));
    GamePlayModel::CURMINES = 3;
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, Vector3(), Find("At2")));
}

// The damage type decides which side may be hit, then the defence type filters by air or ground.
// USER_ONLY_NME takes enemies and portals but not the player's own buildings, NME_ALL takes
// buildings but not enemies, and USER_ALL takes the building as well.
TEST_F(BattleExtensionTest, ImpactFilterByDamageType) {
    AddEnemy("Tank", Vector3());
    AddEnemy("Plane", Vector3(), EnemyCategoryType::AIR);
    AddBuilding("Hq", Vector3());
    AddBuilding("Portal", Vector3())->buildingType = BuildingType::PORTAL;
    auto* bare = Create("Bare");
    struct Case {
        const char* object;
        ProjectileDamageType type;
        DefenseType def;
        bool expected;
    } cases[] = {
        {"Tank", ProjectileDamageType::USER_ONLY_NME, DefenseType::ANTI_GROUND, true},
        {"Plane", ProjectileDamageType::USER_ONLY_NME, DefenseType::ANTI_GROUND, false},
        {"Plane", ProjectileDamageType::USER_NME_RES, DefenseType::ANTI_AIR, true},
        {"Hq", ProjectileDamageType::USER_ONLY_NME, DefenseType::ANTI_ALL, false},
        {"Hq", ProjectileDamageType::NME_ALL, DefenseType::ANTI_ALL, true},
        {"Tank", ProjectileDamageType::NME_ALL, DefenseType::ANTI_ALL, false},
        {"Hq", ProjectileDamageType::USER_ALL, DefenseType::ANTI_ALL, true},
        {"Bare", ProjectileDamageType::USER_ALL, DefenseType::ANTI_ALL, false},
        // The player's shots strike enemy portals, which stand on the ground.
        {"Portal", ProjectileDamageType::USER_ONLY_NME, DefenseType::ANTI_GROUND, true},
        {"Portal", ProjectileDamageType::USER_NME_RES, DefenseType::ANTI_ALL, true},
        {"Portal", ProjectileDamageType::USER_ONLY_NME, DefenseType::ANTI_AIR, false},
        {"Portal", ProjectileDamageType::NME_ALL, DefenseType::ANTI_ALL, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleExtension::DetonateProjectile(Find(c.object), c.type, c.def), c.expected)
            << c.object << " " << static_cast<int>(c.type);
    // An object with neither an enemy nor a building model is refused for USER_ALL in the table
    // but accepted for NME_ALL, so the two types treat unknown objects differently.
    EXPECT_TRUE(BattleExtension::DetonateProjectile(&bare->transform(), ProjectileDamageType::NME_ALL, DefenseType::ANTI_ALL));
}

TEST_F(BattleExtensionTest, TurretsFindThePortalInReachOnTheMapPlane) {
    // A portal at building depth, far above the turrets' heads.
    AddBuilding("Near", Vector3(7.f, 0.f, -1.5f))->buildingType = BuildingType::PORTAL;
    AddBuilding("Far", Vector3(0.f, 12.f, -1.5f))->buildingType = BuildingType::PORTAL;
    // Closer than both portals but of another building type, so it must never be returned.
    AddBuilding("Plant", Vector3(1.f, 0.f, -1.5f));
    const Vector3 head(0.f, 0.f, -8.5f);
    EXPECT_EQ(BattleExtension::GetClosestPortal(head, DefenseType::ANTI_GROUND, 8.f), Find("Near"));
    // A reach of 13 also covers Far at 12, and the closer portal still wins.
    EXPECT_EQ(BattleExtension::GetClosestPortal(head, DefenseType::ANTI_ALL, 13.f), Find("Near"));
    EXPECT_EQ(BattleExtension::GetClosestPortal(head, DefenseType::ANTI_GROUND, 6.f), nullptr);
    // Portals count as ground targets, so an anti-air query finds none however long its reach.
    EXPECT_EQ(BattleExtension::GetClosestPortal(head, DefenseType::ANTI_AIR, 20.f), nullptr);
    TurretModel t;
    t.turretType = TurretType::CANNON;
    // The extra unit of range applies here as well: the limit is 8, which admits Near at 7 and
    // refuses Far at 12.
    t.range = 7;
    t.defenseType = DefenseType::ANTI_GROUND;
    t.stateType = BuildingStateType::IDLE;
    // Seven units away on the map: in reach, although the depths differ by seven more.
    EXPECT_TRUE(BattleExtension::HasFireCondition(t, head, Find("Near")));
    EXPECT_FALSE(BattleExtension::HasFireCondition(t, head, Find("Far")));
}

TEST_F(BattleExtensionTest, ChainConditionRefusesSameFarAndFourthHop) {
    AddEnemy("A", Vector3());
    AddEnemy("B", Vector3(3.f, 0.f, 0.f));
    ProjectileModel m;
    m.target = Find("A");
    // B is exactly 3 units from the current target A, and a reach equal to the distance is enough;
    // 2.9 is not.
    EXPECT_TRUE(BattleExtension::HasElectricChainCondition(m, 3.f, Find("B")));
    EXPECT_FALSE(BattleExtension::HasElectricChainCondition(m, 3.f, Find("A")));
    EXPECT_FALSE(BattleExtension::HasElectricChainCondition(m, 2.9f, Find("B")));
    EXPECT_FALSE(BattleExtension::HasElectricChainCondition(m, 3.f, nullptr));
    // Three hops are already done. The same target and reach that passed above are now refused,
    // which ends the chain.
    m.chainsDone = 3;
    EXPECT_FALSE(BattleExtension::HasElectricChainCondition(m, 3.f, Find("B")));
}

// A turret-like fixture: a head whose barrel carries the fire spot.
struct Gun {
    engine::Transform* barrel;
    engine::Transform* spot;
};

// Tests of the firing coroutine. MakeGun builds the transforms, Weapon fills a projectile model
// that points at them, and Fire starts the salvo; after that the world must be stepped for the
// later shots to leave.
class SalvoTest : public CombatFixture {
protected:
    Gun MakeGun(Vector3 at) {
        auto* head = Create("Head");
        head->transform().setPosition(at);
        auto* barrel = Create("Barrel", &head->transform());
        auto* spot = Create("Firespot", &barrel->transform());
        // Nothing is rotated, so the spot ends up 0.5 above the head: a gun at (20, 20, 0) fires
        // from (20, 20.5, 0).
        spot->transform().setLocalPosition(Vector3(0.f, 0.5f, 0.f));
        return {&barrel->transform(), &spot->transform()};
    }
    // Leaves the number of salves to the test. The model is shared with the running coroutine,
    // which writes the origin and direction of the shot back into it, and the tests read them
    // there.
    std::shared_ptr<ProjectileModel> Weapon(const Gun& gun) {
        auto w = std::make_shared<ProjectileModel>();
        w->projectileTemplate = TemplateId::PROJECTILE_MACHINEGUN;
        w->projectileBehaviourType = ProjectileBehaviourType::SIMPLE;
        w->damageType = ProjectileDamageType::USER_ONLY_NME;
        w->fireSpot = gun.spot;
        w->pitch = gun.barrel;
        w->speed = 0;  // the shots stay where they were made
        w->range = 50;
        w->dmg = 1;
        return w;
    }
    void Fire(const std::shared_ptr<ProjectileModel>& w) {
        // Each call makes a new object to carry its coroutine, so a second Fire does not replace
        // one that is still running; the member points at the latest.
        runner = Create("Runner")->AddComponent<combat_test::TargetView>();
        runner->StartCoroutine(BattleExtension::Fire(w));
    }
    combat_test::TargetView* runner = nullptr;
};

TEST_F(SalvoTest, SalvoCountIntervalAndFireSpot) {
    Gun gun = MakeGun(Vector3(20.f, 20.f, 0.f));
    auto w = Weapon(gun);
    w->salves = 3;
    w->salveInterval = 0.2f;
    Fire(w);
    const float start = engine::Time::time;
    std::vector<float> times;
    // Covers a shot made while the coroutine was being started, before any frame was stepped. The
    // loop only notices increases and would miss it.
    if (Shots() == 1) times.push_back(0.f);  // the first shot leaves at once
    // Runs well beyond the third shot, so that a fourth would make the count below fail.
    for (int i = 0; i < 90; ++i) {
        const int before = Shots();
        Step();
        if (Shots() > before) times.push_back(engine::Time::time - start);
    }
    ASSERT_EQ(times.size(), 3u);
    // A coroutine resumes only on a frame, so a shot can come up to one frame away from the exact
    // 0.2 s.
    EXPECT_NEAR(times[1] - times[0], 0.2f, kFrame + 1e-4f);
    EXPECT_NEAR(times[2] - times[1], 0.2f, kFrame + 1e-4f);
    const Vector3 spot = gun.spot->position();
    // The first child is the oldest shot. With speed 0 it still stands where it was made, so its
    // position can be compared with the fire spot.
    auto* first = Model::Strings::SceneTransforms::PROJECTILES()->GetChild(0);
    EXPECT_LT(Vector3::Distance(first->position(), spot), 1e-4f);
    EXPECT_LT(Vector3::Distance(w->origin, spot), 1e-4f);
}

TEST_F(SalvoTest, AimFollowsTheTargetAndKeepsTheLastDirection) {
    Gun gun = MakeGun(Vector3(20.f, 20.f, 0.f));
    // Placed at the height of the fire spot, (20, 20.5, 0), so the direct line runs straight along
    // +x and the forward vector is (1, 0, 0).
    AddEnemy("Tank", Vector3(30.f, 20.5f, 0.f), EnemyCategoryType::GROUND, 100, false);
    auto w = Weapon(gun);
    w->target = Find("Tank");
    w->shotByEnemy = true;  // the direct line
    w->salves = 2;
    Fire(w);
    Step();
    const Vector3 f = w->direction * Vector3::forward();
    EXPECT_NEAR(f.x, 1.f, 1e-4f);
    // The target disappears between the two shots. The second must still leave, with the direction
    // of the first, and not be dropped or turned elsewhere.
    world().Destroy(&Find("Tank")->gameObject());
    StepSeconds(0.3f);
    EXPECT_EQ(Shots(), 2);
    const Vector3 g = w->direction * Vector3::forward();
    EXPECT_NEAR(g.x, 1.f, 1e-4f);
}

TEST_F(SalvoTest, NoSalvoWithoutFireSpotOrSalvesAndNoneInMultiplayer) {
    Gun gun = MakeGun(Vector3());
    auto w = Weapon(gun);
    // The three refused cases run one after another in the same world, so each zero also confirms
    // that the earlier weapons have not fired late.
    w->fireSpot = nullptr;
    Fire(w);
    Step(3);
    EXPECT_EQ(Shots(), 0);
    EXPECT_TRUE(Logged("has no fire spot"));
    w->fireSpot = gun.spot;
    w->salves = 0;
    Fire(w);
    Step(3);
    EXPECT_EQ(Shots(), 0);
    w->salves = 1;
    GamePlayModel::SINGLEPLAYER = false;
    Fire(w);
    // The flag has to stay false while the coroutine runs and is then set back, because it is
    // static and would reach other tests.
    Step(3);
    GamePlayModel::SINGLEPLAYER = true;
    EXPECT_EQ(Shots(), 0);
    // In multiplayer the shot is announced as an event instead of being made locally. A count of
    // one also shows that the two single-player refusals raised nothing.
    EXPECT_EQ(CountOf("MultiplayerEvent.UNIT_ADDED"), 1);
}

TEST_F(SalvoTest, FireSpotsGoToWeaponsInOrderAndTooFewAreReported) {
    auto* root = Create("Turret");
    for (int i = 0; i < 2; ++i) {
        auto* barrel = Create("Barrel_" + std::to_string(i), &root->transform());
        Create("Firespot", &barrel->transform());
    }
    auto turret = std::make_shared<TurretModel>();
    // One weapon more than there are spots. The first two take spots 0 and 1, with each spot's
    // parent as the pitch transform; the third keeps an empty fire spot and the shortage is
    // logged.
    for (int i = 0; i < 3; ++i) turret->weapons.push_back(std::make_shared<ProjectileModel>());
    std::vector<engine::Transform*> spots;
    BattleExtension::ReadFirespots(spots, &root->transform(), turret.get());
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(turret->weapons[0]->fireSpot.get(), spots[0]);
    EXPECT_EQ(turret->weapons[1]->pitch.get(), spots[1]->parent());
    EXPECT_FALSE(turret->weapons[2]->fireSpot);
    EXPECT_TRUE(Logged("has 2 fire spots for 3 weapons"));
}

TEST_F(BattleExtensionTest, EnemySideChoiceSkipsUnpoweredAndPortalsAndFollowsBeacons) {
    // Distances rise in the order of adding: 1, 1.5, 4 and 6. The two closest are both ineligible,
    // the first for lack of power and the second as a portal, so a missing filter shows up at once
    // as a wrong name.
    AddBuilding("Unpowered", Vector3(1.f, 0.f, 0.f), false);
    auto portal = AddBuilding("Portal", Vector3(1.5f, 0.f, 0.f));
    portal->buildingType = BuildingType::PORTAL;
    auto turret = AddBuilding<TurretModel>("Gun", Vector3(4.f, 0.f, 0.f));
    auto plant = AddBuilding("Plant", Vector3(6.f, 0.f, 0.f));
    plant->buildingType = BuildingType::POWER_PLANT;
    auto choose = [&](EnemyTargetingType k, EnemyType e) {
        engine::Transform* t = BattleExtension::GetTarget(k, e, Vector3(), DefenseType::ANTI_ALL);
        return t ? t->gameObject().name() : std::string("none");
    };
    // Turrets are not counted as buildings for a tank with this focus, so the plant at 6 wins over
    // the gun at 4.
    EXPECT_EQ(choose(EnemyTargetingType::FOCUS_CLOSEST_BUILDING, EnemyType::TANK_TIGER), "Plant");
    EXPECT_EQ(choose(EnemyTargetingType::FOCUS_CLOSEST_TURRET, EnemyType::TANK_TIGER), "Gun");
    EXPECT_EQ(choose(EnemyTargetingType::FOCUS_CLOSEST_BUILDING_OR_TURRET, EnemyType::TANK_TIGER), "Gun");
    // A ship takes the closest powered building of any kind.
    EXPECT_EQ(choose(EnemyTargetingType::FOCUS_CLOSEST_BUILDING, EnemyType::SHIP_LUX), "Gun");
    EXPECT_EQ(choose(EnemyTargetingType::NONE, EnemyType::TANK_TIGER), "none");
    auto beacon = AddBuilding("Beacon", Vector3(30.f, 0.f, 0.f));
    // At 30 units the beacon is the farthest of all, so it can win only by being in the
    // distraction list.
    GamePlayModel::DISTRACTION.push_back(beacon);
    EXPECT_EQ(choose(EnemyTargetingType::FOCUS_CLOSEST_BUILDING, EnemyType::TANK_TIGER), "Beacon");
    // A ship that looks for turrets still takes the gun while the beacon is listed.
    EXPECT_EQ(choose(EnemyTargetingType::FOCUS_CLOSEST_TURRET, EnemyType::SHIP_LUX), "Gun");
    GamePlayModel::DISTRACTION.clear();
}

TEST_F(BattleExtensionTest, RandomTargetGivesUpOnAMapOfTerrainWalls) {
    // The only candidate lies under a wall 200 units wide, so every pick hits terrain and drawing
    // again cannot help. Without a limit on the tries the call would not return.
    AddBuilding("OnWall", Vector3(5.f, 5.f, 0.f));
    auto* wall = Create("TERRAINWALL");
    wall->transform().setPosition(Vector3(5.f, 5.f, 0.f));
    wall->AddComponent<engine::BoxCollider>()->setSize(Vector3(200.f, 200.f, 1.f));
    engine::Transform* t = BattleExtension::GetRandomTarget(false, true, false, false);
    ASSERT_NE(t, nullptr);  // the last pick, after a bounded number of tries
    EXPECT_TRUE(Logged("found only terrain walls"));
    // With all four flags off no group of targets is admitted, and the answer is null without any
    // fallback.
    EXPECT_EQ(BattleExtension::GetRandomTarget(false, false, false, false), nullptr);
}

TEST_F(BattleExtensionTest, HeadquartersWreckAndBeaconForEnemies) {
    auto hq = AddBuilding("Hq", Vector3(1.f, 0.f, 0.f));
    hq->buildingType = BuildingType::HEADQUARTERS;
    hq->stateType = BuildingStateType::IDLE;
    auto wreck = AddBuilding("Wreck", Vector3(2.f, 0.f, 0.f));
    wreck->buildingType = BuildingType::WRECK;
    wreck->stateType = BuildingStateType::IDLE;
    // Starts without power and is not put into constructedBuildings, so GetHQ can reach it only
    // through the distraction list.
    auto beacon = AddBuilding("Beacon", Vector3(3.f, 0.f, 0.f), false);
    Model::Basic::ConstructionModel::constructedBuildings.push_back(hq);
    Model::Basic::ConstructionModel::constructedBuildings.push_back(wreck);
    auto name = [](engine::Transform* t) { return t ? t->gameObject().name() : std::string("none"); };
    EXPECT_EQ(name(BattleExtension::GetHQ(true, EnemyType::TANK_TIGER)), "Hq");
    // The order of precedence for a true first argument is a powered beacon, then the wreck in a
    // SAVE_THE_WRECK mission, then the headquarters. With false the wreck is passed over even in
    // that mission.
    GamePlayModel::MISSION = std::make_shared<Model::Basic::MissionModel>();
    GamePlayModel::MISSION->missionType = MissionType::SAVE_THE_WRECK;
    EXPECT_EQ(name(BattleExtension::GetHQ(true, EnemyType::TANK_TIGER)), "Wreck");
    EXPECT_EQ(name(BattleExtension::GetHQ(false, EnemyType::TANK_TIGER)), "Hq");
    GamePlayModel::DISTRACTION.push_back(beacon);
    EXPECT_EQ(name(BattleExtension::GetHQ(true, EnemyType::TANK_TIGER)), "Wreck");  // an unpowered beacon
    beacon->hasEnergy = true;
    EXPECT_EQ(name(BattleExtension::GetHQ(true, EnemyType::TANK_TIGER)), "Beacon");
    // The beacon is powered and listed at this point, yet this enemy type ignores it and goes on
    // to the wreck.
    EXPECT_EQ(name(BattleExtension::GetHQ(true, EnemyType::TANK_BOSS_FINAL_DESTINATION)), "Wreck");
    GamePlayModel::DISTRACTION.clear();
}

TEST_F(BattleExtensionTest, ReturnMarkerLiesBeyondTheOriginAndDeployingMakesNone) {
    ScriptRandom({0.5f, 0.25f, 0.9f, 0.1f});  // rx, ry, sign x +, sign y -
    engine::Transform* m = BattleExtension::GetTarget(TransporterBehaviourType::COAST_DEPLOY,
                                                      TransporterStateType::MOVING_OUT, Vector3(20.f, -20.f, -5.4f), 2.f, 3.f);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "Return_Target");
    // Gives x = 22.5 and y = -22.75 from an origin of (20, -20): both coordinates move away from
    // the centre of the map, and z is kept.
    EXPECT_FLOAT_EQ(m->position().x, 20.f - (-3.f + 0.5f));
    EXPECT_FLOAT_EQ(m->position().y, -20.f - (3.f - 0.25f));
    EXPECT_FLOAT_EQ(m->position().z, -5.4f);
    EXPECT_EQ(BattleExtension::GetTarget(TransporterBehaviourType::COAST_DEPLOY, TransporterStateType::DEPLOYING,
                                         Vector3(), 2.f, 3.f),
              nullptr);
}

TEST_F(BattleExtensionTest, EnemyFocusOnEnemiesFindsItself) {
    // The query starts at this unit's own position, so its distance is 0 against 2 for the other.
    // The search does not leave out the unit that asks.
    AddEnemy("Self", Vector3(4.f, 4.f, 0.f));
    AddEnemy("Other", Vector3(6.f, 4.f, 0.f));
    engine::Transform* t = BattleExtension::GetTarget(EnemyTargetingType::FOCUS_ENEMY, EnemyType::TANK_TIGER,
                                                      Vector3(4.f, 4.f, 0.f), DefenseType::ANTI_ALL);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject().name(), "Self");
}

TEST_F(BattleExtensionTest, DeployOffsetPointsTowardsTheMapAxes) {
    ScriptRandom({0.5f, 0.5f, 0.9f, 0.9f});  // rx, ry, then two positive signs
    const Vector3 p = BattleExtension::GetDeployOffset(Vector3(10.f, -10.f, 0.f), 3.f, 2.f, -5.4f, true);
    // 10 - 3 + 1 = 8 and -10 + 3 + 1 = -6. The fixed 3 is applied against the sign of each
    // coordinate, towards zero, while the random part of 1 is added with its own drawn sign. The z
    // comes from the argument and not from the start position.
    EXPECT_FLOAT_EQ(p.x, 10.f - 3.f + 1.f);
    EXPECT_FLOAT_EQ(p.y, -10.f + 3.f + 1.f);
    EXPECT_FLOAT_EQ(p.z, -5.4f);
}

}  // namespace

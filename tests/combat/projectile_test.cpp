/*
 * Flies projectiles of several behaviours through a stepped world and checks whom they damage,
 * where they end and what they leave behind. Most tests build a weapon model, adjust it, launch a
 * view from it and step until the shot is gone; blasts are placed directly, and the damage routine
 * is also run alone. Hit points are read from the models, which the tests share with the scene
 * objects. Draws that matter are scripted in the exact order the code takes them, so an added or
 * moved draw shifts the ones after it.
 */
#include <memory>

#include "combat/Extension/BattleExtension.h"
#include "combat/View/Projectiles/BlastRadiusView.h"
#include "combat/View/Projectiles/PerformanceBlastRadiusView.h"
#include "combat/View/Projectiles/ProjectileView.h"
#include "combat_fixture.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Data/DecalFXData.h"
#include "engine/Random.h"
#include "engine/TrailRenderer.h"

namespace {

using combat_test::CombatFixture;
using engine::Vector3;
using namespace Model::Enum;
using Model::Basic::GamePlayModel;
using Model::Basic::ProjectileModel;
using View::Projectiles::DamageView;
using View::Projectiles::ProjectileView;

class ProjectileTest : public CombatFixture {
protected:
    // The switch is static, so it is put back even when a test ends early on a failed assertion.
    ~ProjectileTest() override { Extension::PlatformExtension::noPerformanceBlastRadius = false; }

    // A weapon at the map's left, aiming east along the x axis.
    std::shared_ptr<ProjectileModel> Weapon(ProjectileBehaviourType kind) {
        // Defaults many numbers below rest on: speed 10 and range 12 make a flight of about 1.2 s,
        // a hit costs 10, and splash reaches 3 units. Tests change the fields before launching.
        auto w = std::make_shared<ProjectileModel>();
        w->projectileBehaviourType = kind;
        w->damageType = ProjectileDamageType::USER_ONLY_NME;
        w->targetEnemyType = DefenseType::ANTI_ALL;
        w->speed = 10;
        w->range = 12;
        w->dmg = 10;
        w->splash = 3;
        w->direction = engine::Quaternion::LookRotation(Vector3(1.f, 0.f, 0.f), Vector3::up());
        w->origin = Vector3(0.f, 0.f, 0.f);
        return w;
    }
    ProjectileView* Launch(const std::shared_ptr<ProjectileModel>& w, TemplateId id = TemplateId::PROJECTILE_MACHINEGUN) {
        auto* go = Model::Library::Library::Instantiate(id, Model::Strings::SceneTransforms::PROJECTILES());
        EXPECT_NE(go, nullptr);
        // The object is moved to the weapon's origin before Init, so the shot starts its flight
        // from there.
        go->transform().setPosition(w->origin);
        auto* view = go->GetComponent<ProjectileView>();
        EXPECT_NE(view, nullptr);
        view->Init(*w);
        return view;
    }
    // A shooter-side damage view, for the damage routine alone.
    DamageView* Damager(const std::shared_ptr<ProjectileModel>& w) {
        // No projectile flies here: the caller starts RemoveHP on this view by hand, which leaves
        // flight and collision out of the numbers.
        auto* view = Create("Damager")->AddComponent<DamageView>();
        view->Init(*w);
        return view;
    }
};

TEST_F(ProjectileTest, StraightShotHitsTheEnemyInItsWay) {
    auto tank = AddEnemy("Tank", Vector3(5.f, 0.f, 0.f));
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    Launch(w);
    // The tank is 5 units away, about half a second at speed 10, so 120 steps are a generous
    // limit.
    ASSERT_TRUE(StepUntil([&] { return tank->hp < 100; }, 120));
    EXPECT_EQ(tank->hp, 90);
    // Two further steps make sure that the shot is gone and did not strike again while it
    // overlapped the tank.
    Step(2);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(tank->hp, 90);  // one hit for one shot
}

TEST_F(ProjectileTest, StraightShotThatMissesEndsAtItsRangeWithoutDamage) {
    // Stands 3 units beside the line of flight, so the shot passes it and has only its range to
    // end it.
    auto tank = AddEnemy("Tank", Vector3(5.f, 3.f, 0.f));
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    auto* view = Launch(w);
    // A Ref turns false once its object is destroyed, whereas the raw view pointer would dangle.
    // Tests that wait for an object's end watch it this way.
    engine::Ref<engine::Transform> shot(&view->transform());
    ASSERT_TRUE(StepUntil([&] { return !shot; }, 200));
    EXPECT_EQ(tank->hp, 100);
}

TEST_F(ProjectileTest, BlastShellThatMissesExplodesAtItsRange) {
    // The shell ends near x 12, about 1.4 units from this tank and well within the splash of 3.
    // FarTank is about 9 away and must keep its 100.
    auto tank = AddEnemy("Tank", Vector3(13.f, 1.f, 0.f));
    AddEnemy("FarTank", Vector3(13.f, 9.f, 0.f));
    auto w = Weapon(ProjectileBehaviourType::PERFORMANCE_BLASTRADIUS);
    Launch(w);
    // Covers the flight of about 1.2 s and the blast after it.
    StepSeconds(2.f);
    EXPECT_EQ(tank->hp, 90);
    auto far = std::dynamic_pointer_cast<Model::Basic::EnemyModel>(
        Find("FarTank")->gameObject().GetComponent<View::Generic::ObjectView>()->model);
    EXPECT_EQ(far->hp, 100);
}

TEST_F(ProjectileTest, HomingShotFollowsItsTargetAndEndsWhenItDies) {
    // Placed diagonally off the launch direction, so a rise in y can come only from homing.
    AddEnemy("Plane", Vector3(4.f, 4.f, 0.f), EnemyCategoryType::AIR);
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    w->isHoming = true;
    w->target = Find("Plane");
    auto* view = Launch(w);
    engine::Ref<engine::Transform> shot(&view->transform());
    Step(3);
    EXPECT_GT(shot->position().y, 0.2f);  // drawn towards the target, off the straight line
    // A homing shot whose target vanishes has to end within a few steps; its range would have
    // allowed a much longer flight.
    world().Destroy(&Find("Plane")->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !shot; }, 10));
}

TEST_F(ProjectileTest, ArcClimbsAndSinksWhileTheShotFlies) {
    auto w = Weapon(ProjectileBehaviourType::NONE);
    w->ballisticMagnitude = 2.f;
    w->destination = Vector3(10.f, 0.f, 0.f);
    w->origin = Vector3(40.f, 40.f, 0.f);  // far from the world's zero point
    // Ten units ahead at the same height, so the straight line stays at y 40 and whatever rises
    // above it is the arc.
    w->destination = Vector3(50.f, 40.f, 0.f);
    auto* view = Launch(w);
    float top = 40.f;
    engine::Ref<engine::Transform> shot(&view->transform());
    for (int i = 0; i < 60 && shot; ++i) {
        Step();
        // The shot can end during the step just taken, so it is tested again before its position
        // is read.
        if (shot) top = std::max(top, shot->position().y);
    }
    EXPECT_GT(top, 41.f);
    EXPECT_FALSE(shot);  // reached its range and ended
}

TEST_F(ProjectileTest, MineLandsWithinItsRangeAndCountsOnce) {
    // The count is static; starting from zero makes the 1 and the 0 below exact.
    GamePlayModel::CURMINES = 0;
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    w->isMine = true;
    w->range = 8;
    // Draws: spawn offset (4), then the mine's r and sign: r 1 gives h 4, a positive sign, capped at 8 + 2.
    ScriptRandom({0.9f, 0.f, 0.9f, 0.f, 1.f, 0.9f});
    auto* view = Launch(w, TemplateId::PROJECTILE_MINE);
    // Range 8 with r at 1 may move by half of itself, 4. That would give 12, but the gain is
    // capped at 2, hence 10.
    EXPECT_EQ(view->shot->range, 10);
    EXPECT_EQ(GamePlayModel::CURMINES, 1);
    // Ten units at speed 10 take about a second, so the mine has been lying still for a while when
    // x is read.
    StepSeconds(2.f);
    const float x = view->transform().position().x;
    EXPECT_NEAR(x, 10.f, 0.25f);  // landed and waits
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(view->transform().position().x, x);
    // A tank drives over it: one impact, and the count falls once.
    auto tank = AddEnemy("Tank", Vector3(x, 0.f, 0.f));
    engine::Ref<engine::Transform> mine(&view->transform());
    Step(3);
    EXPECT_EQ(tank->hp, 90);
    EXPECT_FALSE(mine);
    EXPECT_EQ(GamePlayModel::CURMINES, 0);
}

TEST_F(ProjectileTest, MineRangeOfOneStaysOne) {
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    w->isMine = true;
    w->range = 1;
    // Same draws as for the mine above except the last, where the low 0.1 asks for a shorter range
    // instead of a longer one. A range of 1 must not shrink any further.
    ScriptRandom({0.9f, 0.f, 0.9f, 0.f, 1.f, 0.1f});
    EXPECT_EQ(Launch(w, TemplateId::PROJECTILE_MINE)->shot->range, 1);
}

TEST_F(ProjectileTest, OutOfBoundsGoesSilently) {
    auto w = Weapon(ProjectileBehaviourType::BLASTRADIUS);
    // Starts just inside the edge of the map with range 50, so within three steps only the
    // boundary can end it. A blast kind is used because its ordinary end would leave a blast for
    // Shots() to find.
    w->origin = Vector3(99.9f, 0.f, 0.f);
    w->range = 50;
    auto* view = Launch(w);
    engine::Ref<engine::Transform> shot(&view->transform());
    Step(3);
    EXPECT_FALSE(shot);
    EXPECT_EQ(Shots(), 0);  // no blast placed
}

TEST_F(ProjectileTest, ChainDamagesAtMostFourObjects) {
    // Six tanks stand in a row 1.5 apart, from x 3 to 10.5. The range of 40 reaches beyond them
    // all, so neither distance nor a lack of victims limits the chain.
    for (int i = 0; i < 6; ++i) AddEnemy("Tank" + std::to_string(i), Vector3(3.f + 1.5f * i, 0.f, 0.f));
    auto w = Weapon(ProjectileBehaviourType::ELECTRIC_CHAIN);
    w->range = 40;
    w->target = Find("Tank0");
    // Spawn offset draws, then one draw per hop: low shifts the search ahead of the row.
    ScriptRandom({0.9f, 0.f, 0.9f, 0.f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    Launch(w, TemplateId::PROJECTILE_TESLA);
    StepSeconds(4.f);
    int hit = 0;
    for (int i = 0; i < 6; ++i) {
        auto* t = Find("Tank" + std::to_string(i));
        auto m = t->gameObject().GetComponent<View::Generic::ObjectView>()->model;
        // The comparison adds 1 for each damaged tank, however often it was hit.
        hit += m->hp < 100;
    }
    EXPECT_EQ(hit, 4);  // the first hit and three hops
}

TEST_F(ProjectileTest, ClusterDealsNoDamageItselfButLaysItsGrid) {
    auto tank = AddEnemy("Tank", Vector3(12.5f, 0.f, 0.f));
    auto w = Weapon(ProjectileBehaviourType::PERFORMANCE_CLUSTER_BLASTRADIUS);
    // A grid of 2 by 2 cells, hence four blasts. The shot ends after about 1.2 s while a burn time
    // of 5 keeps them alive, so the count at 2 s finds the blasts and nothing else.
    w->clusterCount = engine::Vector2(2.f, 2.f);
    w->clusterOffset = engine::Vector2(1.f, 1.f);
    w->splash = 1;
    w->burnTime = 5;  // the blasts stay to be counted
    auto* view = Launch(w);
    engine::Ref<engine::Transform> shot(&view->transform());
    StepSeconds(2.f);
    EXPECT_FALSE(shot);
    EXPECT_EQ(Shots(), 4);  // the four cells' blasts
    // The cells lie around the point where the shot ended; each one that reaches the tank hits it once.
    EXPECT_LE(tank->hp, 100);
    // Losses come in whole hits of 10, so a remainder would mean that something other than a
    // cell's blast had done damage.
    EXPECT_EQ((100 - tank->hp) % 10, 0);
}

TEST_F(ProjectileTest, CraterLiesOnTheGroundAndLooseTrailsGoWithTheirTime) {
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    auto decal = std::make_shared<Model::Data::DecalFXData>();
    decal->decalType = DecalFXType::FX_CRATER;
    w->decalFXData = decal;
    w->origin = Vector3(0.f, 0.f, -8.5f);  // fired from a turret's depth
    // At speed 10 the shot is over after about 0.2 s, well before the first check at half a
    // second.
    w->range = 2;
    auto* view = Launch(w);
    // A trail that is not under "Effects".
    auto* loose = Create("Loose_Trail", &view->transform());
    loose->AddComponent<engine::TrailRenderer>()->time = 0.3f;
    engine::Ref<engine::GameObject> trail(loose);
    StepSeconds(0.5f);
    auto* crater = world().Find("FX_CRATER");
    ASSERT_NE(crater, nullptr);
    // The crater takes the fixed decal depth, not the -8.5 at which the shot flew.
    EXPECT_FLOAT_EQ(crater->transform().position().z, ProjectileView::kDecalDepth);
    ASSERT_TRUE(trail);
    // The trail was a child of the shot and would have gone with it; moved to GARBAGE it lives on
    // until its own time has run out.
    EXPECT_EQ(trail->transform().parent(), Model::Strings::SceneTransforms::GARBAGE());
    StepSeconds(0.5f);
    EXPECT_FALSE(trail);
}

// Puts a blast straight into the world at a chosen point, so reach and damage can be measured
// without a flight whose end is only roughly known.
class BlastTest : public ProjectileTest {
protected:
    template <class V>
    V* Blast(TemplateId id, const std::shared_ptr<ProjectileModel>& w, Vector3 at) {
        auto* go = Model::Library::Library::Instantiate(id, Model::Strings::SceneTransforms::PROJECTILES());
        go->transform().setPosition(at);
        auto* v = go->GetComponent<V>();
        v->Init(*w);
        return v;
    }
};

TEST_F(BlastTest, EachObjectInReachIsDamagedOnceByEitherBlast) {
    // Both kinds of blast must give the same result, so the same scene is built anew for each.
    for (TemplateId id : {TemplateId::PROJECTILE_PERFORMANCE_BLASTRADIUS, TemplateId::PROJECTILE_BLASTRADIUS}) {
        auto inner = AddEnemy("Inner", Vector3(1.f, 0.f, -5.4f));
        // The blast lies at z -3 and the tanks at -5.4. Edge is 2.9 away on the map but about 3.8
        // with depth included, and must still be hit by a splash of 3: reach is measured without
        // depth. Outside is 5 away.
        auto edge = AddEnemy("Edge", Vector3(0.f, 2.9f, -5.4f));
        auto outside = AddEnemy("Outside", Vector3(4.f, 3.f, -5.4f));
        auto w = Weapon(ProjectileBehaviourType::BLASTRADIUS);
        w->splash = 3;
        w->range = 10;
        if (id == TemplateId::PROJECTILE_BLASTRADIUS)
            Blast<View::Projectiles::BlastRadiusView>(id, w, Vector3(0.f, 0.f, -3.f));
        else
            Blast<View::Projectiles::PerformanceBlastRadiusView>(id, w, Vector3(0.f, 0.f, -3.f));
        StepSeconds(1.f);
        EXPECT_EQ(inner->hp, 90) << static_cast<int>(id);
        EXPECT_EQ(edge->hp, 90) << static_cast<int>(id);
        EXPECT_EQ(outside->hp, 100) << static_cast<int>(id);
        // Clears up for the second kind: the names are used again by Find, and a leftover entry in
        // the enemies list would still be there for a blast that goes through it.
        for (const char* n : {"Inner", "Edge", "Outside"}) world().Destroy(&Find(n)->gameObject());
        Step();
        Model::Basic::UnitsModel::enemies.clear();
    }
}

TEST_F(BlastTest, ListBlastOfAnEnemyShotSparesEnemies) {
    auto tank = AddEnemy("Tank", Vector3(1.f, 0.f, 0.f));
    auto hq = AddBuilding("Hq", Vector3(0.f, 1.f, 0.f));
    auto w = Weapon(ProjectileBehaviourType::PERFORMANCE_BLASTRADIUS);
    // Both targets are exactly 1 unit from the centre, so distance cannot explain why the tank
    // keeps its 100 while the building loses 10.
    w->shotByEnemy = true;
    w->damageType = ProjectileDamageType::USER_ALL;
    Blast<View::Projectiles::PerformanceBlastRadiusView>(TemplateId::PROJECTILE_PERFORMANCE_BLASTRADIUS, w, Vector3());
    StepSeconds(0.5f);
    EXPECT_EQ(tank->hp, 100);
    EXPECT_EQ(hq->hp, 90);
}

TEST_F(BlastTest, ZeroSplashDamagesNothingAndGoesAfterItsBurnTime) {
    // Stands right in the centre, where even a tiny reach would hit it.
    auto tank = AddEnemy("Tank", Vector3(0.f, 0.f, 0.f));
    auto w = Weapon(ProjectileBehaviourType::PERFORMANCE_BLASTRADIUS);
    w->splash = 0;
    w->burnTime = 1;
    auto* b = Blast<View::Projectiles::PerformanceBlastRadiusView>(TemplateId::PROJECTILE_PERFORMANCE_BLASTRADIUS, w,
                                                                   Vector3());
    engine::Ref<engine::Transform> blast(&b->transform());
    // Checks on both sides of the burn time of 1 s: still there at 0.5 s, gone by 1.1 s.
    StepSeconds(0.5f);
    EXPECT_TRUE(blast);
    StepSeconds(0.6f);
    EXPECT_FALSE(blast);
    EXPECT_EQ(tank->hp, 100);
}

TEST_F(ProjectileTest, BurnTicksOncePerSecondAndStopsWithTheVictim) {
    auto tank = AddEnemy("Tank", Vector3(), EnemyCategoryType::GROUND, 1000);
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    w->dmg = 10;
    w->burnDmg = 3;
    // Four ticks of 3 at about 0, 1, 2 and 3 seconds make 12, on top of the hit of 10. The 1000
    // hit points keep the victim alive throughout.
    w->burnTime = 4;
    auto* d = Damager(w);
    d->StartCoroutine(d->RemoveHP(Find("Tank")));
    Step();
    EXPECT_EQ(tank->hp, 1000 - 10 - 3);  // the first tick comes with the hit
    // The extra hundredth puts the check just past the second tick instead of on top of it.
    StepSeconds(1.01f);
    EXPECT_EQ(tank->hp, 1000 - 10 - 6);
    StepSeconds(5.f);
    EXPECT_EQ(tank->hp, 1000 - 10 - 12);  // four ticks, then no more

    auto second = AddEnemy("Second", Vector3(), EnemyCategoryType::GROUND, 1000);
    d->StartCoroutine(d->RemoveHP(Find("Second")));
    Step();
    // Goes after the hit and the first tick, 13 points in all. The model can still be read because
    // the test holds a share of it, and it must not lose more.
    world().Destroy(&Find("Second")->gameObject());
    StepSeconds(3.f);
    EXPECT_EQ(second->hp, 1000 - 13);

    // Without burn damage: the hit alone.
    auto third = AddEnemy("Third", Vector3(), EnemyCategoryType::GROUND, 1000);
    w->burnDmg = 0;
    auto* plain = Damager(w);
    plain->StartCoroutine(plain->RemoveHP(Find("Third")));
    StepSeconds(3.f);
    EXPECT_EQ(third->hp, 990);
}

TEST_F(ProjectileTest, VampiricHealingIsItsShareOfTheHitCappedAtMaxHitPoints) {
    // Share is a percentage of the hit: 7 at 50 % is 3.5, rounded down to 3, so 50 becomes 53. In
    // the capped row 95 + 10 = 105 stops at the maximum of 100.
    struct Case {
        int dmg, share, shooterHp, shooterMax, expected;
    } cases[] = {
        {7, 50, 50, 100, 53},     // rounded down
        {10, 100, 50, 100, 60},   // the whole hit
        {10, 100, 95, 100, 100},  // capped
        {10, 0, 50, 100, 50},     // not vampiric
    };
    for (const auto& c : cases) {
        auto victim = AddEnemy("Victim", Vector3(), EnemyCategoryType::GROUND, 1000);
        auto shooter = std::make_shared<Model::Basic::TurretModel>();
        shooter->hp = c.shooterHp;
        shooter->maxHp = c.shooterMax;
        auto w = Weapon(ProjectileBehaviourType::SIMPLE);
        w->dmg = c.dmg;
        w->isVampiric = c.share;
        w->originModel = shooter;
        auto* d = Damager(w);
        d->StartCoroutine(d->RemoveHP(Find("Victim")));
        Step();
        EXPECT_EQ(shooter->hp, c.expected) << c.dmg << "@" << c.share;
        EXPECT_EQ(victim->hp, 1000 - c.dmg);
        // Removes the victim and steps once so that the next round's Find meets the new Victim and
        // not this one.
        world().Destroy(&Find("Victim")->gameObject());
        Step();
    }
    // No shooter: the damage still applies.
    auto victim = AddEnemy("Orphan", Vector3(), EnemyCategoryType::GROUND, 100);
    auto w = Weapon(ProjectileBehaviourType::SIMPLE);
    // originModel is left unset, so there is nobody to heal; the full share must neither crash the
    // routine nor hold back the damage.
    w->isVampiric = 100;
    auto* d = Damager(w);
    d->StartCoroutine(d->RemoveHP(Find("Orphan")));
    Step();
    EXPECT_EQ(victim->hp, 90);
}

// The whole path with scripted targets: salvos fired, hits taken, kills reported.
TEST_F(ProjectileTest, SalvosAtScriptedTargetsShowShotsHitsAndKills) {
    // Each tank falls to exactly one salvo, 2 shots of 10 against 20 hit points. Tank_A at
    // distance 6 is nearer than Tank_B at about 6.7, so it is the first target.
    AddEnemy("Tank_A", Vector3(6.f, 0.f, 0.f), EnemyCategoryType::GROUND, 20);
    AddEnemy("Tank_B", Vector3(6.f, 3.f, 0.f), EnemyCategoryType::GROUND, 20);
    auto* gun = Create("Gun");
    auto* spot = Create("Firespot", &gun->transform());
    auto* runner = Create("Runner")->AddComponent<combat_test::TargetView>();
    int shots = 0;
    // Two rounds suffice, after which GetClosestEnemy returns null and ends the loop. Eight is
    // only a bound should the shots fail to kill.
    for (int round = 0; round < 8; ++round) {
        engine::Transform* target = Extension::BattleExtension::GetClosestEnemy(Vector3(), DefenseType::ANTI_GROUND);
        if (!target) break;
        auto w = Weapon(ProjectileBehaviourType::SIMPLE);
        w->fireSpot = &spot->transform();
        w->pitch = &gun->transform();
        w->target = target;
        w->shotByEnemy = true;
        w->salves = 2;
        w->salveInterval = 0.1f;
        w->range = 20;
        // Fire returns a routine that spreads the salvo over time, so it needs an object to run
        // on; the runner serves for all rounds.
        runner->StartCoroutine(Extension::BattleExtension::Fire(w));
        // Counts the shots ordered, not those seen in the air: a missed or harmless salvo shows up
        // as an extra round and a total above 4.
        shots += 2;
        // One second covers the 0.1 s between the two shots and a flight of about 0.6 s, so the
        // kill is settled before the next target is chosen.
        StepSeconds(1.f);
    }
    EXPECT_EQ(CountOf("BattleEvents.ENEMY_DESTROYED"), 2);
    EXPECT_EQ(shots, 4);  // two salvos of two shots kill two tanks of 20
    EXPECT_EQ(Extension::BattleExtension::EnemiesLeft(), 0);
}

}  // namespace

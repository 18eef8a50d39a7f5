/*
 * Runs enemy units through their life in a stepped scene: creation from design data, targeting,
 * attack, shock, stall, transport and the different ways to end. A test spawns a unit, often
 * clears the recorded raises so that setup events don't count, changes the model or calls the
 * view, then steps time and checks events, lists and state. Time matters throughout, since a unit
 * spends its first second in a creation state and many checks sit just before or after a delay.
 * The last two tests call static functions and need no scene.
 */
#include <gtest/gtest.h>

#include "building/View/BuildingView.h"
#include "combat/View/Enemies/EnemyTransporterView.h"
#include "combat/View/Enemies/EnemyView.h"
#include "combat/Tool/Model3DToCyborg.h"
#include "combat/Tool/SpriteToDirection.h"
#include "combat/enemy_fixture.h"
#include "core/Controller/UnitController.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Data/TransporterBehaviourData.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Tool/TemplateList.h"
#include "engine/NavMeshAgent.h"
#include "world/View/Unit/MoveOnNavMeshView.h"
#include "engine/Random.h"

namespace {

using combat_test::EnemyFixture;
using Model::Basic::GamePlayModel;
using Model::Basic::UnitsModel;
using Model::Enum::EnemyStateType;
using namespace Model::Event;

class EnemyViewTest : public EnemyFixture {};

// The bounty comes from maxHp, as hp is zero when it is paid. Double gives 315 * 2 = 630 and
// triple 315 * 3 = 945. With both flags set the triple one wins: the result stays 945 and the
// factors don't multiply to 1890.
TEST_F(EnemyViewTest, TheBountyFollowsTheMoneyFlags) {
    struct Case {
        bool doubleMoney, tripleMoney;
        int paid;
    };
    // The tank has 315 hit points.
    for (const Case c : {Case{false, false, 315}, Case{true, false, 630}, Case{false, true, 945}, Case{true, true, 945}}) {
        SCOPED_TRACE(c.paid);
        GamePlayModel::DOUBLEMONEY = c.doubleMoney;
        GamePlayModel::TRIPLEMONEY = c.tripleMoney;
        auto* view = Spawn(TemplateId::ENEMY_TANK_TIGER, {0, 0, -5.4f});
        // Pins the base amount, so the expected sums don't depend on what the template was given.
        view->enemyModel()->maxHp = 315;
        // Drops the events of the spawn and of the previous case, so each case counts from zero.
        ClearRaises();
        view->enemyModel()->hp = 0;
        Step(3);
        ASSERT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 1);
        EXPECT_EQ(raises()[IndexOf("ResourceEvent.CASH_GAINED")].args[0], c.paid);
        EXPECT_EQ(CountOf("BattleEvents.ENEMY_DESTROYED"), 1);
    }
    // The flags are static and would otherwise raise the bounties in later tests.
    GamePlayModel::DOUBLEMONEY = GamePlayModel::TRIPLEMONEY = false;
}

// Three causes of death meet before a single step runs. Whichever is handled first must block the
// others, or the bounty would be paid twice or the removal reported twice.
TEST_F(EnemyViewTest, AUnitKilledTwiceInAFrameDiesOnceAndLeavesTheLists) {
    auto* view = Spawn(TemplateId::ENEMY_TANK_TIGER, {0, 0, -5.4f});
    auto model = view->enemyModel();
    // Confirms that the unit got into the list, so the empty list at the end proves a removal.
    ASSERT_EQ(UnitsModel::Live(UnitsModel::enemies).size(), 1u);
    ClearRaises();
    // The peer removes it and a shot kills it in the same frame; a suicide call comes on top.
    MultiplayerEvent::OTHER_UNIT_REMOVED.Raise(model);
    // Nothing has stepped since the raise above, so this falls into the same frame.
    model->hp = 0;
    view->Suicide();
    Step(3);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 1);
    EXPECT_EQ(CountOf("BattleEvents.ENEMY_DESTROYED"), 1);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    EXPECT_TRUE(UnitsModel::enemies.empty());
    EXPECT_EQ(Model::Strings::SceneTransforms::ENEMIES()->childCount(), 0);
}

// Being removed and being destroyed are separate reports. A silent end must still raise
// UNIT_REMOVED, while the bounty and the destroyed event are left out.
TEST_F(EnemyViewTest, ASilentEndPaysNothingButLeavesTheLists) {
    auto* view = Spawn(TemplateId::ENEMY_TANK_TIGER, {0, 0, -5.4f});
    ClearRaises();
    view->SilentTermination();
    Step(2);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);
    EXPECT_EQ(CountOf("BattleEvents.ENEMY_DESTROYED"), 0);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    EXPECT_TRUE(UnitsModel::enemies.empty());
}

TEST_F(EnemyViewTest, AMapClearDuringAPlaneCrashEndsItAtOnceAndOutOfTheLists) {
    // The Ref turns false once the view is destroyed, so the test can ask about it after its end,
    // which a plain pointer would not allow.
    engine::Ref<View::Enemies::EnemyView> view(Spawn(TemplateId::ENEMY_PLANE_INTERCEPTOR, {0, 0, -5.4f}));
    Step(2);
    ClearRaises();
    // Every draw of this frame crashes the plane.
    ScriptRandom({0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f});
    view->enemyModel()->hp = 0;
    Step(1);
    // Leftover scripted values would otherwise feed later draws, so the script is dropped as soon
    // as the crash has been chosen.
    engine::Random::ClearScript();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->crash());
    // The crash is still running and the unit has not been reported as removed. This is the window
    // in which the silent end has to take over without a second removal or a bounty.
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 0);
    view->SilentTermination();
    Step(2);
    EXPECT_FALSE(view);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);
    EXPECT_TRUE(UnitsModel::enemies.empty());
}

// Checks the model in two stages: what is there right after the spawn, and what appears only once
// the view has stepped.
TEST_F(EnemyViewTest, TheModelComesFromTheDesignDataAndTheWavesSeeIt) {
    auto* view = Spawn(TemplateId::ENEMY_SOLDIER_CYBORG, {0, 0, -5.4f});
    auto m = view->enemyModel();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->enemyType, Model::Enum::EnemyType::SOLDIER_CYBORG);
    EXPECT_EQ(m->hp, m->maxHp);
    EXPECT_EQ(m->objectType, Model::Enum::ObjectType::ENEMY);
    ASSERT_EQ(m->weapons.size(), 1u);
    // A shot without a range of its own flies as far as the unit reaches.
    EXPECT_EQ(m->weapons[0]->range, m->range);
    // Object and model must be reachable from each other: the model points at the object, and the
    // hook finds the same model from the object.
    EXPECT_EQ(m->enemyObject.get(), &view->gameObject());
    EXPECT_EQ(Extension::ModelExtensionHooks::enemyModelOf(view->gameObject()), m);
    EXPECT_EQ(view->idleAnim, "SOLDIER_CYBORG_Idle_Animation");
    // Fire spots are checked only after two frames, when the view has collected them and handed
    // one to the weapon.
    Step(2);
    ASSERT_EQ(view->fireSpots().size(), 1u);
    EXPECT_EQ(m->weapons[0]->fireSpot.get(), view->fireSpots()[0].get());
    // The creation state gives way to idle after a second.
    EXPECT_EQ(m->enemyStateType, EnemyStateType::CONSTRUCT);
    StepSeconds(1.f);
    // The two earlier frames plus this full second take the unit past the end of its creation
    // state.
    EXPECT_EQ(m->enemyStateType, EnemyStateType::IDLE);
}

TEST_F(EnemyViewTest, ASuicideUnitsBlastDamagesTheBuildingBesideIt) {
    // The jogger's weapon template is the blast itself, not a flying shot.
    auto hq = AddRealBuilding("HQ", {1.5f, 0, -1.5f}, Model::Enum::BuildingType::HEADQUARTERS);
    auto* view = Spawn(TemplateId::ENEMY_SOLDIER_SUICIDE_JOGGER, {0, 0, -5.4f});
    ASSERT_TRUE(view);
    // A damage of zero would let the final check pass with no blast at all, so it is ruled out
    // first.
    const int dmg = view->enemyModel()->weapons.at(0)->dmg;
    ASSERT_GT(dmg, 0);
    Step(2);
    // Read after the first frames, right before the blast, so that only the blast can account for
    // the difference.
    const int before = hq->hp;
    view->Suicide();
    StepSeconds(1.f);
    EXPECT_EQ(hq->hp, before - dmg);
    // Only errors that mention a projectile view fail the test; others are tolerated here.
    for (const auto& e : Errors()) EXPECT_EQ(e.find("projectile view"), std::string::npos) << e;
}

// Weapon i must fire from spot i. The loop alone would also pass if both entries were the same
// spot, so the two spots are compared with each other as well.
TEST_F(EnemyViewTest, EachWeaponTakesItsOwnFireSpotInOrder) {
    auto* view = Spawn(TemplateId::ENEMY_TANK_THOR2, {0, 0, -5.4f});
    Step(2);
    auto m = view->enemyModel();
    ASSERT_EQ(m->weapons.size(), 2u);
    ASSERT_EQ(view->fireSpots().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(m->weapons[i]->fireSpot.get(), view->fireSpots()[i].get());
    EXPECT_NE(view->fireSpots()[0].get(), view->fireSpots()[1].get());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EnemyViewTest, AUnitTakesTheClosestPoweredBuildingAndAttacksIt) {
    auto hq = AddRealBuilding("HQ", {3, 0, -1.5f}, Model::Enum::BuildingType::HEADQUARTERS);
    auto* view = Spawn(TemplateId::ENEMY_SOLDIER_CYBORG, {0, 0, -5.4f});
    auto m = view->enemyModel();
    // One second goes to the creation state, which leaves 0.2 s to find the target and fire the
    // first shot.
    StepSeconds(1.2f);
    ASSERT_TRUE(m->target);
    EXPECT_EQ(m->target.get(), &hq->buildingObject->transform());
    // The offset may lie on either side, so only its size is checked.
    EXPECT_EQ(std::abs(m->targetOffset.x), 4.f);
    EXPECT_EQ(m->enemyStateType, EnemyStateType::ATTACK);
    EXPECT_TRUE(view->hasRepositionRoutine());
    ASSERT_EQ(CountOf("BattleEvents.BUILDING_UNDER_ATTACK"), 1);
    EXPECT_EQ(raises()[IndexOf("BattleEvents.BUILDING_UNDER_ATTACK")].args[0]["buildingType"], "HEADQUARTERS");
    // Fire rate 2: one shot every 5 s while the target stands.
    StepSeconds(5.f);
    // The first shot fell between 1.0 and 1.2 s. The clock now stands at about 6.2 s, so the shot
    // due five seconds later has been fired and a third has not.
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_UNDER_ATTACK"), 2);
    // A destroyed target counts as none: back to idle.
    world().Destroy(hq->buildingObject.get());
    // Longer than one five-second firing interval, so the unit gets past its next shot time and
    // notices the loss.
    StepSeconds(6.f);
    EXPECT_EQ(m->enemyStateType, EnemyStateType::IDLE);
    EXPECT_FALSE(m->target);
}

// The shock lasts 3 s. At 2.5 s the speed must still be zero, and at 3.5 s it must be back at the
// value held before the shock.
TEST_F(EnemyViewTest, AnEmpShockStopsTheUnitAndItsSpeedComesBack) {
    AddRealBuilding("Turret", {3, 0, -1.5f}, Model::Enum::BuildingType::HEADQUARTERS);
    // A circling plane never sets its speed in its pattern.
    auto* view = Spawn(TemplateId::ENEMY_PLANE_INTERCEPTOR, {0, 0, -5.4f});
    auto m = view->enemyModel();
    StepSeconds(3.f);
    ASSERT_EQ(m->enemyStateType, EnemyStateType::ATTACK);
    ASSERT_TRUE(view->agent());
    // Gives the agent a known speed to lose and regain, in the agent's own measure as converted
    // from the model's speed.
    view->agent()->setSpeed(View::Enemies::EnemyView::AgentSpeed(m->speed));
    view->EmpShock(3.f);
    EXPECT_EQ(view->agent()->speed(), 0.f);
    StepSeconds(2.5f);
    EXPECT_EQ(view->agent()->speed(), 0.f);
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(view->agent()->speed(), View::Enemies::EnemyView::AgentSpeed(m->speed));
}

// The mesh is 12 wide around the origin, so it ends near x = 6 while the target stands at x = 40.
// After 45 s the unit must have counted a stall yet still exist; by 120 s it must be gone, with a
// removal but no cash.
TEST_F(EnemyViewTest, AStalledUnitIsRemovedFromTheListsWithoutABounty) {
    BuildGround({0, 0, 0}, {12, 12, 4});
    // Its target lies off the mesh: the unit walks to the edge and stands there.
    AddRealBuilding("HQ", {40, 0, -1.5f}, Model::Enum::BuildingType::HEADQUARTERS);
    engine::Ref<View::Enemies::EnemyView> view(Spawn(TemplateId::ENEMY_SOLDIER_CYBORG, {0, 0, -5.4f}));
    ClearRaises();
    StepSeconds(45.f);
    ASSERT_TRUE(view);
    EXPECT_GE(view->stallCount(), 1);
    StepSeconds(75.f);
    EXPECT_FALSE(view);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);
    EXPECT_TRUE(UnitsModel::enemies.empty());
    EXPECT_EQ(Model::Strings::SceneTransforms::ENEMIES()->childCount(), 0);
}

// The floor is 200 long and reaches about x = 100, so the target at x = 90 can be walked to and
// the agent doesn't stop early. Stall detection therefore has to notice that the body stands
// still; relying on the agent's velocity would keep the unit alive.
TEST_F(EnemyViewTest, AUnitThatStandsWhileItsAgentReportsAVelocityIsRemovedAsStalled) {
    // An agent pinned against the mesh edge keeps a velocity while the unit stands. Here the body
    // stops following its agent, which walks on towards a far target.
    BuildGround({0, 0, 0}, {200, 20, 4});
    AddRealBuilding("HQ", {90, 0, -1.5f}, Model::Enum::BuildingType::HEADQUARTERS);
    engine::Ref<View::Enemies::EnemyView> view(Spawn(TemplateId::ENEMY_SOLDIER_CYBORG, {0, 0, -5.4f}));
    auto* follow = view->GetComponentInChildren<View::Unit::MoveOnNavMeshView>(true);
    ASSERT_TRUE(follow);
    // The agent goes on walking, but nothing carries its movement over to the body any more.
    follow->setEnabled(false);
    ClearRaises();
    StepSeconds(45.f);
    ASSERT_TRUE(view);
    // Proves the situation under test: the agent really reports movement at the moment the stalls
    // are counted.
    ASSERT_GT(view->agent()->velocity().magnitude(), 0.1f);
    EXPECT_GE(view->stallCount(), 2);
    StepSeconds(30.f);
    EXPECT_FALSE(view);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    EXPECT_TRUE(UnitsModel::enemies.empty());
}

// Follows one transporter from unloading to its departure. The state is set by hand to start the
// unloading, and the drive to the exit is cut short by a warp, so neither journey has to be
// simulated.
TEST_F(EnemyViewTest, ATransporterSetsItsLoadDownAndMovesOut) {
    BuildGround({0, 0, 0}, {40, 40, 4});
    auto* go = Model::Library::Library::Instantiate(TemplateId::ENEMY_TANK_BMT);
    ASSERT_TRUE(go);
    go->transform().setPosition({0, 0, -5.4f});
    go->transform().SetParent(Model::Strings::SceneTransforms::ENEMIES(), true);
    auto* transporter = go->GetComponent<View::Enemies::EnemyTransporterView>();
    ASSERT_TRUE(transporter);
    auto load = std::make_shared<Tool::TemplateList>();
    load->templates = {TemplateId::ENEMY_SOLDIER_CYBORG, TemplateId::ENEMY_SOLDIER_CYBORG, TemplateId::ENEMY_SOLDIER_CYBORG};
    // The load, interval and behaviour are filled in before the first step, so the view never runs
    // with the template's own values.
    auto& data = *transporter->enemyModel()->transporterBehaviourData;
    data.objectsToDeploy = load;
    data.deployInterval = 1.f;
    data.behaviour = Model::Enum::TransporterBehaviourType::COAST_DEPLOY;
    Step(2);
    transporter->transState = Model::Enum::TransporterStateType::DEPLOYING;
    StepSeconds(1.5f);
    // With three soldiers set down one second apart, the unloading is still under way at 1.5 s.
    EXPECT_TRUE(transporter->isDeploying);
    StepSeconds(2.5f);
    // Three soldiers and the transporter itself make four, both in the container and in the live
    // list.
    EXPECT_EQ(Model::Strings::SceneTransforms::ENEMIES()->childCount(), 4);
    EXPECT_EQ(UnitsModel::Live(UnitsModel::enemies).size(), 4u);
    // An empty hold doesn't send it off at once: the state still holds at 4 s and has changed by 7
    // s.
    EXPECT_EQ(transporter->transState, Model::Enum::TransporterStateType::DEPLOYING);
    StepSeconds(3.f);
    EXPECT_EQ(transporter->transState, Model::Enum::TransporterStateType::MOVING_OUT);
    ASSERT_TRUE(transporter->enemyModel()->target);
    EXPECT_EQ(transporter->enemyModel()->target->gameObject().name(), "Return_Target");
    // The set-down units stand where the transporter put them, on its depth layer.
    for (engine::Transform* t : Model::Strings::SceneTransforms::ENEMIES()->children())
        EXPECT_FLOAT_EQ(t->position().z, -5.4f);

    // At its return marker it leaves the map without effects or bounty, and takes the marker along.
    engine::Ref<engine::Transform> marker(transporter->enemyModel()->target.get());
    // Both the marker and the transporter are held by Ref, because the test asks about them after
    // they should be destroyed.
    engine::Ref<View::Enemies::EnemyTransporterView> ref(transporter);
    ClearRaises();
    // Puts the agent straight at its destination, so that arrival is handled without waiting for
    // the drive.
    transporter->agent()->Warp(transporter->agent()->destination());
    StepSeconds(2.f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(marker);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);
    EXPECT_EQ(CountOf("BattleEvents.ENEMY_DESTROYED"), 0);
}

// The beacon exists only as a model in the raised event and is never placed in the scene, so the
// event alone must cause the reaction. The target is dropped about 2 s later: it is still held
// after 1.9 s and gone after 2.1 s.
TEST_F(EnemyViewTest, ADistractionBeaconMakesEveryUnitDropItsTarget) {
    AddRealBuilding("HQ", {3, 0, -1.5f}, Model::Enum::BuildingType::HEADQUARTERS);
    auto* view = Spawn(TemplateId::ENEMY_SOLDIER_CYBORG, {0, 0, -5.4f});
    auto m = view->enemyModel();
    StepSeconds(1.2f);
    ASSERT_TRUE(m->target);
    auto beacon = std::make_shared<Model::Basic::BuildingModel>();
    beacon->buildingType = Model::Enum::BuildingType::DISTRACTION_BEACON;
    ConstructionEvent::BLD_PLACED.Raise(beacon);
    StepSeconds(1.9f);
    EXPECT_TRUE(m->target);
    StepSeconds(0.2f);
    EXPECT_FALSE(m->target);
    // Losing the target also ends the attack, so the unit returns to idle instead of firing at
    // nothing.
    EXPECT_EQ(m->enemyStateType, EnemyStateType::IDLE);
}

// Attack and destroy decide the action whatever the speed: 3 still gives attack and 0 still gives
// death. In the idle and creation states the speed decides: 0 stays, 0.5 walks and 1 already runs.
TEST(CyborgActionTest, TheActionFollowsStateAndSpeed) {
    using Tool::Model3DToCyborg;
    EXPECT_EQ(Model3DToCyborg::ActionFor(static_cast<int>(EnemyStateType::IDLE), 0.f), "stay");
    EXPECT_EQ(Model3DToCyborg::ActionFor(static_cast<int>(EnemyStateType::CONSTRUCT), 0.5f), "walk");
    EXPECT_EQ(Model3DToCyborg::ActionFor(static_cast<int>(EnemyStateType::IDLE), 1.f), "run");
    EXPECT_EQ(Model3DToCyborg::ActionFor(static_cast<int>(EnemyStateType::ATTACK), 3.f), "attack");
    EXPECT_EQ(Model3DToCyborg::ActionFor(static_cast<int>(EnemyStateType::DESTROY), 0.f), "death");
}

// Eight pictures cover 45 degrees each. With the second angle at zero the results fit d = x + 90,
// rounded to the nearest picture: x = 10 gives 100 / 45 = 2.2, so 2, and x = 244 gives 334 / 45 =
// 7.4, so 7. For x = 269 the quotient rounds to 8, which wraps to 0.
TEST(SpriteToDirectionTest, TheSpriteFollowsTheDirection) {
    EXPECT_EQ(Tool::SpriteToDirection::SpriteIndex({10, 0, 0}, 8), 2);
    // The same first angle with 270 as the second gives 6 instead of 2, the picture half a turn
    // away.
    EXPECT_EQ(Tool::SpriteToDirection::SpriteIndex({10, 270, 0}, 8), 6);
    // d = 359 is nearer a full turn than the last picture: the first one.
    EXPECT_EQ(Tool::SpriteToDirection::SpriteIndex({269, 0, 0}, 8), 0);
    EXPECT_EQ(Tool::SpriteToDirection::SpriteIndex({244, 0, 0}, 8), 7);
    // Without pictures there is no valid index, so the result is -1 and callers must check for it
    // before using it.
    EXPECT_EQ(Tool::SpriteToDirection::SpriteIndex({10, 0, 0}, 0), -1);
}

}  // namespace

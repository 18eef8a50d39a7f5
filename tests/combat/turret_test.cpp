// Turrets from their real templates and design data against scripted targets: choosing, aiming
// and firing, stopping when the target leaves, research reaching the running weapons, the
// level-up that replaces a turret, the mine limit of the mine launchers and the tutorial's
// machine gun.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "building/Controller/ConstructionController.h"
#include "combat/View/Turrets/TurretClusterMineView.h"
#include "combat/View/Turrets/TurretGenericView.h"
#include "combat/View/Turrets/TurretMachinegunView.h"
#include "combat/View/Turrets/TurretMineView.h"
#include "combat/View/Turrets/TurretNuclearMineView.h"
#include "combat/View/Turrets/TurretView.h"
#include "combat_fixture.h"
#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Library/Library.h"
#include "engine/Grid.h"
#include "engine/Mathf.h"
#include "engine/Tilemap.h"

namespace {

using combat_test::CombatFixture;
using engine::Vector3;
using namespace Model::Enum;
using Model::Basic::GamePlayModel;
using Model::Basic::TurretModel;
using Model::Basic::UpgradeModel;
using View::Turrets::TurretView;
using namespace Model::Event;

// Depth given to every target that Target() makes. HeadBearingError leaves depth out, but the
// barrel's tilt depends on it, so changing this value moves the tilt bounds of the first test.
constexpr float kEnemyDepth = -5.4f;

// Places turrets from their templates without a construction controller, so a test picks the spot
// and id itself and can check the view right after Place returns. The test that needs a controller
// creates one.
class TurretTest : public CombatFixture {
protected:
    TurretTest() {
        // The energy web covers the middle of the map.
        engine::GameObject* grid = Create("EnergyGrid");
        grid->AddComponent<engine::Grid>();
        auto* web = Create("Energymap", &grid->transform())->AddComponent<engine::Tilemap>();
        auto tile = engine::Tile::Create("energyweb");
        // Cells -15 to 15 on both axes, 31 by 31. The unpowered test puts a turret at x = -19 and
        // relies on it lying outside, so widening the web would break that test.
        for (int x = -15; x <= 15; ++x)
            for (int y = -15; y <= 15; ++y) web->SetTile(engine::Vector3Int(x, y, 0), tile);
    }
    // Research levels and the list of constructed buildings are static and outlive the fixture.
    // Without the resets, the damage level 3 set by one test would change the damage of turrets in
    // the next.
    ~TurretTest() override {
        Model::Basic::TurretResearchModel::Reset();
        Model::Basic::ConstructionModel::Reset();
    }

    // Placed as the construction flow places a turret: created, moved to its cell, given its id.
    TurretView* Place(TemplateId id, Vector3 at, const std::string& turretId) {
        auto* go = Model::Library::Library::Instantiate(id, Model::Strings::SceneTransforms::BUILDINGS());
        EXPECT_NE(go, nullptr);
        go->transform().setPosition(at);
        auto* view = go->GetComponent<TurretView>();
        EXPECT_NE(view, nullptr);
        view->turretModel()->id = turretId;
        // The focus position is the transform's position plus an offset that depends on the type,
        // so it has to be worked out after the move to the cell.
        view->DefineFocusPosition();
        // Power depends on where the turret stands, so this also has to follow setPosition.
        view->ResampleEnergy();
        view->Init();
        return view;
    }
    // Returns the model, whose hit points the tests read; the scene object is fetched by name with
    // Find, so names must differ within a test. The default hit points are high enough to outlast
    // a test, and the damage done so far is simply 100000 - hp.
    std::shared_ptr<Model::Basic::EnemyModel> Target(const std::string& name, float x, float y, int hp = 100000) {
        return AddEnemy(name, Vector3(x, y, kEnemyDepth), EnemyCategoryType::GROUND, hp);
    }
    // Where the head's picture points, in the map plane.
    static float HeadBearingError(const TurretView& view, const Vector3& at) {
        const Vector3 nose = view.head->rotation() * Vector3::up();
        const Vector3 to = at - view.head->position();
        const float a = std::atan2(nose.y, nose.x), b = std::atan2(to.y, to.x);
        // DeltaAngle takes the short way round: bearings of 179 and -179 degrees are 2 apart,
        // where a plain subtraction would give 358.
        return std::fabs(engine::Mathf::DeltaAngle(a * engine::Mathf::Rad2Deg, b * engine::Mathf::Rad2Deg));
    }
    // The listeners have run by the time Raise returns, so tests check the outcome straight after
    // this call without a Step.
    static void Perform(std::shared_ptr<UpgradeModel> u) { UpgradeEvent::UPGRADE_PERFORMED.Raise(std::move(u)); }
};

TEST_F(TurretTest, ChoosesAimsFiresAtATargetInRangeAndStopsWhenItLeaves) {
    auto* cannon = Place(TemplateId::TURRET_CANNON, Vector3(0.f, 0.f, 0.f), "cannon");
    auto model = cannon->turretModel();
    // Place was given z = 0, so the view itself moves the turret to its own depth.
    EXPECT_EQ(cannon->transform().position().z, Model::Basic::GraphicsConfigModel::Z_TURRETS);
    auto tank = Target("Tank", 6.f, 3.f);
    engine::Transform* tankT = Find("Tank");
    // Placed without a target, it waits 4 s before it looks again.
    ASSERT_TRUE(StepUntil([&] { return Shots() > 0; }, 600)) << "no shot within 10 s";
    EXPECT_EQ(cannon->target.get(), tankT);
    EXPECT_EQ(model->turretState, TurretStateType::ATTACK);
    EXPECT_TRUE(model->focusedTarget);
    // A wide bound, because the head may still be turning when the first shot leaves. The 7
    // degrees further down apply once it has had three more seconds to settle.
    EXPECT_LT(HeadBearingError(*cannon, tankT->position()), 30.f);
    ASSERT_TRUE(StepUntil([&] { return tank->hp < 100000; }, 120)) << "the shot never hit";
    // Exact equality works because StepUntil stops at the first loss of hit points, when a single
    // shot has landed.
    EXPECT_EQ(100000 - tank->hp, model->damage);
    StepSeconds(3.f);
    EXPECT_LT(tank->hp, 100000 - model->damage) << "a firing turret fires again";
    EXPECT_LT(HeadBearingError(*cannon, tankT->position()), 7.f) << "settled on the target";
    // The barrel leans down towards the tank, 3.1 below it at about 6 away, within its arc.
    const float tilt = cannon->pitch.front()->localEulerAngles().x;
    // A drop of 3.1 over a distance of 6 is about 27 degrees, well between the two bounds. A
    // barrel left level would read 0 and fail here.
    EXPECT_GT(tilt, 15.f);
    EXPECT_LE(tilt, 40.f);

    // Out of range: the shots in flight end, no new ones follow, and the turret turns idle.
    tankT->setPosition(Vector3(14.f, 0.f, kEnemyDepth));
    StepSeconds(2.f);
    // Read only after the two seconds in which shots already in flight may still land; taken
    // earlier, a late hit would look like new fire.
    const int hp = tank->hp;
    int shots = 0;
    for (int i = 0; i < 360; ++i) {
        Step();
        // Summed over 360 steps, about six seconds, so a projectile that is alive in even one
        // frame makes the total non-zero.
        shots += Shots();
    }
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(tank->hp, hp);
    // Turning idle may come well after the last shot, hence the separate wait of up to five
    // seconds.
    EXPECT_TRUE(StepUntil([&] { return model->turretState == TurretStateType::IDLE; }, 300));
    EXPECT_FALSE(model->focusedTarget);
}

TEST_F(TurretTest, NearestTargetFirstAndFarthestForATurretWithAMinimumRange) {
    // The targets exist before the turrets, so the first look finds them. A turret placed with
    // nothing in reach waits 4 s before looking again, and the 1.5 s below would be too short.
    Target("Near", 3.f, 0.f);
    Target("Far", 8.f, 0.f);
    auto* cannon = Place(TemplateId::TURRET_CANNON, Vector3(0.f, 0.f, 0.f), "cannon");
    auto* artillery = Place(TemplateId::TURRET_ARTILLERY, Vector3(0.f, -4.f, 0.f), "artillery");
    ASSERT_GT(artillery->turretModel()->minRange, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(cannon->target.get(), Find("Near"));
    // From (0, -4) Near is 5 away and Far about 8.9, so picking Far shows the order is reversed
    // for this turret.
    EXPECT_EQ(artillery->target.get(), Find("Far"));
}

TEST_F(TurretTest, UnpoweredPreviewAndUnfocusedTurretsHoldFire) {
    Target("Tank", 4.f, 0.f);
    // Outside the web.
    auto* dark = Place(TemplateId::TURRET_CANNON, Vector3(-19.f, 0.f, 0.f), "dark");
    // Three units from the dark turret, as Tank is under three from the preview, so neither holds
    // its fire for want of a close target.
    Target("Tank2", -16.f, 0.f);
    // A placement preview.
    auto* go = Model::Library::Library::Instantiate(TemplateId::TURRET_CANNON);
    go->transform().setPosition(Vector3(2.f, 2.f, 0.f));
    auto* preview = go->GetComponent<TurretView>();
    // The preview skips Place and is never given an id or Init; this state alone marks it as not
    // yet built.
    preview->SwitchState(BuildingStateType::SUGGEST);
    const auto headBefore = preview->head->localRotation();
    StepSeconds(4.f);
    EXPECT_EQ(Shots(), 0);
    EXPECT_FALSE(dark->turretModel()->hasEnergy);
    EXPECT_EQ(preview->head->localRotation(), headBefore) << "a preview does not aim";
}

TEST_F(TurretTest, ResearchedDamageReachesTheNextShotOfAFiringTurret) {
    auto* cannon = Place(TemplateId::TURRET_CANNON, Vector3(0.f, 0.f, 0.f), "cannon");
    auto model = cannon->turretModel();
    auto tank = Target("Tank", 5.f, 0.f);
    ASSERT_TRUE(StepUntil([&] { return tank->hp < 100000; }, 600));
    const int before = model->damage;
    EXPECT_EQ(100000 - tank->hp, before);
    const auto runningWeapon = model->weapons.at(0);
    // Lowered so that the refill by the research can be seen.
    model->hp = 10;

    // The event carries only the kind of upgrade, so the level has to be stored here before it is
    // raised.
    Model::Basic::TurretResearchModel::TURRET_DAMAGE_LEVEL = 3;
    auto research = std::make_shared<UpgradeModel>();
    research->id = "research";
    research->upgradeType = UpgradeType::TURRET_DAMAGE;
    Perform(research);
    // Worked out from the design's base damage and level 3, not from the turret's current damage.
    const int after = Extension::GameExtension::Upgrade(UpgradeCategoryType::DAMAGE, cannon->turretSO()->damage, 3);
    // If the two values were equal, the checks below would pass without any research reaching the
    // turret.
    ASSERT_NE(after, before);
    EXPECT_EQ(model->damage, after);
    EXPECT_EQ(model->hp, model->maxHp) << "research restores the hit points";
    EXPECT_EQ(model->weapons.at(0), runningWeapon) << "the running weapon is kept";
    // Shots take their damage from the weapon object, so the new value must be written into the
    // running one as well as the model.
    EXPECT_EQ(runningWeapon->dmg, after);
    EXPECT_TRUE(runningWeapon->fireSpot) << "and keeps its fire spot";

    const int hp = tank->hp;
    ASSERT_TRUE(StepUntil([&] { return tank->hp < hp; }, 400)) << "no further shot";
    EXPECT_EQ(hp - tank->hp, after);
}

TEST_F(TurretTest, LevelUpReplacesTheTurretWithItsSuccessorWhoseWeaponsFire) {
    auto* controller = CreateWith<Controller::ConstructionController>("Game");
    ASSERT_NE(controller, nullptr);
    auto* mg = Place(TemplateId::TURRET_MACHINEGUN, Vector3(0.f, 0.f, 0.f), "mg");
    auto tank = Target("Tank", 4.f, 1.f);
    const auto features = mg->turretModel()->featureModels;
    ASSERT_FALSE(features->empty());
    auto levelup = features->at(0);
    ASSERT_TRUE(levelup->turretLevelup);
    ASSERT_EQ(levelup->turretType, TurretType::DUAL_GAU);
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle and could
    // not be tested.
    engine::Ref<engine::GameObject> old(&mg->gameObject());
    Perform(levelup);
    Step(2);
    EXPECT_FALSE(old) << "the machine gun went";
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_DESTROYED"), 1);
    TurretView* successor = nullptr;
    // The event hands back no successor, so it is looked up among the buildings, after the two
    // steps that let the old turret go.
    for (engine::Transform* t : Model::Strings::SceneTransforms::BUILDINGS()->children())
        if (auto* v = t->gameObject().GetComponent<TurretView>()) successor = v;
    ASSERT_NE(successor, nullptr);
    auto next = successor->turretModel();
    EXPECT_EQ(next->turretType, TurretType::DUAL_GAU);
    EXPECT_EQ(successor->transform().position(), Vector3(0.f, 0.f, Model::Basic::GraphicsConfigModel::Z_TURRETS));
    ASSERT_EQ(next->weapons.size(), 2u);
    EXPECT_NE(next->weapons[0]->fireSpot.get(), next->weapons[1]->fireSpot.get()) << "one barrel per weapon";
    ASSERT_TRUE(StepUntil([&] { return tank->hp < 100000; }, 600)) << "the successor never hit";
    // Both weapons may hit within the same step, so the loss can be one or several times the
    // damage. With a damage of 12, a loss of 24 passes and 18 does not.
    EXPECT_EQ((100000 - tank->hp) % next->damage, 0) << "hits of the successor's weapons";
}

// One launcher type: feature is the index of its mine upgrade in featureModels, and step is how
// much that upgrade adds to the limit.
struct MineCase {
    TemplateId id;
    std::size_t feature;
    int step;
};

TEST_F(TurretTest, MineLaunchersRaiseTheMineLimitWithTheirFeatureAndLowerItWhenTheyEnd) {
    const MineCase cases[] = {
        {TemplateId::TURRET_MINE, View::Turrets::TurretMineView::kMineFeature, 30},
        {TemplateId::TURRET_CLUSTER_MINE, View::Turrets::TurretClusterMineView::kMineFeature, 40},
        {TemplateId::TURRET_NUCLEAR_MINE, View::Turrets::TurretNuclearMineView::kMineFeature, 40},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // The limit is static, so each round starts again from 5; the expected values are then 35,
        // 45 and 45.
        GamePlayModel::MAXMINES = 5;
        auto* launcher = Place(c.id, Vector3(static_cast<float>(2 * n), 6.f, 0.f), "mine" + std::to_string(n));
        // A twin of the same type whose own feature is never performed. If it reacted to the
        // launcher's upgrade too, the limit would rise by twice the step.
        auto* idle = Place(c.id, Vector3(static_cast<float>(2 * n), 9.f, 0.f), "idle" + std::to_string(n));
        ++n;
        const auto features = launcher->turretModel()->featureModels;
        ASSERT_GT(features->size(), c.feature);
        auto feature = features->at(c.feature);
        ASSERT_TRUE(Extension::GameExtension::IsMineIncreaseLvlUp(*feature));
        Perform(feature);
        EXPECT_EQ(GamePlayModel::MAXMINES, 5 + c.step);
        EXPECT_TRUE(feature->isResearched);
        EXPECT_TRUE(feature->upgradePerformed);
        // A repeated event must not add again, or the first case would reach 65 instead of 35.
        Perform(feature);
        EXPECT_EQ(GamePlayModel::MAXMINES, 5 + c.step) << "counted once";

        idle->SilentTermination();
        Step();
        EXPECT_EQ(GamePlayModel::MAXMINES, 5 + c.step) << "an unresearched launcher changes nothing";
        launcher->turretModel()->hp = 0;  // destroyed
        Step(2);
        EXPECT_EQ(GamePlayModel::MAXMINES, 5);
        // The destroyed launcher is still in the scene here, so its end is reported a second time.
        // Subtracting again would take the first case from 5 to -25.
        launcher->SilentTermination();  // a map clear during its fall
        StepSeconds(1.5f);
        EXPECT_EQ(GamePlayModel::MAXMINES, 5) << "taken away once";
    }
}

TEST_F(TurretTest, MineLauncherLaysMinesAtDepositsUpToTheLimit) {
    Create("Deposit", Model::Strings::SceneTransforms::MATERIALS())->transform().setPosition(Vector3(4.f, 2.f, -0.1f));
    Place(TemplateId::TURRET_MINE, Vector3(0.f, 0.f, 0.f), "mines");
    GamePlayModel::CURMINES = 0;
    // Both counters are static, so they are set here rather than left to whatever ran before.
    GamePlayModel::MAXMINES = 2;
    int most = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        Step();
        // Keeps the highest count over 20 seconds, so a third mine would show even if it vanished
        // again before the end.
        most = std::max(most, GamePlayModel::CURMINES);
    }
    EXPECT_EQ(most, 2);
    // Mines lie among the projectiles, so Shots() counts them as well.
    EXPECT_EQ(Shots(), 2);
    // A mine that goes (twice over: blown up and then cleared with the map) frees one place.
    auto* mine = Model::Strings::SceneTransforms::PROJECTILES()->GetChild(0)->gameObject().GetComponent<View::Generic::ObjectView>();
    mine->SilentTermination();
    // Only the first call may free a place; counting both would leave 0 mines instead of the 1
    // expected below.
    mine->SilentTermination();
    Step();
    EXPECT_EQ(GamePlayModel::CURMINES, 1);
    EXPECT_TRUE(StepUntil([] { return GamePlayModel::CURMINES == 2; }, 600)) << "a new mine is laid";
    StepSeconds(3.f);
    EXPECT_EQ(GamePlayModel::CURMINES, 2);
}

TEST_F(TurretTest, ArmedMachineGunAnswersTheNextUpgradeOnce) {
    auto* armed = Place(TemplateId::TURRET_MACHINEGUN, Vector3(0.f, 0.f, 0.f), "mg1");
    // Raised between the two placements: only a machine gun that already stands can hear it.
    TutorialEvent::TUT_TURRETSE.Raise();
    auto* late = Place(TemplateId::TURRET_MACHINEGUN, Vector3(3.f, 0.f, 0.f), "mg2");  // placed after the step
    EXPECT_TRUE(dynamic_cast<View::Turrets::TurretMachinegunView*>(armed)->tutorial);
    EXPECT_FALSE(dynamic_cast<View::Turrets::TurretMachinegunView*>(late)->tutorial);
    // Drops what placing and arming recorded, so the counts below start at zero.
    ClearRaises();
    auto elsewhere = std::make_shared<UpgradeModel>();
    elsewhere->id = "featsomebuilding0";
    elsewhere->buildingType = BuildingType::POWER_PLANT;
    Perform(elsewhere);
    // The armed gun reacts to an upgrade of any building, even a power plant, but the second one
    // finds it already answered.
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
    Perform(elsewhere);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
    EXPECT_EQ(Model::Strings::SceneTransforms::BUILDINGS()->childCount(), 2) << "a foreign upgrade replaces nothing";
    EXPECT_EQ(armed->turretModel()->position, armed->transform().position() + Vector3(0.24f, 0.21f, 0.f));
}

TEST_F(TurretTest, FocusPointsAndRangeDisplayFollowTheType) {
    auto* ragnarok = Place(TemplateId::TURRET_RAGNAROK_STATION, Vector3(0.f, 0.f, 0.f), "r");
    auto* cannon = Place(TemplateId::TURRET_CANNON, Vector3(4.f, 0.f, 0.f), "c");
    auto* gau = Place(TemplateId::TURRET_GAU, Vector3(6.f, 0.f, 0.f), "g");
    Step();
    EXPECT_EQ(ragnarok->turretModel()->position, ragnarok->transform().position() + Vector3(0.73f, 0.6f, 0.f));
    EXPECT_EQ(cannon->turretModel()->position, cannon->transform().position() + Vector3(0.24f, 0.17f, 0.f));
    EXPECT_EQ(gau->turretModel()->turretType, TurretType::GAU) << "the generic view takes its template's type";
    // Selecting one turret shows every turret's range.
    UIEvent::OBJECT_SELECTED.Raise(&cannon->gameObject());
    EXPECT_EQ(CountOf("BattleEvents.TURRET_SELECTED"), 1);
    // The ring grows over several frames, so its size is read only after a short wait.
    Step(12);
    for (TurretView* v : {ragnarok, cannon, gau}) {
        const float r = static_cast<float>(v->turretModel()->range);
        // The display is scaled to the turret's range, while showing and hiding is done by the
        // scale of its ring child; the two are checked apart.
        EXPECT_EQ(v->rangeDisplay->localScale(), Vector3(r, r, r));
        EXPECT_GT(v->rangeDisplay->Find("Range_Ring")->localScale().x, 0.5f) << "shown";
    }
    BattleEvents::TURRET_SELECTED.Raise(false);
    Step(2);
    EXPECT_EQ(cannon->rangeDisplay->Find("Range_Ring")->localScale().x, 0.f) << "hidden";
}

TEST_F(TurretTest, ExtraWeaponsShareTheLastFireSpotAndAZeroFireRateStillFires) {
    // A twin gatling built by hand with a single barrel.
    engine::GameObject* go = Create("Oneeyed", Model::Strings::SceneTransforms::BUILDINGS());
    // Kept inactive until the children and turretType are in place, so that the view starts up
    // with the finished turret.
    go->SetActive(false);
    auto* head = Create("Head", &go->transform());
    auto* barrel = Create("Barrel", &head->transform());
    Create("Firespot", &barrel->transform())->transform().setLocalPosition(Vector3(0.f, 0.4f, 0.f));
    Create("Aimer", &go->transform());
    Create("DelayedAimer", &go->transform());
    auto* view = go->AddComponent<View::Turrets::TurretGenericView>();
    view->turretType = TurretType::DUAL_GAU;
    go->SetActive(true);
    view->turretModel()->id = "oneeyed";
    view->DefineFocusPosition();
    view->ResampleEnergy();
    auto model = view->turretModel();
    ASSERT_EQ(model->weapons.size(), 2u);
    EXPECT_TRUE(Logged("has 1 fire spots for 2 weapons"));
    // With fewer fire spots than weapons, the second weapon falls back to the last spot instead of
    // having none.
    EXPECT_EQ(model->weapons[1]->fireSpot.get(), model->weapons[0]->fireSpot.get());
    model->fireInterval = 0.f;
    Target("Tank", 3.f, 2.f);
    int peak = 0, bursts = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        Step();
        const int s = Shots();
        // Counts the steps where projectiles appear after a step without any; peak holds the
        // previous step's count. Counts of 0, 2, 2, 0, 1 make two bursts, so a single long-lived
        // shot cannot pass as repeated fire.
        if (s > 0 && peak == 0) ++bursts;
        peak = s;
    }
    EXPECT_GE(bursts, 2) << "fires again after a zero fire rate";
    EXPECT_TRUE(Logged("has fire interval 0"));
}

}  // namespace

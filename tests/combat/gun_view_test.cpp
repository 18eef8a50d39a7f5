/*
 * Drives gun effects and turret drivers frame by frame and reads back the engine state they leave:
 * rotations, line colours, particle counts and resolved part references. Tests of the effect views
 * build a bare object, set the view's public fields, call StartFire and sometimes StopFire, and
 * step between the checks. Driver tests set an angle or load a rig from JSON, then let the driver
 * turn its parts. Since effects advance only as the world is stepped, the step counts and seconds
 * belong to the expected values: change a speed, rate or time and the numbers after it must
 * follow.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/Tool/SciFiArtillery.h"
#include "combat/Tool/SciFiTurret.h"
#include "combat/Tool/Turret.h"
#include "combat/View/Weapons/GenericMuzzleEmitView.h"
#include "combat/View/Weapons/MinigunView.h"
#include "combat/View/Weapons/RailgunTrailView.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Library/Library.h"
#include "engine/LineRenderer.h"
#include "engine/DataError.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneLoader.h"
#include "harness/CoreTestFixture.h"

namespace {

using engine::Vector3;
using Model::Basic::ProjectileModel;

class GunViewTest : public vexmoor::test::CoreTestFixture {};

TEST_F(GunViewTest, MinigunSpinsWhileFiringAndRunsDownAfter) {
    // Spinning costs a fixed angle per frame: three steps turn 60 degrees, so 20 per frame at full
    // speed. After StopFire each step takes 0.2 off the speed, which gives 19.8 after the first.
    auto* gun = CreateWith<View::Weapons::MinigunView>("Drum");
    gun->rotateAxis = View::Weapons::MinigunView::Axis::Z;
    Step(10);
    EXPECT_EQ(gun->transform().localRotation(), engine::Quaternion::identity());  // idle: no spin
    gun->StartFire(nullptr);
    Step(3);
    EXPECT_NEAR(gun->transform().localEulerAngles().z, 60.f, 1e-3f);
    gun->StopFire();
    Step();
    EXPECT_NEAR(gun->tempspeed, 19.8f, 1e-4f);
    // Starts at 1 because the step before already slowed the drum once. From 20 down by 0.2 takes
    // 100 steps; the bound of 200 ends the loop if the speed never reaches zero.
    int frames = 1;
    while (gun->tempspeed > 0.f && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 100);  // 19.8, 19.6, ... and a last tiny step below zero
    // The drum must keep the angle at which it ran out, neither turning on nor snapping back to
    // its idle pose.
    const auto rest = gun->transform().localRotation();
    Step(5);
    EXPECT_EQ(gun->transform().localRotation(), rest);
}

TEST_F(GunViewTest, RailgunBeamReachesBehindTheDestinationAndFades) {
    auto* beam = Create("Beam");
    auto* line = beam->AddComponent<engine::LineRenderer>();
    // Colours go in before the view is added, because adding it hides the line at once: alpha
    // reads 0 below without a step between. The shot brings back each end's own alpha, 1 and 0.8,
    // so the two differ on purpose.
    line->SetColors(engine::Color(0.5f, 0.9f, 1.f, 1.f), engine::Color(0.2f, 0.7f, 1.f, 0.8f));
    auto* view = beam->AddComponent<View::Weapons::RailgunTrailView>();
    view->lifeTime = 0.5f;
    view->fadeTime = 0.5f;
    EXPECT_FLOAT_EQ(line->startColor.a, 0.f);  // nothing shown before a shot
    auto shot = std::make_shared<ProjectileModel>();
    shot->destination = Vector3(10.f, 0.f, 0.f);
    shot->direction = engine::Quaternion::LookRotation(Vector3(1.f, 0.f, 0.f), Vector3::up());
    view->StartFire(shot);
    ASSERT_EQ(line->positionCount(), 2);
    // With the destination at x 10 and the shot heading along x, the beam's second point is
    // expected at x 5, five units short of the destination.
    EXPECT_LT(Vector3::Distance(line->positions[1], Vector3(5.f, 0.f, 0.f)), 1e-4f);
    EXPECT_FLOAT_EQ(line->startColor.a, 1.f);
    EXPECT_FLOAT_EQ(line->endColor.a, 0.8f);
    // At 0.4 s the beam is still inside its lifeTime of 0.5 s, so the fade has not begun and alpha
    // is untouched.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(line->startColor.a, 1.f);
    // A hundred fade steps, one frame each at the least.
    StepSeconds(0.5f);
    // Now 0.9 s after the shot, part way through the fade. Each fade step needs a frame of its
    // own, so the fade can outlast fadeTime; the 1.5 s that follow leave room for all of them.
    EXPECT_GT(line->startColor.a, 0.f);
    EXPECT_LT(line->startColor.a, 1.f);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(line->startColor.a, 0.f);
    EXPECT_TRUE(Logged("RailgunTrailView:StartFire"));
}

TEST_F(GunViewTest, MuzzleEmitsOnlyWhileFiring) {
    auto* go = Create("Muzzle");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // The system's own emission is off, so particles can come from the view alone. Their lifetime
    // of 5 s exceeds the whole test of about 1.5 s, so none expires and the count shows emissions
    // only.
    ps->rateOverTime = 0.f;
    ps->startLifetime = 5.f;
    auto* view = go->AddComponent<View::Weapons::GenericMuzzleEmitView>();
    // Acts as the seconds between particles: 0.55 s at 0.1 gives one at about 0, 0.1, up to 0.5,
    // six in all. The range 5 to 7 allows for frames that do not fall exactly on those times.
    view->rate = 0.1f;
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    view->StartFire(nullptr);
    StepSeconds(0.55f);
    EXPECT_GE(ps->particleCount(), 5);
    EXPECT_LE(ps->particleCount(), 7);
    view->StopFire();
    const int n = ps->particleCount();
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), n);
}

TEST_F(GunViewTest, GunTemplatesCarryTheirViews) {
    // The three flags say which view a template must hold, and a false one demands that the view
    // is absent. The cannon has none of them, so it catches an effect attached to guns at large.
    struct Case {
        TemplateId id;
        bool beam, spin, flame;
    } cases[] = {
        {TemplateId::TURRET_RAILGUN, true, false, false},
        {TemplateId::TURRET_GAU, false, true, false},
        {TemplateId::TURRET_DUAL_GAU, false, true, false},
        {TemplateId::TURRET_FLAMETHROWER, false, false, true},
        {TemplateId::TURRET_CANNON, false, false, false},
    };
    for (const auto& c : cases) {
        auto* go = Model::Library::Library::Instantiate(c.id);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetComponentInChildren<View::Weapons::RailgunTrailView>(true) != nullptr, c.beam);
        EXPECT_EQ(go->GetComponentInChildren<View::Weapons::MinigunView>(true) != nullptr, c.spin);
        EXPECT_EQ(go->GetComponentInChildren<View::Weapons::GenericMuzzleEmitView>(true) != nullptr, c.flame);
    }
}

TEST_F(GunViewTest, ArtilleryPitchStaysWithinItsArc) {
    auto* unit = CreateWith<Tool::SciFiArtillery>("Artillery");
    auto* barrel = Create("Barrel", &unit->transform());
    unit->pitch.emplace_back(&barrel->transform());
    // Expected values are clamped as plain numbers, not around the circle: 10 and 200 both end at
    // 340, while 355 lies inside the arc and stays. The same unit carries on, so each angle starts
    // from the pose the last one left.
    for (float angle : {10.f, 200.f, 355.f}) {
        unit->angle = angle;
        StepSeconds(3.f);
        const float x = barrel->transform().localEulerAngles().x;
        EXPECT_NEAR(x, std::clamp(angle, 340.f, 359.f), 0.5f) << angle;
    }
}

TEST_F(GunViewTest, DriversTakeTheirPartsFromTemplateData) {
    // A rig as a template writes it: the plain driver aims at a marker of its own, the others are
    // handed their targets. Copies point into themselves; a path to nothing is a data error.
    const auto rig = [](const std::string& pitchPath) {
        return nlohmann::json::parse(R"({"name": "Rig", "components": [
            {"type": "Turret", "target": "Mark", "yaw": "Pivot/Yaw", "pitch": ["Pivot/Yaw/Gun"], "yawSpeed": 900},
            {"type": "SciFiTurret", "yaw": "Pivot/Yaw", "pitch": ["Pivot/Yaw/Gun", "Pivot/Yaw/Gun2"],
             "barrels": ["Pivot/Yaw/Gun/Spin"], "spinBarrels": true},
            {"type": "SciFiArtillery", "pitch": [")" + pitchPath + R"("]}],
          "children": [{"name": "Mark", "position": [0, 4, 3]},
                       {"name": "Pivot", "children": [{"name": "Yaw", "children": [
                           {"name": "Gun", "children": [{"name": "Spin"}]}, {"name": "Gun2"}]}]}]})");
    };
    auto roots = engine::SceneLoader::LoadSceneJson(world(), {{"objects", {rig("Pivot/Yaw/Gun2")}}}, "rig.json");
    ASSERT_EQ(roots.size(), 1u);
    // Checks run on a copy of the loaded root. Its references are compared with what Find returns
    // under the copy, so a pointer still aimed at the original's parts would fail.
    engine::GameObject* go = world().Instantiate(*roots[0]);
    engine::Transform& t = go->transform();
    auto* plain = go->GetComponent<Turret>();
    auto* gun = go->GetComponent<Tool::SciFiTurret>();
    auto* artillery = go->GetComponent<Tool::SciFiArtillery>();
    ASSERT_TRUE(plain && gun && artillery);
    EXPECT_EQ(plain->target.get(), t.Find("Mark"));
    ASSERT_EQ(plain->pitch.size(), 1u);
    EXPECT_EQ(plain->pitch[0].get(), t.Find("Pivot/Yaw/Gun"));
    ASSERT_EQ(gun->pitch.size(), 2u);
    EXPECT_EQ(gun->pitch[1].get(), t.Find("Pivot/Yaw/Gun2"));
    ASSERT_EQ(gun->barrels.size(), 1u);
    EXPECT_EQ(gun->barrels[0].get(), t.Find("Pivot/Yaw/Gun/Spin"));
    ASSERT_EQ(artillery->pitch.size(), 1u);
    EXPECT_EQ(artillery->pitch[0].get(), t.Find("Pivot/Yaw/Gun2"));
    // The plain driver moves on its template data alone: the yaw part's z follows the y angle
    // of the look at the marker, the gun tilts by the marker's x angle.
    StepSeconds(2.f);
    // The marker sits 4 up and 3 ahead of the pivot, so the look has a y angle of 0 and an x angle
    // of about 53 degrees upwards. DeltaAngle compares around the circle, so 359.9 counts as close
    // to 0.
    const Vector3 look = engine::Quaternion::LookRotation(t.Find("Mark")->position() - t.Find("Pivot/Yaw")->position()).eulerAngles();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(t.Find("Pivot/Yaw")->localEulerAngles().z, look.y), 0.f, 1.f);
    EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(t.Find("Pivot/Yaw/Gun")->localEulerAngles().x, 0.f)), 1.f);

    // The bad path must fail while the scene loads, before anything is instantiated or stepped.
    EXPECT_THROW(engine::SceneLoader::LoadSceneJson(world(), {{"objects", {rig("Pivot/Nothing")}}}, "bad.json"),
                 engine::DataError);
}

}  // namespace

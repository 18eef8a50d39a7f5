// Enemy gun drivers in a real window: a Rhino fires at the headquarters and is then driven across
// the line to it, its turret picture held on the target while the hull heads elsewhere; a
// Rocketeer, the Orlog and the Boomer fire beside it. Screenshots are written to VEXMOOR_SHOTS when set.
#include <SDL2/SDL.h>

#include <cmath>

#include "combat/Tool/SciFiTurret.h"
#include "combat/View/Enemies/EnemyView.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/Time.h"
#include "window/GameWindowFixture.h"

namespace {

using engine::Mathf;
using engine::Vector3;

// Adds four enemies to a started first mission, moves one tank sideways to its target and compares
// its turret's direction with the direction to that target. Spawn makes each enemy from a template
// and returns the view, through which the test reaches the model, the turrets and the agent. Run
// lets game time pass and deals with popups on the way. The mission has to be started first,
// because the spawn positions are offsets from its headquarters.
class EnemyDriverWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    EnemyDriverWindowTest() : GameWindowFixture("enemy driver test") {}

    void Run(float seconds) {
        // Seconds become whole frames at 60 to the second: 1.5 gives 90 steps, and 1.f / 60.f
        // gives one.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            engine::Input::InjectMousePosition(engine::Vector2(640.f, 300.f));
            // Tested on each frame, because a popup can stop the clock in the middle of a wait.
            if (engine::Time::timeScale == 0.f) AnswerPopups();
            Step();
        }
    }

    View::Enemies::EnemyView* Spawn(TemplateId id, const Vector3& at) {
        engine::GameObject* go = Model::Library::Library::Instantiate(id);
        // A null from here, or from a template without an EnemyView, ends the test at the
        // assertion on all four pointers.
        if (!go) return nullptr;
        go->transform().setPosition(Vector3(at.x, at.y, -5.4f));
        go->transform().SetParent(Model::Strings::SceneTransforms::ENEMIES(), true);
        return go->GetComponent<View::Enemies::EnemyView>();
    }
};

TEST_F(EnemyDriverWindowTest, TurretHoldsItsTargetWhileTheHullDrivesAcross) {
    ASSERT_TRUE(StartFirstMission());
    const Vector3 hq = HeadquartersPosition();
    auto* rhino = Spawn(TemplateId::ENEMY_TANK_RHINO, hq + Vector3(-4.f, -4.f, 0.f));
    auto* rocketeer = Spawn(TemplateId::ENEMY_TANK_ARP_ROCKETEER, hq + Vector3(2.f, -6.f, 0.f));
    auto* boomer = Spawn(TemplateId::ENEMY_BOSS_SHIP_BOOMER, hq + Vector3(-9.f, 1.f, 0.f));
    auto* orlog = Spawn(TemplateId::ENEMY_BOSS_TANK_ORLOG, hq + Vector3(5.f, -4.f, 0.f));
    ASSERT_TRUE(rhino && rocketeer && boomer && orlog);
    Model::Event::CameraEvent::CAMERA_FOCUS.Raise(Vector3(hq.x - 3.f, hq.y - 3.f, 0.f));
    // Goes one frame at a time, for at most 900, so the wait ends as soon as both the model and
    // the front turret have a target. The model is tested before its target because it may still
    // be null.
    for (int i = 0; i < 900 && !(rhino->enemyModel() && rhino->enemyModel()->target &&
                                 rhino->sciFiTurrets().front()->target);
         ++i)
        Run(1.f / 60.f);
    ASSERT_TRUE(rhino->sciFiTurrets().front()->target) << "the Rhino never fired";
    Run(1.f);
    Shot("drivers_firing.png");

    // With the view's coroutines stopped, none of them can send the agent elsewhere during the
    // drive.
    rhino->StopAllCoroutines();
    engine::Transform* target = rhino->enemyModel()->target.get();
    const Vector3 d = target->position() - rhino->transform().position();
    // A quarter turn of the line to the target, cut to three units: d = (3, 4) gives (-4, 3), then
    // (-2.4, 1.8).
    const Vector3 across = Vector3(-d.y, d.x, 0.f).normalized() * 3.f;
    rhino->agent()->setSpeed(1.5f);
    rhino->agent()->SetDestination(rhino->transform().position() + across);
    Run(1.5f);
    // At speed 1.5 the tank covers at most about 2.25 of the 3 units in that time, so its own
    // position is set as the destination to halt it.
    rhino->agent()->SetDestination(rhino->transform().position());
    // The camera on the Rhino, once the mission's messages are gone.
    Model::Event::CameraEvent::CAMERA_FOCUS.Raise(rhino->transform().position() + Vector3(0.f, 2.f, 0.f));
    Run(5.f);
    Shot("drivers_turret_on_target.png");
    engine::Transform* head = rhino->sciFiTurrets().front()->yaw.get();
    Model::Event::CameraEvent::CAMERA_FOCUS.Raise(hq + Vector3(2.f, -3.f, 0.f));
    Run(1.f);
    Shot("drivers_boss_and_rack.png");
    const Vector3 up = head->rotation() * Vector3::up();
    const Vector3 to = target->position() - head->position();
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(std::atan2(up.y, up.x), std::atan2(to.y, to.x)) * Mathf::Rad2Deg), 8.f);
}

}  // namespace

// Gun-model drivers on enemy templates, in the real game scene: a tank's turret picture turns to
// the target its weapon is given while the hull drives elsewhere, a rocket rack tilts to the
// clamped pitch of its shots, and a boss ship's secondary gun turns to the unit's target.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/Tool/Model3DTurretToTarget.h"
#include "combat/Tool/SciFiArtillery.h"
#include "combat/Tool/SciFiTurret.h"
#include "combat/View/Enemies/EnemyView.h"
#include "core/Controller/InitController.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"

namespace {

using engine::Mathf;
using engine::Vector3;
using View::Enemies::EnemyView;

class EnemyDriverSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        Controller::InitController::startInstead = {};
        Model::Basic::ConstructionModel::Reset();
    }

    void StepPlaying(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The mission information holds the pause behind its popup: close it as a player would.
            if (engine::Time::timeScale == 0.f) AnswerPopups();
            Step();
        }
    }

    // A unit of the template beside the headquarters, on its own orders.
    EnemyView* Spawn(TemplateId id, Vector3 offset) {
        const Vector3 hq = HeadquartersPosition();
        engine::GameObject* go = Model::Library::Library::Instantiate(id);
        if (!go) return nullptr;
        go->transform().setPosition(Vector3(hq.x + offset.x, hq.y + offset.y, -5.4f));
        go->transform().SetParent(Model::Strings::SceneTransforms::ENEMIES(), true);
        return go->GetComponent<EnemyView>();
    }

    // Steps until the unit has a target it is in range of and fires at.
    bool UntilFiring(EnemyView* view, int frames = 900) {
        for (int i = 0; i < frames; ++i) {
            auto m = view->enemyModel();
            if (m && m->target && !m->weapons.empty() && m->weapons.front() &&
                m->weapons.front()->target.get() == m->target.get())
                return true;
            StepPlaying(1);
        }
        return false;
    }

    // Map bearing of a direction as a picture angle: 0 north, -90 east.
    static float Bearing(const Vector3& d) { return std::atan2(-d.x, d.y) * Mathf::Rad2Deg; }

    // The angle the part's picture is drawn at, as the player sees it.
    static float DrawnAngle(engine::Transform* part) {
        auto* sr = part ? part->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sr) return -1000.f;
        engine::RenderQueue queue;
        sr->CollectDraws(queue);
        return queue.items().empty() ? -1000.f : queue.items()[0].rotationZ;
    }

    void TurretFollowsTarget(TemplateId id) {
        ASSERT_TRUE(StartFirstMission());
        EnemyView* view = Spawn(id, Vector3(-4.f, -4.f, 0.f));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->sciFiTurrets().size(), 1u);
        Tool::SciFiTurret* driver = view->sciFiTurrets().front().get();
        ASSERT_TRUE(driver && driver->yaw);
        engine::Transform* head = driver->yaw.get();
        // The shots still leave from the aimer's fire spot; the picture is no part of the aimer.
        ASSERT_TRUE(view->aimer());
        EXPECT_FALSE(head->IsChildOf(view->aimer()));

        ASSERT_TRUE(UntilFiring(view)) << "the tank never fired";
        ASSERT_FALSE(view->fireSpots().empty());
        for (const auto& spot : view->fireSpots()) EXPECT_EQ(spot->parent(), view->aimer());
        engine::Transform* target = view->enemyModel()->target.get();
        EXPECT_EQ(driver->target.get(), target) << "the view feeds the driver its weapon's target";
        // The aimer still snaps to the target as the shot leaves.
        const Vector3 aim = view->aimer()->rotation() * Vector3::up();
        EXPECT_NEAR(Mathf::DeltaAngle(Bearing(aim), Bearing(target->position() - view->aimer()->position())), 0.f, 1.f);
        StepPlaying(90);
        const Vector3 toTarget = target->position() - head->position();
        EXPECT_NEAR(Mathf::DeltaAngle(DrawnAngle(head), Bearing(toTarget)), 0.f, 3.f);

        // Off its own orders, the hull drives across the line to the target, then stops.
        view->StopAllCoroutines();
        engine::NavMeshAgent* agent = view->agent();
        ASSERT_TRUE(agent);
        const Vector3 across = Vector3(-toTarget.y, toTarget.x, 0.f).normalized() * 4.f;
        const Vector3 p = view->transform().position();
        agent->setSpeed(2.f);
        agent->SetDestination(Vector3(p.x + across.x, p.y + across.y, p.z));
        for (int i = 0; i < 90; ++i) {
            engine::Time::timeScale = 1.f;
            Step();
        }
        const float hull = Heading(view);
        agent->SetDestination(view->transform().position());
        for (int i = 0; i < 60; ++i) {
            engine::Time::timeScale = 1.f;
            Step();
        }
        const float bearing = Bearing(target->position() - head->position());
        EXPECT_GT(std::fabs(Mathf::DeltaAngle(hull, bearing)), 45.f) << "the hull did not turn away";
        EXPECT_NEAR(Mathf::DeltaAngle(DrawnAngle(head), bearing), 0.f, 3.f) << "hull " << hull;
        EXPECT_TRUE(Errors().empty());
    }

    static float Heading(EnemyView* view) {
        const Vector3 f = view->agent()->transform().rotation() * Vector3(0.f, 0.f, 1.f);
        return std::atan2(f.y, f.x) * Mathf::Rad2Deg - 90.f;
    }
};

TEST_F(EnemyDriverSceneTest, TurretPictureTurnsToTheTargetWhileTheHullDrivesElsewhere) {
    // A tank shown by direction pictures, and a boss whose hull picture turns as a whole.
    for (TemplateId id : {TemplateId::ENEMY_TANK_RHINO, TemplateId::ENEMY_BOSS_TANK_ORLOG}) {
        SCOPED_TRACE(static_cast<int>(id));
        NewRun();
        TurretFollowsTarget(id);
    }
}

TEST_F(EnemyDriverSceneTest, RocketRackTiltsToTheClampedPitchOfItsShots) {
    ASSERT_TRUE(StartFirstMission());
    EnemyView* view = Spawn(TemplateId::ENEMY_TANK_ARP_ROCKETEER, Vector3(-6.f, -6.f, 0.f));
    ASSERT_TRUE(view);
    Tool::SciFiArtillery* rack = view->sciFiArtillery().get();
    ASSERT_TRUE(rack && rack->pitch.size() == 1 && rack->pitch.front());
    ASSERT_TRUE(rack->pitch.front()->gameObject().GetComponent<engine::SpriteRenderer>()) << "the rack has no picture";
    rack->angle = 0.f;
    ASSERT_TRUE(UntilFiring(view));
    StepPlaying(5);
    const auto& weapon = view->enemyModel()->weapons.front();
    EXPECT_NEAR(Mathf::DeltaAngle(rack->angle, weapon->direction.eulerAngles().x), 0.f, 1e-3f);
    StepPlaying(90);
    const float wanted = Mathf::Clamp(Mathf::Repeat(rack->angle, 360.f), 340.f, 359.f);
    const float tilt = Mathf::Repeat(rack->pitch.front()->localEulerAngles().x, 360.f);
    EXPECT_NEAR(tilt, wanted, 1.f) << "shot pitch " << rack->angle;
}

TEST_F(EnemyDriverSceneTest, BossShipSecondaryGunTurnsToTheUnitsTarget) {
    ASSERT_TRUE(StartFirstMission());
    EnemyView* view = Spawn(TemplateId::ENEMY_BOSS_SHIP_BOOMER, Vector3(-8.f, -7.f, 0.f));
    ASSERT_TRUE(view);
    auto* gun = view->GetComponentInChildren<Tool::Model3DTurretToTarget>(true);
    ASSERT_TRUE(gun);
    ASSERT_TRUE(UntilFiring(view));
    EXPECT_EQ(gun->model.lock(), view->enemyModel()) << "the driver found its unit";
    engine::Transform* target = view->enemyModel()->target.get();
    // The boss drops its target now and then as it repositions; the gun then holds still, so it
    // is looked at while the unit has one.
    engine::Transform* part = &gun->transform();
    int frames = 0;
    float off = 1000.f;
    for (; frames < 120 && view->enemyModel()->target.get() == target; ++frames) {
        off = Mathf::DeltaAngle(DrawnAngle(part), Bearing(target->position() - part->position()));
        StepPlaying(1);
    }
    ASSERT_GT(frames, 40);
    EXPECT_NEAR(off, 0.f, 4.f) << "after " << frames << " frames";
    // Only the driven axis turns against the hull.
    const Vector3 local = part->localEulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(local.x, 0.f), 0.f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(local.y, 0.f), 0.f, 1e-3f);
}

}  // namespace

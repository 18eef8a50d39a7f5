// Enemy pictures in the real game scene follow their path: a unit driven east and then north
// shows its picture turned each way (or the direction sprite of each heading), tracks scroll
// while a tracked unit moves, wheels get their suspensions and a helicopter's rotors spin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/Tool/SpriteToDirection.h"
#include "combat/Tool/TrackAnimator.h"
#include "combat/Tool/WheelAnimator.h"
#include "combat/View/Enemies/EnemyView.h"
#include "core/Controller/InitController.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"

namespace {

using engine::Vector3;
using Extension::VexmoorExtension;

class UnitAnimationSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    // Open ground south-west of the first mission's headquarters.
    static inline const Vector3 kStart{-14.f, -12.f, 0.f};

    void TearDown() override {
        Controller::InitController::startInstead = {};
        Model::Basic::ConstructionModel::Reset();
    }

    // A unit of the template beside the headquarters, taken off its own orders once its agent
    // stands on the mesh, so the test steers it.
    View::Enemies::EnemyView* Place(TemplateId id, Vector3 offset) {
        const Vector3 hq = HeadquartersPosition();
        engine::GameObject* go = Model::Library::Library::Instantiate(id);
        if (!go) return nullptr;
        go->transform().setPosition(Vector3(hq.x + offset.x, hq.y + offset.y, -5.4f));
        go->transform().SetParent(Model::Strings::SceneTransforms::ENEMIES(), true);
        auto* view = go->GetComponent<View::Enemies::EnemyView>();
        if (!view || !StepUntil([view] { return view->agent() && view->agent()->isOnNavMesh(); }, 120)) return nullptr;
        view->StopAllCoroutines();
        return view;
    }

    // Sends the unit along (dx, dy) from where it stands.
    static void Send(View::Enemies::EnemyView* view, float dx, float dy) {
        engine::NavMeshAgent* agent = view->agent();
        agent->setSpeed(2.f);
        const Vector3 p = view->transform().position();
        agent->SetDestination(Vector3(p.x + dx, p.y + dy, p.z));
    }
    // Sends it and lets it drive there.
    void Drive(View::Enemies::EnemyView* view, float dx, float dy) {
        Send(view, dx, dy);
        // The mission's opening pauses the game a few seconds in; the units drive on.
        for (int i = 0; i < 90; ++i) {
            engine::Time::timeScale = 1.f;
            Step();
        }
    }

    // The agent's direction of travel as a picture angle (0 north, -90 east).
    static float Heading(View::Enemies::EnemyView* view) {
        const Vector3 f = view->agent()->transform().rotation() * Vector3(0.f, 0.f, 1.f);
        return std::atan2(f.y, f.x) * engine::Mathf::Rad2Deg - 90.f;
    }

    static float PictureAngle(View::Enemies::EnemyView* view) {
        engine::Transform* optical = VexmoorExtension::FindDeepChild(&view->transform(), "Optical");
        auto* sr = optical ? optical->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sr) return -1000.f;
        engine::RenderQueue queue;
        sr->CollectDraws(queue);
        return queue.items().empty() ? -1000.f : queue.items()[0].rotationZ;
    }
};

TEST_F(UnitAnimationSceneTest, EachKindOfUnitTurnsItsPictureToItsPath) {
    const struct {
        TemplateId id;
        const char* kind;
    } units[] = {{TemplateId::ENEMY_TANK_TIGER, "tank"},
                 {TemplateId::ENEMY_TANK_BMT, "wheeled"},
                 {TemplateId::ENEMY_SOLDIER_CYBORG, "soldier"},
                 {TemplateId::ENEMY_PLANE_INTERCEPTOR, "plane"},
                 {TemplateId::ENEMY_PLANE_VIKING, "helicopter"},
                 {TemplateId::ENEMY_SHIP_LUX, "ship"}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.kind);
        NewRun();
        ASSERT_TRUE(StartFirstMission());
        auto* view = Place(u.id, kStart);
        ASSERT_TRUE(view);
        // Pictures face north when unrotated: east is a quarter turn clockwise. The path bends around what stands in the way, so the picture is held to the agent's
        // heading, and that heading to the rough direction of the leg.
        Drive(view, 3.f, 0.f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(PictureAngle(view), Heading(view)), 0.f, 3.f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(PictureAngle(view), -90.f), 0.f, 40.f);
        Drive(view, 0.f, 3.f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(PictureAngle(view), Heading(view)), 0.f, 3.f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(PictureAngle(view), 0.f), 0.f, 40.f);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(UnitAnimationSceneTest, AUnitWithAnIndependentTurretShowsTheHullPictureOfItsHeading) {
    ASSERT_TRUE(StartFirstMission());
    auto* view = Place(TemplateId::ENEMY_TANK_RHINO, kStart);
    ASSERT_TRUE(view);
    EXPECT_FALSE(Logged("has no spritetodirection"));
    auto* hull = view->GetComponentInChildren<Tool::SpriteToDirection>(true);
    ASSERT_TRUE(hull);
    ASSERT_EQ(hull->input.get(), &view->agent()->transform());
    ASSERT_EQ(hull->sprites.size(), 16u);
    auto* sr = hull->gameObject().GetComponent<engine::SpriteRenderer>();
    Drive(view, 6.f, 0.f);
    ASSERT_TRUE(sr->sprite);
    EXPECT_EQ(sr->sprite->path, hull->sprites[4]);  // a quarter turn of sixteen: east
    Drive(view, 0.f, 6.f);
    EXPECT_EQ(sr->sprite->path, hull->sprites[0]);
}

TEST_F(UnitAnimationSceneTest, TracksScrollWheelsSteerAndRotorsSpinWhileUnitsMove) {
    ASSERT_TRUE(StartFirstMission());
    auto* tank = Place(TemplateId::ENEMY_TANK_TIGER, kStart);
    auto* car = Place(TemplateId::ENEMY_TANK_BMT, kStart + Vector3(0.f, -3.f, 0.f));
    auto* heli = Place(TemplateId::ENEMY_PLANE_VIKING, kStart + Vector3(0.f, -6.f, 0.f));
    ASSERT_TRUE(tank && car && heli);

    auto* tracks = tank->GetComponentInChildren<Tool::TrackAnimator>(true);
    ASSERT_TRUE(tracks && tracks->tracks);
    engine::SpriteRenderer* tread = tracks->tracks.get();
    EXPECT_EQ(tread->gameObject().name(), "Tracks");
    auto* wheels = car->GetComponentInChildren<Tool::WheelAnimator>(true);
    ASSERT_TRUE(wheels);
    ASSERT_EQ(wheels->wheels.size(), 8u);
    engine::Transform* rotor = VexmoorExtension::FindDeepChild(&heli->transform(), "Rotor0");
    ASSERT_TRUE(rotor);

    const float offset = tread->textureOffset.x;
    const engine::Quaternion wheelTurn = wheels->wheels[1].transform->localRotation();
    const float rotorAngle = rotor->localEulerAngles().z;
    for (auto* unit : {tank, car, heli}) Send(unit, 6.f, 0.f);
    for (int i = 0; i < 30; ++i) {
        engine::Time::timeScale = 1.f;
        Step();
    }
    EXPECT_NE(tread->textureOffset.x, offset);
    EXPECT_EQ(tread->textureOffset.x, tracks->textureOffset.x);
    // Every wheel hangs from a suspension of its own and rolls.
    for (const auto& w : wheels->wheels) {
        ASSERT_TRUE(w.parent && w.transform);
        EXPECT_EQ(w.transform->parent(), w.parent.get());
    }
    EXPECT_FALSE(wheels->wheels[1].transform->localRotation() == wheelTurn);
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(rotor->localEulerAngles().z, rotorAngle)), 1.f);
}

}  // namespace

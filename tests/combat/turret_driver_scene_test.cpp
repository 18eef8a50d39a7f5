// Gun-model drivers on turret templates, in the real game scene: a gatling placed beside the
// headquarters is turned by its SciFiTurret towards the enemy it fires at, with its barrels held
// in their arc and spinning; an artillery's barrel follows the pitch of its shots.
#include <cmath>
#include <memory>
#include <set>

#include "building/Controller/ConstructionController.h"
#include "combat/Tool/SciFiArtillery.h"
#include "combat/Tool/SciFiTurret.h"
#include "combat/View/Turrets/TurretView.h"
#include "combat_fixture.h"
#include "core/Controller/InitController.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/BoxCollider.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"

namespace {

using engine::Mathf;
using engine::Vector3;
using Model::Basic::ConstructionModel;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;

class TurretDriverSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }

    void StepPlaying(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            // The mission information pauses the game behind its popup: close it as a player would.
            if (engine::Time::timeScale == 0.f) AnswerPopups();
            Step();
        }
    }

    combat_test::TargetView* Target(const Vector3& at) {
        auto* go = Create("Target", SceneTransforms::ENEMIES());
        go->transform().setPosition(Vector3(at.x, at.y, -5.4f));
        go->AddComponent<engine::BoxCollider>()->setSize(Vector3(1.f, 1.f, 1.f));
        auto* target = go->AddComponent<combat_test::TargetView>();
        auto enemy = std::make_shared<Model::Basic::EnemyModel>();
        enemy->name = "Target";
        enemy->hp = enemy->maxHp = 1000000;
        target->model = enemy;
        return target;
    }

    // Map bearing of a direction, from north towards west, as the head's picture points.
    static float Bearing(const Vector3& d) { return std::atan2(-d.x, d.y) * Mathf::Rad2Deg; }
};

TEST_F(TurretDriverSceneTest, GatlingHeadFollowsItsTargetWithBarrelsInTheirArcAndSpinning) {
    ASSERT_TRUE(StartFirstMission());
    const Vector3 hq = HeadquartersPosition();
    auto* construction = world().FindObjectOfType<Controller::ConstructionController>();
    ASSERT_NE(construction, nullptr);
    auto gau = construction->ConstructAndPlaceDirectly(TurretType::GAU, Vector3(hq.x + 3.f, hq.y + 3.f, 0.f), false, true);
    ASSERT_TRUE(gau && gau->buildingObject);
    auto* view = gau->buildingObject->GetComponent<View::Turrets::TurretView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->sciFiTurrets.size(), 1u);
    Tool::SciFiTurret* driver = view->sciFiTurrets.front().get();
    ASSERT_TRUE(driver && driver->yaw && driver->pitch.size() == 1 && driver->barrels.size() == 1);
    engine::Transform* head = view->head.get();
    ASSERT_EQ(driver->yaw.get(), head) << "the driver turns the turret's head";

    auto* target = Target(head->position() + Vector3(5.f, 0.f, 0.f));
    engine::GameObject* go = &target->gameObject();

    std::set<engine::Transform*> shots;
    // East and west of the head, where a turn the wrong way round shows, and off the axes near and
    // far, where a look along the line into the depth would pull the head towards an axis.
    const Vector3 offsets[] = {{5.f, 0.f, 0.f}, {-5.f, 0.5f, 0.f}, {2.f, 2.f, 0.f}, {-5.f, -5.5f, 0.f}};
    for (const Vector3& o : offsets) {
        SCOPED_TRACE(testing::Message() << "target at " << o.x << "," << o.y);
        const Vector3 h = head->position();
        go->transform().setPosition(Vector3(h.x + o.x, h.y + o.y, -5.4f));
        StepPlaying(4.f);
        ASSERT_EQ(view->target.get(), &go->transform());
        EXPECT_EQ(driver->target.get(), &go->transform());
        const Vector3 up = head->rotation() * Vector3::up();
        EXPECT_LT(std::fabs(Mathf::DeltaAngle(Bearing(up), Bearing(o))), 3.f) << "head points to " << Bearing(up);
        const float tilt = Mathf::Repeat(driver->pitch.front()->localEulerAngles().x, 360.f);
        EXPECT_TRUE(tilt <= 40.f || tilt >= 330.f) << tilt;
        const engine::Quaternion before = driver->barrels.front()->localRotation();
        Step(3);
        EXPECT_GT(engine::Quaternion::Angle(before, driver->barrels.front()->localRotation()), 1.f) << "barrels stand still";
        for (engine::Transform* p : SceneTransforms::PROJECTILES()->children()) shots.insert(p);
    }
    EXPECT_GT(target->displayUpdates, 0) << "the turret never hit its target";
    EXPECT_FALSE(shots.empty());
}

TEST_F(TurretDriverSceneTest, ArtilleryBarrelFollowsThePitchOfItsShots) {
    ASSERT_TRUE(StartFirstMission());
    const Vector3 hq = HeadquartersPosition();
    auto* construction = world().FindObjectOfType<Controller::ConstructionController>();
    ASSERT_NE(construction, nullptr);
    auto gun = construction->ConstructAndPlaceDirectly(TurretType::ARTILLERY, Vector3(hq.x + 3.f, hq.y + 3.f, 0.f), false, true);
    ASSERT_TRUE(gun && gun->buildingObject);
    auto* view = gun->buildingObject->GetComponent<View::Turrets::TurretView>();
    ASSERT_NE(view, nullptr);
    Tool::SciFiArtillery* artillery = view->sciFiArtillery.get();
    ASSERT_TRUE(artillery && artillery->pitch.size() == 1);
    ASSERT_EQ(artillery->pitch.front().get(), view->pitch.front().get()) << "the driver tilts the turret's barrel";
    // Beyond the least range, to the south-west: a shot whose pitch lies outside the barrel's arc.
    auto* target = Target(view->head->position() + Vector3(-6.f, -6.f, 0.f));
    artillery->angle = 0.f;
    StepPlaying(8.f);
    ASSERT_EQ(view->target.get(), &target->transform());
    ASSERT_NE(artillery->angle, 0.f) << "the artillery never fired";
    auto turret = std::dynamic_pointer_cast<Model::Basic::TurretModel>(gun);
    ASSERT_TRUE(turret && !turret->weapons.empty());
    const auto& weapon = turret->weapons.front();
    ASSERT_TRUE(weapon);
    EXPECT_NEAR(Mathf::DeltaAngle(artillery->angle, weapon->direction.eulerAngles().x), 0.f, 1e-3f);
    const float tilt = Mathf::Repeat(artillery->pitch.front()->localEulerAngles().x, 360.f);
    EXPECT_NEAR(tilt, Mathf::Clamp(Mathf::Repeat(artillery->angle, 360.f), 340.f, 359.f), 1.f);
}

}  // namespace

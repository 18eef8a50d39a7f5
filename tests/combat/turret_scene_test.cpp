// Turrets in the real game scene: a started mission's headquarters powers turrets placed
// through the construction events, and they shoot, hit and kill scripted targets. The test keeps
// its own trace of shots, hits and kills beside the recorded bus events.
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "building/Controller/ConstructionController.h"
#include "combat/View/Turrets/TurretView.h"
#include "combat_fixture.h"
#include "core/Controller/InitController.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/BoxCollider.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"

namespace {

using engine::Vector3;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

class TurretSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }
};

TEST_F(TurretSceneTest, TurretsPlacedThroughConstructionEventsShootHitAndKillTargets) {
    ASSERT_TRUE(StartFirstMission());
    const Vector3 hq = HeadquartersPosition();

    const struct {
        TurretType type;
        float dx, dy;
    } turrets[] = {{TurretType::CANNON, 3.f, 0.f}, {TurretType::MACHINEGUN, -3.f, 0.f}, {TurretType::ENERGY, 0.f, 3.f},
                   {TurretType::FLAMETHROWER, 0.f, -3.f}};
    for (const auto& t : turrets) {
        auto m = std::make_shared<Model::Basic::TurretModel>();
        m->buildingType = Model::Enum::BuildingType::NONE;
        m->turretType = t.type;
        m->position = Vector3(hq.x + t.dx, hq.y + t.dy, 0.f);
        ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT.Raise(m);
    }
    std::vector<View::Turrets::TurretView*> views;
    for (engine::Transform* c : SceneTransforms::BUILDINGS()->children())
        if (auto* v = c->gameObject().GetComponent<View::Turrets::TurretView>()) views.push_back(v);
    ASSERT_EQ(views.size(), 4u);
    StepSeconds(1.5f);
    for (auto* v : views) EXPECT_TRUE(v->turretModel()->hasEnergy) << v->turretModel()->name << " outside the web";

    // Four scripted targets, one beside each turret.
    std::vector<engine::Ref<combat_test::TargetView>> targets;
    const Vector3 spots[] = {{5.5f, 1.f, 0.f}, {-5.5f, -1.f, 0.f}, {1.f, 5.5f, 0.f}, {-1.f, -4.5f, 0.f}};
    int k = 0;
    for (const Vector3& s : spots) {
        auto* go = Create("Target" + std::to_string(k++), SceneTransforms::ENEMIES());
        go->transform().setPosition(Vector3(hq.x + s.x, hq.y + s.y, -5.4f));
        go->AddComponent<engine::BoxCollider>()->setSize(Vector3(1.f, 1.f, 1.f));
        auto* view = go->AddComponent<combat_test::TargetView>();
        auto model = std::make_shared<Model::Basic::EnemyModel>();
        model->name = go->name();
        model->hp = model->maxHp = 60;
        view->model = model;
        targets.push_back(view);
    }

    std::set<engine::Transform*> seen;
    std::vector<int> hitsOf(targets.size(), 0);
    int shots = 0;
    for (int frame = 0; frame < 60 * 40 && CountOf("BattleEvents.ENEMY_DESTROYED") < 4; ++frame) {
        // The mission information pauses the game behind its popup a few seconds in: close it
        // as a player would.
        if (engine::Time::timeScale == 0.f) AnswerPopups();
        Step();
        for (engine::Transform* p : SceneTransforms::PROJECTILES()->children())
            if (seen.insert(p).second) ++shots;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i]) hitsOf[i] = targets[i]->displayUpdates;
    }
    int hits = 0;
    for (const auto& raise : raises())
        if (raise.event == "BattleEvents.ENEMY_DESTROYED") std::printf("kill at %.2f s: %s\n", raise.time, raise.args.dump().substr(0, 80).c_str());
    for (int h : hitsOf) hits += h;
    std::printf("trace: %d shots, %d hits, %d kills\n", shots, hits, CountOf("BattleEvents.ENEMY_DESTROYED"));
    EXPECT_GE(shots, 4);
    EXPECT_GE(hits, 4);
    EXPECT_EQ(CountOf("BattleEvents.ENEMY_DESTROYED"), 4);
}

// An enemy portal stands at building depth, far above the turrets' heads; a ground turret
// beside it fires at it once no enemy is in reach and destroys it, and an anti-air one leaves it be.
TEST_F(TurretSceneTest, GroundTurretsDestroyAnEnemyPortalInReach) {
    ASSERT_TRUE(StartFirstMission());
    const Vector3 hq = HeadquartersPosition();
    auto* construction = world().FindObjectOfType<Controller::ConstructionController>();
    ASSERT_NE(construction, nullptr);
    auto portal = construction->ConstructAndPlaceDirectly(Model::Enum::BuildingType::PORTAL, Vector3(hq.x + 6.f, hq.y, 0.f),
                                                          false, true, false);
    ASSERT_TRUE(portal);
    const int full = portal->hp;
    auto air = construction->ConstructAndPlaceDirectly(TurretType::SAMSITE, Vector3(hq.x + 3.f, hq.y + 3.f, 0.f), false, true);
    ASSERT_TRUE(air);
    StepSeconds(20.f);
    EXPECT_EQ(portal->hp, full) << "an anti-air turret fired at the portal";

    construction->ConstructAndPlaceDirectly(TurretType::CANNON, Vector3(hq.x + 3.f, hq.y - 3.f, 0.f), false, true);
    auto gone = [&] {
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (b == portal) return false;
        return true;
    };
    for (int frame = 0; frame < 60 * 240 && !gone(); ++frame) {
        if (engine::Time::timeScale == 0.f) AnswerPopups();
        Step();
    }
    EXPECT_LT(portal->hp, full);
    EXPECT_TRUE(gone()) << "portal left with " << portal->hp << " of " << full;
}

}  // namespace

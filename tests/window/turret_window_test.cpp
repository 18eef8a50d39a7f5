// Turrets firing in a real window: beside a started mission's headquarters, turrets placed
// through the construction events turn to scripted tanks and fire, with muzzle effects, shots,
// beams and blasts. Screenshots are written to VEXMOOR_SHOTS (a folder) when it is set.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "combat/View/Turrets/TurretView.h"
#include "core/Controller/InitController.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/Display.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"
#include "window/GameWindowFixture.h"

namespace {

using engine::Vector3;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

class TurretWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    TurretWindowTest() : GameWindowFixture("turret test") {}
};

// Turrets and tanks are set around the headquarters, then twelve seconds' worth of frames are
// stepped while projectiles and effects are watched. The final check reads the turrets' own state.
TEST_F(TurretWindowTest, TurretsTurnToTanksAndFire) {
    ASSERT_TRUE(StartFirstMission());
    const Vector3 hq = HeadquartersPosition();
    // Offsets from the headquarters, in the same order as the tank spots below, so each turret has
    // a tank about 3 to 4 units away: the railgun at (3, 1) faces the tank at (7, 2).
    const struct {
        TurretType type;
        float dx, dy;
    } turrets[] = {{TurretType::RAILGUN, 3.f, 1.f},     {TurretType::FLAMETHROWER, -2.f, 2.f},
                   {TurretType::GAU, 2.f, -2.f},        {TurretType::CANNON, -3.f, -1.f},
                   {TurretType::ENERGY, 0.f, 3.f}};
    for (const auto& t : turrets) {
        // A fresh model for each turret, as the event takes a shared pointer and one reused object
        // would make all five the same turret.
        auto m = std::make_shared<Model::Basic::TurretModel>();
        m->buildingType = Model::Enum::BuildingType::NONE;
        m->turretType = t.type;
        m->position = Vector3(hq.x + t.dx, hq.y + t.dy, 0.f);
        ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT.Raise(m);
    }
    // Tanks that stand and take the fire.
    const Vector3 spots[] = {{7.f, 2.f, 0.f}, {-4.5f, 4.f, 0.f}, {5.f, -4.f, 0.f}, {-7.f, -2.f, 0.f}, {1.f, 7.f, 0.f}};
    int k = 0;
    for (const Vector3& s : spots) {
        auto* go = Create("Tank" + std::to_string(k++), SceneTransforms::ENEMIES());
        go->transform().setPosition(Vector3(hq.x + s.x, hq.y + s.y, -5.4f));
        go->AddComponent<engine::BoxCollider>()->setSize(Vector3(1.f, 1.f, 1.f));
        // The sprite sits on a child object, while the collider and the view stay on the tank
        // itself.
        auto* picture = Create("Optical", &go->transform())->AddComponent<engine::SpriteRenderer>();
        picture->SetSprite("Sprites/Enemies/TANK_ARP_BULLDOZER.svg", 64.f);
        picture->sortingOrder = 8;
        auto* view = go->AddComponent<View::Generic::ObjectView>();
        auto model = std::make_shared<Model::Basic::EnemyModel>();
        // About a billion hit points, so the tanks outlast the fire and the turrets still have
        // targets when their state is checked.
        model->hp = model->maxHp = 1 << 30;
        view->model = model;
    }
    CameraEvent::CAMERA_FOCUS.Raise(Vector3(hq.x, hq.y, 0.f));
    StepSeconds(1.f);
    Shot("turrets_placed.png");
    int shots = 0, peak = 0;
    bool sawBlast = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // The mission information pauses the game behind its popup a few seconds in: close it
        // as a player would.
        if (engine::Time::timeScale == 0.f) AnswerPopups();
        // One frame at a time, so that a pause is answered promptly and short-lived projectiles
        // and effects are seen.
        Step();
        const int n = SceneTransforms::PROJECTILES()->childCount();
        // A picture is taken at each new maximum from three projectiles up, under one file name,
        // so it is meant to show the busiest frame.
        if (n > peak) {
            peak = n;
            if (peak >= 3) Shot("turrets_firing.png");
        }
        // This adds up the projectiles present in each frame, not the shots fired: one that lives
        // 30 frames adds 30. Only whether it is above zero matters.
        shots += n;
        // Once true it stays true, since an effect may be gone again before the loop ends.
        sawBlast = sawBlast || SceneTransforms::FXCONTAINER()->childCount() > 0;
        if (frame == 60 * 8) Shot("turrets_later.png");
    }
    EXPECT_GT(shots, 0);
    EXPECT_TRUE(sawBlast) << "no effect was spawned";
    int attacking = 0;
    // Children without a TurretView are passed over; for the others the comparison adds 1 or 0.
    for (engine::Transform* c : SceneTransforms::BUILDINGS()->children())
        if (auto* v = c->gameObject().GetComponent<View::Turrets::TurretView>())
            attacking += v->turretModel()->turretState == Model::Enum::TurretStateType::ATTACK;
    // All five must be attacking at the same moment, after the last frame, so a turret that fired
    // earlier but lost its target fails the test.
    EXPECT_EQ(attacking, 5);
}

}  // namespace

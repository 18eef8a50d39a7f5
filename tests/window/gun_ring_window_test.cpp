// Gatlings turned by their gun-model drivers, and the selection ring's hit-point arc, in a real
// window over the game scene. Screenshots are written to VEXMOOR_SHOTS (a folder) when it is set.
#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "building/Controller/ConstructionController.h"
#include "combat/View/Turrets/TurretView.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Mathf.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "ui/Controller/UIHUDController.h"
#include "window/GameWindowFixture.h"

namespace {

using engine::Mathf;
using engine::Vector3;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

// Places guns on the map of a started mission and checks how they aim and how a selected one is
// marked. The first test gives two gatlings a tank each and compares the angle of each head with
// the angle to its target. The second sets hit points directly, raises the selection event and
// looks for an enabled line under the HUD's ring object; the length of the arc is left to the
// screenshots. Both start the mission first, since their positions are offsets from the
// headquarters, and both pass time through StepPlaying so that a popup can't hold the game still.
class GunRingWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    GunRingWindowTest() : GameWindowFixture("guns and ring test") {}

    // Steps game time with the pointer resting mid-screen (away from the edges that pan the
    // camera); the mission information pauses the game behind its popup a few seconds in: it is
    // put away and the game goes on, as a player would.
    void StepPlaying(float seconds) {
        // At 60 frames to the second, 4.f runs 240 steps and 0.1f runs 6.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            engine::Input::InjectMousePosition(engine::Vector2(640.f, 420.f));
            if (engine::Time::timeScale == 0.f) {
                if (engine::Transform* popups = SceneTransforms::POPUPCONTAINER())
                    for (engine::Transform* p : popups->children()) engine::Destroy(&p->gameObject());
                // Raised outside the container check, so a stopped clock gets the event even when
                // there is no popup container.
                GameEvent::UNPAUSE.Raise();
            }
            Step();
        }
    }

    // Builds a target by hand instead of from an enemy template: a collider, a picture on a child
    // object and a plain ObjectView that carries an EnemyModel. Nothing added here drives it, so
    // the guns have a still target to settle on. The z of the given position is ignored.
    void Tank(const Vector3& at) {
        auto* go = Create("Tank", SceneTransforms::ENEMIES());
        go->transform().setPosition(Vector3(at.x, at.y, -5.4f));
        go->AddComponent<engine::BoxCollider>()->setSize(Vector3(1.f, 1.f, 1.f));
        auto* picture = Create("Optical", &go->transform())->AddComponent<engine::SpriteRenderer>();
        picture->SetSprite("Sprites/Enemies/TANK_ARP_BULLDOZER.svg", 64.f);
        picture->sortingOrder = 8;
        auto* view = go->AddComponent<View::Generic::ObjectView>();
        auto model = std::make_shared<Model::Basic::EnemyModel>();
        // 1 << 30 is 1,073,741,824 hit points, meant to keep the tank standing under fire until
        // the angles are compared.
        model->hp = model->maxHp = 1 << 30;
        view->model = model;
    }
};

TEST_F(GunRingWindowTest, GatlingsFaceTheTanksTheyFireAt) {
    ASSERT_TRUE(StartFirstMission());
    StepPlaying(4.f);
    const Vector3 hq = HeadquartersPosition();
    auto* construction = world().FindObjectOfType<Controller::ConstructionController>();
    ASSERT_NE(construction, nullptr);
    // Offsets from the headquarters. Each tank is nearest to its own gun: the first gun has about
    // 5.8 units to its tank and 11.2 to the other, the second about 5.4 and 11.4.
    const struct {
        TurretType type;
        Vector3 cell, tank;
    } cases[] = {{TurretType::GAU, {3.f, -2.f, 0.f}, {8.f, 1.f, 0.f}},
                 {TurretType::DUAL_GAU, {-3.f, -2.f, 0.f}, {-8.f, -4.f, 0.f}}};
    for (const auto& c : cases) {
        auto b = construction->ConstructAndPlaceDirectly(c.type, Vector3(hq.x + c.cell.x, hq.y + c.cell.y, 0.f), false, true);
        ASSERT_TRUE(b && b->buildingObject);
        Tank(Vector3(hq.x + c.tank.x, hq.y + c.tank.y, 0.f));
    }
    CameraEvent::CAMERA_FOCUS.Raise(Vector3(hq.x, hq.y - 1.f, 0.f));
    StepPlaying(5.f);
    Shot("gatlings_aiming.png");
    // A close look at the single gatling, as a player zoomed in would see it.
    if (engine::Camera* cam = engine::Camera::main()) {
        const float was = cam->orthographicSize;
        CameraEvent::CAMERA_FOCUS.Raise(Vector3(hq.x + 3.25f, hq.y - 2.2f, 0.f));
        StepPlaying(3.f);
        // Changed only after the wait for the camera to arrive, and put back after the shot. A
        // size of 2 shows four world units over the 720 pixels of height, so 180 pixels to the
        // unit.
        cam->orthographicSize = 2.f;
        Step();
        Shot("gatling_closeup.png");
        cam->orthographicSize = was;
    }
    for (engine::Transform* c : SceneTransforms::BUILDINGS()->children()) {
        auto* v = c->gameObject().GetComponent<View::Turrets::TurretView>();
        // Passes over buildings that are not turrets, such as the headquarters, and turrets
        // without a gun-model driver.
        if (!v || v->sciFiTurrets.empty()) continue;
        engine::Transform* head = v->head.get();
        engine::Transform* target = v->target.get();
        ASSERT_TRUE(head && target) << c->gameObject().name();
        const Vector3 to = target->position() - head->position();
        const Vector3 up = head->rotation() * Vector3::up();
        // Both angles are turns about z away from straight up, which is why x is negated: a target
        // at (5, 3) from the head lies at about -59 degrees. DeltaAngle takes the short way round,
        // so 179 and -179 count as 2 apart and not 358.
        const float off = Mathf::DeltaAngle(std::atan2(-up.x, up.y) * Mathf::Rad2Deg, std::atan2(-to.x, to.y) * Mathf::Rad2Deg);
        EXPECT_LT(std::fabs(off), 3.f) << c->gameObject().name();
    }
}

TEST_F(GunRingWindowTest, ASelectedDamagedBuildingShowsAQuarterArc) {
    ASSERT_TRUE(StartFirstMission());
    StepPlaying(4.f);
    const Vector3 hq = HeadquartersPosition();
    auto* construction = world().FindObjectOfType<Controller::ConstructionController>();
    ASSERT_NE(construction, nullptr);
    auto gun = construction->ConstructAndPlaceDirectly(TurretType::MACHINEGUN, Vector3(hq.x + 3.f, hq.y - 2.f, 0.f), false, true);
    ASSERT_TRUE(gun);
    CameraEvent::CAMERA_FOCUS.Raise(Vector3(hq.x + 3.f, hq.y - 2.f, 0.f));
    StepPlaying(2.f);
    // Both values are set, so the share is exactly 3 / 12, a quarter, whatever hit points the gun
    // was built with. They are in place before the selection event, so the ring is first drawn
    // with them.
    gun->maxHp = 12;
    gun->hp = 3;
    UIEvent::BUILDING_SELECTED.Raise(gun);
    StepPlaying(0.1f);
    Shot("ring_machinegun_quarter.png");
    auto* hud = SceneTransforms::MAINUI()->gameObject().GetComponent<Controller::UIHUDController>();
    ASSERT_TRUE(hud && hud->focusLineRendererObject);
    engine::Transform& ring = hud->focusLineRendererObject->transform();
    ASSERT_GT(ring.childCount(), 0);
    // The arc is expected on the ring's first child; the count is asserted before it so that index
    // 0 exists.
    auto* arc = ring.GetChild(0)->gameObject().GetComponent<engine::LineRenderer>();
    ASSERT_TRUE(arc && arc->enabled());

    // A 2 x 2 building at a third of its hit points, for the look of another size.
    auto plant = construction->ConstructAndPlaceDirectly(Model::Enum::BuildingType::POWER_PLANT,
                                                         Vector3(hq.x - 4.f, hq.y - 3.f, 0.f), false, true, false);
    ASSERT_TRUE(plant);
    CameraEvent::CAMERA_FOCUS.Raise(Vector3(hq.x - 3.f, hq.y - 2.f, 0.f));
    StepPlaying(2.f);
    plant->hp = plant->maxHp / 3;
    // Selected while the gun still is, so the ring has to change over to the new building. No
    // assertion follows; this size is judged from the picture.
    UIEvent::BUILDING_SELECTED.Raise(plant);
    StepPlaying(0.1f);
    Shot("ring_power_plant_third.png");
}

}  // namespace

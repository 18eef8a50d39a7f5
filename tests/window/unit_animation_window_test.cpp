// Enemy units of each kind in a real window beside a started mission's headquarters, driven
// east and then north: their pictures (or the hull pictures of a unit with a turret of its
// own) turn with them, tracks scroll and rotors spin. Screenshots are written to
// VEXMOOR_SHOTS (a folder) when it is set.
#include <SDL2/SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/View/Enemies/EnemyView.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "ui/View/MessagePopupView.h"
#include "window/GameWindowFixture.h"

namespace {

using engine::Vector3;

class UnitAnimationWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    UnitAnimationWindowTest() : GameWindowFixture("unit animation test") {}

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            // The pointer rests mid-screen, where it scrolls nothing.
            engine::Input::InjectMousePosition(engine::Vector2(640.f, 300.f));
            if (engine::Time::timeScale == 0.f) AnswerPopups();
            Step();
        }
    }
};

TEST_F(UnitAnimationWindowTest, UnitsOfEachKindTurnEastAndThenNorth) {
    ASSERT_TRUE(StartFirstMission());
    // The mission's information comes up paused a few seconds in; it is answered first.
    ASSERT_TRUE(StepUntil([&] { return CountOf("GameEvent.PAUSE") > 0; }, 400));
    Run(0.5f);
    for (auto* popup : world().FindObjectsOfType<View::UI::MessagePopupView>()) popup->PosAction();
    Run(0.5f);
    const Vector3 hq = HeadquartersPosition();
    const TemplateId kinds[] = {TemplateId::ENEMY_TANK_TIGER,       TemplateId::ENEMY_TANK_BMT,
                                TemplateId::ENEMY_SOLDIER_CYBORG,   TemplateId::ENEMY_PLANE_INTERCEPTOR,
                                TemplateId::ENEMY_PLANE_VIKING,     TemplateId::ENEMY_SHIP_LUX,
                                TemplateId::ENEMY_TANK_RHINO};
    std::vector<engine::Ref<View::Enemies::EnemyView>> units;
    float x = -9.f;
    for (TemplateId id : kinds) {
        engine::GameObject* go = Model::Library::Library::Instantiate(id);
        ASSERT_TRUE(go);
        go->transform().setPosition(Vector3(hq.x + x, hq.y - 4.f, -5.4f));
        go->transform().SetParent(Model::Strings::SceneTransforms::ENEMIES(), true);
        units.emplace_back(go->GetComponent<View::Enemies::EnemyView>());
        x += 2.8f;
    }
    Model::Event::CameraEvent::CAMERA_FOCUS.Raise(Vector3(hq.x, hq.y - 3.f, 0.f));
    Run(0.5f);
    Shot("units_start.png");
    // The units are taken off their own orders and steered by the test.
    for (auto& u : units) {
        ASSERT_TRUE(u && u->agent() && u->agent()->isOnNavMesh());
        u->StopAllCoroutines();
    }
    auto send = [&](float dx, float dy) {
        for (auto& u : units) {
            u->agent()->setSpeed(1.5f);
            const Vector3 p = u->transform().position();
            u->agent()->SetDestination(Vector3(p.x + dx, p.y + dy, p.z));
        }
    };
    auto picture = [](View::Enemies::EnemyView* u) {
        engine::Transform* optical = Extension::VexmoorExtension::FindDeepChild(&u->transform(), "Optical");
        return optical->gameObject().GetComponent<engine::SpriteRenderer>();
    };
    send(1.8f, 0.f);
    Run(1.2f);
    Shot("units_east.png");
    std::vector<float> east;
    for (auto& u : units) {
        if (auto* sr = picture(u.get())) east.push_back(sr->transform().eulerAngles().z);
    }
    send(0.f, 1.8f);
    Run(1.4f);
    Shot("units_north.png");
    std::size_t i = 0;
    for (auto& u : units) {
        if (auto* sr = picture(u.get())) {
            EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(sr->transform().eulerAngles().z, east[i++])), 30.f)
                << u->gameObject().name();
        }
    }
}

}  // namespace

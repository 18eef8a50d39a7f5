// The shipped scene in a real window: a researched superweapon's launch item in the HUD's
// superweapon tab, ready, and the target cursor following the pointer over the map; then the
// strike lands where the click was. Set VEXMOOR_SHOTS to a folder to keep the pictures.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "building/Controller/SuperWeaponController.h"
#include "core/Controller/InitController.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/Display.h"
#include "engine/EventSystem.h"
#include "engine/PointerEventData.h"
#include "harness/CoreTestFixture.h"
#include "window/GameWindowFixture.h"
#include "ui/View/MessagePopupView.h"
#include "ui/View/SelectTargetItemView.h"

namespace {

using Model::Basic::GamePlayModel;
using namespace Model::Event;

// A launch is driven end to end through the HUD: research raises the weapon's entry in the
// controller, the tab's item opens target mode, and one click both aims and fires. The order
// matters, as each step waits for the state left by the one before.
class SuperWeaponHudWindowTest : public vexmoor::test::GameWindowFixture {
protected:
    SuperWeaponHudWindowTest() : GameWindowFixture("superweapon HUD test") {}
    // FASTSWPN is static and outlives the test. An ASSERT that fails while it is true leaves the
    // body at once, so it is cleared here as well.
    void TearDown() override {
        GameWindowFixture::TearDown();
        GamePlayModel::FASTSWPN = false;
    }
};

TEST_F(SuperWeaponHudWindowTest, LaunchItemCursorAndStrikeInTheGame) {
    ASSERT_TRUE(StartFirstMission(120));
    ASSERT_TRUE(StepUntil([&] { return world().Service<engine::EventSystem>().RaycastAll(world(), engine::Vector2(640.f, 360.f)).empty(); }, 300));
    // The mission's information comes up paused 3 s in; it is answered first.
    ASSERT_TRUE(StepUntil([&] { return CountOf("GameEvent.PAUSE") > 0; }, 400));
    Step(30);
    // Answering the popups ends the pause; the check on timeScale below proves it before anything
    // waits on the weapon.
    for (auto* popup : world().FindObjectsOfType<View::UI::MessagePopupView>()) popup->PosAction();
    Step(30);
    ASSERT_EQ(engine::Time::timeScale, 1.f);
    auto* controller = Controller::SuperWeaponController::Find();
    ASSERT_NE(controller, nullptr);

    // Raised before the research event and dropped once the weapon is ready, so the flag covers
    // just that wait.
    GamePlayModel::FASTSWPN = true;
    WeaponEvent::SUPERWEAPON_RESEARCHED.Raise(Extension::ModelExtension::ToModel(Model::Enum::SuperWeaponType::NAPALM_STRIKE));
    auto entry = controller->WpnExists(Model::Enum::SuperWeaponType::NAPALM_STRIKE);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(StepUntil([&] { return entry->weaponReady; }, 600));
    GamePlayModel::FASTSWPN = false;
    UIEvent::TOGGLE_MENU.Raise(Model::Enum::ObjectType::SUPERWEAPON);
    View::UI::SelectTargetItemView* launcher = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        // The item may take some steps to appear after the menu toggles, so the search is
        // repeated; if several exist, the last one found is kept.
        for (auto* item : world().FindObjectsOfType<View::UI::SelectTargetItemView>()) launcher = item;
        return launcher != nullptr;
    }, 300));
    StepSeconds(1.5f);
    EXPECT_TRUE(launcher->CheckmarkShown());
    Shot("superweapon_hud_ready.png");

    engine::PointerEventData press;
    // The handler is called directly with a default event, so entering target mode does not depend
    // on where the pointer is.
    launcher->OnPointerClick(press);
    ASSERT_TRUE(controller->inTargetMode);
    engine::Input::InjectMousePosition(engine::Vector2(760.f, 420.f));
    Step(60);
    Shot("superweapon_hud_cursor.png");
    ASSERT_TRUE(controller->targetIndicator);
    const engine::Vector3 cursor = controller->targetIndicator->transform().position();
    // The expected point comes from the camera alone, for the same pixel that was injected, and is
    // then compared with the indicator.
    const engine::Vector3 aim = engine::Camera::main()->ScreenToWorldPoint(engine::Vector3(760.f, 420.f, 0.f));
    // Under the pointer, where the click will aim.
    EXPECT_NEAR(cursor.x, aim.x, 0.1f);
    EXPECT_NEAR(cursor.y, aim.y, 0.1f);

    // The same pixel as the cursor check, so aim still holds as the expected target if the camera
    // has not moved.
    ClickAt(engine::Vector2(760.f, 420.f));
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_LAUNCHED"), 1);
    // The target snaps to whole cells, so the comparison is exact: 3.7 gives 4. In the default
    // rounding mode a half goes to the even neighbour, so 2.5 gives 2, where std::round would give
    // 3.
    EXPECT_EQ(entry->targetPos.x, std::nearbyint(aim.x));
    EXPECT_EQ(entry->targetPos.y, std::nearbyint(aim.y));
    ASSERT_TRUE(StepUntil([&] { return CountOf("WeaponEvent.SUPERWEAPON_IMPACT") > 0; }, 600));
    StepSeconds(2.f);
    Shot("superweapon_hud_strike.png");
}

}  // namespace

/*
 * Checks when a click on the mobile button opens the main display popup. Each test sets the
 * layout, loads a small scene made from JSON, clicks the button and counts the popups after a
 * step. The layout and the debug switches are static and outlive a scene, so they are set before
 * loading and reset when the test ends.
 */
#include <nlohmann/json.hpp>

#include "core/Extension/PlatformExtension.h"
#include "engine/Button.h"
#include "engine/Platform.h"
#include "harness/CoreTestFixture.h"
#include "ui/Controller/MobileController.h"

using nlohmann::json;

namespace {

class MobileControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    ~MobileControllerTest() override {
        engine::Platform::ResetMobileLayout();
        Extension::PlatformExtension::ResetSwitches();
    }

    // The button and the controller sit under separate roots, so the controller has to find the
    // button by itself and can later be destroyed without it. The step after loading gives it the
    // chance to hook up the click.
    engine::Button* Load(bool always) {
        json button = {{"name", "Mobile_Button"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}}}}};
        json ui = {{"name", "MainUI"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}}, {"children", {button}}};
        json game = {{"name", "Game"}, {"components", {{{"type", "MobileController"}, {"showMainDisplayPopupAlways", always}}}}};
        LoadScene(json{{"objects", {ui, game}}}.dump());
        Step();
        return world().Find("Mobile_Button")->GetComponent<engine::Button>();
    }

    int Popups() {
        int n = 0;
        // Popups may start hidden: count inactive copies too.
        for (auto* t : world().FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject().name() == "POPUP_DISPLAY_MAIN") ++n;
        return n;
    }
    // Until the popup template is authored the library reports each attempt instead.
    int Opened() { return Popups() + LogCount("Library:Instantiate KEY NOT FOUND POPUP_DISPLAY_MAIN"); }
};

TEST_F(MobileControllerTest, TheButtonOpensAPopupPerClickOnlyInMobileModeOrWhenForced) {
    struct Case {
        bool mobile;
        bool testMobile;  // the debug panel's switch
        bool always;
        int popups;
    };
    // Each of the three conditions is tried alone, and each is enough: two clicks give two popups.
    // With none of them set the same clicks give 0.
    for (const Case c : {Case{false, false, false, 0}, Case{true, false, false, 2}, Case{false, true, false, 2},
                         Case{false, false, true, 2}}) {
        SCOPED_TRACE(testing::Message() << "mobile " << c.mobile << " testMobile " << c.testMobile << " always " << c.always);
        engine::Platform::setMobileLayout(c.mobile);
        Extension::PlatformExtension::testMobile = c.testMobile;
        // Opened() also counts log entries, so those of the previous case must go first.
        engine::Debug::ClearEntries();
        engine::Button* button = Load(c.always);
        ASSERT_NE(button, nullptr);
        // One listener exactly; a second would double the popups per click.
        ASSERT_EQ(button->onClick.count(), 1);
        ASSERT_EQ(world().Find("Game")->GetComponent<Controller::MobileController>()->mobileButton.get(), button);
        button->onClick.Invoke();
        button->onClick.Invoke();
        Step();
        EXPECT_EQ(Opened(), c.popups);
        // Clears the whole scene, hidden popups included, or the next case would count them and
        // find the old button by name.
        for (auto* t : world().FindObjectsOfType<engine::Transform>(true))
            if (!t->parent()) world().Destroy(&t->gameObject());
        Step();
    }
}

TEST_F(MobileControllerTest, AClickAfterTheControllerIsGoneDoesNothing) {
    engine::Platform::setMobileLayout(true);
    engine::Button* button = Load(false);
    // Only the Game root goes. The button under MainUI survives and can still be clicked.
    world().Destroy(world().Find("Game"));
    Step();
    button->onClick.Invoke();
    Step();
    EXPECT_EQ(Popups(), 0);
}

}  // namespace

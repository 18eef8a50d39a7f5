/*
 * Loads a scene with the popup layer and the screens around it, and gives popup tests short ways
 * into it. SetUp installs the UI hooks, loads the scene, steps one frame and then stores pointers
 * to the container, blocker and layout. Popups are counted and indexed as the container's children
 * after the blocker. TearDown puts back the static time scale and menu hooks, which would
 * otherwise carry over into the next test.
 */
#pragma once
#include <string>

#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"
#include "ui/Extension/UIExtension.h"

namespace vexmoor::test {

// The popup layer as the game scene holds it: the popup container with its blocker on a canvas
// of its own, the popup and back-key controllers, the HUD's selection panel, a settings menu
// and the loading screen.
class PopupFixture : public CoreTestFixture {
protected:
    // Equals the bottom padding written in the scene text below; the two have to be changed
    // together.
    static constexpr int kBasePadding = 220;

    void SetUp() override {
        // Comes before the scene is loaded, so the hooks are in place when its components start.
        Extension::UIExtension::InstallGameHooks();
        // The sorting orders put the HUD at 10, popups at 50, settings at 60 and the loading
        // screen at 100. The blocker fills the container but ignores the layout, so it takes no
        // room among the popups, and its image starts disabled. The loading screen is transparent
        // and lets clicks through. The settings menu has no controller here.
        LoadScene(R"({"objects": [
  {"name": "Game", "components": [{"type": "PopupController"}, {"type": "EscapeDynamicController"}]},
  {"name": "Popups", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 50}], "children": [
    {"name": "Popup_Container", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
      {"type": "VerticalLayoutGroup", "padding": {"bottom": 220}, "childAlignment": "MiddleCenter",
       "childControlWidth": false, "childControlHeight": false,
       "childForceExpandWidth": false, "childForceExpandHeight": false}], "children": [
      {"name": "Blocker", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
        {"type": "LayoutElement", "ignoreLayout": true},
        {"type": "Image", "color": "#0000008c", "raycastTarget": true, "enabled": false}]}]}]},
  {"name": "MainUI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 10}], "children": [
    {"name": "Display_Main", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Text_Name", "components": [{"type": "RectTransform"}, {"type": "TextLabel", "text": "Radar"}]},
      {"name": "Text_Subline", "components": [{"type": "RectTransform"}, {"type": "TextLabel", "text": "Sees far"}]},
      {"name": "Text_HP", "components": [{"type": "RectTransform"}, {"type": "TextLabel", "text": "40/100", "color": "#ff4040"}]},
      {"name": "Text_Misc", "components": [{"type": "RectTransform"}, {"type": "TextLabel", "text": "Level 2"}]},
      {"name": "Text_Cost", "components": [{"type": "RectTransform"}, {"type": "TextLabel", "text": "500"}]},
      {"name": "Text_Gain", "components": [{"type": "RectTransform"}, {"type": "TextLabel", "text": "+5"}]},
      {"name": "Image_Display", "components": [{"type": "RectTransform"},
                                               {"type": "Image", "sprite": "Sprites/UI/panel.svg"}]}]}]},
  {"name": "Settings_Menu", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 60},
                                           {"type": "CanvasGroup", "alpha": 0.5}]},
  {"name": "Loading_Screen", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 100},
    {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false},
    {"type": "Animator", "controller": "Animations/UI/LoadingScreen.json"}, {"type": "LoadingScreenController"}]}
]})");
        Step();
        // These pointers do not own anything and are valid while the scene's objects live.
        container = &world().Find("Popup_Container")->transform();
        blocker = world().Find("Blocker")->GetComponent<engine::Image>();
        // Asked for by the base type, which finds the VerticalLayoutGroup of the scene.
        layout = container->gameObject().GetComponent<engine::LayoutGroup>();
    }

    // Runs after a failed test as well, so a test that stops while the game is paused does not
    // leave time standing still for the next one.
    void TearDown() override {
        engine::Time::timeScale = 1.f;
        Extension::GameExtensionHooks::inPlacementMode = {};
        Extension::GameExtensionHooks::settingsMenu = {};
        Extension::GameExtensionHooks::creditsMenu = {};
        Extension::GameExtensionHooks::singleplayerMenu = {};
    }

    // The popups in the container, oldest first (the blocker aside).
    int Popups() const { return container->childCount() - 1; }
    // The blocker has to stay child 0. With two popups the container has three children, Popups
    // gives 2, and the indexes 0 and 1 lead to children 1 and 2.
    engine::GameObject* PopupAt(int index) const { return &container->GetChild(index + 1)->gameObject(); }
    // Reads whether the image component is enabled, not whether its object is active.
    bool BlockerOn() const { return blocker->enabled(); }

    static void Press(engine::Button* button) {
        // A null button is reported as a failure and ends this helper, but the calling test goes
        // on.
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    // Puts a new mission with just its type set in place of the current one. It raises no event,
    // so code that waits for one does not notice.
    static void StartMission(Model::Enum::MissionType type) {
        auto mission = std::make_shared<Model::Basic::MissionModel>();
        mission->missionType = type;
        Model::Basic::GamePlayModel::MISSION = mission;
    }

    engine::Transform* container = nullptr;
    engine::Image* blocker = nullptr;
    engine::LayoutGroup* layout = nullptr;
};

}  // namespace vexmoor::test

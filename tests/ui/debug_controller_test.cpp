/*
 * Builds small scenes from JSON with a debug panel and its controller, clicks the panel's buttons
 * by name and checks what reaches the shared game state and the events. Load steps the scene once,
 * so the controller has started before a test acts on it. Click invokes a button's onClick
 * directly, whether or not the panel is visible. Probe listens to the events only between its
 * construction and its destruction, and records what arrives. The switches, the mobile layout and
 * the random script are static and outlive a scene, so the fixture's destructor resets them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "harness/CoreTestFixture.h"
#include "ui/Controller/DebugController.h"
#include "ui/View/BaseButton.h"

using nlohmann::json;
using Controller::DebugController;
using Extension::PlatformExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using namespace Model::Event;

namespace {

// Listens where the panel's buttons and the level listeners of the game would.
struct Probe {
    std::vector<std::shared_ptr<Model::Data::NewGameData>> worlds;
    std::vector<std::string> toasts;
    std::vector<std::pair<int, bool>> constLevels;
    std::vector<std::pair<int, bool>> upLevels;
    // Stands in for the inventory: it takes a level up to the mission's maximum, past it only
    // when forced; a listener that does not apply leaves the levels alone.
    bool apply = true;
    // Limits unforced raises only; Take ignores it when forced is true.
    int maxLevel = 10;

    // The events are given this pointer, so a probe must stay at one address while it listens.
    // Both calls go through Listen, which keeps the registered and the removed handlers the same.
    Probe() { Listen(true); }
    ~Probe() { Listen(false); }
    void Listen(bool on) {
        VexmoorExtension::UpdateListener(GameEvent::GAME_NEW, on, this, &Probe::OnNew);
        VexmoorExtension::UpdateListener(MiniMessageEvent::MINIMESSAGE_CAST, on, this, &Probe::OnToast);
        VexmoorExtension::UpdateListener(ConstructionEvent::CONST_LVL_UPDATED, on, this, &Probe::OnConst);
        VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_LVL_UPDATED, on, this, &Probe::OnUp);
    }
    void OnNew(std::shared_ptr<Model::Data::NewGameData> d) { worlds.push_back(d); }
    // The colour is checked inside the handler, so the rule holds for every toast cast while a
    // probe is listening and not only in the tests that read the texts.
    void OnToast(std::shared_ptr<Model::Data::MiniMessageData> m) {
        toasts.push_back(m->text);
        EXPECT_EQ(m->color, Model::Basic::GraphicsConfigModel::DEFAULT_COLOR);
    }
    // With maxLevel 10 and a raise to 11, a forced call sets 11 and an unforced one sets min(11,
    // 10) = 10. With apply off the current value stays as it was.
    void Take(int& current, int level, bool forced) const {
        if (apply) current = forced ? level : std::min(level, maxLevel);
    }
    // The call is recorded before it is applied, so constLevels shows what was raised even when
    // apply is off. OnUp keeps the same order.
    void OnConst(int level, bool forced) {
        constLevels.emplace_back(level, forced);
        Take(GamePlayModel::CONSTRUCTIONLEVEL_X, level, forced);
    }
    void OnUp(int level, bool forced) {
        upLevels.emplace_back(level, forced);
        Take(GamePlayModel::UPGRADELEVEL, level, forced);
    }
};

json Button(const std::string& name) {
    // The json library reads a braced list as an object when each element is a pair that starts
    // with a string, and as an array otherwise. So a doubly braced type pair is one component
    // object, and the three side by side form the components array.
    return {{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "BaseButton"}}}}};
}

class DebugControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    ~DebugControllerTest() override {
        // A test may leave these set when it ends: the phone test switches the mobile layout on
        // and does not switch it back, and flags raised by Load stay up until this reset.
        PlatformExtension::ResetSwitches();
        engine::Platform::ResetMobileLayout();
        engine::Random::ClearScript();
    }

    // The HUD root with the panel (buttons nested, as authored) and the game object with the
    // debug panel and the resource controller.
    DebugController* Load(bool show, bool testMobileControl = false, bool noPerf = false) {
        json buttons = {{"name", "Buttons"},
                        {"components", {{{"type", "RectTransform"}}}},
                        {"children",
                         {Button("Button_Full_Resources"), Button("Button_Missionlevel"), Button("Button_Change_World"),
                          Button("Button_Add_Constructionlevel")}}};
        json panel = {{"name", "Debug_Menu"},
                      {"components", {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}}}},
                      {"children", {Button("Button_Close"), buttons}}};
        json ui = {{"name", "MainUI"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}}, {"children", {panel}}};
        json game = {{"name", "Game"},
                     {"components",
                      {{{"type", "DebugController"}, {"show", show}, {"testMobileControl", testMobileControl}, {"noPerfBlastRadius", noPerf}},
                       {{"type", "ResourceController"}}}}};
        LoadScene(json{{"objects", {ui, game}}}.dump());
        // The first step lets the controller do its start-up work, such as setting the flags and
        // dealing with the panel, before a test reads the results.
        Step();
        return world().Find("Game")->GetComponent<DebugController>();
    }

    void Click(const std::string& name) {
        // A failed assertion leaves only this helper, not the calling test, so after a missing
        // button the test goes on and its later checks may fail as well.
        engine::GameObject* o = world().Find(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<View::UI::BaseButton>()->onClick.Invoke();
    }

    bool PanelShown() {
        engine::GameObject* panel = world().Find("Debug_Menu");
        // A missing panel counts as not shown. Otherwise it must be visible, interactable and
        // blocking raycasts at the same time, so one of the three being off is enough for false.
        return panel && engine::CanvasGroup::EffectiveAlpha(*panel) > 0.f && engine::CanvasGroup::IsInteractable(*panel) &&
               engine::CanvasGroup::BlocksRaycasts(*panel);
    }
};

TEST_F(DebugControllerTest, TheFlagsFollowTheEditorSwitchesWhetherThePanelExistsOrNot) {
    struct Case {
        bool show, mobile, noPerf;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{false, false, true}, Case{true, true, true},
                         Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "show " << c.show << " mobile " << c.mobile << " noPerf " << c.noPerf);
        // Needed in each round because loading with a switch off does not lower a flag. Without it
        // the last case, which has both switches off, would still see the flags raised by the case
        // before it.
        PlatformExtension::ResetSwitches();
        DebugController* debug = Load(c.show, c.mobile, c.noPerf);
        ASSERT_NE(debug, nullptr);
        EXPECT_EQ(DebugController::testMobile, c.mobile);
        EXPECT_EQ(DebugController::noPerformanceBlastRadius, c.noPerf);
        // What every other layer reads is the same flag.
        EXPECT_EQ(PlatformExtension::testMobile, c.mobile);
        // Mobile mode is on when either the platform reports it or the test switch is set. With
        // the switch off, the result is just what the platform says.
        EXPECT_EQ(PlatformExtension::MobileMode(), engine::Platform::mobileMode() || c.mobile);
        // With show off the panel object is gone from the scene altogether. With show on it exists
        // but starts hidden, which the next check covers.
        EXPECT_EQ(world().Find("Debug_Menu") != nullptr, c.show);
        EXPECT_FALSE(PanelShown());
        MenuEvent::MENU_DEBUG.Raise();
        Step();
        EXPECT_FALSE(PanelShown()) << "a desktop never opens the panel";
        if (!c.show) {
            EXPECT_EQ(debug->popup.get(), nullptr);
        }
        // Clears the scene from its roots, so that lookups by name in the next round find that
        // round's objects. The step after it lets the destruction take effect before the next
        // Load.
        for (auto* t : world().FindObjectsOfType<engine::Transform>(true))
            if (!t->parent()) world().Destroy(&t->gameObject());
        Step();
    }
}

TEST_F(DebugControllerTest, SwitchesOffNeverClearAFlagAnotherPanelRaised) {
    Load(true, true, true);
    // No reset comes between the two loads. The second passes both switches as off, and the flags
    // raised by the first must survive it: a switch can raise its flag but not lower it.
    Load(true, false, false);
    EXPECT_TRUE(DebugController::testMobile);
    EXPECT_TRUE(DebugController::noPerformanceBlastRadius);
}

TEST_F(DebugControllerTest, ThePanelOpensOnPhonesOnlyAndTheCloseButtonHidesIt) {
    EXPECT_TRUE(DebugController::OpensOn(engine::RuntimePlatform::Android));
    EXPECT_TRUE(DebugController::OpensOn(engine::RuntimePlatform::IPhone));
    EXPECT_FALSE(DebugController::OpensOn(engine::RuntimePlatform::Desktop));

    DebugController* debug = Load(true, true);
    // Mobile mode is now on in two ways, by the test switch and by the layout. The panel still has
    // to stay closed, because opening depends on the platform that OpensOn accepts.
    engine::Platform::setMobileLayout(true);
    MenuEvent::MENU_DEBUG.Raise();
    EXPECT_FALSE(PanelShown()) << "mobile mode is no phone for the debug panel";
    Click("Button_Close");
    // The panel was not open before the click, so this checks that closing a hidden panel leaves
    // it hidden.
    EXPECT_FALSE(debug->IsShown());
}

TEST_F(DebugControllerTest, FullResourcesTwiceAddsTwoHundredThousandOfEach) {
    Load(true);
    ResourcesModel::SetCASH(10);
    ResourcesModel::SetEXOGAS(20);
    ResourcesModel::SetMATERIALS(30);
    ClearRaises();
    Click("Button_Full_Resources");
    Click("Button_Full_Resources");
    // Each click adds 100000, so cash goes 10, 100010, 200010. The three different starting values
    // would reveal an amount added to the wrong resource.
    EXPECT_EQ(ResourcesModel::CASH(), 200010);
    EXPECT_EQ(ResourcesModel::EXOGAS(), 200020);
    EXPECT_EQ(ResourcesModel::MATERIALS(), 200030);
    const int cash = IndexOf("ResourceEvent.CASH_GAINED");
    // The index must be known to be valid first, since a negative one would pass the comparison
    // below. The gains have to be raised in the order cash, exogas, materials.
    ASSERT_GE(cash, 0);
    EXPECT_LT(cash, IndexOf("ResourceEvent.EXOGAS_GAINED"));
    EXPECT_LT(IndexOf("ResourceEvent.EXOGAS_GAINED"), IndexOf("ResourceEvent.MATERIALS_GAINED"));
}

TEST_F(DebugControllerTest, TheMissionLevelGoesUpWithoutAnyEvent) {
    Load(true);
    GamePlayModel::MISSIONLEVEL = 10;
    ClearRaises();
    Click("Button_Missionlevel");
    Click("Button_Missionlevel");
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 12);
    // Two clicks take the level from 10 to 12 as a plain write. Code that shows the mission level
    // gets no event from this and has to read the value itself.
    EXPECT_TRUE(raises().empty());
}

TEST_F(DebugControllerTest, ChangeWorldDrawsTheTypeThenTheSeedAndNeverSnow) {
    Load(true);
    Probe probe;
    struct Case {
        // The seed is the second draw scaled to the range 0 to 10000, both ends included: 0.25
        // gives 2500 and 1 gives 10000.
        float typeDraw, seedDraw;
        Model::Enum::WorldType type;
        int seed;
    };
    using W = Model::Enum::WorldType;
    // The top of the draw range lands on the volcano, not on the snow world behind it.
    for (const Case c : {Case{1.f, 0.5f, W::VOLCANO, 5000}, Case{0.999f, 0.f, W::VOLCANO, 0}, Case{0.f, 0.25f, W::DESERT, 2500},
                         Case{0.3f, 1.f, W::JUNGLE_COAST, 10000}, Case{0.5f, 0.1f, W::MOUNTAIN, 1000}}) {
        SCOPED_TRACE(testing::Message() << "draws " << c.typeDraw << " " << c.seedDraw);
        probe.worlds.clear();
        // The scripted values are used in order, type first and seed second. With the draws
        // swapped, the first case would give the seed 10000 instead of 5000. An empty script
        // afterwards shows that one click used both.
        engine::Random::Script({c.typeDraw, c.seedDraw});
        Click("Button_Change_World");
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
        ASSERT_EQ(probe.worlds.size(), 1u);
        EXPECT_EQ(probe.worlds[0]->worldType, c.type);
        EXPECT_EQ(probe.worlds[0]->seed, c.seed);
        // Everything else keeps the defaults.
        EXPECT_EQ(probe.worlds[0]->hillCount, Model::Data::NewGameData().hillCount);
    }
    // From here the draws are unscripted, and 200 clicks sample the whole range for a snow world.
    // The list still holds the world of the last scripted case, which is checked along with them.
    engine::Random::ClearScript();
    for (int i = 0; i < 200; ++i) Click("Button_Change_World");
    for (const auto& w : probe.worlds) EXPECT_NE(w->worldType, W::SNOW);
}

TEST_F(DebugControllerTest, RaisingTheLevelsIsForcedAndTheToastsShowWhatTheListenersLeft) {
    Load(true);
    Probe probe;
    struct Case {
        int construction, upgrade;
        bool apply;
        int constAfter, upAfter;
    };
    // At the mission's maximum the forced raise still gets through; a listener that does not
    // apply the level leaves the toasts on the old values.
    for (const Case c : {Case{10, 3, true, 11, 4}, Case{7, 2, false, 7, 2}}) {
        SCOPED_TRACE(testing::Message() << "levels " << c.construction << "/" << c.upgrade << " apply " << c.apply);
        probe.constLevels.clear();
        probe.upLevels.clear();
        probe.toasts.clear();
        probe.apply = c.apply;
        GamePlayModel::SetCONSTRUCTIONLEVEL(c.construction);
        GamePlayModel::UPGRADELEVEL = c.upgrade;
        Click("Button_Add_Constructionlevel");
        ASSERT_EQ(probe.constLevels.size(), 1u);
        ASSERT_EQ(probe.upLevels.size(), 1u);
        // The event carries the old level plus one with forced set, here 11 from 10 and 4 from 3.
        // It is raised in the same way when the listener ignores it.
        EXPECT_EQ(probe.constLevels[0], std::make_pair(c.construction + 1, true));
        EXPECT_EQ(probe.upLevels[0], std::make_pair(c.upgrade + 1, true));
        // The texts are read from the model after the listeners have run, so the raise has to come
        // before the toast. The first case shows 11 and 4; the second, with apply off, still shows
        // 7 and 2. Construction is announced before upgrade.
        EXPECT_EQ(probe.toasts, (std::vector<std::string>{"Constructionlevel: " + std::to_string(c.constAfter),
                                                          "Upgradelevel: " + std::to_string(c.upAfter)}));
    }
}

TEST_F(DebugControllerTest, AMissingPanelIsLoggedAndNothingBreaks) {
    // The controller is asked to show a panel, but the scene has no HUD root and no Debug_Menu for
    // it to find.
    json game = {{"name", "Game"}, {"components", {{{"type", "DebugController"}, {"show", true}, {"testMobileControl", true}}}}};
    LoadScene(json{{"objects", {game}}}.dump());
    Step();
    EXPECT_GE(LogCount("DebugController:Awake NO SCREEN Debug_Menu"), 1);
    // The flag is raised even though the panel is missing, so setting the flags must not depend on
    // finding it.
    EXPECT_TRUE(DebugController::testMobile);
    MenuEvent::MENU_DEBUG.Raise();
    auto* debug = world().Find("Game")->GetComponent<DebugController>();
    // Called directly because there is no close button to click. Both the debug event and OnClose
    // have to cope with a panel that was not found.
    debug->OnClose();
    EXPECT_FALSE(debug->IsShown());
}

}  // namespace

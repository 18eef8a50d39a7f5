/*
 * Drives the HUD controller by events and direct calls and checks the tabs, counters, list items,
 * selection panel and focus ring that result. HudTest loads only the HUD root of the default scene
 * beside an inventory controller. Its tests fill the inventory lists, raise the update through
 * Refresh and then read the items from the tab containers. HudSceneTest loads the whole game scene
 * instead and presses real buttons. The current tab, the selection, the stock and the clock are
 * static state that the tests and the HUD share, so a test sets the values it depends on.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "building/Controller/InventoryController.h"
#include "building/Model/InventoryModel.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"
#include "ui/Controller/UIHUDController.h"
#include "ui/View/BuildingItemView.h"
#include "ui/View/UpgradeSimpleItemView.h"

namespace {

using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using Model::Basic::UpgradeModel;
using Model::Enum::BuildingType;
using Model::Enum::FeatureType;
using Model::Enum::ObjectType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

// The HUD root of the game scene beside an inventory controller, nothing else: the lists are the
// test's to fill.
class HudTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        objects.push_back({{"name", "Game"}, {"components", nlohmann::json::array({{{"type", "InventoryController"}}})}});
        for (const auto& o : doc["objects"])
            if (o["name"] == "MainUI") objects.push_back(o);
        // One object is the Game object added above, so a size of two means that the scene file
        // had exactly one MainUI.
        ASSERT_EQ(objects.size(), 2u);
        LoadScene(nlohmann::json{{"objects", objects}}.dump(), "Scenes/default.json");
        Step();
        hud = SceneTransforms::MAINUI()->gameObject().GetComponent<Controller::UIHUDController>();
        ASSERT_NE(hud, nullptr);
        inventory = Controller::InventoryController::Find()->inventory;
        ASSERT_TRUE(inventory);
        // The HUD and the controller must share one inventory object. If the HUD held another,
        // lists filled by a test would not show up in the tabs.
        ASSERT_TRUE(hud->inventory == inventory);
        // Moves the clock past the first second, during which a tab change raises no SWITCHED
        // event. The tab test sets it back to 0.5 to check that early phase.
        engine::Time::time = 5.f;
    }

    engine::Transform* Container(const char* name) { return Find(name); }
    engine::Transform* Find(const char* name) {
        return Extension::VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), name);
    }
    // The name must exist below the HUD root, because the result of Find is used without a null
    // check.
    engine::TextLabel* Label(const char* name) { return Find(name)->gameObject().GetComponent<engine::TextLabel>(); }
    static bool Shown(engine::Transform* t) {
        // All three settings must be on and the alpha exactly 1, so a half-faded element counts as
        // hidden. An element without a CanvasGroup also counts as hidden, which means that a
        // negative check passes for it too.
        auto* g = t->gameObject().GetComponent<engine::CanvasGroup>();
        return g && g->alpha == 1.f && g->interactable && g->blocksRaycasts;
    }
    template <class V>
    std::vector<V*> Items(const char* container) {
        std::vector<V*> out;
        engine::Transform* c = Container(container);
        // Only direct children that carry a V are taken, in sibling order, so an index in the
        // result matches the order of the items in the tab.
        for (int i = 0; i < c->childCount(); ++i)
            if (V* v = c->GetChild(i)->gameObject().GetComponent<V>()) out.push_back(v);
        return out;
    }
    // Raises the inventory's change and lets the refresh's second step run.
    void Refresh() {
        InventoryEvent::UPDATED.Raise();
        Step();
    }
    static std::shared_ptr<BuildingModel> Building(BuildingType type, const std::string& id = "") {
        // The id stays empty unless a test needs to tell buildings apart; the list tests compare
        // types only.
        auto b = std::make_shared<BuildingModel>();
        b->buildingType = type;
        b->objectType = ObjectType::BUILDING;
        b->id = id;
        return b;
    }
    static std::shared_ptr<UpgradeModel> Feature(const std::string& id, FeatureType type) {
        auto f = std::make_shared<UpgradeModel>();
        f->id = id;
        f->featureType = type;
        f->objectType = ObjectType::UPGRADE;
        return f;
    }

    Controller::UIHUDController* hud = nullptr;
    std::shared_ptr<Model::Basic::InventoryModel> inventory;
};

TEST_F(HudTest, EachTabShowsItsContainerAndShadowAlone) {
    struct Case {
        ObjectType type;
        const char* container;
        const char* button;
    };
    const Case cases[] = {
        {ObjectType::BUILDING, "Content_Buildings", "Button_Buildings"},
        {ObjectType::TURRET, "Content_Turrets", "Button_Turrets"},
        {ObjectType::UPGRADE, "Content_Upgrades", "Button_Research"},
        {ObjectType::SUPERWEAPON, "Content_Superweapons", "Button_Superweapons"},
        {ObjectType::OBJ_LVL, "Content_Levelup", "Button_Levelups"},
    };
    // The scene starts on the buildings tab.
    EXPECT_EQ(GamePlayModel::CURRENTINVENTORY, ObjectType::BUILDING);
    for (const Case& c : cases) {
        ClearRaises();
        hud->OnSwitchInventory(c.type);
        EXPECT_EQ(GamePlayModel::CURRENTINVENTORY, c.type);
        // The first case switches to the tab that is already current and still expects one event,
        // so the controller must not skip a switch to the same tab.
        EXPECT_EQ(CountOf("InventoryEvent.SWITCHED"), 1);
        for (const Case& other : cases) {
            // Each switch is checked against all five containers, not just the chosen one, so a
            // tab left open by the case before is caught.
            EXPECT_EQ(Shown(Container(other.container)), other.type == c.type) << c.container << " / " << other.container;
            // The first child of a tab button is the part that marks the current tab, so the order
            // of children in the scene matters here.
            EXPECT_EQ(Find(other.button)->GetChild(0)->gameObject().activeSelf(), other.type == c.type) << other.button;
        }
    }
    // Any other value hides them all.
    hud->OnSwitchInventory(ObjectType::ENEMY);
    for (const Case& c : cases) EXPECT_FALSE(Shown(Container(c.container))) << c.container;
    // Within the first second nothing is announced.
    engine::Time::time = 0.5f;
    ClearRaises();
    hud->OnSwitchInventory(ObjectType::TURRET);
    EXPECT_EQ(CountOf("InventoryEvent.SWITCHED"), 0);
}

TEST_F(HudTest, CountersFollowTheStockAndTheEnergy) {
    ResourcesModel::SetCASH(1234);
    ResourcesModel::SetMATERIALS(56);
    ResourcesModel::SetEXOGAS(7);
    // The test raises no event itself before this point: setting the stock has to be enough to
    // bring the labels up to date.
    EXPECT_EQ(Label("Text_Cash_Value")->text(), "1234");
    EXPECT_EQ(Label("Text_Materials_Value")->text(), "56");
    EXPECT_EQ(Label("Text_Exogas_Value")->text(), "7");
    // The counters are written from the stock, whatever the event carried.
    ResourceEvent::RESOURCE_CHANGED.Raise(Model::Enum::ResourceType::EXOGAS, 999);
    EXPECT_EQ(Label("Text_Exogas_Value")->text(), "7");
    // ENERGY is a plain field, so the label follows only when the event is raised. The event
    // carries 3, but the label must show the 42 from the model.
    GamePlayModel::ENERGY = 42;
    EnergyEvent::ENERGY_CHANGED.Raise(3);
    EXPECT_EQ(Label("Text_Energy_Value")->text(), "42");
}

TEST_F(HudTest, RefreshListsExactlyWhatIsOfferedAndLeavesARunningOrderAlone) {
    inventory->availableBuildings = {Building(BuildingType::POWER_PLANT), Building(BuildingType::COLLECTOR)};
    Refresh();
    auto items = Items<View::UI::BuildingItemView>("Content_Buildings");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->model->buildingType, BuildingType::POWER_PLANT);
    EXPECT_EQ(items[1]->model->buildingType, BuildingType::COLLECTOR);

    // The collector is mid-timer when the offer changes: it stays as it is, in its place.
    View::UI::BuildingItemView* running = items[1];
    // Set by hand to look like an order under way; no timer is running.
    running->constructing = true;
    // The offer loses the power plant, keeps the collector and gains the radar station. The
    // collector therefore moves from index 1 to 0 and the new item comes after it.
    inventory->availableBuildings = {Building(BuildingType::COLLECTOR), Building(BuildingType::RADAR_STATION)};
    Refresh();
    items = Items<View::UI::BuildingItemView>("Content_Buildings");
    ASSERT_EQ(items.size(), 2u);
    // The pointers are compared, not the types: an item rebuilt for the same building would have
    // the right type but would have lost its running order.
    EXPECT_EQ(items[0], running);
    EXPECT_TRUE(items[0]->constructing);
    EXPECT_EQ(items[1]->model->buildingType, BuildingType::RADAR_STATION);

    // Two offers of one new type get two items; an empty list clears the tab.
    inventory->availableBuildings = {Building(BuildingType::WALL), Building(BuildingType::WALL)};
    Refresh();
    items = Items<View::UI::BuildingItemView>("Content_Buildings");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->model->buildingType, BuildingType::WALL);
    inventory->availableBuildings.clear();
    Refresh();
    // The collector's constructing flag was never reset, so the empty tab also shows that a
    // running order does not hold an item whose building is no longer offered.
    EXPECT_TRUE(Items<View::UI::BuildingItemView>("Content_Buildings").empty());
}

TEST_F(HudTest, FeatureItemsStayAndAreMadeOncePerBuilding) {
    // Both features have the same type and differ only in their id, so two items mean that the
    // list is kept by id and not by type.
    inventory->researchableBuildingFeatures = {Feature("col1-f", FeatureType::C_DOUBLEEXO),
                                               Feature("col2-f", FeatureType::C_DOUBLEEXO)};
    Refresh();
    EXPECT_EQ(Items<View::UI::UpgradeSimpleItemView>("Content_Levelup").size(), 2u);
    // A second refresh with an unchanged list must find the existing items and add none; adding
    // again would give four.
    Refresh();
    EXPECT_EQ(Items<View::UI::UpgradeSimpleItemView>("Content_Levelup").size(), 2u);
    // A research item is never taken away by the refresh.
    inventory->researchableBuildingFeatures.clear();
    Refresh();
    EXPECT_EQ(Items<View::UI::UpgradeSimpleItemView>("Content_Levelup").size(), 2u);
}

TEST_F(HudTest, LaunchItemsNeverPileUpOverRefreshes) {
    for (auto type : {Model::Enum::SuperWeaponType::ION_BEAM, Model::Enum::SuperWeaponType::EMP_STRIKE}) {
        auto w = std::make_shared<Model::Basic::SuperWeaponModel>();
        w->superWeaponType = type;
        w->objectType = ObjectType::SUPERWEAPON;
        inventory->availableSuperweapons.push_back(w);
    }
    for (int i = 0; i < 3; ++i) Refresh();
    // One more step gives items removed by the last refresh time to leave the container before its
    // children are counted.
    Step();
    // Two weapons over three refreshes would make six children if each refresh only added. The
    // check is an upper limit, so fewer than two would pass as well.
    EXPECT_LE(Container("Content_Superweapons")->childCount(), 2);
}

TEST_F(HudTest, SelectingABuildingWithFeaturesShowsOnlyItsOwnLevelUps) {
    inventory->researchableBuildingFeatures = {Feature("col1-f", FeatureType::C_DOUBLEEXO),
                                               Feature("col2-f", FeatureType::C_DOUBLEEXO)};
    Refresh();
    engine::GameObject* placed = Create("Collector");
    auto collector = Building(BuildingType::COLLECTOR, "col1");
    // The placed object is what makes this building one that can be levelled up. The second half
    // of the test repeats the selection without it.
    collector->buildingObject = placed;
    collector->featureModels->push_back(Feature("col1", FeatureType::C_DOUBLEEXO));

    UIEvent::BUILDING_SELECTED.Raise(collector);
    EXPECT_EQ(GamePlayModel::CURRENTINVENTORY, ObjectType::OBJ_LVL);
    EXPECT_EQ(GamePlayModel::SELECTION, collector);
    engine::Transform* lvl = Container("Content_Levelup");
    // Items that do not belong to the selection are hidden, not removed, so both children are
    // still there. They stand in the order of the list: child 0 is col1-f and child 1 is col2-f.
    ASSERT_EQ(lvl->childCount(), 2);
    EXPECT_TRUE(Shown(lvl->GetChild(0)));
    EXPECT_FALSE(Shown(lvl->GetChild(1)));

    // Without a placed object the building is not one to level up: every item is hidden.
    auto loose = Building(BuildingType::COLLECTOR, "col1");
    // Same id and same feature as the placed collector, so the missing object is the only
    // difference that can hide the first item.
    loose->featureModels->push_back(Feature("col1", FeatureType::C_DOUBLEEXO));
    UIEvent::BUILDING_SELECTED.Raise(loose);
    EXPECT_FALSE(Shown(lvl->GetChild(0)));
    EXPECT_FALSE(Shown(lvl->GetChild(1)));
}

TEST_F(HudTest, SelectedBuildingPicksItsTab) {
    struct Case {
        BuildingType type;
        bool energy;
        ObjectType expected;
    };
    // For the lab and the nuclear tower the energy decides: with it they open their own tab,
    // without it the buildings tab. A selection of type NONE opens the turrets tab even without
    // energy.
    const Case cases[] = {
        {BuildingType::RESEARCH_LAB, true, ObjectType::UPGRADE},
        {BuildingType::RESEARCH_LAB, false, ObjectType::BUILDING},
        {BuildingType::NONE, false, ObjectType::TURRET},
        {BuildingType::NUCLEAR_TOWER, true, ObjectType::SUPERWEAPON},
        {BuildingType::NUCLEAR_TOWER, false, ObjectType::BUILDING},
        {BuildingType::POWER_PLANT, true, ObjectType::BUILDING},
        // A wall leaves the tab as it was.
        {BuildingType::WALL, true, ObjectType::BUILDING},
    };
    for (const Case& c : cases) {
        // Each case starts on the buildings tab, so the result does not depend on the row before.
        // It also means that an expected BUILDING cannot tell a tab that was chosen from one that
        // was left alone.
        hud->OnSwitchInventory(ObjectType::BUILDING);
        auto b = Building(c.type);
        b->hasEnergy = c.energy;
        UIEvent::BUILDING_SELECTED.Raise(b);
        EXPECT_EQ(GamePlayModel::CURRENTINVENTORY, c.expected) << static_cast<int>(c.type) << " " << c.energy;
    }
}

TEST_F(HudTest, PanelAndRingFollowTheSelection) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0.f, 0.f, 300.f, 100.f};
    auto b = Building(BuildingType::POWER_PLANT, "pp");
    b->name = "Power plant";
    b->hp = 40;
    b->maxHp = 100;
    b->gainEnergy = 30;
    b->sprite = sprite;
    // A position away from the origin is needed for the ring to be shown. The second building
    // below keeps its default position and gets no visible ring.
    b->position = engine::Vector3(3.f, 4.f, -1.5f);
    UIEvent::BUILDING_SELECTED.Raise(b);
    EXPECT_EQ(Label("Text_Name")->text(), "Power plant");
    EXPECT_EQ(Label("Text_HP")->text(), "40/100");
    // Only the end of the text is matched, so the words in front of the number may change without
    // breaking the test.
    EXPECT_NE(Label("Text_Gain")->text().find(": 30"), std::string::npos);
    // A picture wider than the panel's box is shown square at the box's size.
    auto* display = dynamic_cast<engine::RectTransform*>(Find("Image_Display"));
    ASSERT_NE(display, nullptr);
    // The sprite is 300 by 100, and 300 is more than the box's 240. The result is 240 by 240 and
    // not 240 by 80, so the proportions are not kept in this case.
    EXPECT_EQ(display->sizeDelta(), engine::Vector2(240.f, 240.f));
    engine::GameObject* ring = hud->focusLineRendererObject.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->GetComponent<engine::LineRenderer>()->enabled());

    // Another selection moves the same ring; one at the origin gets none shown.
    auto other = Building(BuildingType::COLLECTOR, "c");
    other->sprite = sprite;
    UIEvent::BUILDING_SELECTED.Raise(other);
    EXPECT_EQ(hud->focusLineRendererObject.get(), ring);
    // The ring object lives on between selections and is hidden by switching off its line
    // renderer. Code that holds the ring must look at the renderer to know whether it is visible.
    EXPECT_FALSE(ring->GetComponent<engine::LineRenderer>()->enabled());

    // A building that falls while shown empties the panel.
    other->hp = -1;
    // The update carries the object that is currently selected, now with hit points below zero. It
    // has to clear both the panel and the shared selection, so that nothing goes on reading a
    // fallen building.
    UIEvent::SELECTED_OBJ_UPDATE.Raise(other);
    EXPECT_EQ(Label("Text_Name")->text(), "");
    EXPECT_EQ(GamePlayModel::SELECTION, nullptr);
}

TEST_F(HudTest, MissionInformationFollowsThreeSecondsAfterAStartButNotInTheTutorial) {
    struct Case {
        Model::Enum::MissionType type;
        int infos;
    };
    const Case cases[] = {{Model::Enum::MissionType::SURVIVE_ALL_WAVES, 1}, {Model::Enum::MissionType::TUTORIAL, 0}};
    for (const Case& c : cases) {
        auto mission = std::make_shared<Model::Basic::MissionModel>();
        mission->missionType = c.type;
        // The shared mission is set before the event is raised, so listeners that read the model
        // and those that use the event's argument see the same mission.
        GamePlayModel::MISSION = mission;
        ClearRaises();
        MissionEvent::MISSION_STARTED.Raise(mission);
        // The two waits place the pause between 2.9 and 3.1 seconds after the start. A pause that
        // comes too early fails the first check, and one that comes too late fails the second.
        StepSeconds(2.9f);
        EXPECT_EQ(CountOf("GameEvent.PAUSE"), 0);
        StepSeconds(0.2f);
        EXPECT_EQ(CountOf("GameEvent.PAUSE"), c.infos) << static_cast<int>(c.type);
        // Lifts the pause of this case before the next one starts, as the next case needs time to
        // run on. It is raised after the tutorial case too, where nothing was paused.
        GameEvent::UNPAUSE.Raise();
    }
}

// The HUD in the whole game scene, with its menus, popups and the first mission running.
class HudSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        // Both values are static. The phone test raises testMobile, and the open settings menu
        // sets the time scale to 0, so a test that stops halfway would otherwise hand them on to
        // the next one.
        Extension::PlatformExtension::testMobile = false;
        engine::Time::timeScale = 1.f;
    }
    void Press(const char* name) {
        engine::Transform* t = Extension::VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), name);
        ASSERT_NE(t, nullptr) << name;
        t->gameObject().GetComponent<engine::Button>()->Press();
    }
    engine::GameObject* Element(const char* name) {
        engine::Transform* t = Extension::VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), name);
        // Returns null for a missing element instead of failing, so a test can assert that it
        // exists before reading its state.
        return t ? &t->gameObject() : nullptr;
    }
};

TEST_F(HudSceneTest, TheSettingsButtonOpensTheSettingsDuringAMissionAndTheWayBackResumes) {
    LoadGameScene();
    Step();
    ASSERT_TRUE(Extension::GameExtension::HasActiveMission());
    engine::GameObject* settings = &SceneTransforms::SETTINGSMENU()->gameObject();
    // Checked before the press, so that the active menu afterwards can only come from the button.
    EXPECT_FALSE(settings->activeSelf());
    Press("Button_Settings");
    EXPECT_TRUE(settings->activeSelf());
    // The open menu stops the game by setting the time scale to 0, and the return button has to
    // bring it back to 1. A menu that closed without doing so would leave the mission frozen.
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    // Searched from the settings menu and not from the HUD root as Press does, so that the button
    // found is the one inside this menu.
    engine::Transform* back = Extension::VexmoorExtension::FindDeepChild(&settings->transform(), "Button_Return_To_Game");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->gameObject().activeSelf());
    back->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(HudSceneTest, DesktopHidesThePhoneButtonsAndTheDebugButtonShipsHidden) {
    LoadGameScene();
    Step();
    // Existence is asserted first, so a button missing from the scene cannot pass as a hidden one.
    // The debug button is checked in the same way.
    ASSERT_NE(Element("Mobile_Button"), nullptr);
    EXPECT_FALSE(Element("Mobile_Button")->activeSelf());
    ASSERT_NE(Element("Button_Debug"), nullptr);
    EXPECT_FALSE(Element("Button_Debug")->activeSelf());
    // Every zone the desktop edge panning reads is there.
    for (const char* zone : {"Border_Left", "Border_Right", "Border_Up", "Border_Down"}) EXPECT_NE(Element(zone), nullptr) << zone;
    // Complements the search by name: the zones must exist in the scene, and the log must hold no
    // message about missing ones.
    EXPECT_FALSE(Logged("screen-edge zones missing"));
}

TEST_F(HudSceneTest, ThePhoneLayoutOpensTheSelectionPopupFromItsButton) {
    // Set before the scene is loaded, so the HUD already finds the switch on when it starts and
    // decides whether to show the button.
    Extension::PlatformExtension::testMobile = true;
    LoadGameScene();
    Step();
    engine::GameObject* button = Element("Mobile_Button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    engine::Transform* popups = SceneTransforms::POPUPCONTAINER();
    // The container is asserted before the press, so a scene without a place for popups fails here
    // and not at the final lookup.
    ASSERT_NE(popups, nullptr);
    Press("Mobile_Button");
    Step();
    // The popup is searched by name in the whole world after a step, so the check does not depend
    // on where below the container it was put.
    EXPECT_NE(world().Find("POPUP_DISPLAY_MAIN"), nullptr);
}

}  // namespace

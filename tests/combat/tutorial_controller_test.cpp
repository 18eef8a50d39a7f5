// The guided tour and the one-time hints: the chain driven by the game's own reports, the offer,
// skipping, markers, hints once per first run, and reports that belong to no waiting step.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "building/Controller/ConstructionController.h"
#include "combat/Extension/BattleExtension.h"
#include "combat/Controller/TutorialController.h"
#include "core/Controller/SavegameController.h"
#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"
#include "ui/View/BuildingItemView.h"

namespace {

namespace fs = std::filesystem;
using Controller::TutorialController;
using Extension::GameExtensionHooks;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::MissionType;
using Model::Enum::ObjectType;
using Model::Enum::TutorialStepType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

std::shared_ptr<MissionModel> Mission(MissionType type) {
    auto m = std::make_shared<MissionModel>();
    m->missionType = type;
    return m;
}

void React() { TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f)); }

// ---- The controller alone, with the popups recorded instead of shown ----

class TutorialControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        saved_ = GameExtensionHooks::messagePopup;
        GameExtensionHooks::messagePopup = [this](const GameExtensionHooks::Message& m) { popups.push_back(m); };
        LoadControllers({"GameController", "TutorialController"});
        Step();
        tut = world().Find("Game")->GetComponent<TutorialController>();
        ASSERT_NE(tut, nullptr);
    }
    void TearDown() override {
        GameExtensionHooks::messagePopup = saved_;
        engine::Time::timeScale = 1.f;
    }
    // Answers the newest popup as its okay button would.
    void Okay() {
        ASSERT_FALSE(popups.empty());
        auto action = popups.back().posAction;
        ASSERT_TRUE(action);
        action();
    }

    TutorialController* tut = nullptr;
    std::vector<GameExtensionHooks::Message> popups;

private:
    std::function<void(const GameExtensionHooks::Message&)> saved_;
};

TEST_F(TutorialControllerTest, OnlyTheFirstMissionOfTheFirstCampaignOfTheTutorialTypeOffersTheTourFiveSecondsOn) {
    struct Case {
        int campaign, mission;
        MissionType type;
        bool offered;
    } cases[] = {
        {1, 1, MissionType::TUTORIAL, true},
        {1, 1, MissionType::SKIRMISH, false},
        {1, 1, MissionType::SURVIVE_ALL_WAVES, false},
        {1, 2, MissionType::TUTORIAL, false},
        {2, 1, MissionType::TUTORIAL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.campaign) + "/" + std::to_string(c.mission) + " " + Model::Enum::ToName(c.type));
        ClearRaises();
        popups.clear();
        GamePlayModel::CAMPAIGNLEVEL = c.campaign;
        GamePlayModel::MISSIONLEVEL = c.mission;
        GamePlayModel::MISSION = Mission(c.type);
        GameEvent::GAME_STARTED.Raise();
        StepSeconds(4.9f);
        EXPECT_EQ(CountOf("TutorialEvent.TUT_START"), 0);
        StepSeconds(0.2f);
        EXPECT_EQ(CountOf("TutorialEvent.TUT_START"), c.offered ? 1 : 0);
        if (c.offered) {
            EXPECT_EQ(engine::Time::timeScale, 0.f);
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].headlineTerm, "tutorial/headline");
            EXPECT_EQ(popups[0].messageTerm, "tutorial/basics01");
            EXPECT_EQ(popups[0].negButtonTerm, "tutorial/skip");
            EXPECT_FALSE(popups[0].noNegButton);
            GameEvent::UNPAUSE.Raise();
        }
    }
    // A restart within the five seconds offers once.
    ClearRaises();
    GamePlayModel::CAMPAIGNLEVEL = GamePlayModel::MISSIONLEVEL = 1;
    GamePlayModel::MISSION = Mission(MissionType::TUTORIAL);
    GameEvent::GAME_STARTED.Raise();
    StepSeconds(2.f);
    GameEvent::GAME_STARTED.Raise();
    StepSeconds(6.f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_START"), 1);
}

TEST_F(TutorialControllerTest, SkippingAtTheOfferResumesAtOnceWithoutFastBuildsOrACountdownHold) {
    GamePlayModel::MISSION = Mission(MissionType::TUTORIAL);
    TutorialEvent::TUT_START.Raise();
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_TRUE(popups[0].negAction);
    popups[0].negAction();
    EXPECT_TRUE(tut->skipped);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(GamePlayModel::FASTCONSTRUCTION);
    EXPECT_FALSE(GamePlayModel::FASTUPGRADE);
    EXPECT_EQ(CountOf("WaveEvent.COUNTDOWN_PAUSE"), 0);
    EXPECT_LT(IndexOf("WaveEvent.COUNTDOWN_UNPAUSE"), IndexOf("GameEvent.UNPAUSE"));
    // The tutorial mission offers again after a skip.
    TutorialEvent::TUT_START.Raise();
    EXPECT_EQ(popups.size(), 2u);

    // An unattended run answers the offer itself, without a pause.
    GameEvent::UNPAUSE.Raise();
    ClearRaises();
    TutorialController::skipOffer = true;
    TutorialEvent::TUT_START.Raise();
    TutorialController::skipOffer = false;
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_SKIPPED"), 1);
    EXPECT_EQ(CountOf("GameEvent.PAUSE"), 0);
}

TEST_F(TutorialControllerTest, LeavingForTheMainMenuMidTourEndsFastBuildsAndTheCountdownHold) {
    GamePlayModel::MISSION = Mission(MissionType::TUTORIAL);
    TutorialEvent::TUT_BASICS01.Raise();
    Okay();  // camera step
    React();
    Step(2);
    Okay();  // resources: fast builds on
    ASSERT_TRUE(GamePlayModel::FASTCONSTRUCTION);
    ASSERT_TRUE(tut->IsWaiting());
    engine::GameObject* button = Create("Button_Turrets");
    TutorialEvent::SHOW_TUTTARGET_UI.Raise(&button->transform());
    ASSERT_NE(button->transform().Find("Tutorial_Target"), nullptr);
    ClearRaises();
    MenuEvent::MENU_MAIN.Raise();
    Step();
    EXPECT_EQ(button->transform().Find("Tutorial_Target"), nullptr) << "the tour's markers go with it";
    EXPECT_FALSE(GamePlayModel::FASTCONSTRUCTION);
    EXPECT_FALSE(GamePlayModel::FASTUPGRADE);
    EXPECT_EQ(CountOf("WaveEvent.COUNTDOWN_UNPAUSE"), 1);
    EXPECT_EQ(tut->tutorialStep, TutorialStepType::MATERIALS) << "the stage reached stays";
    // The wait that was running goes with the tour: a late report raises no step.
    ClearRaises();
    React();
    StepSeconds(2.f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_MATERIALSB"), 0);
}

// A report that comes while no step waits, or that belongs to a step before, ends no later wait.
TEST_F(TutorialControllerTest, AStaleReactionDoesNotAdvanceALaterStep) {
    GamePlayModel::MISSION = Mission(MissionType::TUTORIAL);
    TutorialEvent::TUT_BASICS01.Raise();
    Okay();
    ASSERT_TRUE(tut->IsWaiting());
    // The camera step: two reports, one second apart (a second drag, say).
    React();
    Step(2);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_BASICS02B"), 1);
    EXPECT_FALSE(tut->IsWaiting());
    React();  // arrives while the resources popup is open
    Step();
    Okay();  // the materials wait begins
    ASSERT_TRUE(tut->IsWaiting());
    StepSeconds(3.f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_MATERIALSB"), 0) << "the earlier report ended the materials wait";

    // Its own report still ends it, one second later.
    auto material = std::make_shared<Model::Basic::ResourceModel>();
    material->resourceType = Model::Enum::ResourceType::EXOGAS;
    ResourceEvent::RESOURCE_REMOVED.Raise(material);
    StepSeconds(2.f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_MATERIALSB"), 0) << "exogas is no material";
    material->resourceType = Model::Enum::ResourceType::MATERIALS;
    ResourceEvent::RESOURCE_REMOVED.Raise(material);
    StepSeconds(0.9f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_MATERIALSB"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_MATERIALSB"), 1);
    // Materials no longer report once the step has moved on.
    ClearRaises();
    ResourceEvent::RESOURCE_REMOVED.Raise(material);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 0);
}

TEST_F(TutorialControllerTest, ATourBegunAgainLeavesTheWaitOfTheTourBefore) {
    GamePlayModel::MISSION = Mission(MissionType::TUTORIAL);
    TutorialEvent::TUT_BASICS01.Raise();
    Okay();
    ASSERT_TRUE(tut->IsWaiting());
    // A restart offers again; the new tour's popup is open when an old report comes in.
    TutorialEvent::TUT_BASICS01.Raise();
    EXPECT_FALSE(tut->IsWaiting());
    React();
    Step(3);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_BASICS02B"), 0);
}

TEST_F(TutorialControllerTest, MarkersSitAtTheirObjectOncePerObjectAndGoWhenHidden) {
    engine::GameObject* target = Create("Thing");
    target->transform().setPosition(engine::Vector3(3.f, 4.f, 0.f));
    const auto markers = [&] {
        int n = 0;
        for (engine::Transform* c : target->transform().children())
            n += c->gameObject().name() == "Tutorial_Target" && !c->gameObject().isDestroying();
        return n;
    };
    TutorialEvent::SHOW_TUTTARGET_WORLD.Raise(&target->transform());
    TutorialEvent::SHOW_TUTTARGET_WORLD.Raise(&target->transform());
    TutorialEvent::SHOW_TUTTARGET_UI.Raise(&target->transform());
    Step();
    ASSERT_EQ(markers(), 1);
    engine::Transform* marker = target->transform().Find("Tutorial_Target");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->position(), target->transform().position());
    TutorialEvent::HIDE_TUTTARGET.Raise(&target->transform());
    EXPECT_EQ(markers(), 0);
    // Shown again in the frame it was hidden: the new marker is not taken for the old one.
    TutorialEvent::SHOW_TUTTARGET_WORLD.Raise(&target->transform());
    Step();
    EXPECT_EQ(markers(), 1);
    // Nothing to mark or to hide.
    TutorialEvent::SHOW_TUTTARGET_UI.Raise(nullptr);
    TutorialEvent::HIDE_TUTTARGET.Raise(nullptr);
    Step();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TutorialControllerTest, TabHintsComeOnceAfterTheTourAndTheBuildingsTabOnlyOnTheWayBack) {
    GamePlayModel::MISSION = Mission(MissionType::TUTORIAL);
    SavegameEvent::FIRST_START.Raise();
    InventoryEvent::SWITCHED.Raise(ObjectType::TURRET);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_TURRETSTAB"), 0) << "no hints before the tour reached the enemies";
    TutorialEvent::TUT_ENEMIESB.Raise();
    ASSERT_EQ(tut->tutorialStep, TutorialStepType::ENEMIES);
    ClearRaises();
    for (ObjectType t : {ObjectType::BUILDING, ObjectType::TURRET, ObjectType::TURRET, ObjectType::BUILDING,
                         ObjectType::UPGRADE, ObjectType::BUILDING, ObjectType::SUPERWEAPON, ObjectType::OBJ_LVL})
        InventoryEvent::SWITCHED.Raise(t);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_TURRETSTAB"), 1);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_BUILIDINGSTAB"), 1);
    EXPECT_LT(IndexOf("TutorialEvent.TUT_TURRETSTAB"), IndexOf("TutorialEvent.TUT_BUILIDINGSTAB"));
    EXPECT_EQ(CountOf("TutorialEvent.TUT_UPGRADESTAB"), 1);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_SWPNSTAB"), 1);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_LEVELUPTAB"), 1);
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().headlineTerm, "tutorial/leveluptab_headline");
    EXPECT_TRUE(popups.back().noNegButton);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    Okay();
    EXPECT_EQ(engine::Time::timeScale, 1.f);

    // Feature, superweapon and repair-depot hints: once each, the last for a repair depot only.
    auto levelup = std::make_shared<Model::Basic::UpgradeModel>();
    levelup->turretLevelup = std::make_shared<Design::TurretSO>();
    FeatureEvent::BUILDING_FEATURE_RESEARCHABLE.Raise(levelup);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_FEATURES"), 0) << "a turret level-up is no building feature";
    FeatureEvent::BUILDING_FEATURE_RESEARCHABLE.Raise(std::make_shared<Model::Basic::UpgradeModel>());
    FeatureEvent::BUILDING_FEATURE_RESEARCHABLE.Raise(std::make_shared<Model::Basic::UpgradeModel>());
    EXPECT_EQ(CountOf("TutorialEvent.TUT_FEATURES"), 1);
    auto plant = std::make_shared<Model::Basic::BuildingModel>();
    plant->buildingType = Model::Enum::BuildingType::POWER_PLANT;
    GamePlayModel::MISSION = Mission(MissionType::NONE);
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(plant);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REPAIRDEPOTS"), 0);
    auto depot = std::make_shared<Model::Basic::BuildingModel>();
    depot->buildingType = Model::Enum::BuildingType::REPAIR_DEPOT;
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(depot);
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(depot);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REPAIRDEPOTS"), 1);
}

// ---- The whole game ----

// The game scene on a config folder of its own, so two runs can share one preferences file. The
// progress file goes there too: a first start is one only while no progress file stands.
class TutorialSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    TutorialSceneTest() {
        dir_ = fs::temp_directory_path() /
               ("vexmoor-tutorial-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        engine::PlayerPrefs::SetDirectory(dir_.string());
        Controller::SavegameController::SetProgressFilePath((dir_ / "tvn_savegame.txt").string());
    }
    ~TutorialSceneTest() override {
        Controller::SavegameController::SetProgressFilePath();
        engine::Time::timeScale = 1.f;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Start() {
        LoadGameScene();
        Step();
        tut = world().Find("Game")->GetComponent<TutorialController>();
        construction = world().Find("Game")->GetComponent<Controller::ConstructionController>();
        ASSERT_NE(tut, nullptr);
        ASSERT_NE(construction, nullptr);
    }
    // Presses a button of the newest open popup.
    bool PressPopup(const char* button) {
        engine::Transform* container = SceneTransforms::POPUPCONTAINER();
        if (!container) return false;
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            engine::GameObject& popup = (*it)->gameObject();
            if (popup.isDestroying() || !popup.activeInHierarchy()) continue;
            engine::Transform* b = VexmoorExtension::FindDeepChild(*it, button);
            if (!b || !b->gameObject().activeInHierarchy()) continue;
            auto* press = b->gameObject().GetComponent<engine::Button>();
            if (!press) continue;
            press->Press();
            return true;
        }
        return false;
    }
    // Waits for the step event, then answers its popup.
    void ExpectStepAndOkay(const char* step) {
        ASSERT_TRUE(StepUntil([&] { return CountOf(step) == 1; }, 1200)) << step;
        Step();
        ASSERT_TRUE(PressPopup("Button_Positive")) << step;
        Step();
    }
    bool Marked(engine::Transform* t) const {
        if (!t) return false;
        for (engine::Transform* c : t->children())
            if (c->gameObject().name() == "Tutorial_Target" && !c->gameObject().isDestroying()) return true;
        return false;
    }
    engine::Vector3 Near(const engine::Vector3& hq, float dx) const { return engine::Vector3(hq.x + dx, hq.y - 3.f, hq.z); }

    TutorialController* tut = nullptr;
    Controller::ConstructionController* construction = nullptr;

private:
    fs::path dir_;
};

TEST_F(TutorialSceneTest, AFirstStartRunsTheTourToItsEndOnTheGamesOwnReports) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return CountOf("TutorialEvent.TUT_START") == 1; }, 400));
    Step();
    ASSERT_TRUE(PressPopup("Button_Positive"));
    Step();
    ASSERT_EQ(CountOf("TutorialEvent.TUT_BASICS01"), 1);
    EXPECT_EQ(tut->tutorialStep, TutorialStepType::BASICS);
    EXPECT_EQ(CountOf("WaveEvent.COUNTDOWN_PAUSE"), 1);
    EXPECT_EQ(engine::Time::timeScale, 0.f) << "the offer's popup hands over to the next still paused";
    ASSERT_TRUE(PressPopup("Button_Positive"));  // to the camera step
    Step();
    ASSERT_EQ(CountOf("TutorialEvent.TUT_BASICS02A"), 1);
    EXPECT_EQ(engine::Time::timeScale, 1.f);

    // Camera: a long drag over the map.
    const engine::Vector2 from(640.f, 500.f);
    engine::Input::InjectMousePosition(from);
    engine::Input::InjectMouseButton(0, true);
    Step();
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectMousePosition(from + engine::Vector2(40.f * static_cast<float>(i), 0.f));
        Step();
    }
    engine::Input::InjectMouseButton(0, false);
    Step();
    ExpectStepAndOkay("TutorialEvent.TUT_BASICS02B");
    EXPECT_TRUE(GamePlayModel::FASTCONSTRUCTION);
    EXPECT_TRUE(GamePlayModel::FASTUPGRADE);

    // Materials: the closest deposit is marked and harvested down to nothing.
    ASSERT_EQ(CountOf("TutorialEvent.TUT_MATERIALSA"), 1);
    engine::GameObject* material = Extension::GameExtension::GetClosestMaterial(Model::Basic::ConstructionModel::mapCenter);
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(Marked(&material->transform()));
    EXPECT_EQ(CountOf("CameraEvent.CAMERA_FOCUS"), 1);
    auto* deposit = material->GetComponent<View::Generic::ObjectView>();
    ASSERT_TRUE(deposit && deposit->model);
    deposit->model->hp = 0;
    ExpectStepAndOkay("TutorialEvent.TUT_MATERIALSB");

    // Energy: the headquarters is marked until the energy web is shown.
    ASSERT_EQ(CountOf("TutorialEvent.TUT_ENERGY"), 1);
    engine::Transform* hq = Extension::BattleExtension::GetHQ(false, Model::Enum::EnemyType::NONE);
    ASSERT_NE(hq, nullptr);
    EXPECT_TRUE(Marked(hq));
    EnergyEvent::ENERGY_ACTION_INITIATED.Raise(true);
    ExpectStepAndOkay("TutorialEvent.TUT_STRUCTURESA");
    EXPECT_FALSE(Marked(hq));

    // Structures: the first building item is marked; its order completes in the fast time.
    ASSERT_EQ(CountOf("TutorialEvent.TUT_STRUCTURESB"), 1);
    std::vector<View::UI::BuildingItemView*> items;
    SceneTransforms::MAINUI()->gameObject().GetComponentsInChildren(items);
    ASSERT_FALSE(items.empty());
    // The power plant's item, wherever the bar puts it (the headquarters may come first).
    View::UI::BuildingItemView* first = nullptr;
    for (auto* item : items)
        if (!first && item->model && item->model->buildingType == Model::Enum::BuildingType::POWER_PLANT) first = item;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Marked(&first->transform()));
    for (auto* item : items) EXPECT_EQ(Marked(&item->transform()), item == first);
    StepSeconds(2.f);  // items take no order in their first moments
    engine::PointerEventData click;
    first->OnPointerClick(click);
    first->OnPointerClick(click);
    ExpectStepAndOkay("TutorialEvent.TUT_STRUCTURESC");
    EXPECT_FALSE(Marked(&first->transform()));

    // Placing the power plant, then the collector.
    const engine::Vector3 at = hq->position();
    ASSERT_TRUE(construction->ConstructAndPlaceDirectly(Model::Enum::BuildingType::POWER_PLANT, Near(at, -3.f), false, true, false));
    ExpectStepAndOkay("TutorialEvent.TUT_PLACED_PP");
    ExpectStepAndOkay("TutorialEvent.TUT_PREP_PLACE_EXO");
    ASSERT_EQ(CountOf("TutorialEvent.TUT_PLACEMENT_EXO"), 1);
    ASSERT_TRUE(construction->ConstructAndPlaceDirectly(Model::Enum::BuildingType::COLLECTOR, Near(at, 3.f), false, true, false));
    ExpectStepAndOkay("TutorialEvent.TUT_PLACED_EXO");

    // Turrets: the turret item and the turrets tab button are marked until a machine gun stands.
    ExpectStepAndOkay("TutorialEvent.TUT_TURRETSA");
    ASSERT_EQ(CountOf("TutorialEvent.TUT_TURRETSB"), 1);
    engine::Transform* turretsButton = VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), "Button_Turrets");
    EXPECT_TRUE(Marked(turretsButton));
    ASSERT_TRUE(construction->ConstructAndPlaceDirectly(Model::Enum::TurretType::MACHINEGUN, Near(at, 6.f), false, true));
    ExpectStepAndOkay("TutorialEvent.TUT_TURRETSC");
    EXPECT_FALSE(Marked(turretsButton));
    ExpectStepAndOkay("TutorialEvent.TUT_TURRETSD");
    ASSERT_EQ(CountOf("TutorialEvent.TUT_TURRETSE"), 1);
    EXPECT_TRUE(Marked(TutorialController::FindMachineGun()));
    // The machine gun's own view answers the level-up step; it reports as this does.
    React();
    ExpectStepAndOkay("TutorialEvent.TUT_TURRETSF");

    // Radar, then the countdown and the first wave.
    ASSERT_EQ(CountOf("TutorialEvent.TUT_MINIMAP"), 1);
    ASSERT_TRUE(construction->ConstructAndPlaceDirectly(Model::Enum::BuildingType::RADAR_STATION, Near(at, -6.f), false, true, false));
    ExpectStepAndOkay("TutorialEvent.TUT_MINIMAP_COMPLETE");
    ASSERT_EQ(CountOf("TutorialEvent.TUT_ENEMIESA"), 1);
    EXPECT_EQ(CountOf("WaveEvent.COUNTDOWN_UNPAUSE"), 1);
    WaveEvent::READY_FOR_WAVE.Raise();
    ExpectStepAndOkay("TutorialEvent.TUT_ENEMIESB");
    EXPECT_EQ(tut->tutorialStep, TutorialStepType::ENEMIES);
    ASSERT_TRUE(StepUntil([&] { return CountOf("TutorialEvent.TUT_ENEMIESD") == 1; }, 60 * 240)) << "the wave never ended";
    EXPECT_LT(IndexOf("TutorialEvent.TUT_REACTION", IndexOf("TutorialEvent.TUT_ENEMIESC")), IndexOf("WaveEvent.SURVIVED"));
    Step();
    EXPECT_TRUE(Logged("TutorialController:OnWaveSurvived"));
    EXPECT_FALSE(GamePlayModel::FASTCONSTRUCTION);
    EXPECT_FALSE(GamePlayModel::FASTUPGRADE);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    ASSERT_TRUE(PressPopup("Button_Positive"));
    Step();
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_TRUE(Extension::GameExtension::HasActiveMission()) << "the tutorial mission runs on";
    EXPECT_EQ(CountOf("TutorialEvent.TUT_SKIPPED"), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TutorialSceneTest, SkippingTheOfferStoresThatTheFirstStartIsOver) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return CountOf("TutorialEvent.TUT_START") == 1; }, 400));
    Step();
    ASSERT_TRUE(PressPopup("Button_Negative"));
    Step();
    EXPECT_EQ(CountOf("TutorialEvent.TUT_SKIPPED"), 1);
    EXPECT_TRUE(tut->skipped);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(GamePlayModel::FASTCONSTRUCTION);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_BASICS01"), 0);
    // Written to the file: a new store on the same folder reads it.
    engine::PlayerPrefs::SetDirectory(engine::PlayerPrefs::Directory());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRST_START", 1), 0);
}

// Two runs of the program on one preferences file: the hints come in the first run only.
TEST_F(TutorialSceneTest, AHintIsShownOnceAcrossTwoRuns) {
    const std::string config = engine::PlayerPrefs::Directory();
    int shown = 0;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        if (run == 2) {
            // A new program: a new world on the same folder, the game state back to its first values.
            NewRun();
            engine::PlayerPrefs::SetDirectory(config);
        }
        Start();
        if (run == 2) {
            ASSERT_EQ(CountOf("SavegameEvent.FIRST_START"), 0);
            MissionEvent::MISSION_SELECTED.Raise();  // the settings menu's tutorial button
        }
        ASSERT_TRUE(StepUntil([&] { return CountOf("TutorialEvent.TUT_START") == 1; }, 600));
        Step();
        ASSERT_TRUE(PressPopup("Button_Positive"));
        Step();
        // Straight to the enemies stage of the tour.
        TutorialEvent::TUT_ENEMIESB.Raise();
        Step();
        PressPopup("Button_Positive");
        // The turrets tab, opened twice from the HUD.
        engine::Transform* turrets = VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), "Button_Turrets");
        ASSERT_NE(turrets, nullptr);
        for (const char* tab : {"Button_Turrets", "Button_Buildings", "Button_Turrets"}) {
            VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), tab)->gameObject().GetComponent<engine::Button>()->Press();
            Step();
            if (PressPopup("Button_Positive")) Step();
        }
        EXPECT_GE(CountOf("InventoryEvent.SWITCHED"), 3);
        shown += CountOf("TutorialEvent.TUT_TURRETSTAB");
        EXPECT_EQ(CountOf("TutorialEvent.TUT_TURRETSTAB"), run == 1 ? 1 : 0);
        ClearRaises();
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace

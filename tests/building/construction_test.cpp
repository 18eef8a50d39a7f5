// The road from an order to a building on the map: confirmation and the store of ordered
// buildings, the headquarters and mission buildings of a new map, the construction level,
// placement mode with its preview, and the once-a-second behaviour of standing buildings.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "building/Controller/ConstructionController.h"
#include "building/View/BuildingHeadquartersView.h"
#include "building/View/BuildingView.h"
#include "core/Design/BuildingSO.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Data/PlaceBuildingData.h"
#include "core/Model/Data/PlaceTurretData.h"
#include "core/Model/Event/AdEvents.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "engine/Tilemap.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"

namespace {

using Controller::ConstructionController;
using Extension::GameExtensionHooks;
using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using View::Buildings::BuildingView;
using namespace Model::Event;

// The count stands outside the test because the burn effect's lambda captures nothing. A static
// outlives the test that uses it, so that test has to set it to 0 before counting.
int* counter() {
    static int c = 0;
    return &c;
}

// Stands in for the inventory item view: pays on a confirmation, or aborts when the stock is short.
class ItemStandIn : public engine::Component {
public:
    // Read while CONST_CONFIRMED is being raised, so a test has to set it before it orders or
    // answers the popup.
    bool shortOfResources = false;
    // Adding and removing name the same event, object and method; the flag alone tells them apart.
    // Keep the two calls matched, or the listener would outlast the component it points at.
    void OnEnable() override { VexmoorExtension::UpdateListener(ConstructionEvent::CONST_CONFIRMED, true, this, &ItemStandIn::OnConfirmed); }
    void OnDisable() override { VexmoorExtension::UpdateListener(ConstructionEvent::CONST_CONFIRMED, false, this, &ItemStandIn::OnConfirmed); }
    // A payment that succeeds needs no answer, so nothing happens then. With a short stock the
    // same id goes back in CONST_ABORTED, still inside the confirming raise, and the controller
    // drops the order it had stored.
    void OnConfirmed(std::string id) {
        if (shortOfResources) ConstructionEvent::CONST_ABORTED.Raise(id);
    }
};

// The game scene's building layers, containers and camera with a construction controller; the
// builder paints the grid and the web of a 30 x 24 map.
class ConstructionTest : public vexmoor::test::CoreTestFixture {
protected:
    // Loads a reduced copy of the real scene file, so the tests run on the true layers without the
    // scene's other controllers. One frame passes before the controller is looked up. ClearRaises
    // comes last, so that events from loading and set-up do not enter the counts of a test.
    void SetUp() override {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            if (name == "Game") {
                // The Game object is rebuilt from its name and components alone: the tilemap
                // controller is taken over from the file and the construction controller is added
                // behind it.
                nlohmann::json comps = nlohmann::json::array();
                for (auto& c : o["components"])
                    if (c["type"] == "TilemapSuperController") comps.push_back(c);
                comps.push_back({{"type", "ConstructionController"}});
                objects.push_back({{"name", "Game"}, {"components", comps}});
            } else if (name == "Main Camera") {
                nlohmann::json cam = o;
                // Only the first listed component of the camera is kept, so the order in the scene
                // file matters: PointAt needs a working main camera out of it.
                cam.erase("children");
                cam["components"] = nlohmann::json::array({o["components"][0]});
                objects.push_back(cam);
            } else if (name == "Grid_Building" || name == "Building" || name == "FX" || name == "Resource") {
                objects.push_back(o);
            }
        }
        LoadScene(nlohmann::json{{"objects", objects}}.dump());
        Step(1);
        controller_ = SceneTransforms::GAME()->gameObject().GetComponent<ConstructionController>();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // controller_ without asking again.
        ASSERT_NE(controller_, nullptr);
        item_ = CreateWith<ItemStandIn>("Item");
        mission_ = std::make_shared<MissionModel>();
        mission_->missionType = MissionType::SURVIVE_ALL_WAVES;
        mission_->maxConstructionLevel = 10;
        GamePlayModel::MISSION = mission_;
        ClearRaises();
    }
    // Hooks, the phone switch, the registry and the mission are global and would leak into the
    // next test. The popup hooks matter most: tests fill them with lambdas that refer to their own
    // local variables, which are gone once the test body returns.
    void TearDown() override {
        GameExtensionHooks::constructionMessagePopup = {};
        GameExtensionHooks::placementDecisionPopup = {};
        Extension::PlatformExtension::testMobile = false;
        ConstructionModel::Reset();
        GamePlayModel::MISSION = nullptr;
    }

    // An ordered building, as the inventory item hands it over.
    std::shared_ptr<BuildingModel> Order(BuildingType type, const std::string& id) {
        // The id is set before the raise because the controller files the order under it in
        // preBuildings. The model handed over is also the one returned, so a test can compare it
        // with what the popup shows.
        auto m = ModelExtension::ToModel(type);
        m->id = id;
        UIEvent::CONSTRUCT_INIT.Raise(m);
        return m;
    }
    // Placed as a finished order would be, at a cell.
    std::shared_ptr<BuildingModel> PlaceOrdered(std::shared_ptr<BuildingModel> m, engine::Vector3 at) {
        // Completion and position must be set before the raises. CONSTRUCT_INIT hands the model
        // over, and PLACEMENT_ACCEPTED then names it by id alone. The result is the last
        // registered building, so it is the new one only if the placing did register; an empty
        // registry gives null.
        m->constComplete = true;
        m->position = at;
        UIEvent::CONSTRUCT_INIT.Raise(m);
        ConstructionEvent::PLACEMENT_ACCEPTED.Raise(m->id);
        return ConstructionModel::constructedBuildings.empty() ? nullptr : ConstructionModel::constructedBuildings.back();
    }
    // Null for a missing model, a model without an object, or an object without a building view.
    // Tests that follow the result directly rely on the building standing.
    BuildingView* ViewOf(const std::shared_ptr<BuildingModel>& m) {
        return m && m->buildingObject ? m->buildingObject->GetComponent<BuildingView>() : nullptr;
    }
    // Names in the order of registration, which several tests compare as a whole. A turret is also
    // a BuildingModel, so the cast decides first: CANNON comes from the turret type, POWER_PLANT
    // from the building type.
    std::vector<std::string> TypesRegistered() const {
        std::vector<std::string> out;
        for (const auto& b : ConstructionModel::constructedBuildings) {
            auto* t = dynamic_cast<Model::Basic::TurretModel*>(b.get());
            out.push_back(t ? Model::Enum::ToName(t->turretType) : Model::Enum::ToName(b->buildingType));
        }
        return out;
    }
    // Gathers the first argument of each level event recorded since the last ClearRaises, in
    // order, so a test can check both the value and that it was raised just once.
    std::vector<int> LevelsRaised() const {
        std::vector<int> out;
        for (const auto& r : raises())
            if (r.event == "ConstructionEvent.CONST_LVL_UPDATED") out.push_back(r.args[0].get<int>());
        return out;
    }
    // The same giver is passed every time, so a later call changes its energy: Web(0) takes away
    // what Web(12) gave. A frame runs before the test goes on.
    void Web(int energy) {
        ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(giver_, energy);
        Step(1);
    }
    // Goes through the camera, so the injected mouse position is in screen coordinates like a real
    // one. The frame afterwards lets a desktop preview follow the pointer.
    void PointAt(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        engine::Input::InjectMousePosition(engine::Vector2(s.x, s.y));
        Step(1);
    }
    engine::Tilemap* Grid() {
        engine::Transform* layer = Model::Strings::SceneTransforms::BUILDINGMAP();
        return layer ? layer->gameObject().GetComponent<engine::Tilemap>() : nullptr;
    }
    // The middle of the grid cells a preview at `at` takes, as the grid draws them.
    engine::Vector3 MiddleOfCells(engine::GameObject& preview) {
        engine::Transform* space = nullptr;
        const auto cells = Extension::GameExtension::ReadBuildCells(&preview.transform(), space);
        // Each point is snapped to its grid cell and moved to that cell's centre before averaging.
        // Two neighbouring cells of size 1 starting at x = 2 have centres 2.5 and 3.5, and a
        // middle of 3. The preview must have at least one cell, since the sum is divided by their
        // number.
        engine::Vector3 sum;
        for (const auto& c : cells) sum = sum + Grid()->CellToWorld(Grid()->WorldToCell(c)) + Grid()->cellSize() * 0.5f;
        return sum / static_cast<float>(cells.size());
    }
    // Points at the middle of the cells a building standing at the whole-number point would take.
    void AimAt(engine::GameObject& preview, engine::Vector3 cell) {
        // The distance from the preview's own point to the middle of its cells is added to the
        // wanted cell. If the middle lies 1 right and 1 up, aiming for (2, 1) points at (3, 2),
        // and the preview then settles on (2, 1).
        const engine::Vector3 offset = MiddleOfCells(preview) - preview.transform().position();
        PointAt(engine::Vector3(cell.x + offset.x, cell.y + offset.y, 0.f));
    }

    ConstructionController* controller_ = nullptr;
    ItemStandIn* item_ = nullptr;
    // Also set as the current mission, so tests change caps, shifts and building lists through it
    // after SetUp and the controller works with the new values.
    std::shared_ptr<MissionModel> mission_;
    // One giver for the whole test, so that Web adjusts a single source of energy instead of
    // adding another at each call.
    std::shared_ptr<BuildingModel> giver_ = std::make_shared<BuildingModel>();
};

// An order is kept only when it is confirmed and can be paid. The confirmation event follows the
// answer alone: with popups on, a yes and a short stock, CONST_CONFIRMED is raised once and the
// abort then removes the order. With popups off there is no question, so those rows count as a
// yes.
TEST_F(ConstructionTest, ConfirmationKeepsTheOrderOnlyWhileItCanBePaid) {
    GameExtensionHooks::ConstructionMessage asked;
    int popups = 0;
    GameExtensionHooks::constructionMessagePopup = [&](engine::GameObject&, const GameExtensionHooks::ConstructionMessage& m) {
        asked = m;
        ++popups;
    };
    struct Case {
        bool popupsOn, enough, yes;
        bool kept;
    };
    const Case cases[] = {
        {false, true, true, true},  {false, false, true, false}, {true, true, true, true},
        {true, true, false, false}, {true, false, true, false},  {true, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "popups " << c.popupsOn << " enough " << c.enough << " yes " << c.yes);
        Model::Basic::GameConfigModel::CONFIRMATIONPOPUPS = c.popupsOn ? 1 : 0;
        item_->shortOfResources = !c.enough;
        popups = 0;
        ClearRaises();
        // A fresh id for each case, order0 to order5, keeps an order stored by an earlier case
        // from being taken for the present one.
        const std::string id = "order" + std::to_string(n++);
        auto m = Order(BuildingType::RADAR_STATION, id);
        EXPECT_EQ(popups, c.popupsOn ? 1 : 0);
        if (c.popupsOn) {
            EXPECT_EQ(asked.id, id);
            EXPECT_EQ(asked.messageTerm, "construction/confirm_construction");
            ASSERT_EQ(asked.messageParams.size(), 2u);
            EXPECT_EQ(asked.messageParams[0], m->name);
            EXPECT_EQ(asked.messageParams[1], std::to_string(m->costCash) + "<sprite=0>" + std::to_string(m->costMaterial) +
                                                  "<sprite=6>" + std::to_string(m->costExo) + "<sprite=44>");
            EXPECT_FALSE(asked.noNegButton);
            if (c.yes)
                asked.posAction(id);
            else
                asked.negAction(id);
        }
        EXPECT_EQ(controller_->preBuildings.count(id), c.kept ? 1u : 0u);
        EXPECT_EQ(CountOf("ConstructionEvent.CONST_CONFIRMED"), c.yes ? 1 : 0);
    }
    // An abort of an id never ordered changes nothing.
    const auto before = controller_->preBuildings.size();
    ConstructionEvent::CONST_ABORTED.Raise("nothing");
    EXPECT_EQ(controller_->preBuildings.size(), before);
}

TEST_F(ConstructionTest, NewMissionMapClearsTheOldBaseAndPlacesTheHeadquartersThenTheMissionBuildings) {
    auto old = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {8.f, 8.f, 0.f}, false, true, false);
    ASSERT_NE(old, nullptr);
    // This reference is taken while the building stands and reads as null once the object is
    // destroyed, so it can be tested safely after the map clear.
    engine::Ref<engine::GameObject> oldObject = old->buildingObject;
    mission_->hqShift = engine::Vector3Int(2, -1, 0);
    mission_->buildingsToPlace = std::make_shared<std::vector<Model::Data::PlaceBuildingData>>(
        std::vector<Model::Data::PlaceBuildingData>{{BuildingType::POWER_PLANT, {5.f, 5.f}}, {BuildingType::RESEARCH_LAB, {-6.f, 4.f}}});
    mission_->turretsToPlace = std::make_shared<std::vector<Model::Data::PlaceTurretData>>(
        std::vector<Model::Data::PlaceTurretData>{{TurretType::CANNON, {0.f, -6.f}}});
    // The centre has to be known before the map is reported complete, because the headquarters is
    // placed from it and the mission's shift.
    InitEvent::MAP_CENTER_AVAILABLE.Raise(engine::Vector3(0.4f, 0.6f, 0.f));
    Step(1);
    ClearRaises();

    InitEvent::FULL_MAP_SET_UP.Raise();
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_DESTROYED"), 1) << "the old building ends silently but is reported";
    ASSERT_EQ(TypesRegistered(), (std::vector<std::string>{"HEADQUARTERS"})) << "the headquarters comes first, alone";
    auto* hq = ViewOf(ConstructionModel::constructedBuildings[0]);
    ASSERT_NE(hq, nullptr);
    EXPECT_NE(dynamic_cast<View::Buildings::BuildingHeadquartersView*>(hq), nullptr);
    // (0.4 + 2, 0.6 - 1) snaps to (2, 0) (halves to even), at the building depth.
    EXPECT_EQ(hq->transform().position(), engine::Vector3(2.f, 0.f, -1.5f));
    EXPECT_TRUE(hq->gameObject().CompareTag("Respawn"));

    Step(1);
    EXPECT_FALSE(oldObject) << "the old building is gone";
    // The mission's buildings follow a frame after the headquarters, in the order of their list,
    // and the turrets come behind them. The checks below use these places, index 3 being the
    // cannon.
    EXPECT_EQ(TypesRegistered(), (std::vector<std::string>{"HEADQUARTERS", "POWER_PLANT", "RESEARCH_LAB", "CANNON"}));
    // A turret stands at the turret depth, above the buildings.
    EXPECT_EQ(ViewOf(ConstructionModel::constructedBuildings[3])->transform().position(), engine::Vector3(0.f, -6.f, -8.5f));
    EXPECT_EQ(CountOf("CameraEvent.CAMERA_FOCUS_OBJ"), 1);
    EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("CameraEvent.CAMERA_FOCUS_OBJ"))].args[0]["buildingType"], "HEADQUARTERS");
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 0) << "silent: no toast";
    // One headquarters, two mission buildings and one turret make four. ClearRaises ran after the
    // old radar station was placed, so that one is not counted.
    EXPECT_EQ(CountOf("ConstructionEvent.BLD_PLACED"), 4);
    // Unique ids, and the registry empties on the next map before anything else is placed.
    for (std::size_t i = 0; i < ConstructionModel::constructedBuildings.size(); ++i)
        for (std::size_t j = i + 1; j < ConstructionModel::constructedBuildings.size(); ++j)
            EXPECT_NE(ConstructionModel::constructedBuildings[i]->id, ConstructionModel::constructedBuildings[j]->id);
}

// Two frames pass before the check, since on a mission map the further buildings appear only a
// frame after the headquarters. An empty registry straight after the raise would not show that
// they stay away.
TEST_F(ConstructionTest, MainMenuMapGetsNoHeadquarters) {
    mission_->missionType = MissionType::MAIN_MENU;
    InitEvent::FULL_MAP_SET_UP.Raise();
    Step(2);
    EXPECT_TRUE(ConstructionModel::constructedBuildings.empty());
    EXPECT_EQ(CountOf("ConstructionEvent.BLD_PLACED"), 0);
}

// The level raised is that of the highest complete building or turret, held down to the mission's
// cap. A complete oil station of level 4 under a cap of 3 gives 3; an incomplete one leaves the
// radar station's 2; a complete cannon of level 4 under a cap of 5 gives 4.
TEST_F(ConstructionTest, ConstructionLevelCountsCompleteBuildingsTurretsAboveThemAndTheMissionCap) {
    struct Case {
        const char* what;
        int cap;
        bool complete;
        bool turret;
        int raised;
    };
    // A complete radar station (level 2) stands first; oil stations and cannons reach 4.
    const Case cases[] = {
        {"complete above the cap: the cap", 3, true, false, 3},
        {"incomplete above the cap: the highest complete building", 3, false, false, 2},
        {"complete turret above every building, within the cap", 5, true, true, 4},
        {"complete turret above the cap: the cap", 3, true, true, 3},
        {"incomplete turret: the highest complete building", 5, false, true, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty registry, and its cap is set before the radar station
        // goes up, so no level carries over from the case before.
        ConstructionModel::Reset();
        mission_->maxConstructionLevel = c.cap;
        auto radar = ModelExtension::ToModel(BuildingType::RADAR_STATION);
        radar->id = "radar" + std::to_string(n);
        PlaceOrdered(radar, {0.f, 0.f, 0.f});
        // Drops the level event of the radar station itself. The comparison below expects a list
        // of one, so exactly one event may come from the second placing, even where the level
        // remains 2.
        ClearRaises();
        const std::string id = "lvl" + std::to_string(n++);
        const engine::Vector3 at(4.f, 4.f, 0.f);
        if (c.complete) {
            std::shared_ptr<BuildingModel> m = c.turret ? std::shared_ptr<BuildingModel>(ModelExtension::ToModel(TurretType::CANNON))
                                                        : ModelExtension::ToModel(BuildingType::OIL_STATION);
            m->id = id;
            PlaceOrdered(m, at);
        } else if (c.turret) {
            // Direct placing without an order serves as the incomplete case: the building stands
            // and is registered, but does not raise the level.
            controller_->ConstructAndPlaceDirectly(TurretType::CANNON, at, false, true);
        } else {
            controller_->ConstructAndPlaceDirectly(BuildingType::OIL_STATION, at, false, true, false);
        }
        EXPECT_EQ(LevelsRaised(), std::vector<int>{c.raised});
        // The next case uses the same two points, so the objects are destroyed and a frame is run
        // to let them go before the loop continues.
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (b->buildingObject) world().Destroy(b->buildingObject.get());
        Step(1);
    }
}

TEST_F(ConstructionTest, RegisteredIdIsNotPlacedTwiceUnregisteredAndPreviewsLeaveTheRegistry) {
    auto a = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {0.f, 0.f, 0.f}, false, true, false);
    auto twin = ModelExtension::ToModel(BuildingType::RADAR_STATION);
    // Taking over the id of a standing building forces the clash. The twin is still placed and
    // registered, but under another id, so the later removal can tell the two apart.
    twin->id = a->id;
    auto placed = PlaceOrdered(twin, {5.f, 0.f, 0.f});
    ASSERT_EQ(ConstructionModel::constructedBuildings.size(), 2u) << "a building that stands is registered";
    EXPECT_NE(placed->id, a->id);
    // A destroyed preview never touches the registry.
    auto preview = std::make_shared<BuildingModel>(*a);
    // The copy carries the id of the registered building, so the SUGGEST state is all that keeps
    // its destruction from removing the real one.
    preview->stateType = Model::Enum::BuildingStateType::SUGGEST;
    BattleEvents::BUILDING_DESTROYED.Raise(preview);
    EXPECT_EQ(ConstructionModel::constructedBuildings.size(), 2u);
    BattleEvents::BUILDING_DESTROYED.Raise(a);
    EXPECT_EQ(TypesRegistered(), std::vector<std::string>{"RADAR_STATION"});
    EXPECT_EQ(ConstructionModel::constructedBuildings[0], placed);
}

TEST_F(ConstructionTest, ArmedTutorialStepsReactToTheirBuildingOnce) {
    // Each event arms one step: the first waits for a radar station, the second for a turret.
    // Raises are not cleared in between, so the counts add up: 0 after the power plant, 1 after
    // the first radar station, still 1 after the second, 2 after the machine gun.
    TutorialEvent::TUT_MINIMAP.Raise();
    TutorialEvent::TUT_TURRETSB.Raise();
    controller_->ConstructAndPlaceDirectly(BuildingType::POWER_PLANT, {0.f, 0.f, 0.f}, false, true, false);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 0) << "not armed for power plants";
    controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {4.f, 0.f, 0.f}, false, true, false);
    controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {8.f, 0.f, 0.f}, false, true, false);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
    controller_->ConstructAndPlaceDirectly(TurretType::MACHINEGUN, {12.f, 0.f, 0.f}, false, true);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 2);
    EXPECT_FALSE(controller_->tutorialmm || controller_->tutorialturret);
}

TEST_F(ConstructionTest, RequestsDuringAnAnnouncementWaitUntilThePlacingHasFinished) {
    // A handler of the announcement asks for another building, as the walls' gap filling does.
    struct Filler : engine::Component {
        // The requested radar station is announced by the same event and comes back to this
        // handler. The flag is cleared before the request goes out; otherwise each placing would
        // ask for another without end.
        bool once = true;
        void OnEnable() override { VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, true, this, &Filler::On); }
        void OnDisable() override { VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, false, this, &Filler::On); }
        void On(std::shared_ptr<BuildingModel>) {
            if (!once) return;
            once = false;
            auto m = ModelExtension::ToModel(BuildingType::RADAR_STATION);
            m->position = engine::Vector3(6.f, 0.f, 0.f);
            ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT.Raise(m);
        }
    };
    CreateWith<Filler>("Filler");
    controller_->ConstructAndPlaceDirectly(BuildingType::POWER_PLANT, {0.f, 0.f, 0.f}, false, true, false);
    EXPECT_EQ(TypesRegistered(), (std::vector<std::string>{"POWER_PLANT", "RADAR_STATION"}));
    // The first placing finished its steps (its level) before the second was announced.
    const int firstLevel = IndexOf("ConstructionEvent.CONST_LVL_UPDATED");
    // The search starts one place behind the first announcement to find the second. Handling the
    // request at once would put the second announcement before the first building's level event
    // and turn the comparison round.
    const int secondPlaced = IndexOf("ConstructionEvent.BLD_PLACED", IndexOf("ConstructionEvent.BLD_PLACED") + 1);
    EXPECT_LT(firstLevel, secondPlaced);
}

TEST_F(ConstructionTest, DesktopPreviewFollowsThePointerAndAClickPlacesOnlyOnGreenCells) {
    Web(12);
    // Something on the ground at (3, 2): its cells are red.
    auto* rock = Create("Rock");
    rock->transform().setPosition({3.f, 2.f, -1.5f});
    // Around (3, 2) the box covers x 2.7 to 3.3 and y 1.7 to 2.3. Its depth of 4 around z = -1.5
    // spans -3.5 to 0.5, so a preview at the building depth meets it.
    rock->AddComponent<engine::BoxCollider>()->setSize({0.6f, 0.6f, 4.f});
    auto order = Order(BuildingType::RADAR_STATION, "place1");
    UIEvent::PLACEMENT_INIT.Raise("place1");
    EXPECT_TRUE(controller_->inPlacementMode);
    EXPECT_EQ(CountOf("ConstructionEvent.MODE_CHANGED"), 1);
    Step(3);
    ASSERT_TRUE(controller_->currentSuggestBuilding);
    EXPECT_EQ(controller_->currentSuggestBuilding->name(), "SuggestBuilding");
    EXPECT_EQ(order->stateType, Model::Enum::BuildingStateType::CONSTRUCTION) << "the order is not the preview";

    // The preview moves cell by cell, and the middle of its cells follows the pointer: the
    // pointer's own cell is always one the building would take.
    ASSERT_NE(Grid(), nullptr);
    engine::GameObject& preview0 = *controller_->currentSuggestBuilding;
    for (const engine::Vector3 p : {engine::Vector3(1.2f, 0.9f, 0.f), engine::Vector3(1.6f, 0.9f, 0.f), engine::Vector3(-4.3f, 2.5f, 0.f),
                                    engine::Vector3(0.74f, 0.79f, 0.f), engine::Vector3(0.76f, 0.81f, 0.f)}) {
        PointAt(p);
        const auto at = preview0.transform().position();
        // nearbyint leaves a whole number as it is, so equality means that the preview stands on
        // whole coordinates, at the building depth.
        EXPECT_EQ(at, engine::Vector3(std::nearbyint(at.x), std::nearbyint(at.y), -1.5f)) << p.x << "," << p.y;
        const engine::Vector3 middle = MiddleOfCells(preview0);
        // A preview that moves in whole cells cannot stay under the pointer exactly; half a cell
        // on each axis is the most it may be off.
        EXPECT_LE(std::fabs(middle.x - p.x), 0.5f) << p.x << "," << p.y;
        EXPECT_LE(std::fabs(middle.y - p.y), 0.5f) << p.x << "," << p.y;
        engine::Transform* space = nullptr;
        bool holds = false;
        for (const auto& c : Extension::GameExtension::ReadBuildCells(&preview0.transform(), space))
            holds = holds || (Grid()->WorldToCell(c).x == Grid()->WorldToCell(p).x && Grid()->WorldToCell(c).y == Grid()->WorldToCell(p).y);
        EXPECT_TRUE(holds) << "the pointer's cell at " << p.x << "," << p.y << " is not the preview's";
    }
    // A 2 x 2 footprint at (2, 1) reaches (3, 2): refused with a warning, and placing goes on.
    AimAt(preview0, {2.f, 1.f, 0.f});
    // Checked before the click, because a preview standing elsewhere could be refused, or
    // accepted, for reasons that have nothing to do with the rock.
    ASSERT_EQ(preview0.transform().position(), engine::Vector3(2.f, 1.f, -1.5f));
    InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ACCEPTED"), 0);
    EXPECT_TRUE(controller_->inPlacementMode);
    ASSERT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 1);
    // The same event carries warnings and success messages, so the count alone does not tell them
    // apart. Finding no Placed in the dumped arguments shows that this was not the success
    // message.
    EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("MiniMessageEvent.MINIMESSAGE_CAST"))].args.dump().find("Placed"), std::string::npos);
    ClearRaises();

    AimAt(preview0, {-3.f, 1.f, 0.f});
    // preview0 is a plain reference and must not be used once the object is gone. The Ref taken
    // here can still be asked after the click and the following frame.
    engine::Ref<engine::GameObject> preview = controller_->currentSuggestBuilding;
    InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ACCEPTED"), 1);
    EXPECT_FALSE(controller_->inPlacementMode);
    EXPECT_EQ(controller_->preBuildings.count("place1"), 0u);
    ASSERT_EQ(TypesRegistered(), std::vector<std::string>{"RADAR_STATION"});
    auto placed = ConstructionModel::constructedBuildings[0];
    EXPECT_EQ(placed->id, "place1");
    EXPECT_TRUE(placed->constComplete);
    EXPECT_EQ(ViewOf(placed)->transform().position(), engine::Vector3(-3.f, 1.f, -1.5f));
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 1);
    Step(1);
    EXPECT_FALSE(preview) << "the preview went";
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_DESTROYED"), 0) << "its removal is no loss";
    EXPECT_EQ(CountOf("CameraEvent.CAMERA_FOCUS_OBJ"), 1);
}

TEST_F(ConstructionTest, PhoneTapShowsThePreviewAndReportsThePlacementTestThreeFramesLater) {
    Extension::PlatformExtension::testMobile = true;
    std::function<void()> accept, cancel;
    GameExtensionHooks::placementDecisionPopup = [&](engine::GameObject&, std::function<void()> pos, std::function<void()> neg) {
        accept = std::move(pos);
        cancel = std::move(neg);
    };
    Web(12);
    Order(BuildingType::RADAR_STATION, "tap1");
    UIEvent::PLACEMENT_INIT.Raise("tap1");
    ASSERT_TRUE(accept && cancel);
    Step(1);
    EXPECT_FALSE(controller_->currentSuggestBuilding) << "no last cell: no preview until a tap";
    // A tap on the middle of the block from (-2, 3) puts the preview there.
    ASSERT_NE(Grid(), nullptr);
    // Starting from the corner of the cell at (-2, 3), one whole cell size on each axis leads to
    // the point where the four cells of a 2 x 2 block meet. Tapping there is expected to put the
    // preview's own point back at (-2, 3).
    const engine::Vector3 corner = Grid()->CellToWorld(Grid()->WorldToCell({-2.f, 3.f, 0.f}));
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(corner + Grid()->cellSize());
    engine::Input::InjectMousePosition(engine::Vector2(s.x, s.y));
    Step(1);
    ClearRaises();
    InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
    ASSERT_TRUE(controller_->currentSuggestBuilding);
    EXPECT_EQ(controller_->currentSuggestBuilding->transform().position(), engine::Vector3(-2.f, 3.f, -1.5f));
    // Two frames must pass without a report and the third must bring it; a result sent earlier
    // would fail the first check, a missing one the second.
    Step(2);
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_POSSIBLE"), 0);
    Step(1);
    ASSERT_EQ(CountOf("ConstructionEvent.PLACEMENT_POSSIBLE"), 1);
    EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("ConstructionEvent.PLACEMENT_POSSIBLE"))].args[0], true);
    // Cancel keeps the order and the cell; the next start shows the preview there at once.
    cancel();
    EXPECT_FALSE(controller_->inPlacementMode);
    EXPECT_EQ(controller_->preBuildings.count("tap1"), 1u);
    // No tap follows this second start, so the preview can only come from the cell remembered at
    // the cancel.
    UIEvent::PLACEMENT_INIT.Raise("tap1");
    ASSERT_TRUE(controller_->currentSuggestBuilding);
    EXPECT_EQ(controller_->currentSuggestBuilding->transform().position(), engine::Vector3(-2.f, 3.f, -1.5f));
    // The new preview is given its three frames for the placement test before the popup's accept
    // is pressed.
    Step(3);
    accept();
    EXPECT_EQ(TypesRegistered(), std::vector<std::string>{"RADAR_STATION"});
    // Accepting clears the remembered cell, unlike the cancel above, so the next order does not
    // begin with a preview on the spot just built upon.
    EXPECT_EQ(controller_->lastPosition, engine::Vector3::zero());
}

// ---------------------------------------------------------------------------------------------
// Standing buildings.

TEST_F(ConstructionTest, EnergyCheckReportsChangesOnceAndOutsideTheWebOnlyTheSubline) {
    Web(12);  // the web covers fine cells 10 to 69 by 16 to 48: world x -10 to 49, y 0 to 32
    // Both stand at x = 2, inside the web's range; only y separates them: 4 lies within 0 to 32,
    // -8 below it.
    auto inside = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {2.f, 4.f, 0.f}, false, true, false);
    auto outside = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {2.f, -8.f, 0.f}, false, true, false);
    ClearRaises();
    // Counts one kind of event for one building, gains and losses alike. The event name is
    // compared first, so the id is read only from events of that name and not from others whose
    // arguments may look different.
    auto gained = [&](const std::shared_ptr<BuildingModel>& m, const char* event) {
        int n = 0;
        for (const auto& r : raises()) n += r.event == event && r.args[0]["id"] == m->id;
        return n;
    };
    // The check runs once a second; the extra 0.05 s makes sure that the first one has happened
    // and the second has not.
    StepSeconds(1.05f);
    EXPECT_EQ(gained(inside, "BattleEvents.BUILDING_GAINED_ENERGY"), 1) << "at the end of its first second";
    EXPECT_EQ(gained(outside, "BattleEvents.BUILDING_LOST_ENERGY"), 0) << "it never had energy";
    EXPECT_EQ(outside->subline, engine::LocalizationManager::GetTerm("buildings/no_energy"));
    const int updates = CountOf("UIEvent.SELECTED_OBJ_UPDATE");
    // Several more checks fall into these three seconds. An unchanged state must not raise the
    // update again, so the count has to stay where it was.
    StepSeconds(3.f);
    EXPECT_EQ(CountOf("UIEvent.SELECTED_OBJ_UPDATE"), updates) << "the no-energy text is not repeated";
    // The web shrinks away from the inside building: one loss; it grows back: one gain.
    Web(0);
    // Three seconds cover more than one check, so a loss reported at each check instead of at the
    // change would show up as a count above 1.
    StepSeconds(3.f);
    EXPECT_EQ(gained(inside, "BattleEvents.BUILDING_LOST_ENERGY"), 1);
    Web(12);
    StepSeconds(3.f);
    // The raises were not cleared since the first gain, so the total is 2: one from the first
    // second and one from the web's return.
    EXPECT_EQ(gained(inside, "BattleEvents.BUILDING_GAINED_ENERGY"), 2);
}

TEST_F(ConstructionTest, LowBuildingBurnsAndSmouldersAndRecovers) {
    int burns = 0;
    BuildingView::burnEffect = [](engine::Transform&, float, float) { ++*counter(); };
    *counter() = 0;
    auto m = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {0.f, 0.f, 0.f}, false, true, false);
    // Multiplying before dividing keeps the integer arithmetic from giving zero: a maximum of 250
    // gives 2250 / 100 = 22, whereas 9 / 100 alone would be 0.
    m->hp = m->maxHp * 9 / 100;
    StepSeconds(3.05f);
    burns = *counter();
    EXPECT_GE(burns, 2);
    EXPECT_LE(burns, 3);
    ASSERT_TRUE(m->destFXSmolder) << "one smoulder effect";
    // A separate reference to the effect object itself. It allows the check that later seconds
    // keep this one instead of making another, and it turns null when the effect is destroyed
    // after healing.
    engine::Ref<engine::GameObject> smoulder = m->destFXSmolder;
    StepSeconds(2.f);
    EXPECT_EQ(m->destFXSmolder.get(), smoulder.get()) << "still the same one";
    m->hp = m->maxHp / 2;
    StepSeconds(1.05f);
    EXPECT_FALSE(smoulder) << "healed: the smoulder goes within a second";
    const int after = *counter();
    StepSeconds(2.f);
    EXPECT_EQ(*counter(), after) << "no more burning";
    // The effect hook is static and TearDown does not reset it, so it is cleared here.
    BuildingView::burnEffect = nullptr;
}

TEST_F(ConstructionTest, EveryBuildingAndTurretTemplateMakesItsOwnModelFromDesignData) {
    // Walking the enum's member list brings a newly added building type under test by itself. NONE
    // and ANY are left out because they name no building of their own.
    for (const auto& m : Model::Enum::EnumInfo<BuildingType>::members) {
        if (m.value == BuildingType::NONE || m.value == BuildingType::ANY) continue;
        SCOPED_TRACE(m.name);
        // All of them go to the same point, since direct placing does not refuse an occupied one;
        // the test is about the models, not the ground.
        auto placed = controller_->ConstructAndPlaceDirectly(m.value, {0.f, 20.f, 0.f}, false, true, false);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->buildingType, m.value);
        EXPECT_EQ(placed->maxHp, ModelExtension::ToModel(m.value)->maxHp);
        // rfind with start position 0 can only match at the beginning, so a result of 0 means that
        // the name starts with GENERIC_.
        EXPECT_EQ(ViewOf(placed)->idleAnim.rfind("GENERIC_", 0), 0u) << "the shared animator's states";
        // Comparing the two truth values checks both directions: the headquarters must have the
        // special view, and no other type may have it.
        EXPECT_EQ(m.value == BuildingType::HEADQUARTERS,
                  dynamic_cast<View::Buildings::BuildingHeadquartersView*>(ViewOf(placed)) != nullptr);
    }
    for (const auto& m : Model::Enum::EnumInfo<TurretType>::members) {
        // Turret types without design data have nothing to build a model from and are passed over.
        if (m.value == TurretType::NONE || !ModelExtension::GetSOFromTurret(m.value)) continue;
        SCOPED_TRACE(m.name);
        auto placed = std::dynamic_pointer_cast<Model::Basic::TurretModel>(
            controller_->ConstructAndPlaceDirectly(m.value, {0.f, 20.f, 0.f}, false, true));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->turretType, m.value);
        EXPECT_EQ(placed->objectType, Model::Enum::ObjectType::TURRET);
        EXPECT_FALSE(placed->weapons.empty());
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ConstructionTest, HeadquartersClearsDepositsAndRiftsUnderItButAPreviewDoesNot) {
    // Makes a resource object with a collider one unit wide and a view holding the resource model.
    // The returned reference reads as null once a building has cleared the object away.
    auto deposit = [&](const char* name, Model::Enum::ResourceType type, engine::Vector3 at) {
        auto* go = Create(name, SceneTransforms::RESOURCE());
        go->transform().setPosition(at);
        go->AddComponent<engine::BoxCollider>()->setSize({1.f, 1.f, 4.f});
        auto* v = go->AddComponent<View::Generic::ObjectView>();
        auto r = std::make_shared<Model::Basic::ResourceModel>();
        r->resourceType = type;
        v->model = r;
        return engine::Ref<engine::GameObject>(go);
    };
    auto ore = deposit("Ore", Model::Enum::ResourceType::MATERIALS, {10.f, 10.f, -1.5f});
    auto rift = deposit("Rift", Model::Enum::ResourceType::EXOGAS, {11.f, 11.f, -1.5f});
    // A preview passing over them.
    Order(BuildingType::HEADQUARTERS, "hq2");
    UIEvent::PLACEMENT_INIT.Raise("hq2");
    Step(1);
    // The preview is moved by hand onto the ore at (10, 10), with the rift one unit further on
    // each axis, and left there for five frames. If previews cleared the ground, both would be
    // gone by then.
    controller_->currentSuggestBuilding->transform().setPosition({10.f, 10.f, -1.5f});
    Step(5);
    EXPECT_TRUE(ore && rift);
    // Placement ends first, so what vanishes afterwards is the work of the real headquarters and
    // not of a preview still standing there.
    ConstructionEvent::PLACEMENT_ABORTED.Raise();
    controller_->ConstructAndPlaceDirectly(BuildingType::HEADQUARTERS, {10.f, 10.f, 0.f}, false, true, false);
    Step(5);
    EXPECT_FALSE(ore);
    EXPECT_FALSE(rift);
    // A plain building clears deposits only.
    auto ore2 = deposit("Ore2", Model::Enum::ResourceType::MATERIALS, {-10.f, 10.f, -1.5f});
    auto rift2 = deposit("Rift2", Model::Enum::ResourceType::EXOGAS, {-10.f, 9.f, -1.5f});
    controller_->ConstructAndPlaceDirectly(BuildingType::RESEARCH_LAB, {-10.f, 10.f, 0.f}, false, true, false);
    Step(5);
    EXPECT_FALSE(ore2);
    EXPECT_TRUE(rift2);
}

TEST_F(ConstructionTest, FallingBuildingPlaysItsEndAndLeavesTheRegistryWhileAMapClearIsQuiet) {
    auto a = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {0.f, 0.f, 0.f}, false, true, false);
    auto b = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {6.f, 0.f, 0.f}, false, true, false);
    engine::Ref<engine::GameObject> aObject = a->buildingObject, bObject = b->buildingObject;
    Step(1);
    ClearRaises();
    // The damage is written straight into the model; the building notices it in the next frame,
    // which is when the loss is reported and the registry entry goes.
    a->hp = 0;
    Step(1);
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_DESTROYED"), 1);
    EXPECT_EQ(TypesRegistered().size(), 1u) << "gone from the registry at once";
    EXPECT_EQ(a->stateType, Model::Enum::BuildingStateType::DESTROY);
    // One second is short of the 1.2 s animation and the further 0.3 s goes past it, so the two
    // checks enclose the moment of removal.
    StepSeconds(1.f);
    EXPECT_TRUE(aObject) << "the destroy animation plays for 1.2 s";
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 0);
    StepSeconds(0.3f);
    EXPECT_FALSE(aObject);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    // A map clear ends the other at once, still reported; a second end while it goes adds nothing.
    ClearRaises();
    // This way skips the animation: the loss is reported within the call and the object is gone
    // after a single frame. The second call reaches a building already ending and must not report
    // it again.
    ViewOf(b)->SilentTermination();
    ViewOf(b)->SilentTermination();
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_DESTROYED"), 1);
    Step(1);
    EXPECT_FALSE(bObject);
    EXPECT_TRUE(ConstructionModel::constructedBuildings.empty());
}

TEST_F(ConstructionTest, ResearchOfItsOwnTypeRecomputesFromDesignDataAndFeaturesAreOffered) {
    auto hq = controller_->ConstructAndPlaceDirectly(BuildingType::HEADQUARTERS, {0.f, 0.f, 0.f}, false, true, false);
    auto radar = controller_->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, {6.f, 0.f, 0.f}, false, true, false);
    const int radarMax = radar->maxHp;
    // This level is static, so the test puts it back to 0 once the upgraded values are checked;
    // left at 2 it would change the headquarters of later tests.
    Model::Basic::BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL = 2;
    auto upgrade = std::make_shared<Model::Basic::UpgradeModel>();
    upgrade->buildingType = BuildingType::HEADQUARTERS;
    upgrade->upgradeCategory = Model::Enum::UpgradeCategoryType::DEFENSE;
    // Set far below the maximum, so the later comparison shows that the upgrade also fills hp up
    // to the new maximum.
    hq->hp = 5;
    UpgradeEvent::UPGRADE_PERFORMED.Raise(upgrade);
    UpgradeEvent::UPGRADE_PERFORMED.Raise(upgrade);  // recomputed, not compounded
    // Worked out from the design value at level 2, not from the model's present maximum. Two
    // events must therefore end at the same figure, while upgrading the already raised value would
    // overshoot it.
    const int expected = Extension::GameExtension::Upgrade(Model::Enum::UpgradeCategoryType::DEFENSE,
                                                           ModelExtension::GetSOFromBuilding(BuildingType::HEADQUARTERS)->maxHp, 2);
    EXPECT_EQ(hq->maxHp, expected);
    EXPECT_EQ(hq->hp, expected);
    EXPECT_EQ(radar->maxHp, radarMax);
    Model::Basic::BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL = 0;

    // A power plant reads its two features with ids of its own; those within the levels are offered.
    mission_->maxUpgradeLevel = 10;
    ClearRaises();
    auto plant = controller_->ConstructAndPlaceDirectly(BuildingType::POWER_PLANT, {-6.f, 0.f, 0.f}, false, true, false);
    ASSERT_EQ(plant->featureModels->size(), 2u);
    // The id joins feat, the plant's id and the index. Since building ids differ, the features of
    // two plants do not clash.
    EXPECT_EQ((*plant->featureModels)[0]->id, "feat" + plant->id + "0");
    EXPECT_EQ((*plant->featureModels)[1]->id, "feat" + plant->id + "1");
    int offered = 0;
    // The comparison counts as 0 or 1, so the sum is the number of features the present upgrade
    // level allows, whatever the design data say.
    for (const auto& f : *plant->featureModels) offered += f->upgradeLevelRequired <= GamePlayModel::UPGRADELEVEL;
    EXPECT_EQ(CountOf("FeatureEvent.BUILDING_FEATURE_RESEARCHABLE"), offered);
    ClearRaises();
    // Level 10 satisfies both features, so both are offered in this raise; the earlier offers were
    // cleared just before.
    UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(10, false);
    EXPECT_EQ(CountOf("FeatureEvent.BUILDING_FEATURE_RESEARCHABLE"), 2);
}

TEST_F(ConstructionTest, HeadquartersPaysEveryCycleWhateverTheWebAndStandsStillWhilePaused) {
    // Set before the headquarters is built, so its cycles last 10 s. The three payments fall at 8,
    // 9 and 10 s of a cycle: cash, then materials, then exogas.
    GamePlayModel::RESOURCE_UPDATE = 10;
    auto hq = controller_->ConstructAndPlaceDirectly(BuildingType::HEADQUARTERS, {0.f, -10.f, 0.f}, false, true, false);
    ASSERT_NE(hq, nullptr);
    struct Pay {
        std::string event;
        int amount;
        float time;
    };
    // Collects the three kinds of payment in the order they were raised, each with its time, so
    // amounts, sequence and spacing can be checked from one list.
    auto pays = [&] {
        std::vector<Pay> out;
        for (const auto& r : raises())
            if (r.event == "ResourceEvent.CASH_GAINED" || r.event == "ResourceEvent.MATERIALS_GAINED" ||
                r.event == "ResourceEvent.EXOGAS_GAINED")
                out.push_back({r.event, r.args[0].get<int>(), r.time});
        return out;
    };
    const float start = engine::Time::time;
    // The 0.1 s beyond 20 lets the last payment of the second cycle arrive. The third cycle would
    // first pay at 28 s, so the count is exactly six.
    StepSeconds(20.1f);
    auto p = pays();
    ASSERT_EQ(p.size(), 6u) << "two cycles of three";
    const float expected[] = {8.f, 9.f, 10.f, 18.f, 19.f, 20.f};
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i].time - start, expected[i], 0.05f) << i;
    EXPECT_EQ(p[0].event, "ResourceEvent.CASH_GAINED");
    EXPECT_EQ(p[0].amount, hq->gainCash);
    EXPECT_EQ(p[1].amount, hq->gainMaterials);
    EXPECT_EQ(p[2].amount, hq->gainExogas);
    // Outside the web and without a word about it.
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_LOST_ENERGY") + CountOf("BattleEvents.BUILDING_GAINED_ENERGY"), 0);
    EXPECT_EQ(hq->subline, hq->reSubline);

    GameEvent::PAUSE.Raise();
    engine::Time::timeScale = 0.f;
    // At normal speed these 30 s would hold three full cycles, nine payments; with game time
    // stopped, the count must remain at six.
    StepSeconds(30.f);
    EXPECT_EQ(pays().size(), 6u) << "nothing while paused";
    engine::Time::timeScale = 1.f;
    // The paused time does not count: 20.1 s before it and 8.1 s after it make 28.2 s, just past
    // the cash payment at 28 s and short of the next at 29 s. That gives seven.
    StepSeconds(8.1f);
    EXPECT_EQ(pays().size(), 7u);
    // The cycle length is static and not reset by TearDown, so it is set to 60 for the tests that
    // follow.
    GamePlayModel::RESOURCE_UPDATE = 60;
}

TEST_F(ConstructionTest, PhoneHeadquartersFallsIntoARescueOfferAndARevivedOneCanFallAgain) {
    Extension::PlatformExtension::testMobile = true;
    auto hq = controller_->ConstructAndPlaceDirectly(BuildingType::HEADQUARTERS, {0.f, 0.f, 0.f}, false, true, false);
    auto* view = dynamic_cast<View::Buildings::BuildingHeadquartersView*>(ViewOf(hq));
    ASSERT_NE(view, nullptr);
    Step(1);
    // The fall is not final here: the next frame opens the offer and pauses the game, and the
    // building keeps its place in the registry until the answer comes.
    hq->hp = 0;
    Step(1);
    EXPECT_EQ(CountOf("AdEvents.SHOW_REWARDED_POPUP"), 1);
    EXPECT_EQ(CountOf("GameEvent.PAUSE"), 1);
    EXPECT_EQ(ConstructionModel::constructedBuildings.size(), 1u) << "still registered while the offer is open";
    AdEvents::REWARD.Raise();
    EXPECT_EQ(hq->hp, hq->maxHp / 2);
    EXPECT_FALSE(view->isFlaggedDead()) << "revived for good";
    AdEvents::REWARD.Raise();  // a second reward for the same offer
    // A value unlike half the maximum makes a wrong second revive visible: a reward without an
    // open offer must leave the 10 alone.
    hq->hp = 10;
    AdEvents::REWARD.Raise();
    EXPECT_EQ(hq->hp, 10) << "one revive per offer";
    hq->hp = 0;
    Step(1);
    EXPECT_EQ(CountOf("AdEvents.SHOW_REWARDED_POPUP"), 2) << "it can fall again";
    // Declining completes the fall that the offer held back. The loss is counted once over the
    // whole test, so the first fall, which ended in a revive, reported none.
    AdEvents::REWARD_DECLINED.Raise();
    EXPECT_TRUE(ConstructionModel::constructedBuildings.empty());
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_DESTROYED"), 1);
}

}  // namespace

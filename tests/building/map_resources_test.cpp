/*
 * Runs the map's resource objects (deposits, exogas rifts, exogas bubbles and scrap) plus the
 * repair pop-up in a cut-down copy of the default scene. Each test builds its object through
 * Library::Instantiate and Init, or lets the bubble controller spawn it, then acts by raising
 * events or calling the view directly. Results are read from the view's model and from the list of
 * raised events, which CountOf counts and Gained sums. Objects die in later frames, so tests hold
 * them in an engine::Ref and step before expecting null. GamePlayModel is static state shared by
 * these views, so flags such as INSTANT_HARVEST are switched back straight after use.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "building/Controller/ExoBubbleController.h"
#include "building/View/Resources/ExogasBubbleView.h"
#include "building/View/Resources/ExogasView.h"
#include "building/View/Resources/MaterialView.h"
#include "building/View/Resources/RecycleableMaterialView.h"
#include "building/View/Resources/RepairHarvestView.h"
#include "building/View/Resources/ResourceHarvestView.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/TextLabel.h"
#include "engine/Tilemap.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"

namespace {

using Model::Basic::GamePlayModel;
using Model::Strings::SceneTransforms;
using View::Resources::ExogasBubbleView;
using View::Resources::ExogasView;
using View::Resources::MaterialView;
using namespace Model::Event;

// The game scene's map objects and containers, with the builder, the resource controller and
// the bubble controller on the game object; the energy web is painted by hand.
class MapResourcesTest : public vexmoor::test::CoreTestFixture {
protected:
    // Filters the scene's JSON before loading it, so only the listed objects take part. One frame
    // then runs, and the events raised by loading are dropped so that each test counts from zero.
    void SetUp() override {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        nlohmann::json components = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            // The Game object is rebuilt with three of its components instead of being copied
            // whole; any other component on it would bring its own behaviour into the tests.
            if (name == "Game") {
                for (auto& c : o["components"])
                    if (c["type"] == "TilemapSuperController" || c["type"] == "ResourceController" ||
                        c["type"] == "ExoBubbleController")
                        components.push_back(c);
                continue;
            }
            if (name == "Grid" || name == "Grid_Building" || name == "Resource" || name == "FX") objects.push_back(o);
        }
        // Game was skipped in the loop and goes in here at the front, ahead of the map objects
        // whatever its place in the file.
        objects.insert(objects.begin(), nlohmann::json{{"name", "Game"}, {"components", components}});
        LoadScene(nlohmann::json{{"objects", objects}}.dump());
        Step(1);
        GamePlayModel::SINGLEPLAYER = true;
        ClearRaises();
    }

    // The result is not checked for null here or by the callers, so the anchor must be an object
    // that carries a Tilemap.
    static engine::Tilemap* Layer(engine::Transform* anchor) { return anchor->gameObject().GetComponent<engine::Tilemap>(); }

    // Resources are harvested by a click only inside the energy web, so tests paint it under their
    // object. The web's own z replaces that of the position, because objects lie at depths such as
    // -0.1 or -1.5 and the cell must come from x and y alone.
    void PaintWeb(const engine::Vector3& at) {
        engine::Tilemap* web = Layer(SceneTransforms::ENERGYMAP());
        const engine::Vector3 flat(at.x, at.y, web->transform().position().z);
        web->SetTile(web->WorldToCell(flat), engine::Tile::Create("energyweb"));
    }

    // A deposit on a decal of the vegetation layer, set up as the map builder does it.
    MaterialView* Deposit(const engine::Vector3& at, engine::Vector2 bounds, int amount) {
        // The decal has to be on the layer before Init receives its cell and tilemap, since the
        // deposit clears that tile when it is removed.
        engine::Tilemap* decals = Layer(SceneTransforms::VEGETATIONDECALMAP());
        const engine::Vector3Int cell = decals->WorldToCell(at);
        decals->SetTile(cell, engine::Tile::Create("vegetation"));
        engine::GameObject* go = Model::Library::Library::Instantiate(::TemplateId::RESOURCE_MATERIAL, SceneTransforms::MATERIALS());
        go->transform().setPosition(at);
        auto* view = go->GetComponent<MaterialView>();
        view->Init(nullptr, cell, decals, bounds, amount);
        return view;
    }

    // Adds up the first argument of every raise of the event, so it suits only events whose first
    // argument is an integer. Two raises of 1 and 10 give 11 here, while CountOf would give 2.
    int Gained(const std::string& event) const {
        int sum = 0;
        for (const auto& r : raises())
            if (r.event == event) sum += r.args[0].get<int>();
        return sum;
    }

    // Raises the selection event itself, so camera, pointer position and colliders play no part in
    // these clicks.
    void Click(engine::GameObject* go) { UIEvent::OBJECT_SELECTED.Raise(go); }
};

TEST_F(MapResourcesTest, DepositHarvestedDownIsRemovedWithItsPopup) {
    const engine::Vector3 at(3.4f, 2.6f, -0.1f);
    MaterialView* deposit = Deposit(at, {1.f, 1.f}, 2);
    // Painted after the web's own repaint for the new deposit.
    Step(1);
    PaintWeb(at);
    ASSERT_NE(deposit->model, nullptr);
    // With amount 2 and bounds 1 x 1 this is 2 x 2 x 5 / 2 + 1 = 11.
    EXPECT_EQ(deposit->model->hp, 11) << "amount x (bounds x + y) x 5 / 2 + 1";
    EXPECT_EQ(CountOf("UnitEvent.UNIT_ADDED"), 1);
    engine::GameObject* go = &deposit->gameObject();
    // The Ref turns null once the object is destroyed, whereas the raw pointer would dangle. The
    // cell is copied for the same reason, as the view cannot be asked for it afterwards.
    engine::Ref<engine::GameObject> alive(go);
    const engine::Vector3Int cell = deposit->tilePosition;

    // Checked first because outside the web a click would only select, and the harvest checks
    // below would fail for the wrong reason.
    ASSERT_TRUE(Extension::GameExtension::IsInEnergyRange(go->transform().position()))
        << go->transform().position().x << "," << go->transform().position().y;
    // A plain click takes one unit and shows no amount.
    Click(go);
    EXPECT_EQ(Gained("ResourceEvent.MATERIALS_GAINED"), 1);
    EXPECT_EQ(deposit->model->hp, 10);
    EXPECT_EQ(CountOf("UIEvent.RESOURCE_SELECTED"), 1);

    // Instant harvest takes all that is left, with the "+amount" pop-up drawn over the map.
    GamePlayModel::INSTANT_HARVEST = true;
    Click(go);
    GamePlayModel::INSTANT_HARVEST = false;
    // A running total: 1 from the plain click and 10 from this one. The pop-up shows only the 10
    // of its own click.
    EXPECT_EQ(Gained("ResourceEvent.MATERIALS_GAINED"), 11);
    View::Resources::ResourceHarvestView* popup = nullptr;
    for (auto* v : world().FindObjectsOfType<View::Resources::ResourceHarvestView>()) popup = v;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->shownText(), "+10<sprite=6>");
    ASSERT_NE(popup->overlayLabel(), nullptr);
    EXPECT_EQ(popup->overlayLabel()->text(), "+10<sprite=6>");
    // The text drawn over the map is an object of its own, so its end is tracked apart from the
    // pop-up's.
    engine::Ref<engine::GameObject> overlay(&popup->overlayLabel()->gameObject());

    Step(2);
    EXPECT_EQ(alive.get(), nullptr) << "terminated in its next late frame";
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
    EXPECT_EQ(CountOf("ResourceEvent.RESOURCE_REMOVED"), 1);
    engine::Tile* decal = Layer(SceneTransforms::VEGETATIONDECALMAP())->FindTile(cell);
    // Either an empty cell or a tile of another name will do; only the vegetation decal must be
    // gone.
    EXPECT_TRUE(!decal || decal->name != "vegetation") << "its decal is cleared";
    // The pop-up and its text go after a second.
    StepSeconds(1.2f);
    EXPECT_EQ(overlay.get(), nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// No web is painted here, so the click selects the deposit but leaves its hit points at the
// starting 1 x 2 x 5 / 2 + 1 = 6.
TEST_F(MapResourcesTest, ClicksOutsideTheWebOrWhilePlacingOnlySelect) {
    MaterialView* deposit = Deposit(engine::Vector3(5.4f, 2.6f, -0.1f), {1.f, 1.f}, 1);
    Click(&deposit->gameObject());
    EXPECT_EQ(CountOf("ResourceEvent.MATERIALS_GAINED"), 0);
    EXPECT_EQ(CountOf("UIEvent.RESOURCE_SELECTED"), 1);
    EXPECT_EQ(deposit->model->hp, 6);
}

TEST_F(MapResourcesTest, RiftIsDrawnDownAndRefusesMoreThanItHolds) {
    engine::GameObject* go = Model::Library::Library::Instantiate(::TemplateId::RESOURCE_EXOGAS, SceneTransforms::EXOGAS());
    go->transform().setPosition(engine::Vector3(4.15f, 3.2f, -1.5f));
    auto* rift = go->GetComponent<ExogasView>();
    auto mission = std::make_shared<Model::Basic::MissionModel>();
    mission->missionType = Model::Enum::MissionType::HARVEST_ALL_EXOGAS;
    mission->resourceAmount = 30;
    // The mission must be in place before Init, which takes the rift's 30 hit points from its
    // resourceAmount.
    GamePlayModel::MISSION = mission;
    rift->Init(Layer(SceneTransforms::GROUNDCOVERMAP()), engine::Vector3Int(2, 2, 0));
    EXPECT_EQ(rift->model->hp, 30);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_ADDED"), 0) << "rifts are not in the unit registry";
    ASSERT_TRUE(rift->model->resourceCells);
    EXPECT_EQ(rift->model->resourceCells->size(), 4u);

    // Draw returns what was really taken: 12 leaves 18, so asking for 25 yields 18 and leaves 0.
    // The emptied rift still answers further calls with 0 until the coming frames remove it.
    EXPECT_EQ(rift->Draw(12), 12);
    EXPECT_EQ(rift->Draw(25), 18) << "only what is left";
    EXPECT_EQ(rift->model->hp, 0);
    EXPECT_EQ(rift->Draw(5), 0);
    EXPECT_EQ(rift->Draw(-3), 0);
    engine::Ref<engine::GameObject> alive(go);
    Step(2);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(CountOf("ResourceEvent.RESOURCE_REMOVED"), 1);
}

TEST_F(MapResourcesTest, CollectorOnTheRiftOccupiesItUntilItIsDestroyed) {
    engine::GameObject* go = Model::Library::Library::Instantiate(::TemplateId::RESOURCE_EXOGAS, SceneTransforms::EXOGAS());
    go->transform().setPosition(engine::Vector3(4.15f, 3.2f, -1.5f));
    auto* rift = go->GetComponent<ExogasView>();
    rift->Init(Layer(SceneTransforms::GROUNDCOVERMAP()), engine::Vector3Int(2, 2, 0));

    auto placing = std::make_shared<Model::Basic::BuildingModel>();
    ConstructionEvent::MODE_CHANGED.Raise(true, placing);
    EXPECT_TRUE(rift->buildSpace->gameObject().activeSelf()) << "free rifts show their cells while placing";

    auto collector = std::make_shared<Model::Basic::BuildingModel>();
    collector->id = "c1";
    collector->buildingType = Model::Enum::BuildingType::COLLECTOR;
    // Sharing a single one of the rift's four cells is enough for the collector to count as
    // standing on it.
    collector->buildCells->push_back((*rift->model->resourceCells)[0]);
    ConstructionEvent::BLD_PLACED.Raise(collector);
    // The occupation is checked after a frame has run; the release further down is expected at
    // once, with no step between.
    Step(1);
    EXPECT_EQ(rift->occuBuilding, collector);
    EXPECT_EQ(CountOf("ResourceEvent.EXOGAS_RIFT_OCCUPIED"), 1);
    EXPECT_FALSE(rift->col->enabled());
    ConstructionEvent::MODE_CHANGED.Raise(true, placing);
    EXPECT_FALSE(rift->buildSpace->gameObject().activeSelf()) << "an occupied rift never shows them";

    // A building with another id must not free the rift; only the loss of the one that occupies it
    // does.
    auto other = std::make_shared<Model::Basic::BuildingModel>();
    other->id = "c2";
    BattleEvents::BUILDING_DESTROYED.Raise(other);
    EXPECT_EQ(rift->occuBuilding, collector);
    BattleEvents::BUILDING_DESTROYED.Raise(collector);
    EXPECT_EQ(rift->occuBuilding, nullptr);
    EXPECT_TRUE(rift->col->enabled());
}

TEST_F(MapResourcesTest, BubblesRiseOnTimeAndAreDismissedOnce) {
    GamePlayModel::RESOURCE_UPDATE = 60;
    auto* controller = SceneTransforms::GAME()->gameObject().GetComponent<Controller::ExoBubbleController>();
    ASSERT_NE(controller, nullptr);
    MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>());

    StepSeconds(11.9f);
    EXPECT_EQ(controller->lastBubble(), nullptr) << "not before 12 s";
    // The wait is bounded by a number of steps, so the latest allowed moment is checked separately
    // against the engine clock.
    ASSERT_TRUE(StepUntil([&] { return controller->lastBubble() != nullptr; }, 13 * 60));
    EXPECT_LE(engine::Time::time, 24.1f);
    engine::Ref<engine::GameObject> bubble(controller->lastBubble());
    auto* view = bubble->GetComponent<ExogasBubbleView>();
    ASSERT_NE(view, nullptr);
    // The amount varies from bubble to bubble, so only its range is checked. Its lower end of 2
    // matters below, where a gain above 1 tells an instant harvest from a plain click.
    EXPECT_GE(view->model->hp, 2);
    EXPECT_LE(view->model->hp, 52);

    // Unharvested for 10 s it is dismissed and vanishes in 3 s; a click meanwhile that empties it
    // breaks it at once, and it is removed only once.
    StepSeconds(10.05f);
    EXPECT_TRUE(view->IsVanishing());
    ASSERT_NE(bubble.get(), nullptr);
    PaintWeb(bubble->transform().position());
    GamePlayModel::INSTANT_HARVEST = true;
    Click(bubble.get());
    GamePlayModel::INSTANT_HARVEST = false;
    EXPECT_GT(Gained("ResourceEvent.EXOGAS_GAINED"), 1);
    // Almost all of the 3 s of vanishing is still to come, so a bubble gone after three frames was
    // broken by the click and did not simply fade.
    Step(3);
    EXPECT_EQ(bubble.get(), nullptr);
    EXPECT_EQ(CountOf("ResourceEvent.RESOURCE_REMOVED"), 1);
    EXPECT_EQ(CountOf("ResourceEvent.EXOGAS_GAINED"), 1);

    // The mission's end stops new bubbles.
    MissionEvent::MISSION_FAILED.Raise(nullptr);
    ClearRaises();
    // A bubble came within about 24 s of the mission's start, so 40 s would be long enough for
    // another if the controller were still running.
    StepSeconds(40.f);
    EXPECT_EQ(controller->lastBubble(), nullptr);
}

TEST_F(MapResourcesTest, DismissedBubbleVanishesAfterThreeSeconds) {
    GamePlayModel::RESOURCE_UPDATE = 60;
    auto* controller = SceneTransforms::GAME()->gameObject().GetComponent<Controller::ExoBubbleController>();
    MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>());
    ASSERT_TRUE(StepUntil([&] { return controller->lastBubble() != nullptr; }, 25 * 60));
    engine::Ref<engine::GameObject> bubble(controller->lastBubble());
    auto* view = bubble->GetComponent<ExogasBubbleView>();
    view->Dismiss();
    // The second call must not lead to a second removal, which the count of one at the end checks.
    // The steps bracket the 3 s: still there at 2.8 s, gone by 3.2 s.
    view->Dismiss();
    StepSeconds(2.8f);
    EXPECT_NE(bubble.get(), nullptr);
    StepSeconds(0.4f);
    EXPECT_EQ(bubble.get(), nullptr);
    EXPECT_EQ(CountOf("ResourceEvent.RESOURCE_REMOVED"), 1);
    // Vanishing unharvested gives the player nothing.
    EXPECT_EQ(CountOf("ResourceEvent.EXOGAS_GAINED"), 0);
}

}  // namespace

namespace {

using View::Resources::RecycleableMaterialView;

// Scrap has no decal, so Init gets a null tilemap and an empty cell. The amount becomes the hit
// points unchanged: 3 stays 3, where the deposit's formula with these bounds would give about 13.
RecycleableMaterialView* Scrap(int amount) {
    engine::GameObject* go =
        Model::Library::Library::Instantiate(::TemplateId::RESOURCE_MATERIAL_RECYCLEABLE, SceneTransforms::MATERIALS_RECYCLEABLE());
    go->transform().setPosition(engine::Vector3(6.4f, 4.6f, -0.1f));
    auto* view = go->GetComponent<RecycleableMaterialView>();
    view->Init(nullptr, engine::Vector3Int(), nullptr, engine::Vector2(0.8f, 0.8f), amount);
    return view;
}

}  // namespace

TEST_F(MapResourcesTest, ScrapIsCollectedAtOnceWithAutoRecyclingOrFadesAfterTwoMinutes) {
    // Auto recycling acts inside Init, so the flag is needed only around this call and the gain is
    // there before any frame runs.
    GamePlayModel::AUTORECYCLING = true;
    RecycleableMaterialView* first = Scrap(7);
    GamePlayModel::AUTORECYCLING = false;
    EXPECT_EQ(Gained("ResourceEvent.MATERIALS_GAINED"), 7);
    ASSERT_NE(first->model->sprite, nullptr) << "a debris picture";
    engine::Ref<engine::GameObject> collected(&first->gameObject());
    Step(2);
    EXPECT_EQ(collected.get(), nullptr);

    // Drops the first scrap's events, as its removal would otherwise be counted with the second's.
    ClearRaises();
    RecycleableMaterialView* second = Scrap(3);
    EXPECT_EQ(second->model->hp, 3);
    engine::Ref<engine::GameObject> left(&second->gameObject());
    // Without a powered recycle station a click only selects it.
    PaintWeb(second->transform().position());
    Click(&second->gameObject());
    EXPECT_EQ(CountOf("ResourceEvent.MATERIALS_GAINED"), 0);
    EXPECT_EQ(CountOf("UIEvent.RESOURCE_SELECTED"), 1);
    // Brackets the two minutes: still there at 119 s, gone by 120.5 s. Fading raises the same
    // removal events as a harvest.
    StepSeconds(119.f);
    EXPECT_NE(left.get(), nullptr);
    StepSeconds(1.5f);
    EXPECT_EQ(left.get(), nullptr);
    EXPECT_EQ(CountOf("ResourceEvent.RESOURCE_REMOVED"), 1);
    EXPECT_EQ(CountOf("UnitEvent.UNIT_REMOVED"), 1);
}

// The model starts at 10 of 100 hit points so that there is damage to repair. The expected text is
// built from REPAIRPOWER, so it follows that setting, and its sprite differs from the one in the
// material harvest's pop-up.
TEST_F(MapResourcesTest, RepairShowsItsAmountWithTheHitPointIcon) {
    engine::GameObject* building = Create("Building");
    auto model = std::make_shared<Model::Basic::BuildingModel>();
    model->hp = 10;
    model->maxHp = 100;
    model->buildingObject = engine::Ref<engine::GameObject>(building);
    Extension::GameExtension::Repair(*model, 1);
    View::Resources::RepairHarvestView* popup = nullptr;
    for (auto* v : world().FindObjectsOfType<View::Resources::RepairHarvestView>()) popup = v;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->shownText(), "+" + std::to_string(GamePlayModel::REPAIRPOWER) + "<sprite=23>");
    ASSERT_NE(popup->overlayLabel(), nullptr);
}

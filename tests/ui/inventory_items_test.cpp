/*
 * Drives the item views of the inventory bar through whole orders, from the clicks through payment
 * and timed progress to placement, refund or removal. Make puts a library template under the
 * canvas and hands it a model; clicks and raised events then push the view along, and the tests
 * read the result from the stock, the view, the model and the recorded events. The stock and the
 * gameplay flags are static, so SetUp fixes the stock before each test and the tests set the flags
 * they need. Time matters too: a fresh building item ignores double clicks for 1.8 s, so tests
 * step 2 s before ordering.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Library/Library.h"
#include "engine/PointerEventData.h"
#include "harness/CoreTestFixture.h"
#include "ui/View/BuildingItemView.h"
#include "ui/View/ResearchSuperWeaponItemView.h"
#include "ui/View/TurretItemView.h"
#include "ui/View/UpgradeSimpleItemView.h"

namespace {

using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using Model::Library::Library;
using namespace Model::Event;

class InventoryItemsTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadScene(R"({"objects": [{"name": "Game", "components": [{"type": "ResourceController"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}]})");
        canvas = &world().Find("Canvas")->transform();
        // With the popups off, a double click on a research item pays at once. A building order
        // still waits for CONST_CONFIRMED, which the tests raise themselves.
        Model::Basic::GameConfigModel::CONFIRMATIONPOPUPS = 0;
        // The sums in the tests start from this stock: an order of 300 cash, 10 materials and 5
        // exogas leaves 700, 40 and 45.
        ResourcesModel::SetCASH(1000);
        ResourcesModel::SetMATERIALS(50);
        ResourcesModel::SetEXOGAS(50);
        Step();
    }

    // Gives null when the template yields no object or the object has no V, so tests that depend
    // on the view assert on the result. The item is parented before Init, and the false keeps its
    // local placement instead of its world position.
    template <class V>
    V* Make(TemplateId id, const std::shared_ptr<Model::Basic::ObjectModel>& model) {
        engine::GameObject* copy = Library::Instantiate(id);
        if (!copy) return nullptr;
        copy->transform().SetParent(canvas, false);
        auto* view = copy->GetComponent<V>();
        if (view) view->Init(model);
        return view;
    }
    static void Click(View::UI::InventoryItemView* v) {
        engine::PointerEventData data;
        v->OnPointerClick(data);
    }
    // Both clicks fall into the same simulated instant, as no step runs between them.
    static void DoubleClick(View::UI::InventoryItemView* v) {
        Click(v);
        Click(v);
    }
    // The build time follows from maxHp at 0.03 s per point. Material and exogas prices are fixed
    // and well within the stock, so only the cash price can make an order fall short.
    static std::shared_ptr<BuildingModel> Building(int maxHp, int cash) {
        auto b = std::make_shared<BuildingModel>();
        b->buildingType = Model::Enum::BuildingType::POWER_PLANT;
        b->objectType = Model::Enum::ObjectType::BUILDING;
        b->name = "Power plant";
        b->maxHp = b->hp = maxHp;
        b->costCash = cash;
        b->costMaterial = 10;
        b->costExo = 5;
        return b;
    }
    // Confirms the order as the construction controller does.
    std::string OrderAndConfirm(View::UI::BuildingItemView* item) {
        DoubleClick(item);
        const int init = IndexOf("UIEvent.CONSTRUCT_INIT");
        EXPECT_GE(init, 0);
        // The id is read after the double click because every order gets a new one; an id taken
        // earlier would not match this order.
        ConstructionEvent::CONST_CONFIRMED.Raise(item->model->id);
        return item->model->id;
    }

    engine::Transform* canvas = nullptr;
};

TEST_F(InventoryItemsTest, OrderIsPaidBuiltOverItsTimePlacedAndReadyAgain) {
    auto model = Building(400, 300);  // 0.03 x 400 = 12 s, which the bar fills in 13 steps
    auto* item = Make<View::UI::BuildingItemView>(TemplateId::ITEM_BUILDING, model);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->model, model);

    DoubleClick(item);  // blocked for 1.8 s after enabling
    EXPECT_EQ(CountOf("UIEvent.CONSTRUCT_INIT"), 0);
    StepSeconds(2.f);
    // No order is open and the id is a foreign one, so this confirmation must not lead to a
    // payment.
    ConstructionEvent::CONST_CONFIRMED.Raise(std::string("someone-else"));
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);

    ClearRaises();
    const std::string id = OrderAndConfirm(item);
    EXPECT_FALSE(id.empty());
    const std::vector<std::string> pay = {"ResourceEvent.CASH_GAINED", "ResourceEvent.EXOGAS_GAINED",
                                          "ResourceEvent.MATERIALS_GAINED"};
    int at = IndexOf("ResourceEvent.CASH_GAINED");
    ASSERT_GE(at, 0);
    // A payment is raised as a gain with a negative amount, so a count of zero for CASH_GAINED in
    // the other tests means that no cash was taken.
    EXPECT_EQ(raises()[at].args[0].get<int>(), -300);
    EXPECT_EQ(raises()[at + 2].event, "ResourceEvent.EXOGAS_GAINED");  // the stock's change event sits between
    EXPECT_EQ(ResourcesModel::CASH(), 700);
    EXPECT_EQ(ResourcesModel::EXOGAS(), 45);
    EXPECT_EQ(ResourcesModel::MATERIALS(), 40);
    EXPECT_TRUE(item->constructing);
    ConstructionEvent::CONST_CONFIRMED.Raise(id);  // the same order confirmed again is not paid again
    EXPECT_EQ(ResourcesModel::CASH(), 700);

    DoubleClick(item);  // a running order takes no other
    EXPECT_EQ(CountOf("UIEvent.CONSTRUCT_INIT"), 1);
    // Thirteen steps of one second end at 13 s: 12.5 s is still short of that, and 12.5 + 0.6 =
    // 13.1 s is past it.
    StepSeconds(12.5f);
    EXPECT_EQ(CountOf("ConstructionEvent.BLD_CONSTRUCTED"), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(CountOf("ConstructionEvent.BLD_CONSTRUCTED"), 1);
    EXPECT_TRUE(model->constComplete);
    EXPECT_TRUE(item->CheckmarkShown());
    EXPECT_FLOAT_EQ(item->Progress(), 1.f);
    EXPECT_EQ(CountOf("ConstructionEvent.CONST_COMPLETE"), 1);

    // A click on the finished item starts placement; the second click of a double click orders nothing.
    ClearRaises();
    StepSeconds(1.f);
    DoubleClick(item);
    EXPECT_EQ(Names()[0], "UIEvent.PLACEMENT_INIT");
    EXPECT_EQ(raises()[0].args[0].get<std::string>(), id);
    EXPECT_EQ(CountOf("UIEvent.CONSTRUCT_INIT"), 0);

    // The placed building keeps the order's id; the item is ready for the next order.
    auto placed = Building(400, 300);
    // This is a separate model that shares only the id, so the item has to recognise its order by
    // id and not by pointer.
    placed->id = id;
    ConstructionEvent::BLD_PLACED.Raise(placed);
    EXPECT_FALSE(item->constructing);
    EXPECT_FALSE(model->constComplete);
    EXPECT_FALSE(item->CheckmarkShown());
    EXPECT_EQ(item->Progress(), 0.f);
    StepSeconds(1.f);
    DoubleClick(item);
    ASSERT_EQ(CountOf("UIEvent.CONSTRUCT_INIT"), 1);
    EXPECT_NE(model->id, id);  // every order its own id
}

// The price of 5000 against a stock of 1000 does not hold back CONSTRUCT_INIT, which
// OrderAndConfirm expects. The order ends in CONST_ABORTED with its own id and one mini message,
// and the item is free again.
TEST_F(InventoryItemsTest, OrderShortOfResourcesIsAbortedUnpaid) {
    auto* item = Make<View::UI::BuildingItemView>(TemplateId::ITEM_BUILDING, Building(400, 5000));
    StepSeconds(2.f);
    ClearRaises();
    const std::string id = OrderAndConfirm(item);
    const int aborted = IndexOf("ConstructionEvent.CONST_ABORTED");
    ASSERT_GE(aborted, 0);
    EXPECT_EQ(raises()[aborted].args[0].get<std::string>(), id);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 1);
    EXPECT_FALSE(item->constructing);
    EXPECT_EQ(ResourcesModel::CASH(), 1000);
}

// 0.03 x 0 gives a build time of 0 s, yet the bar still takes one step. It stands at 1 right after
// the confirmation, and the building is complete once the second of that step has passed, hence
// the 1.1 s.
TEST_F(InventoryItemsTest, ZeroHitPointsBuildInOneStep) {
    auto model = Building(0, 100);
    auto* item = Make<View::UI::BuildingItemView>(TemplateId::ITEM_BUILDING, model);
    StepSeconds(2.f);
    OrderAndConfirm(item);
    EXPECT_FLOAT_EQ(item->Progress(), 1.f);
    StepSeconds(1.1f);
    EXPECT_EQ(CountOf("ConstructionEvent.BLD_CONSTRUCTED"), 1);
    EXPECT_TRUE(model->constComplete);
}

// Destroying an item with a running order gives back what was paid: 700 + 300 = 1000 cash and 40 +
// 10 = 50 materials. CONST_ABORTED carries the id of the order that ended.
TEST_F(InventoryItemsTest, PaidOrderOfARemovedItemIsGivenBack) {
    auto* item = Make<View::UI::BuildingItemView>(TemplateId::ITEM_BUILDING, Building(400, 300));
    StepSeconds(2.f);
    const std::string id = OrderAndConfirm(item);
    StepSeconds(3.f);
    EXPECT_EQ(ResourcesModel::CASH(), 700);
    ClearRaises();
    world().Destroy(&item->gameObject());  // as the refresh does when the building is no longer offered
    Step();
    EXPECT_EQ(ResourcesModel::CASH(), 1000);
    EXPECT_EQ(ResourcesModel::MATERIALS(), 50);
    const int aborted = IndexOf("ConstructionEvent.CONST_ABORTED");
    ASSERT_GE(aborted, 0);
    EXPECT_EQ(raises()[aborted].args[0].get<std::string>(), id);
    // 3 + 12 = 15 s is more than the 13 s the order needs, so a timer that outlived its item would
    // show up here.
    StepSeconds(12.f);
    EXPECT_EQ(CountOf("ConstructionEvent.BLD_CONSTRUCTED"), 0);

    // An item that missed the mission start (hidden, so not listening) pays nothing into the new stock.
    auto* hidden = Make<View::UI::BuildingItemView>(TemplateId::ITEM_BUILDING, Building(400, 300));
    StepSeconds(2.f);
    OrderAndConfirm(hidden);
    EXPECT_EQ(ResourcesModel::CASH(), 700);
    hidden->gameObject().SetActive(false);
    // The mission is swapped without raising MISSION_STARTED, so the item cannot learn of it from
    // the event. The refund has to be withheld because the current mission is no longer the one
    // the order was paid in.
    GamePlayModel::MISSION = std::make_shared<Model::Basic::MissionModel>();
    world().Destroy(&hidden->gameObject());
    Step();
    EXPECT_EQ(ResourcesModel::CASH(), 700);
}

TEST_F(InventoryItemsTest, MissionStartStopsTheOrderWithoutRefund) {
    auto model = Building(400, 300);
    auto* item = Make<View::UI::BuildingItemView>(TemplateId::ITEM_BUILDING, model);
    StepSeconds(2.f);
    OrderAndConfirm(item);
    // Set by hand while the order is still running, so that the check after the event proves that
    // the mission start clears the flag.
    model->constComplete = true;
    // The Ref turns false once its object is destroyed, which a raw pointer could not tell.
    engine::Ref<engine::GameObject> object(&item->gameObject());
    ClearRaises();
    MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>());
    EXPECT_FALSE(model->constComplete);
    // 14 s would be enough for the whole 13 s order, so a timer still running would raise
    // BLD_CONSTRUCTED within it.
    StepSeconds(14.f);
    EXPECT_FALSE(object);
    EXPECT_EQ(CountOf("ConstructionEvent.BLD_CONSTRUCTED"), 0);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);  // the new mission sets the stock itself
}

TEST_F(InventoryItemsTest, WithheldTurretsLeaveTheBar) {
    struct Case {
        Model::Enum::TurretType type;
        bool flamethrowers, radar, stays;
    };
    // Where a type depends on one flag, the other is set the opposite way. Flamethrowers on and
    // radar off keeps the flamethrower but removes the artillery, so each type must follow its own
    // flag; the machine gun stays with both off.
    for (const Case& c : std::vector<Case>{{Model::Enum::TurretType::FLAMETHROWER, false, true, false},
                                           {Model::Enum::TurretType::FLAMETHROWER, true, false, true},
                                           {Model::Enum::TurretType::ARTILLERY, true, false, false},
                                           {Model::Enum::TurretType::MACHINEGUN, false, false, true}}) {
        SCOPED_TRACE(Model::Enum::ToName(c.type));
        GamePlayModel::FLAMETHROWERS = c.flamethrowers;
        GamePlayModel::RADAR = c.radar;
        auto turret = std::make_shared<Model::Basic::TurretModel>();
        turret->turretType = c.type;
        auto* item = Make<View::UI::TurretItemView>(TemplateId::ITEM_TURRET, turret);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->model, turret);
        engine::Ref<engine::GameObject> object(&item->gameObject());
        // A withheld item still exists right after Init, which is why its model could be read
        // above; it is gone after this step.
        Step();
        EXPECT_EQ(static_cast<bool>(object), c.stays);
    }
    // The radar's fall takes the artillery item with it.
    GamePlayModel::RADAR = true;
    auto artillery = std::make_shared<Model::Basic::TurretModel>();
    auto* item = Make<View::UI::TurretItemView>(TemplateId::ITEM_TURRET, artillery);
    engine::Ref<engine::GameObject> object(&item->gameObject());
    Step();
    ASSERT_TRUE(object);
    // The flag goes down before the event is raised, so whatever reacts to BUILDING_DESTROYED
    // already finds the radar missing.
    GamePlayModel::RADAR = false;
    BattleEvents::BUILDING_DESTROYED.Raise(std::make_shared<BuildingModel>());
    Step();
    EXPECT_FALSE(object);
}

// Notes whether the research counts as performed while its own events are raised.
struct PerformedProbe {
    std::shared_ptr<Model::Basic::UpgradeModel> model;
    int calls = 0;
    // Starts as true so that the later check for false can only pass if the handler ran and found
    // the flag unset.
    bool performedDuring = true;
    void OnPerformed(std::shared_ptr<Model::Basic::UpgradeModel> m) {
        ++calls;
        // The flag is copied during the event because it is set only after the listeners have run;
        // read later, it would be true in any case.
        performedDuring = m->upgradePerformed;
    }
};

TEST_F(InventoryItemsTest, ResearchIsPaidTimedAndPerformedOnce) {
    GamePlayModel::FASTUPGRADE = true;  // 3 s
    // The research levels are static. Starting from a reset makes a level of 1 at the end mean
    // exactly one performed upgrade.
    Model::Basic::BuildingResearchModel::Reset();
    auto model = Extension::ModelExtension::ToModel(Model::Enum::UpgradeType::HQ_ENERGY);
    model->costCash = 200;
    auto* item = Make<View::UI::UpgradeSimpleItemView>(TemplateId::ITEM_UPGRADE, model);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->model, model);
    PerformedProbe probe;
    // The handler is kept because Remove needs it again at the end. The event is static and
    // outlives the probe, which lives on this test's stack.
    const auto handler = UpgradeEvent::UPGRADE_PERFORMED.MakeHandler(&probe, &PerformedProbe::OnPerformed);
    UpgradeEvent::UPGRADE_PERFORMED.Add(handler);

    StepSeconds(2.f);
    ClearRaises();
    DoubleClick(item);
    EXPECT_EQ(ResourcesModel::CASH(), 800);
    EXPECT_TRUE(item->researching);
    UpgradeEvent::RESEARCH_CONFIRMED.Raise(model->id);  // a second popup's answer pays nothing
    EXPECT_EQ(ResourcesModel::CASH(), 800);
    // The research takes 3 s: 2.5 s is short of it, and the further second brings the total to 3.5
    // s.
    StepSeconds(2.5f);
    EXPECT_EQ(CountOf("UpgradeEvent.UPGRADE_RESEARCHED"), 0);
    StepSeconds(1.f);
    // Researched and performed in the same step, the research first.
    const int researched = IndexOf("UpgradeEvent.UPGRADE_RESEARCHED");
    ASSERT_GE(researched, 0);
    EXPECT_LT(researched, IndexOf("UpgradeEvent.UPGRADE_PERFORMED"));
    EXPECT_EQ(probe.calls, 1);
    EXPECT_FALSE(probe.performedDuring);
    EXPECT_TRUE(model->upgradePerformed);
    // The model lets go of its view once the research is performed, while research that could not
    // be paid keeps it, as the next test shows.
    EXPECT_EQ(model->view, nullptr);
    EXPECT_EQ(Model::Basic::BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL, 1);
    EXPECT_EQ(item->Progress(), 0.f);

    // Performed items take no further order; a click only selects.
    ClearRaises();
    StepSeconds(1.f);
    DoubleClick(item);
    UpgradeEvent::RESEARCH_CONFIRMED.Raise(model->id);
    // 4 s would be enough for another 3 s research, so the unchanged call count and level show
    // that neither the double click nor the confirmation started one.
    StepSeconds(4.f);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(Model::Basic::BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL, 1);
    EXPECT_GE(CountOf("UIEvent.UPGRADE_OBJ_SELECTED"), 1);
    UpgradeEvent::UPGRADE_PERFORMED.Remove(handler);
}

// Unlike a building order, research that costs more than the stock holds is not answered with an
// abort event. The item just does not start, and its model stays tied to the view.
TEST_F(InventoryItemsTest, ResearchShortOfResourcesPaysNothingAndStaysOpen) {
    auto model = Extension::ModelExtension::ToModel(Model::Enum::UpgradeType::HQ_ENERGY);
    model->costCash = 5000;
    auto* item = Make<View::UI::UpgradeSimpleItemView>(TemplateId::ITEM_UPGRADE, model);
    StepSeconds(2.f);
    ClearRaises();
    DoubleClick(item);
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED"), 0);
    EXPECT_EQ(CountOf("UpgradeEvent.RESEARCH_ABORTED"), 0);
    EXPECT_FALSE(item->researching);
    EXPECT_NE(model->view, nullptr);
}

TEST_F(InventoryItemsTest, ResearchItemsShowTheStateTheirModelBrings) {
    struct Case {
        bool researched, performed;
        float fill;
        bool check;
    };
    // The bar is full only between researched and performed; performing empties it, while the
    // checkmark stays.
    for (const Case& c : std::vector<Case>{{false, false, 0.f, false}, {true, false, 1.f, true}, {true, true, 0.f, true}}) {
        auto model = std::make_shared<Model::Basic::UpgradeModel>();
        model->isResearched = c.researched;
        model->upgradePerformed = c.performed;
        auto* item = Make<View::UI::UpgradeSimpleItemView>(TemplateId::ITEM_UPGRADE, model);
        EXPECT_EQ(item->Progress(), c.fill);
        EXPECT_EQ(item->CheckmarkShown(), c.check);
    }
    // A model of another kind is replaced by an empty one.
    auto* item = Make<View::UI::UpgradeSimpleItemView>(TemplateId::ITEM_UPGRADE, Building(100, 10));
    // The derived view has a typed model member of its own that hides the one in
    // InventoryItemView, so the base member needs the qualified name. The base holds the empty
    // replacement while the typed member stays null.
    ASSERT_NE(item->InventoryItemView::model, nullptr);
    EXPECT_EQ(item->model, nullptr);
}

// Performing a researched weapon needs neither a double click nor the 2 s wait that the orders
// above need: one click right after Init sets the flag, raises SUPERWEAPON_RESEARCHED and names
// the tab in the first argument of TOGGLE_MENU.
TEST_F(InventoryItemsTest, ResearchedSuperweaponGoesToItsControllerAndTab) {
    auto weapon = std::make_shared<Model::Basic::SuperWeaponModel>();
    weapon->isResearched = true;
    weapon->id = "tower";
    auto* item = Make<View::UI::ResearchSuperWeaponItemView>(TemplateId::ITEM_RESEARCH_SUPERWEAPON, weapon);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->model, weapon);
    ClearRaises();
    Click(item);  // researched, not yet performed: the first click performs it
    EXPECT_TRUE(weapon->upgradePerformed);
    const int researched = IndexOf("WeaponEvent.SUPERWEAPON_RESEARCHED");
    ASSERT_GE(researched, 0);
    EXPECT_EQ(raises()[IndexOf("UIEvent.TOGGLE_MENU")].args[0].get<std::string>(), "SUPERWEAPON");
}

}  // namespace

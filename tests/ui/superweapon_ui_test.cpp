/*
 * Drives the superweapon launch item, the target cursor, the tutorial marker, the hover flag and
 * the hit-point ring as live objects in a small scene. The launch-item tests put a copy of the
 * item template under a canvas and bind it to a weapon model. They then change the model, raise
 * events or pass in pointer calls, and read the result from images, model fields or recorded
 * raises. A model must be changed before its event is raised, because handlers read it during the
 * raise. Timed effects need frames stepped before they are checked.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Design/SuperWeaponSO.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Library/Library.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Mathf.h"
#include "engine/PointerEventData.h"
#include "harness/CoreTestFixture.h"
#include "ui/View/DrawCircleLineRenderer.h"
#include "ui/View/IsOverElement.h"
#include "ui/View/SelectTargetIndicatorView.h"
#include "ui/View/SelectTargetItemView.h"
#include "ui/View/TutorialTargetView.h"

namespace {

using engine::Vector3;
using Model::Basic::SuperWeaponModel;
using Model::Enum::SuperWeaponType;
using Model::Library::Library;
using View::UI::SelectTargetItemView;
using namespace Model::Event;

class SuperweaponUITest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}]})");
        canvas = &world().Find("Canvas")->transform();
        Step();
    }
    // Research levels are static, and the damage test raises one of them. Without this reset the
    // bonus would carry over into later tests of the same process.
    void TearDown() override { Model::Basic::SuperWeaponResearchModel::Reset(); }

    // Builds a bound launch item under the canvas. The checks in here are EXPECTs because a fatal
    // ASSERT cannot be used in a function that returns a value, so a caller that uses the pointer
    // must test it for null first.
    SelectTargetItemView* Item(const std::shared_ptr<SuperWeaponModel>& weapon) {
        engine::GameObject* copy = Library::Instantiate(TemplateId::ITEM_SUPERWEAPON);
        EXPECT_NE(copy, nullptr);
        if (!copy) return nullptr;
        copy->transform().SetParent(canvas, false);
        auto* view = copy->GetComponent<SelectTargetItemView>();
        EXPECT_NE(view, nullptr) << "the launch item template carries its view";
        if (view) view->Init(std::static_pointer_cast<Model::Basic::ObjectModel>(weapon));
        return view;
    }
    // The countdown has 4 of 10 seconds left, so a bar that shows the elapsed share stands at (10
    // - 4) / 10 = 0.6.
    static std::shared_ptr<SuperWeaponModel> Weapon(SuperWeaponType type = SuperWeaponType::ION_BEAM) {
        auto w = Extension::ModelExtension::ToModel(type);
        w->countDownTime = 10;
        w->countDownCurrent = 4;
        return w;
    }
    static void Click(SelectTargetItemView* v) {
        engine::PointerEventData data;
        v->OnPointerClick(data);
    }
    // An unset image reference counts as hidden, just like a disabled image.
    static bool Shown(const engine::Ref<engine::Image>& image) { return image && image->enabled(); }

    engine::Transform* canvas = nullptr;
};

TEST_F(SuperweaponUITest, LaunchItemShowsTheChargeFromItsFirstSecond) {
    auto w = Weapon();
    auto* item = Item(w);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemImage->sprite, w->sprite);
    EXPECT_FALSE(Shown(item->typeImage)) << "the type picture waits for readiness";
    // The step goes just past one second. Nothing in the test moves the countdown, so the bar must
    // still read 1 - 4/10 = 0.6.
    StepSeconds(1.05f);
    EXPECT_NEAR(item->Progress(), 0.6f, 1e-5f);
    EXPECT_FALSE(item->CheckmarkShown());
    // Readiness: full bar, check mark, type picture; the impact hides the type picture again.
    w->countDownCurrent = 999999;
    // The flag and the parked countdown are both in place before the raise, so the handler sees a
    // model that is already ready.
    w->weaponReady = true;
    WeaponEvent::SUPERWEAPON_READY.Raise(w);
    EXPECT_TRUE(Shown(item->typeImage));
    StepSeconds(1.f);
    // Unclamped, the share would be 1 - 999999/10, far below zero. The check mark, not the bar,
    // tells the player that the weapon is ready.
    EXPECT_EQ(item->Progress(), 0.f) << "a parked countdown clamps to an empty bar";
    EXPECT_TRUE(item->CheckmarkShown());
    auto other = Weapon(SuperWeaponType::EMP_STRIKE);
    WeaponEvent::SUPERWEAPON_IMPACT.Raise(other);
    EXPECT_TRUE(Shown(item->typeImage)) << "another weapon's impact does not count";
    WeaponEvent::SUPERWEAPON_IMPACT.Raise(w);
    EXPECT_FALSE(Shown(item->typeImage));
}

// A click on a charging weapon still selects the item and reports the click, but it does not start
// target selection. Once the weapon is ready, one click does all three and casts a mini message.
TEST_F(SuperweaponUITest, ClickAsksForATargetOnlyWhenReady) {
    auto w = Weapon();
    auto* item = Item(w);
    ASSERT_NE(item, nullptr);
    Click(item);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_INIT_TARGETSELECTION"), 0);
    EXPECT_EQ(CountOf("UIEvent.SUPERWEAPON_SELECTED"), 1);
    EXPECT_EQ(CountOf("InventoryEvent.ITEM_CLICKED"), 1);
    w->weaponReady = true;
    ClearRaises();
    StepSeconds(1.f);  // past the double-click window
    // Cleared again after the wait, so that raises made while time passed are not counted for the
    // second click.
    ClearRaises();
    Click(item);
    ASSERT_EQ(CountOf("WeaponEvent.SUPERWEAPON_INIT_TARGETSELECTION"), 1);
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 1);
    EXPECT_EQ(CountOf("UIEvent.SUPERWEAPON_SELECTED"), 1);
    // The item's own click reaches the controller with the weapon, which keeps target mode.
    EXPECT_GT(IndexOf("InventoryEvent.ITEM_CLICKED"), IndexOf("WeaponEvent.SUPERWEAPON_INIT_TARGETSELECTION"));
}

TEST_F(SuperweaponUITest, DamageResearchRaisesTheItemsWeaponDamage) {
    auto w = Weapon(SuperWeaponType::NUCLEAR_MISSILE);
    // The returned view is not needed. The item only has to exist and be bound to the weapon when
    // the upgrade event arrives.
    Item(w);
    const int design = Extension::ModelExtension::GetSOFromSWpn(SuperWeaponType::NUCLEAR_MISSILE)->dmg;
    // The level is set before the event because the new damage is worked out from it. Level 1
    // means a factor of 1.3, so a design damage of 200 would become 260.
    Model::Basic::SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL = 1;
    auto research = std::make_shared<Model::Basic::UpgradeModel>();
    research->upgradeType = Model::Enum::UpgradeType::SWPN_DAMAGE;
    UpgradeEvent::UPGRADE_PERFORMED.Raise(research);
    // The expected value starts from the design damage, not from the weapon's current damage, so a
    // bonus applied twice would fail here.
    EXPECT_EQ(w->dmg, engine::Mathf::RoundToInt(1.3f * static_cast<float>(design)));
}

TEST_F(SuperweaponUITest, ItemWithoutASuperweaponIsRefusedAndAMissionStartRemovesIt) {
    engine::GameObject* copy = Library::Instantiate(TemplateId::ITEM_SUPERWEAPON);
    copy->transform().SetParent(canvas, false);
    auto* item = copy->GetComponent<SelectTargetItemView>();
    // A plain ObjectModel is not a superweapon, so Init logs an error and leaves the item without
    // a model.
    item->Init(std::make_shared<Model::Basic::ObjectModel>());
    EXPECT_FALSE(item->model);
    EXPECT_FALSE(Errors().empty());
    Click(item);  // nothing to select, nothing breaks
    EXPECT_EQ(CountOf("UIEvent.SUPERWEAPON_SELECTED"), 0);
    // The Ref turns false once its object is destroyed. The raw pointer would dangle after the
    // step below and must not be used there.
    engine::Ref<engine::GameObject> ref(copy);
    MissionEvent::MISSION_STARTED.Raise(std::make_shared<Model::Basic::MissionModel>());
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(SuperweaponUITest, CursorClosesATenthOfTheDistanceEachFrame) {
    engine::GameObject* camObj = Create("Main Camera");
    // The tag has to be set before the indicator is added, because the test expects the view to
    // hold this camera as soon as it exists.
    camObj->setTag("MainCamera");
    camObj->transform().setPosition(Vector3(0.f, 0.f, -20.f));
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 7.5f;
    engine::GameObject* cursor = Library::Instantiate(TemplateId::TUTORIAL_TARGET_WORLD);
    ASSERT_NE(cursor, nullptr);
    auto* view = cursor->AddComponent<View::UI::SelectTargetIndicatorView>();
    EXPECT_EQ(view->cam.get(), cam);
    // The cursor heads for the world point under the mouse plus the view's own offset, so the
    // offset belongs in the goal.
    const Vector3 goal = cam->ScreenToWorldPoint(Vector3(900.f, 500.f, 0.f)) + view->offset;
    const Vector3 start = cursor->transform().position();
    engine::Input::InjectMousePosition(engine::Vector2(900.f, 500.f));
    Step(60);
    // Each frame leaves nine tenths of the remaining distance. After 60 frames 0.9^60, about
    // 0.0018, is left, so the cursor has covered about 0.998 of the way.
    const float share = 1.f - (goal - cursor->transform().position()).magnitude() / (goal - start).magnitude();
    EXPECT_NEAR(share, 1.f - std::pow(0.9f, 60.f), 0.002f);
}

TEST_F(SuperweaponUITest, TutorialMarkerGoesWhenThePointerReachesIt) {
    engine::GameObject* marker = Library::Instantiate(TemplateId::TUTORIAL_TARGET_UI);
    ASSERT_NE(marker, nullptr);
    marker->transform().SetParent(canvas, false);
    auto* view = marker->GetComponent<View::UI::TutorialTargetView>();
    ASSERT_NE(view, nullptr);
    engine::Ref<engine::GameObject> ref(marker);
    engine::PointerEventData data;
    view->OnPointerEnter(data);
    // The object is gone only after a frame has run, so the Ref is checked after the step.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(CountOf("PopupEvent.POPUP_INVISIBLE"), 0);
}

TEST_F(SuperweaponUITest, HoverFlagFollowsThePointer) {
    auto* flag = Create("Border_Left")->AddComponent<View::UI::IsOverElement>();
    engine::PointerEventData data;
    flag->OnPointerEnter(data);
    EXPECT_TRUE(flag->isHover);
    flag->OnPointerExit(data);
    EXPECT_FALSE(flag->isHover);
}

TEST_F(SuperweaponUITest, RingDrawsTheFullCircleAndAnArcOfTheHitPoints) {
    engine::GameObject* ring = Create("Ring");
    auto* line = ring->AddComponent<engine::LineRenderer>();
    auto* arc = Create("Arc", &ring->transform())->AddComponent<engine::LineRenderer>();
    auto* drawer = ring->AddComponent<View::UI::DrawCircleLineRenderer>();
    drawer->segments = 12;
    drawer->xradius = 2.f;
    drawer->yradius = 1.f;
    // The 1.5 scales both radii, giving 3 across and 1.5 up. The 3 of 12 hit points give the arc a
    // quarter of the circle.
    drawer->Init(Vector3(5.f, 6.f, -1.f), 1.5f, 3, 12);
    EXPECT_EQ(ring->transform().position(), Vector3(5.f, 6.f, -1.f));
    // Twelve segments need thirteen points, because the last point closes the ring on the first.
    ASSERT_EQ(line->positionCount(), 13);
    ASSERT_EQ(arc->positionCount(), 13);
    EXPECT_FALSE(line->useWorldSpace);
    // Sine on x and cosine on y put 0 degrees at the top and let angles grow clockwise, so 90
    // degrees is (3, 0). The points are relative to the ring, hence no (5, 6) in them.
    const auto at = [&](float degrees) {
        const float a = degrees * engine::Mathf::Deg2Rad;
        return Vector3(std::sin(a) * 2.f * 1.5f, std::cos(a) * 1.f * 1.5f, 0.f);
    };
    // The ring advances 360/12 = 30 degrees a point and ends at 380. The arc advances 90/12 = 7.5
    // degrees and ends at 110.
    for (int i = 0; i <= 12; ++i) {
        EXPECT_LT((line->positions[i] - at(20.f + 30.f * static_cast<float>(i))).magnitude(), 1e-4f) << i;
        // A quarter of the hit points: a quarter of the ring, from 20 degrees clockwise.
        EXPECT_LT((arc->positions[i] - at(20.f + 7.5f * static_cast<float>(i))).magnitude(), 1e-4f) << i;
    }
    drawer->Refresh();
    EXPECT_LT((arc->positions[12] - at(380.f)).magnitude(), 1e-4f) << "a full arc after a refresh";
}

}  // namespace

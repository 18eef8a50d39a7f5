/*
 * Checks the authored UI templates against what the views and controllers rely on: child names,
 * component types, starting states, layout and localization terms. Most tests copy a template
 * under a scaled canvas, run a frame and a layout pass, then search the copy by child name and
 * inspect components or world rectangles. Layout is only current after such a pass, so a test that
 * changes a copy has to force another before it measures again. The loops over template ids depend
 * on the order of the enum.
 */
#include <string>
#include <vector>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LocalizationManager.h"
#include "engine/Localize.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "harness/CoreTestFixture.h"

namespace {

// Collects the matching components in the order the engine visits them. T may be a base type, so
// asking for Graphic finds images and labels alike.
template <class T>
std::vector<T*> InChildren(const engine::GameObject* o) {
    std::vector<T*> out;
    o->GetComponentsInChildren<T>(out);
    return out;
}

using Extension::VexmoorExtension;
using Model::Library::Library;

// The authored UI templates, as the views and controllers will find them.
class UiTemplatesTest : public vexmoor::test::CoreTestFixture {
protected:
    // The scene is loaded in the constructor, so the canvas pointer is ready before a test body
    // runs. The scaler's reference size and match value decide how large the canvas units are in
    // which the layout tests measure.
    UiTemplatesTest() {
        LoadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 0.5}]}]})");
        canvas = &world().Find("Canvas")->transform();
    }

    // A copy of the template under the canvas (or under the given parent), laid out.
    engine::GameObject* Make(TemplateId id, engine::Transform* parent = nullptr) {
        engine::GameObject* copy = Library::Instantiate(id);
        // A template that cannot be instantiated comes back as null, so callers assert on the
        // result before they use it.
        if (!copy) return nullptr;
        copy->transform().SetParent(parent ? parent : canvas, false);
        Step();
        // Rectangles are read straight after this call, so the layout is brought up to date here.
        engine::Canvas::ForceUpdateCanvases(world());
        return copy;
    }
    // Searches the whole subtree, so a template may move an element to another depth without
    // breaking a lookup. A null root or an unknown name gives null.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
        engine::Transform* t = root ? VexmoorExtension::FindDeepChild(&root->transform(), name) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    // The object must have a RectTransform. Of returns null for a plain world object, and the
    // result is used here without a check.
    static engine::Rect RectOf(engine::GameObject* o) { return engine::RectTransform::Of(&o->transform())->worldRect(); }

    engine::Transform* canvas = nullptr;
};

// These templates share one contract, which the inventory test applies to each of them. A new
// inventory item template has to be added here to be covered.
const std::vector<TemplateId> kItems = {TemplateId::ITEM_BUILDING,  TemplateId::ITEM_TURRET,
                                        TemplateId::ITEM_UPGRADE,   TemplateId::ITEM_LVLUP,
                                        TemplateId::ITEM_SUPERWEAPON, TemplateId::ITEM_RESEARCH_SUPERWEAPON};

TEST_F(UiTemplatesTest, PopupsHoldTheElementsTheirViewsLookUp) {
    // One row per popup, listing the child names that must exist and the kind of component each
    // must carry.
    struct Case {
        TemplateId id;
        std::vector<std::string> buttons;
        std::vector<std::string> labels;  // TextLabel; "*" marks a label that is a term
        std::vector<std::string> images;
    };
    const std::vector<Case> cases = {
        {TemplateId::POPUP_MESSAGE, {"Button_Close", "Button_Positive", "Button_Negative"}, {"*Text_Header", "*Text_Message"}, {}},
        {TemplateId::POPUP_DECISION, {"Button_Positive", "Button_Negative"}, {}, {}},
        {TemplateId::POPUP_DISPLAY_MAIN,
         {"Button_Close", "Button_Positive"},
         {"Text_Name", "Text_Subline", "Text_HP", "Text_Misc", "Text_Cost", "Text_Gain"},
         {"Image_Display"}},
        {TemplateId::MINI_MESSAGE, {}, {"Text_Message"}, {}},
    };
    for (const Case& c : cases) {
        // Adds the template's name to failures inside the loop, which would otherwise name only
        // the element.
        SCOPED_TRACE(Model::Enum::ToName(c.id));
        engine::GameObject* root = Make(c.id);
        ASSERT_NE(root, nullptr);
        for (const auto& name : c.buttons) {
            engine::GameObject* b = Child(root, name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_NE(b->GetComponent<engine::Button>(), nullptr) << name;
            // The label of a button is the first text label inside it.
            auto labels = InChildren<engine::TextLabel>(b);
            // Fatal, because the code below reads labels[0].
            ASSERT_FALSE(labels.empty()) << name;
            // The close button shows a glyph; the answer buttons show terms.
            if (name != "Button_Close") {
                EXPECT_NE(labels[0]->GetComponent<engine::Localize>(), nullptr) << name;
            }
        }
        // Taken by value because the marker is cut off below: "*Text_Header" is looked up as
        // "Text_Header" with term set to true.
        for (auto name : c.labels) {
            const bool term = name[0] == '*';
            if (term) name.erase(0, 1);
            engine::GameObject* l = Child(root, name);
            ASSERT_NE(l, nullptr) << name;
            EXPECT_NE(l->GetComponent<engine::TextLabel>(), nullptr) << name;
            // Checked both ways. A starred label must have a Localize, and an unstarred one such
            // as "Text_Cost" must not.
            EXPECT_EQ(l->GetComponent<engine::Localize>() != nullptr, term) << name;
        }
        for (const auto& name : c.images) {
            engine::GameObject* i = Child(root, name);
            ASSERT_NE(i, nullptr) << name;
            EXPECT_NE(i->GetComponent<engine::Image>(), nullptr) << name;
        }
    }
}

TEST_F(UiTemplatesTest, InventoryItemsHoldTheirImagesAndCanBeHiddenByTheirTab) {
    for (TemplateId id : kItems) {
        SCOPED_TRACE(Model::Enum::ToName(id));
        engine::GameObject* item = Make(id);
        ASSERT_NE(item, nullptr);
        for (const char* name : {"Image_Item", "Image_Progress", "Image_Checkmark", "Image_Type"}) {
            engine::GameObject* o = Child(item, name);
            ASSERT_NE(o, nullptr) << name;
            ASSERT_NE(o->GetComponent<engine::Image>(), nullptr) << name;
        }
        auto* progress = Child(item, "Image_Progress")->GetComponent<engine::Image>();
        // The fill amount only affects drawing for an image of the Filled type, so a progress bar
        // of another type would show no progress.
        EXPECT_EQ(progress->type, engine::Image::Type::Filled);
        EXPECT_EQ(progress->fillAmount(), 0.f);
        EXPECT_FALSE(Child(item, "Image_Checkmark")->GetComponent<engine::Image>()->enabled());
        EXPECT_NE(item->GetComponent<engine::LayoutElement>(), nullptr);

        // The tabs hide an item by the alpha of its group; the loading animation that plays on
        // every enabling must not bring a hidden item back.
        auto* group = item->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        auto* animator = item->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // Checked first so that a missing or renamed state fails here and not as a puzzling result
        // after Play.
        ASSERT_TRUE(animator->HasState("Inv_Item_Loading_Animation"));
        group->alpha = 0.f;
        animator->Play("Inv_Item_Loading_Animation");
        // Two seconds must outlast the animation. The isFinished check confirms it, so the alpha
        // is read at rest and not midway.
        StepSeconds(2.f);
        EXPECT_TRUE(animator->isFinished());
        EXPECT_EQ(group->alpha, 0.f);
        // The animation ends with the picture itself opaque, so only the group's alpha hides the
        // item and restoring that alone shows it again.
        EXPECT_FLOAT_EQ(Child(item, "Image_Item")->GetComponent<engine::Image>()->color.a, 1.f);
    }
}

TEST_F(UiTemplatesTest, TheToastFadesAsAWholeAndNeverCatchesThePointer) {
    engine::GameObject* toast = Make(TemplateId::MINI_MESSAGE);
    ASSERT_NE(toast, nullptr);
    auto* group = toast->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The toast lies over other UI, so neither its group nor a single graphic in it may take
    // clicks meant for what is below.
    EXPECT_FALSE(group->blocksRaycasts);
    for (auto* g : InChildren<engine::Graphic>(toast)) EXPECT_FALSE(g->raycastTarget);
    auto* animator = toast->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->Play("Minimessage_Animation");
    StepSeconds(1.1f);
    // Read at the label and not at the group, which shows that the fade reaches the child through
    // its parents.
    EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(*Child(toast, "Text_Message")), 0.f);
}

TEST_F(UiTemplatesTest, AMessagePopupWithoutItsNegativeButtonCentresThePositiveOne) {
    engine::GameObject* popup = Make(TemplateId::POPUP_MESSAGE);
    ASSERT_NE(popup, nullptr);
    engine::GameObject* pos = Child(popup, "Button_Positive");
    engine::GameObject* neg = Child(popup, "Button_Negative");
    ASSERT_TRUE(pos && neg);
    const engine::Rect frame = RectOf(popup);
    // With both buttons active they stand side by side, the positive one on the left, without
    // overlapping.
    EXPECT_LT(RectOf(pos).xMax(), RectOf(neg).xMin());
    for (auto* b : {pos, neg}) {
        EXPECT_GE(RectOf(b).xMin(), frame.xMin());
        EXPECT_LE(RectOf(b).xMax(), frame.xMax());
        EXPECT_GT(RectOf(b).yMin(), frame.yMin());
    }
    neg->SetActive(false);
    // Deactivating the button does not move its neighbour by itself. The new position exists only
    // after this layout pass.
    engine::Canvas::ForceUpdateCanvases(world());
    EXPECT_NEAR(RectOf(pos).center().x, frame.center().x, 0.5f);
}

TEST_F(UiTemplatesTest, HelpPagesStayInsideTheirContainerOnWideAndNarrowScreens) {
    // The help menu's container is wide on a phone in landscape and narrower on a desktop window.
    for (engine::Vector2 size : {engine::Vector2(1180, 600), engine::Vector2(760, 520)}) {
        engine::GameObject* container = Create("Container", canvas);
        // The container needs a RectTransform before it can be given a size or serve as the frame
        // for a page.
        auto& rt = engine::RectTransform::Ensure(*container);
        rt.setSizeDelta(size);
        // Walks the enum by number, so the help pages must stay contiguous between these two
        // values. An id inserted between them is tested as a help page as well.
        for (int v = static_cast<int>(TemplateId::HELP_PAGE); v <= static_cast<int>(TemplateId::HELP_PAGE_24CREDITS); ++v) {
            const auto id = static_cast<TemplateId>(v);
            SCOPED_TRACE(Model::Enum::ToName(id) + " in " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
            engine::GameObject* page = Make(id, &container->transform());
            ASSERT_NE(page, nullptr);
            // Read after Make, because the container's own rectangle is settled in the same layout
            // pass as the page.
            const engine::Rect box = rt.worldRect();
            // The page has to take the size of its container, so 1180 by 600 and 760 by 520 must
            // both be filled to within half a unit.
            EXPECT_NEAR(RectOf(page).width, box.width, 0.5f);
            EXPECT_NEAR(RectOf(page).height, box.height, 0.5f);
            engine::GameObject* header = Child(page, "Text_Header");
            engine::GameObject* text = Child(page, "Text_Message");
            engine::GameObject* picture = Child(page, "Image_Picture");
            ASSERT_TRUE(header && text && picture);
            for (auto* o : {header, text, picture}) {
                const engine::Rect r = RectOf(o);
                EXPECT_TRUE(r.xMin() >= box.xMin() && r.xMax() <= box.xMax() && r.yMin() >= box.yMin() && r.yMax() <= box.yMax())
                    << o->name();
            }
            // World y grows upwards, so the header's lower edge must be at or above the top of the
            // text. The next check keeps the picture to the left of the text.
            EXPECT_GE(RectOf(header).yMin(), RectOf(text).yMax());
            EXPECT_LE(RectOf(picture).xMax(), RectOf(text).xMin());
            // Removed on each round so that pages do not pile up in the container.
            world().Destroy(page);
        }
        world().Destroy(container);
        // Runs a frame after the container is destroyed, before the next size builds its own.
        Step();
    }
}

TEST_F(UiTemplatesTest, EveryTermOfTheUiTemplatesIsInTheTermTable) {
    // Covers the enum from the first item to the last help page, so each id in that range must
    // have a template that can be instantiated. A template outside the range is not checked here.
    for (int v = static_cast<int>(TemplateId::ITEM_BUILDING); v <= static_cast<int>(TemplateId::HELP_PAGE_24CREDITS); ++v) {
        const auto id = static_cast<TemplateId>(v);
        SCOPED_TRACE(Model::Enum::ToName(id));
        engine::GameObject* root = Make(id);
        ASSERT_NE(root, nullptr);
        // A template without a Localize passes, since there is no term to look up.
        for (auto* l : InChildren<engine::Localize>(root))
            EXPECT_TRUE(engine::LocalizationManager::HasTerm(l->term())) << l->gameObject().name() << ": " << l->term();
        world().Destroy(root);
    }
}

TEST_F(UiTemplatesTest, TutorialMarkersAreACanvasItemAndAWorldSprite) {
    engine::GameObject* ui = Make(TemplateId::TUTORIAL_TARGET_UI);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(engine::RectTransform::Of(&ui->transform()), nullptr);
    // The marker goes when the pointer reaches it, so it must be hit by the pointer.
    auto* image = ui->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->raycastTarget);
    auto* element = ui->GetComponent<engine::LayoutElement>();
    ASSERT_NE(element, nullptr);
    // Keeps the marker out of the automatic layout of its parent, so that adding or removing it
    // does not shift its siblings.
    EXPECT_TRUE(element->ignoreLayout);

    // Instantiated directly because Make would put it under the canvas, while this marker belongs
    // in the world.
    engine::GameObject* world_marker = Library::Instantiate(TemplateId::TUTORIAL_TARGET_WORLD);
    ASSERT_NE(world_marker, nullptr);
    // The null result tells a world object from a canvas item. Its picture comes from a sprite
    // renderer, not from a UI image.
    EXPECT_EQ(engine::RectTransform::Of(&world_marker->transform()), nullptr);
    EXPECT_FALSE(InChildren<engine::SpriteRenderer>(world_marker).empty());
}

}  // namespace

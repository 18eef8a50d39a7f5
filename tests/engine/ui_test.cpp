// Canvas UI: rect placement, scaling, hit testing with canvas groups, controls, layout groups,
// rich-text markup and image fill.
#include <cmath>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/RichText.h"
#include "engine/TextLabel.h"
#include "engine/TextRenderer.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/VerticalLayoutGroup.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// Records the pointer events an object receives.
class PointerLog : public Component,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

private:
    void Add(const char* what) {
        if (log) log->push_back(gameObject().name() + ":" + what);
    }
};

class UiTest : public vexmoor::test::Harness {
protected:
    void TearDown() override { Input::ResetAll(); }

    // A UI object: the rect transform replaces the plain one before the object comes alive, as
    // the scene loader does it.
    RectTransform* MakeUiObject(const std::string& name, Transform* parent) {
        GameObject* o = world().CreateSuspended(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        world().Activate(o);
        return rt;
    }
    // A screen-space canvas over the headless 1280 x 720 screen, centred at (640, 360).
    RectTransform* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        RectTransform* rt = MakeUiObject(name, nullptr);
        rt->gameObject().AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return rt;
    }
    RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        RectTransform* rt = MakeUiObject(name, parent);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int* clicks) {
        RectTransform* rt = MakeRect(name, parent, pos, size);
        rt->gameObject().AddComponent<Image>();
        auto* b = rt->gameObject().AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void MoveTo(Vector2 p) {
        Input::InjectMousePosition(p);
        Step();
    }
    void Click(Vector2 p) {
        MoveTo(p);
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    }
    static void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
        EXPECT_NEAR(r.xMin(), x0, 1e-3f);
        EXPECT_NEAR(r.yMin(), y0, 1e-3f);
        EXPECT_NEAR(r.xMax(), x1, 1e-3f);
        EXPECT_NEAR(r.yMax(), y1, 1e-3f);
    }
};

}  // namespace

TEST_F(UiTest, AnchorsPivotAndSizeGiveTheWorldRectangle) {
    RectTransform* canvas = MakeCanvas();
    // A 400 x 200 parent in the middle of the screen: (440, 260) to (840, 460).
    RectTransform* parent = MakeRect("Parent", canvas, Vector2(), Vector2(400, 200));
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        float x0, y0, x1, y1;
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 590, 335, 690, 385},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 450, 280, 550, 330},
        {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, 450, 280, 830, 440},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, 785, 405, 835, 455},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}, 440, 430, 840, 460},
        {"pivot off centre", {.5f, .5f}, {.5f, .5f}, {1, 0}, {0, 0}, {100, 50}, 540, 360, 640, 410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeRect(c.what, parent, Vector2(), Vector2());
        rt->setAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.size);
        rt->setAnchoredPosition(c.position);
        Step();
        ExpectRect(rt->worldRect(), c.x0, c.y0, c.x1, c.y1);
    }

    // Edges of a stretched element, and resizing it along its anchors.
    RectTransform* fill = MakeRect("Fill", parent, Vector2(), Vector2());
    fill->setAnchors(Vector2(0, 0), Vector2(1, 1));
    fill->setOffsetMin(Vector2(10, 20));
    fill->setOffsetMax(Vector2(-30, -40));
    ExpectRect(fill->worldRect(), 450, 280, 810, 420);
    // Children follow a parent that is resized.
    parent->setSizeDelta(Vector2(200, 100));
    Step();
    ExpectRect(fill->worldRect(), 550, 330, 710, 370);
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.f);
    EXPECT_NEAR(fill->rect().width, 100.f, 1e-3f);
    EXPECT_NEAR(fill->sizeDelta().x, -100.f, 1e-3f);

    // A position written in world space is kept.
    fill->setPosition(Vector3(700, 500, 0));
    Step();
    EXPECT_NEAR(fill->position().x, 700.f, 1e-3f);
    EXPECT_NEAR(fill->position().y, 500.f, 1e-3f);
}

TEST_F(UiTest, ReparentingAndCloningKeepThePlacementTheyPromise) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* left = MakeRect("Left", canvas, Vector2(-200, 0), Vector2(200, 200));   // centre (440, 360)
    RectTransform* right = MakeRect("Right", canvas, Vector2(200, 0), Vector2(100, 100));  // centre (840, 360)
    RectTransform* e = MakeRect("E", left, Vector2(10, 10), Vector2(20, 20));
    Step();
    EXPECT_NEAR(e->worldRect().center().x, 450.f, 1e-3f);

    // Keeping the world position: same place on screen, anchored position measured from the new parent.
    e->SetParent(right, true);
    Step();
    EXPECT_NEAR(e->worldRect().center().x, 450.f, 1e-3f);
    EXPECT_NEAR(e->anchoredPosition().x, -390.f, 1e-3f);
    EXPECT_NEAR(e->anchoredPosition().y, 10.f, 1e-3f);

    // A copy under another parent keeps the anchored position, not the screen position.
    GameObject* copy = world().Instantiate(e->gameObject(), left, false);
    Step();
    auto* c = dynamic_cast<RectTransform*>(&copy->transform());
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->anchoredPosition().x, -390.f, 1e-3f);
    EXPECT_NEAR(c->worldRect().center().x, 50.f, 1e-3f);
}

TEST_F(UiTest, CanvasScalerMatchesWidthOrHeight) {
    struct Case {
        Vector2 reference, screen;
        float match, scale;
    } cases[] = {
        {{640, 360}, {1280, 720}, 0.f, 2.f},
        {{800, 600}, {1600, 600}, 0.f, 2.f},
        {{800, 600}, {1600, 600}, 1.f, 1.f},
        {{800, 600}, {1600, 600}, 0.5f, std::sqrt(2.f)},
    };
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    for (const Case& c : cases) {
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScale(c.screen), c.scale, 1e-4f);
    }

    // The canvas then covers the screen with a rectangle of reference size.
    RectTransform* canvas = MakeCanvas();
    auto* s = canvas->gameObject().AddComponent<CanvasScaler>();
    s->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s->referenceResolution = Vector2(640, 360);
    RectTransform* corner = MakeRect("Corner", canvas, Vector2(), Vector2(10, 10));
    corner->setAnchors(Vector2(1, 1), Vector2(1, 1));
    corner->setPivot(Vector2(1, 1));
    Step();
    EXPECT_FLOAT_EQ(canvas->gameObject().GetComponent<Canvas>()->scaleFactor(), 2.f);
    EXPECT_NEAR(canvas->rect().width, 640.f, 1e-3f);
    ExpectRect(corner->worldRect(), 1260, 700, 1280, 720);
}

TEST_F(UiTest, TopmostTargetTakesTheClick) {
    RectTransform* canvas = MakeCanvas();
    int below = 0, above = 0, overlay = 0;
    MakeButton("Below", canvas, Vector2(0, 0), Vector2(200, 100), &below);
    MakeButton("Above", canvas, Vector2(50, 0), Vector2(200, 100), &above);
    Click(Vector2(560, 360));  // only the lower one is there
    Click(Vector2(700, 360));  // both overlap: the later sibling is drawn on top
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // A canvas of higher sorting order is on top even though it came first in the list.
    RectTransform* top = MakeCanvas("Overlay", 5);
    MakeButton("Overlay", top, Vector2(60, 0), Vector2(40, 40), &overlay);
    Click(Vector2(700, 360));
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(above, 1);

    // Labels and images without a raycast target let the pointer through.
    top->gameObject().transform().GetChild(0)->gameObject().GetComponent<Image>()->raycastTarget = false;
    Click(Vector2(700, 360));
    EXPECT_EQ(above, 2);
    auto* es = world().FindService<EventSystem>();
    ASSERT_NE(es, nullptr);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    MoveTo(Vector2(20, 20));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(UiTest, CanvasGroupsDecideWhatBlocksAndWhatWorks) {
    RectTransform* canvas = MakeCanvas();
    int below = 0, top = 0;
    MakeButton("Below", canvas, Vector2(), Vector2(300, 300), &below);
    RectTransform* panel = MakeRect("Panel", canvas, Vector2(), Vector2(200, 200));
    panel->gameObject().AddComponent<Image>();
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    Button* topButton = MakeButton("Top", panel, Vector2(), Vector2(100, 100), &top);
    const Vector2 centre(640, 360);

    Click(centre);
    EXPECT_EQ(top, 1);

    // Not interactable: the button ignores the click, and nothing below gets it either.
    group->interactable = false;
    Click(centre);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 0);
    EXPECT_FALSE(topButton->IsInteractable());

    // Not blocking raycasts: the whole panel lets the click through to what is below.
    group->interactable = true;
    group->blocksRaycasts = false;
    Click(centre);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 1);

    // A nested group that ignores its parents blocks again; alphas multiply otherwise.
    auto* inner = topButton->gameObject().AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    Click(centre);
    EXPECT_EQ(top, 2);
    inner->ignoreParentGroups = false;
    group->alpha = 0.5f;
    inner->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(topButton->gameObject()), 0.25f);
}

TEST_F(UiTest, PointerEventsEnterExitAndClickOnTheSameObject) {
    RectTransform* canvas = MakeCanvas();
    std::vector<std::string> log;
    RectTransform* bar = MakeRect("Bar", canvas, Vector2(), Vector2(400, 100));
    bar->gameObject().AddComponent<PointerLog>()->log = &log;
    for (auto [name, x] : {std::pair{"A", -100.f}, std::pair{"B", 100.f}}) {
        RectTransform* rt = MakeRect(name, bar, Vector2(x, 0), Vector2(100, 100));
        rt->gameObject().AddComponent<Image>();
        rt->gameObject().AddComponent<PointerLog>()->log = &log;
    }
    MoveTo(Vector2(540, 360));  // over A
    MoveTo(Vector2(740, 360));  // over B: the bar stays entered
    EXPECT_EQ(log, (std::vector<std::string>{"Bar:enter", "A:enter", "A:exit", "B:enter"}));

    // Pressed over B, released over A: no click for either.
    log.clear();
    Input::InjectMouseButton(0, true);
    Step();
    MoveTo(Vector2(540, 360));
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"B:exit", "A:enter"}));
    log.clear();
    Click(Vector2(540, 360));
    EXPECT_EQ(log, (std::vector<std::string>{"A:click"}));
}

TEST_F(UiTest, ToggleReportsOnlyChanges) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Toggle", canvas, Vector2(), Vector2(50, 50));
    rt->gameObject().AddComponent<Image>();
    auto* toggle = rt->gameObject().AddComponent<Toggle>();
    std::vector<bool> calls;
    toggle->onValueChanged.AddListener([&](bool on) { calls.push_back(on); });

    toggle->setIsOn(true);
    toggle->setIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->setIsOn(false);
    EXPECT_EQ(calls, (std::vector<bool>{true}));
    Click(Vector2(640, 360));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(calls, (std::vector<bool>{true, true}));

    // In a group, turning one on turns the other off; the last one on stays on.
    RectTransform* rt2 = MakeRect("Toggle2", canvas, Vector2(100, 0), Vector2(50, 50));
    auto* other = rt2->gameObject().AddComponent<Toggle>();
    std::vector<bool> otherCalls;
    other->onValueChanged.AddListener([&](bool on) { otherCalls.push_back(on); });
    auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
    toggle->setGroup(group);
    other->setGroup(group);
    other->setIsOn(true);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(calls.back(), false);
    other->setIsOn(false);
    EXPECT_TRUE(other->isOn());
    EXPECT_EQ(otherCalls, (std::vector<bool>{true}));
}

TEST_F(UiTest, VerticalLayoutFromSceneAppliesPaddingSpacingAndAlignment) {
    LoadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "List", "components": [
          {"type": "RectTransform", "sizeDelta": [300, 400]},
          {"type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 20, "top": 30, "bottom": 40},
           "spacing": 5, "childControlWidth": false, "childControlHeight": false,
           "childForceExpandWidth": false, "childForceExpandHeight": false}],
        "children": [
          {"name": "First", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
          {"name": "Skipped", "components": [{"type": "RectTransform", "sizeDelta": [100, 500]},
                                             {"type": "LayoutElement", "ignoreLayout": true}]},
          {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [100, 500]}]},
          {"name": "Second", "components": [{"type": "RectTransform", "sizeDelta": [80, 30]}]}]}]}]})");
    Step();
    auto rectOf = [&](const char* name) {
        return dynamic_cast<RectTransform*>(&world().Find(name)->transform())->worldRect();
    };
    // The list spans (490, 160) to (790, 560).
    ExpectRect(rectOf("First"), 500, 480, 600, 530);
    ExpectRect(rectOf("Second"), 500, 445, 580, 475);

    // Centred children sit in the middle of the padded width, the column in the middle height.
    auto* group = world().Find("List")->GetComponent<VerticalLayoutGroup>();
    group->childAlignment = TextAnchor::MiddleCenter;
    Step();
    // Inner width 270 from x 500; content height 85 of the inner 330 from the top at 530.
    ExpectRect(rectOf("First"), 585, 357.5f, 685, 407.5f);
    ExpectRect(rectOf("Second"), 595, 322.5f, 675, 352.5f);
}

TEST_F(UiTest, HorizontalLayoutSizesChildrenFromPreferredAndFlexibleSpace) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* row = MakeRect("Row", canvas, Vector2(), Vector2(300, 100));
    auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 4.f;
    h->childForceExpandWidth = false;
    RectTransform* a = MakeRect("A", row, Vector2(), Vector2(1, 1));
    RectTransform* b = MakeRect("B", row, Vector2(), Vector2(1, 1));
    a->gameObject().AddComponent<LayoutElement>()->preferredWidth = 50.f;
    b->gameObject().AddComponent<LayoutElement>()->preferredWidth = 70.f;
    Step();
    // The row spans (490, 310) to (790, 410); heights fill the padded height.
    ExpectRect(a->worldRect(), 500, 315, 550, 405);
    ExpectRect(b->worldRect(), 554, 315, 624, 405);

    // Expanding children share the 156 pixels left over equally.
    h->childForceExpandWidth = true;
    Step();
    ExpectRect(a->worldRect(), 500, 315, 628, 405);
    ExpectRect(b->worldRect(), 632, 315, 780, 405);

    // A grid of two columns fills rows from the top-left.
    RectTransform* gridRt = MakeRect("Grid", canvas, Vector2(), Vector2(200, 200));
    auto* grid = gridRt->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(50, 40);
    grid->spacing = Vector2(10, 6);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), gridRt, Vector2(), Vector2()));
    Step();
    // The grid spans (540, 260) to (740, 460).
    ExpectRect(cells[1]->worldRect(), 600, 420, 650, 460);
    ExpectRect(cells[2]->worldRect(), 540, 374, 590, 414);
}

TEST_F(UiTest, RichTextParsesIconsSizesAndColours) {
    auto runs = RichText::Parse(
        "Cost <sprite=44>12<size=14>/s</size> <color=#ff000080>hot <color=blue>x</color>!</color><b>B</b>");
    ASSERT_EQ(runs.size(), 9u);
    EXPECT_EQ(runs[0].text, "Cost ");
    EXPECT_EQ(runs[1].sprite, 44);
    EXPECT_TRUE(runs[1].text.empty());
    EXPECT_EQ(runs[2].text, "12");
    EXPECT_EQ(runs[3].text, "/s");
    EXPECT_FLOAT_EQ(runs[3].ResolveSize(30.f), 14.f);
    EXPECT_EQ(runs[4].text, " ");
    EXPECT_FLOAT_EQ(runs[4].ResolveSize(30.f), 30.f);
    EXPECT_EQ(runs[5].text, "hot ");
    ASSERT_TRUE(runs[5].hasColor);
    EXPECT_EQ(runs[5].color, Color(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_EQ(runs[6].color, Color(0.f, 0.f, 1.f));
    EXPECT_EQ(runs[7].text, "!");  // the outer colour again after the inner one closed
    EXPECT_EQ(runs[7].color, Color(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_TRUE(runs[8].bold);
    EXPECT_FALSE(runs[7].bold);

    // Markup that is not a known tag, or a tag with a bad value, stays text.
    struct Case {
        const char* in;
        const char* text;
    } plain[] = {
        {"a <foo> b", "a <foo> b"},
        {"<sprite=x>", "<sprite=x>"},
        {"<color=#12>c</color>", "<color=#12>c"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<size=50%>half</size>", "half"},
    };
    for (const Case& c : plain) EXPECT_EQ(RichText::StripTags(c.in), c.text) << c.in;
    EXPECT_FLOAT_EQ(RichText::Parse("<size=50%>h")[0].ResolveSize(30.f), 15.f);
    EXPECT_EQ(RichText::Parse("<b>x", false)[0].text, "<b>x");
}

TEST_F(UiTest, TextWrapsAtSpacesBreaksAtNewlinesAndSizesIconsToTheLine) {
    TextRenderer::Settings st;
    st.fontSize = 20.f;
    st.wrapWidth = 80.f;
    auto layout = TextRenderer::Build(RichText::Parse("one two three\nfour <sprite=1>"), st);
    // Words of each line, read back from the placed glyphs.
    std::vector<std::string> lines;
    for (const auto& p : layout.items) {
        if (static_cast<int>(lines.size()) <= p.line) lines.resize(static_cast<std::size_t>(p.line) + 1);
        lines[static_cast<std::size_t>(p.line)] +=
            p.sprite >= 0 ? std::string("#") : std::string(1, static_cast<char>(p.codepoint));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"onetwo", "three", "four#"}));
    for (float w : layout.lineWidths) EXPECT_LE(w, 80.f);
    const auto& icon = layout.items.back();
    EXPECT_EQ(icon.sprite, 1);
    EXPECT_FLOAT_EQ(icon.width, icon.height);
    EXPECT_NEAR(layout.height, 3.f * icon.height, 1e-3f);

    // Without a wrap width everything up to the newline stays on one line.
    st.wrapWidth = 0.f;
    EXPECT_EQ(TextRenderer::Build(RichText::Parse("one two three\nfour"), st).lineWidths.size(), 2u);
}

TEST_F(UiTest, ImageFillAmountStaysInRangeAndRadialFillCoversItsShare) {
    Image image;
    struct Case {
        float in, out;
    } cases[] = {{0.3f, 0.3f}, {1.5f, 1.f}, {-0.2f, 0.f}, {std::nanf(""), 0.f}};
    for (const Case& c : cases) {
        image.setFillAmount(c.in);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.out) << c.in;
    }
    LoadScene(R"({"objects": [{"name": "Bar", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled", "fillAmount": 3}]}]})");
    EXPECT_FLOAT_EQ(world().Find("Bar")->GetComponent<Image>()->fillAmount(), 1.f);

    auto area = [](const std::vector<Vector2>& t) {
        float sum = 0.f;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            sum += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                             (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) /
                   2.f;
        return sum;
    };
    using M = Image::FillMethod;
    for (float amount : {0.125f, 0.25f, 0.5f, 1.f}) {
        EXPECT_NEAR(area(Image::RadialFill(M::Radial360, 0, true, amount)), amount, 1e-4f) << amount;
        // From a corner the swept area grows with the tangent of the angle.
        EXPECT_NEAR(area(Image::RadialFill(M::Radial90, 0, false, amount)),
                    amount <= 0.5f ? 0.5f * std::tan(amount * 3.14159265f / 2.f)
                                   : 1.f - 0.5f * std::tan((1.f - amount) * 3.14159265f / 2.f),
                    1e-4f)
            << amount;
    }
    // A clockwise quarter from the bottom is the lower-left quarter of the square.
    for (Vector2 p : Image::RadialFill(M::Radial360, 0, true, 0.25f)) {
        EXPECT_LE(p.x, 0.5f + 1e-5f);
        EXPECT_LE(p.y, 0.5f + 1e-5f);
    }
    EXPECT_TRUE(Image::RadialFill(M::Radial360, 0, true, 0.f).empty());
}

// A camera shown in a UI element draws into the element's screen rectangle, only while the
// element is active; it starts switched off so it never draws full screen.
TEST_F(UiTest, CameraImageDrawsItsCameraInsideTheElementOnly) {
    LoadScene(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "enabled": false}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [
          {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "anchoredPosition": [-40, 20], "sizeDelta": [256, 180]},
          {"type": "CameraImage", "camera": "Cam", "inset": 8}]}]}]})");
    Step();
    auto* cam = world().Find("Cam")->GetComponent<Camera>();
    ASSERT_TRUE(cam->enabled());
    // The panel spans (984, 20) to (1240, 200) on the 1280 x 720 screen, less 8 at each edge.
    const Rect r = cam->pixelRect();
    EXPECT_NEAR(r.xMin(), 992.f, 0.5f);
    EXPECT_NEAR(r.yMin(), 28.f, 0.5f);
    EXPECT_NEAR(r.width, 240.f, 0.5f);
    EXPECT_NEAR(r.height, 164.f, 0.5f);
    GameObject* panel = world().Find("Panel");
    panel->SetActive(false);
    EXPECT_FALSE(cam->enabled());
    panel->SetActive(true);
    EXPECT_TRUE(cam->enabled());
}

// The hit walk carries the point down the tree; it must find exactly what testing every
// graphic's own rectangle finds, in the same topmost-first order, through rotation, scale, a
// plain transform in between, canvas groups and targets switched off.
TEST_F(UiTest, HitTestsFindWhatEachGraphicsOwnRectangleHolds) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, Vector2(-100, 40), Vector2(400, 300));
    panel->setLocalRotation(Quaternion::Euler(0, 0, 30));
    panel->setLocalScale(Vector3(1.5f, 0.8f, 1));
    panel->gameObject().AddComponent<Image>();
    RectTransform* stretched = MakeRect("Stretched", panel, Vector2(), Vector2(-40, -40));
    stretched->setAnchors(Vector2(0, 0), Vector2(1, 1));
    stretched->gameObject().AddComponent<Image>();
    stretched->gameObject().AddComponent<TextLabel>()->setText("both");
    RectTransform* corner = MakeRect("Corner", stretched, Vector2(20, -20), Vector2(80, 60));
    corner->setAnchors(Vector2(0, 1), Vector2(0, 1));
    corner->setLocalRotation(Quaternion::Euler(0, 0, -50));
    corner->gameObject().AddComponent<Image>();
    GameObject* plain = Create("Plain", panel);
    plain->transform().setLocalPosition(Vector3(60, -30, 0));
    RectTransform* underPlain = MakeRect("UnderPlain", &plain->transform(), Vector2(5, 5), Vector2(70, 50));
    underPlain->gameObject().AddComponent<Image>();
    RectTransform* quiet = MakeRect("Quiet", panel, Vector2(-120, 0), Vector2(90, 90));
    quiet->gameObject().AddComponent<Image>();
    quiet->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    RectTransform* ghost = MakeRect("Ghost", canvas, Vector2(300, -200), Vector2(120, 120));
    ghost->gameObject().AddComponent<Image>()->raycastTarget = false;
    RectTransform* other = MakeCanvas("Other", 2);
    MakeRect("OnTop", other, Vector2(-100, 40), Vector2(60, 60))->gameObject().AddComponent<Image>();
    Step();

    auto* es = world().FindService<EventSystem>();
    ASSERT_NE(es, nullptr);
    int hits = 0, misses = 0, stacked = 0;
    for (float x = 0; x <= 1280; x += 16)
        for (float y = 0; y <= 720; y += 16) {
            const Vector2 p(x, y);
            std::vector<Graphic*> expected;
            auto canvases = Canvas::RootCanvases(world());
            for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
                std::vector<Graphic*> drawn;
                (*c)->CollectGraphics(drawn);
                for (auto g = drawn.rbegin(); g != drawn.rend(); ++g)
                    if ((*g)->raycastTarget && (*g)->Raycast(p) && CanvasGroup::BlocksRaycasts((*g)->gameObject()))
                        expected.push_back(*g);
            }
            ASSERT_EQ(es->RaycastAll(world(), p), expected) << "at " << x << ", " << y;
            EXPECT_EQ(es->RaycastTop(world(), p), expected.empty() ? nullptr : expected.front());
            (expected.empty() ? misses : hits)++;
            stacked += expected.size() > 2;
        }
    EXPECT_GT(hits, 50);
    EXPECT_GT(misses, 50);
    EXPECT_GT(stacked, 10) << "points where several elements lie over one another";

    // On one object the later component is drawn later, so it is hit first.
    std::vector<Graphic*> both = es->RaycastAll(world(), Vector2(540, 400));
    ASSERT_GE(both.size(), 2u);
}

// Graphics are found through the lists their element keeps; these must follow every way a
// graphic comes and goes.
TEST_F(UiTest, AnElementListsItsLiveGraphicsInComponentOrder) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* box = MakeRect("Box", canvas, Vector2(), Vector2(100, 100));
    auto* image = box->gameObject().AddComponent<Image>();
    auto* label = box->gameObject().AddComponent<TextLabel>();
    Step();
    auto* es = world().FindService<EventSystem>();
    ASSERT_NE(es, nullptr);
    const Vector2 centre(640, 360);
    auto hits = [&] { return es->RaycastAll(world(), centre); };
    EXPECT_EQ(hits(), (std::vector<Graphic*>{label, image}));

    image->setEnabled(false);
    EXPECT_EQ(hits(), (std::vector<Graphic*>{label}));
    image->setEnabled(true);
    EXPECT_EQ(hits(), (std::vector<Graphic*>{label, image})) << "re-enabled, it keeps its place";
    box->gameObject().SetActive(false);
    EXPECT_TRUE(hits().empty());
    box->gameObject().SetActive(true);
    world().Destroy(label);
    EXPECT_EQ(hits(), (std::vector<Graphic*>{image})) << "a graphic being destroyed is not hit";
    Step();
    EXPECT_EQ(box->liveGraphics(), 1);

    // A rect transform added to a live object with a graphic already on it lists that graphic.
    GameObject* late = Create("Late", canvas);
    auto* lateImage = late->AddComponent<Image>();
    auto* lateRect = late->AddComponent<RectTransform>();
    lateRect->setSizeDelta(Vector2(40, 40));
    lateRect->setAnchoredPosition(Vector2(300, 0));
    EXPECT_EQ(es->RaycastTop(world(), Vector2(940, 360)), lateImage);
    EXPECT_EQ(lateRect->liveGraphics(), 1);
}

// A still UI writes no transform in its layout passes, so the world's caches that watch the
// transform change count stay valid; a change still reaches the children.
TEST_F(UiTest, AStillUiWritesNoTransformsAndAChangeStillReachesTheChildren) {
    RectTransform* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(640, 360);
    RectTransform* column = MakeRect("Column", canvas, Vector2(), Vector2(200, 300));
    column->gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = MakeRect("Row" + std::to_string(i), column, Vector2(), Vector2(200, 40));
        rows[i]->gameObject().AddComponent<Image>();
        RectTransform* tip = MakeRect("Tip", rows[i], Vector2(0, 0), Vector2(10, 10));
        tip->setAnchors(Vector2(1, 1), Vector2(1, 1));
    }
    Step(2);
    const auto before = Transform::changeCount();
    const Rect tipBefore = rows[2]->GetChild(0) ? static_cast<RectTransform*>(rows[2]->GetChild(0))->worldRect() : Rect();
    Step(3);
    EXPECT_EQ(Transform::changeCount(), before);

    // The column grows: its rows and their corner tips move with it.
    column->setSizeDelta(Vector2(300, 300));
    Step();
    auto* tip = RectTransform::Of(rows[2]->GetChild(0));
    ASSERT_NE(tip, nullptr);
    EXPECT_NEAR(tip->worldRect().xMax() - tipBefore.xMax(), 2.f * 50.f, 1e-3f) << "half the growth, at scale 2";
    EXPECT_NEAR(rows[2]->rect().width, 300.f, 1e-3f) << "the rows fill the column's width";
}

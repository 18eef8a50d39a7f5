// Frame cost of the canvas: layout and hit testing of a HUD-sized tree.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/World.h"

using namespace engine;

namespace {
RectTransform* Ui(World& w, const std::string& name, Transform* parent) {
    GameObject* o = w.CreateSuspended(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    w.Activate(o);
    return rt;
}

// Five panels of 60 grid items, each an image, a button and a label: 900 graphics and controls.
void BuildHud(World& w) {
    RectTransform* canvas = Ui(w, "Canvas", nullptr);
    canvas->gameObject().AddComponent<Canvas>();
    RectTransform* column = Ui(w, "Column", canvas);
    column->setAnchors(Vector2(0, 0), Vector2(1, 1));
    column->setSizeDelta(Vector2());
    column->gameObject().AddComponent<VerticalLayoutGroup>();
    for (int p = 0; p < 5; ++p) {
        RectTransform* panel = Ui(w, "Panel" + std::to_string(p), column);
        panel->gameObject().AddComponent<Image>();
        auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
        grid->cellSize = Vector2(40, 40);
        for (int i = 0; i < 60; ++i) {
            RectTransform* item = Ui(w, "Item", panel);
            item->gameObject().AddComponent<Image>();
            item->gameObject().AddComponent<Button>();
            RectTransform* label = Ui(w, "Label", item);
            label->setAnchors(Vector2(0, 0), Vector2(1, 1));
            label->gameObject().AddComponent<TextLabel>()->setText("<sprite=0>" + std::to_string(i * 25));
        }
    }
}
}  // namespace

// One headless frame: the late-update layout pass and the event system's pass and hit test.
static void BM_HudFrame(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    BuildHud(world);
    world.Step(1.f / 60.f);
    for (auto _ : state) world.Step(1.f / 60.f);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// A single hit test over the same tree.
static void BM_HudHitTest(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    BuildHud(world);
    world.Step(1.f / 60.f);
    EventSystem& es = world.Service<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(es.RaycastTop(world, Vector2(300.f, 400.f)));
}
BENCHMARK(BM_HudHitTest)->Unit(benchmark::kMicrosecond);

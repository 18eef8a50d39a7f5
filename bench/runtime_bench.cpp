// Frame cost of the engine runtime and the cost of cloning templates.
#include <benchmark/benchmark.h>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
class Ticker : public Component {
public:
    float acc = 0.f;
    void Start() override { StartCoroutine(Wait()); }
    void Update() override { acc += Time::deltaTime; }
    Routine Wait() {
        while (true) co_await WaitForSeconds{1000.f};
    }
};
VEXMOOR_REGISTER_COMPONENT(Ticker, "BenchTicker");
}  // namespace

// One frame with 10,000 active components, each with an Update and one routine waiting on seconds.
static void BM_FrameWith10kComponents(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    for (int i = 0; i < 10000; ++i) world.CreateObject("t")->AddComponent<Ticker>();
    world.Step(1.f / 60.f);  // Start and the routines' first step
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["components"] = 10000;
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

// Instantiating a 20-object template 10,000 times (and destroying the copies at the end).
static void BM_Instantiate20ObjectTemplate10k(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    GameObject* proto = world.CreateSuspended("proto");
    Transform* parent = &proto->transform();
    for (int i = 1; i < 20; ++i) {
        GameObject* child = world.CreateSuspended("child", i % 4 == 0 ? &proto->transform() : parent);
        parent = &child->transform();
    }
    world.MakePrototype(proto);
    for (auto _ : state) {
        std::vector<GameObject*> made;
        made.reserve(10000);
        for (int i = 0; i < 10000; ++i) made.push_back(world.Instantiate(*proto));
        state.PauseTiming();
        for (GameObject* g : made) world.Destroy(g);
        world.Step(1.f / 60.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate20ObjectTemplate10k)->Unit(benchmark::kMillisecond)->Iterations(3);

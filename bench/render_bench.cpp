// Cost of the world's draw list and of particle simulation in a headless world.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderService.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Collecting and sorting the draw items of many sprites spread over a few depths and orders,
// as units, buildings and effects of a busy map would be.
void BM_CollectAndSortSprites(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    auto sprite = Sprite::Solid("unit", 64, 64);
    for (int i = 0; i < state.range(0); ++i) {
        auto* r = world.CreateObject("S")->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = i % 7;
        r->transform().setPosition(Vector3(static_cast<float>(i % 80), static_cast<float>(i / 80), static_cast<float>(i % 5) * -0.5f));
    }
    RenderService& rs = RenderService::Of(world);
    for (auto _ : state) {
        rs.Collect(world);
        benchmark::DoNotOptimize(rs.drawList().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectAndSortSprites)->Arg(1000)->Arg(10000);

// One frame of a particle system holding about this many particles.
void BM_SimulateParticles(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    auto* ps = world.CreateObject("P")->AddComponent<ParticleSystem>();
    ps->maxParticles = static_cast<int>(state.range(0));
    ps->startLifetime = 1e6f;
    ps->gravityModifier = 1.f;
    ps->Emit(static_cast<int>(state.range(0)));
    RenderQueue queue;
    for (auto _ : state) {
        ps->Simulate(1.f / 60.f);
        queue.Clear();
        ps->CollectDraws(queue);
        benchmark::DoNotOptimize(queue.items().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulateParticles)->Arg(1000);

}  // namespace

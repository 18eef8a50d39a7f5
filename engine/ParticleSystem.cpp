/*
 * Emits, ages and draws the particles of one effect. LateUpdate feeds frame time to Simulate,
 * which moves the living particles, then emits new ones from timed bursts and a steady rate;
 * CollectDraws later turns the survivors into draw items. Every particle is born in EmitOne,
 * whether asked for by Simulate or by a direct Emit call. The shared run_ state keeps playing and
 * emitting apart, so a system can stop emitting while its last particles live out their time.
 * Methods that change this state end by calling NoteIdle.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Display.h"
#include "engine/FieldReader.h"
#include "engine/Mathf.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/WorldAffine.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem");

namespace {
// Downward acceleration in units per second squared, multiplied by gravityModifier; a negative
// modifier makes particles rise.
constexpr float kGravity = 9.81f;

// A range without width returns min and draws no random number, so giving a field a width shifts
// every later draw of a seeded effect.
float Pick(const ParticleSystem::Range& r, LocalRandom& random) {
    return r.max > r.min ? random.Range(r.min, r.max) : r.min;
}

// The soft dot particles show without a sprite; made once a renderer exists.
const Sprite* DefaultSprite(World& world) {
    // One dot serves all worlds and stays for the life of the program, so the raw pointer handed
    // out remains valid. Until a renderer exists the result is null and the next call tries again.
    static std::shared_ptr<Sprite> dot;
    if (dot) return dot.get();
    const Display* d = world.FindService<Display>();
    if (!d || !d->renderer()) return nullptr;
    dot = Sprite::Solid("ParticleDot", 64, 64, 64.f);
    dot->texture = Texture::SoftDisc(64);
    return dot.get();
}

// Accepts 2 as a fixed value or [1, 3] as bounds. An absent field leaves the default in out.
void ReadRange(const FieldReader& f, std::string_view name, ParticleSystem::Range& out) {
    const auto* j = f.Raw(name);
    if (!j) return;
    if (j->is_number()) {
        out = ParticleSystem::Range(j->get<float>());
    } else if (j->is_array() && j->size() == 2 && (*j)[0].is_number() && (*j)[1].is_number()) {
        out = ParticleSystem::Range((*j)[0].get<float>(), (*j)[1].get<float>());
        if (out.max < out.min) f.Fail(name, "the first number is the smaller one");
    } else {
        f.Fail(name, "expected a number or [min, max]");
    }
}
}  // namespace

// Starting a system that is already playing leaves its clock alone, though children are still
// started. Particles left over from an earlier run are kept.
void ParticleSystem::Play(bool withChildren) {
    if (!run_.playing) {
        // A nonzero randomSeed is set again on every start, so each run repeats the same sequence.
        // With zero, a seed is drawn once and later runs continue that sequence.
        if (!run_.seeded || randomSeed != 0) {
            run_.random.SetSeed(randomSeed != 0 ? randomSeed : LocalRandom::NextSeed());
            run_.seeded = true;
        }
        run_.playing = true;
        run_.emitting = true;
        run_.time = 0.f;
        run_.emitCarry = 0.f;
    }
    NoteIdle();
    if (!withChildren) return;
    // The gathered list can hold this system too, hence the check below; the others get false so
    // that they do not gather again.
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all)
        if (p != this) p->Play(false);
}

// Without the clearing behavior, living particles stay in the list and Simulate goes on ageing
// them until it is empty.
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    run_.playing = false;
    run_.emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) run_.particles.clear();
    NoteIdle();
    if (!withChildren) return;
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all)
        if (p != this) p->Stop(false, behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    run_.particles.clear();
    NoteIdle();
    if (!withChildren) return;
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all)
        if (p != this) p->Clear(false);
}

// A stopped system still counts as alive while it has particles.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (run_.playing || !run_.particles.empty()) return true;
    if (!withChildren) return false;
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all)
        if (p != this && p->IsAlive(false)) return true;
    return false;
}

// Works on a stopped system: playing stays false, but Simulate still ages the particles because
// the list is not empty. A count of zero or less emits nothing.
void ParticleSystem::Emit(int count) {
    if (!run_.seeded) {
        run_.random.SetSeed(randomSeed != 0 ? randomSeed : LocalRandom::NextSeed());
        run_.seeded = true;
    }
    // Shared by the whole batch, so the transform is read at most once however many particles are
    // emitted.
    Emitter emitter;
    for (int i = 0; i < count; ++i) EmitOne(emitter);
    NoteIdle();
}

// Random numbers are drawn in a fixed order: position and direction, lifetime, speed, size.
// Reordering them changes the look of every effect with a fixed seed. At maxParticles it returns
// before drawing any.
void ParticleSystem::EmitOne(Emitter& emitter) {
    if (static_cast<int>(run_.particles.size()) >= maxParticles) return;
    LocalRandom& rnd = run_.random;
    Vector3 pos, dir;
    if (shape == Shape::Circle) {
        float a = rnd.value() * 2.f * Mathf::PI;
        // The square root spreads particles evenly over the disc's area. A draw of 0.25 lands at
        // half the radius, and the inner half of the radius does hold a quarter of the area.
        float r = emitFromEdge ? radius : radius * std::sqrt(rnd.value());
        dir = Vector3(std::cos(a), std::sin(a), 0.f);
        pos = dir * r;
    } else {
        // The angle is measured to either side of local up: spread 0 gives (0, 1), and 90 degrees
        // gives (-1, 0). Particles start on a flat line of width 2 * radius.
        float spread = rnd.Range(-angle, angle) * Mathf::Deg2Rad;
        float across = radius > 0.f ? rnd.Range(-radius, radius) : 0.f;
        pos = Vector3(across, 0.f, 0.f);
        dir = Vector3(-std::sin(spread), std::cos(spread), 0.f);
    }
    Particle p;
    // The lower bound keeps lifetime above zero, since CollectDraws divides by it.
    p.lifetime = p.remaining = std::max(Pick(startLifetime, rnd), 1e-4f);
    float speed = Pick(startSpeed, rnd);
    p.size = Pick(startSize, rnd);
    p.color = startColor;
    if (simulationSpace == SimulationSpace::World) {
        if (!emitter.measured) {
            const Transform& t = transform();
            const WorldAffine& a = t.worldAffine();
            emitter.origin = a.origin;
            emitter.x = a.x;
            emitter.y = a.y;
            emitter.z = a.z;
            emitter.rotation = t.rotation();
            emitter.measured = true;
        }
        p.position = emitter.origin + emitter.x * pos.x + emitter.y * pos.y + emitter.z * pos.z;
        // Direction goes through the rotation alone, so speed stays in world units per second
        // whatever the scale of the transform.
        p.velocity = (emitter.rotation * dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    run_.particles.push_back(p);
}

void ParticleSystem::FireBursts(float from, float to, bool includeEnd, Emitter& emitter) {
    // The window includes its start and excludes its end, so a burst on the border of two steps
    // fires once, in the later one. includeEnd is for the last step of a one-shot, which has no
    // later step.
    auto due = [&](const Burst& b) { return b.time >= from && (b.time < to || (includeEnd && b.time <= to)); };
    // Room for the whole burst at once: growing one particle at a time reallocated a fresh
    // effect's list several times over.
    std::size_t wanted = run_.particles.size();
    for (const Burst& b : bursts)
        if (due(b) && b.count > 0) wanted += static_cast<std::size_t>(b.count);
    // Capped because EmitOne refuses particles beyond maxParticles, so a huge burst count must not
    // reserve memory it cannot use.
    wanted = std::min(wanted, static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (wanted > run_.particles.capacity()) run_.particles.reserve(wanted);
    for (const Burst& b : bursts)
        if (due(b))
            for (int i = 0; i < b.count; ++i) EmitOne(emitter);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(dt > 0.f)) return;
    auto& ps = run_.particles;
    // A stopped system without particles has nothing to do (emitting implies playing).
    if (!run_.playing && ps.empty()) {
        NoteIdle();
        return;
    }
    // Age and move the living particles first: the newborn of this step start at the emitter.
    Vector3 gravity(0.f, -kGravity * gravityModifier, 0.f);
    // Local particles store velocity in the emitter's space, so world down is turned into that
    // space; otherwise a rotated emitter would pull its particles sideways.
    if (simulationSpace == SimulationSpace::Local && gravityModifier != 0.f)
        gravity = transform().InverseTransformDirection(gravity);
    const Vector3 dv = gravity * dt;
    // Move and drop the dead in one pass, keeping the order of the living.
    std::size_t kept = 0;
    for (std::size_t i = 0, n = ps.size(); i < n; ++i) {
        Particle& p = ps[i];
        p.remaining -= dt;
        if (p.remaining <= 0.f) continue;
        // Velocity is updated before position, so the move already includes this step's gravity.
        p.velocity += dv;
        p.position += p.velocity * dt;
        if (kept != i) ps[kept] = p;
        ++kept;
    }
    ps.resize(kept);

    if (run_.emitting) {
        // A duration of zero or less becomes a very short cycle, which keeps fmod from dividing by
        // zero.
        const float cycle = duration > 0.f ? duration : 1e-3f;
        float t0 = run_.time, t1 = t0 + dt;
        float emitTime = dt;
        Emitter emitter;
        if (t1 < cycle) {
            FireBursts(t0, t1, false, emitter);
            run_.time = t1;
        } else if (loop) {
            FireBursts(t0, cycle, false, emitter);
            // The step crosses the end of the cycle. With duration 1, time 0.95 and dt 0.1, bursts
            // in [0.95, 1) fire, then those in [0, 0.05), and the clock continues from 0.05.
            t1 = std::fmod(t1 - cycle, cycle);
            FireBursts(0.f, t1, false, emitter);
            run_.time = t1;
        } else {
            FireBursts(t0, cycle, true, emitter);
            // Only the part of the step before the end earns steady emission: with duration 1 and
            // time 0.95, a step of 0.1 counts as 0.05.
            emitTime = cycle - t0;
            run_.time = cycle;
            run_.emitting = false;
        }
        // Fractions carry over between steps, so low rates work at high frame rates. At 10 per
        // second and 0.016 s steps, each adds 0.16; the seventh reaches 1.12, emits one and keeps
        // 0.12.
        run_.emitCarry += rateOverTime * std::max(0.f, emitTime);
        int n = static_cast<int>(run_.emitCarry);
        run_.emitCarry -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) EmitOne(emitter);
    }
    // A one-shot counts as playing until its last particle dies. This comes after emission, so
    // particles born in the final step keep it going.
    if (!run_.emitting && ps.empty()) run_.playing = false;
    NoteIdle();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

// Particles are dropped as well, so enabling the component again does not bring back old ones.
void ParticleSystem::OnDisable() {
    run_.playing = false;
    run_.emitting = false;
    run_.particles.clear();
    NoteIdle();
}

void ParticleSystem::LateUpdate() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::CollectDraws(RenderQueue& queue) {
    if (run_.particles.empty()) return;
    const Sprite* look = sprite ? sprite.get() : DefaultSprite(world());
    Vector2 lookSize = look ? look->size() : Vector2(1.f, 1.f);
    // Dividing by the longer side makes a particle's size the length of that side. A 2 by 1 sprite
    // at size 3 is scaled by 1.5 and drawn 3 by 1.5.
    float across = std::max(lookSize.x, lookSize.y);
    if (across <= 0.f) across = 1.f;
    const Transform& t = transform();
    const bool local = simulationSpace == SimulationSpace::Local;
    const WorldAffine toWorld = local ? t.worldAffine() : WorldAffine();
    // A scaled effect (explosions are spawned at the size of their blast) draws bigger particles,
    // not only a wider spread.
    const Vector3 scale = t.lossyScale();
    // Absolute values keep a mirrored transform from producing negative sizes.
    const float sx = std::abs(scale.x) / across, sy = std::abs(scale.y) / across;
    queue.items().reserve(queue.items().size() + run_.particles.size());
    for (const Particle& p : run_.particles) {
        // Runs from 0 at birth to 1 at death and blends the start and end values. Size 2 with
        // sizeStart 1 and sizeEnd 0 draws at 1.5 after a quarter of the lifetime.
        float life = 1.f - p.remaining / p.lifetime;
        float size = p.size;
        Color color = p.color;
        if (sizeOverLifetime) size *= sizeStart * (1.f - life) + sizeEnd * life;
        if (colorOverLifetime) color = color * (colorStart * (1.f - life) + colorEnd * life);
        DrawItem item;
        item.sprite = look;
        item.position = local ? toWorld.Apply(p.position) : p.position;
        item.scale = Vector2(size * sx, size * sy);
        item.color = color;
        item.sortingOrder = sortingOrder;
        queue.Add(item);
    }
}

void ParticleSystem::ReadFields(const FieldReader& f) {
    Renderer::ReadFields(f);
    f.Read("duration", duration);
    f.Read("loop", loop);
    f.Read("playOnAwake", playOnAwake);
    ReadRange(f, "startLifetime", startLifetime);
    ReadRange(f, "startSpeed", startSpeed);
    ReadRange(f, "startSize", startSize);
    f.Read("startColor", startColor);
    f.Read("gravityModifier", gravityModifier);
    f.ReadEnum<SimulationSpace>("simulationSpace", simulationSpace, [](std::string_view s, SimulationSpace& out) {
        if (s == "Local") out = SimulationSpace::Local;
        else if (s == "World") out = SimulationSpace::World;
        else return false;
        return true;
    });
    f.Read("maxParticles", maxParticles);
    f.Read("useUnscaledTime", useUnscaledTime);
    f.Read("rateOverTime", rateOverTime);
    if (const auto* j = f.Raw("bursts")) {
        if (!j->is_array()) f.Fail("bursts", "expected a list of {\"time\", \"count\"}");
        // A list in the data replaces the existing bursts instead of adding to them. A burst
        // without a time fires at 0.
        bursts.clear();
        for (const auto& b : *j) {
            if (!b.is_object() || !b.contains("count") || !b["count"].is_number_integer() ||
                (b.contains("time") && !b["time"].is_number()))
                f.Fail("bursts", "each burst is {\"time\": seconds, \"count\": whole number}");
            bursts.push_back({b.value("time", 0.f), b["count"].get<int>()});
        }
    }
    f.ReadEnum<Shape>("shape", shape, [](std::string_view s, Shape& out) {
        if (s == "Circle") out = Shape::Circle;
        else if (s == "Cone") out = Shape::Cone;
        else return false;
        return true;
    });
    f.Read("radius", radius);
    f.Read("angle", angle);
    f.Read("emitFromEdge", emitFromEdge);
    f.Read("sizeOverLifetime", sizeOverLifetime);
    f.Read("sizeStart", sizeStart);
    f.Read("sizeEnd", sizeEnd);
    f.Read("colorOverLifetime", colorOverLifetime);
    f.Read("colorStart", colorStart);
    f.Read("colorEnd", colorEnd);
    float ppu = 100.f;
    f.Read("ppu", ppu);
    std::string path;
    f.Read("sprite", path);
    if (!path.empty()) sprite = Sprite::Load(path, ppu > 0.f ? ppu : 100.f);
    int seed = 0;
    f.Read("randomSeed", seed);
    // A negative seed wraps to a large unsigned value, -1 becoming 4294967295, so it still counts
    // as a fixed seed; only 0 asks for a fresh one.
    randomSeed = static_cast<std::uint32_t>(seed);
    if (maxParticles < 0) f.Fail("maxParticles", "must not be negative");
    if (rateOverTime < 0.f) f.Fail("rateOverTime", "must not be negative");
}

}  // namespace engine

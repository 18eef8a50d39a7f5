#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/LocalRandom.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

class Sprite;

// A simple particle effect in the x-y plane. Particles are born by bursts and at a rate over
// time, live for their start lifetime, fly at their start speed from the emitter's shape, fall
// with gravity, and may change size and colour over their life. Simulation runs late in every
// frame in game time (or real time), with a random generator of its own so that effects never
// take draws from the game's generator.
//
// Play starts a cycle of `duration` seconds (repeated when looping). Stop ends the emission and
// lets the living particles finish; isPlaying is false from then on, and IsAlive stays true until
// the last particle is gone. A system that does not loop stops emitting at the end of its cycle
// and stops playing when its last particle dies.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Circle, Cone };
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // A value picked uniformly between min and max for each particle.
    struct Range {
        float min = 0.f;
        float max = 0.f;
        Range() = default;
        Range(float v) : min(v), max(v) {}
        Range(float a, float b) : min(a), max(b) {}
    };
    struct Burst {
        float time = 0.f;  // seconds into the cycle
        int count = 0;
    };

    float duration = 5.f;
    bool loop = true;
    bool playOnAwake = true;  // plays whenever the component is enabled
    Range startLifetime = Range(5.f);
    Range startSpeed = Range(5.f);
    Range startSize = Range(1.f);  // world units across
    Color startColor = Color::white();
    float gravityModifier = 0.f;  // times 9.81 units/s² downwards (-y)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    float rateOverTime = 10.f;  // particles per second while emitting
    std::vector<Burst> bursts;

    // Circle: from a disc of the radius (its rim only with emitFromEdge), flying outwards.
    // Cone: from a segment of the radius across the object's x axis, flying up its y axis within
    // angle degrees either side.
    Shape shape = Shape::Cone;
    float radius = 1.f;
    float angle = 25.f;
    bool emitFromEdge = false;

    // Multipliers over each particle's life, from birth to death.
    bool sizeOverLifetime = false;
    float sizeStart = 1.f;
    float sizeEnd = 1.f;
    bool colorOverLifetime = false;
    Color colorStart = Color::white();
    Color colorEnd = Color::white();

    std::shared_ptr<Sprite> sprite;  // null: a soft round dot
    std::uint32_t randomSeed = 0;    // 0: a fresh seed for each system

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits this many particles at once, playing or not.
    void Emit(int count);
    // Advances the simulation by dt seconds (the component does this itself every frame).
    void Simulate(float dt);

    bool isPlaying() const { return run_.playing; }
    bool isEmitting() const { return run_.emitting; }
    bool isStopped() const { return !run_.playing && run_.particles.empty(); }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(run_.particles.size()); }
    // Seconds into the current cycle.
    float time() const { return run_.time; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void CollectDraws(RenderQueue& queue) override;
    void ReadFields(const FieldReader& fields) override;

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float lifetime = 1.f;
        float remaining = 1.f;
        float size = 1.f;
        Color color;
    };
    const std::vector<Particle>& particles() const { return run_.particles; }

private:
    // Where newborn particles of one step start in world space, measured once per step.
    struct Emitter {
        bool measured = false;
        Vector3 origin, x, y, z;  // the emitter's point map
        Quaternion rotation;      // and its turn, for directions
    };
    void EmitOne(Emitter& emitter);
    // Nothing to simulate (not playing, no particles): the frame loop passes the system over.
    void NoteIdle() { SetIdle(!run_.playing && run_.particles.empty()); }
    void FireBursts(float from, float to, bool includeEnd, Emitter& emitter);
    // Running state; copies of the component start without it.
    struct Runtime {
        std::vector<Particle> particles;
        LocalRandom random;
        float time = 0.f;
        float emitCarry = 0.f;
        bool playing = false;
        bool emitting = false;
        bool seeded = false;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };
    Runtime run_;
};

}  // namespace engine

/*
 * Drives child objects from keyed tracks. Play looks a state up and Start makes it current, with
 * one empty target slot and one empty component slot per track. Each late update then goes through
 * Advance, which moves the clock, and Apply, which samples every track at that time and writes the
 * value to its target. The current state is a bare pointer into the controller, so the controller
 * has to stay held for as long as a state is current.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/AnimatedColor.h"
#include "engine/AnimatedProperty.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Animator, "Animator");

void Animator::SetController(const std::string& assetPath) {
    controllerPath_ = assetPath;
    SetController(assetPath.empty() ? nullptr : AnimatorController::Load(assetPath));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The state pointer and both per-track caches belong to the controller just replaced, which
    // may be freed by now, so nothing plays until the next Play or enable.
    current_ = nullptr;
    targets_.clear();
    driven_.clear();
}

std::string Animator::controllerName() const { return controller_ ? controller_->name : std::string(); }

bool Animator::HasState(std::string_view stateName) const { return controller_ && controller_->FindState(stateName); }

void Animator::Play(std::string_view stateName, int layer) {
    if (current_ && current_->name == stateName) return;
    Play(stateName, layer, 0.f);
}

void Animator::Play(std::string_view stateName, int, float normalizedTime) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) {
        std::string key(stateName);
        // The set's insert reports true only for a new key, which limits the warning to the first
        // miss; the prefix keeps state names apart from target paths.
        if (warned_.insert("state:" + key).second)
            Debug::LogWarning("Animator:Play no state " + key + " in controller " +
                              (controller_ ? controller_->name : std::string("(none)")) + " of " +
                              transform().Path());
        return;
    }
    // Half of a two-second state starts at 1 s. A NaN let in here would stay in the clock through
    // every later addition, so non-finite input becomes 0.
    Start(*s, (std::isfinite(normalizedTime) ? normalizedTime : 0.f) * s->length);
}

void Animator::Start(const AnimatorController::State& state, float time) {
    current_ = &state;
    time_ = time;
    fresh_ = true;
    targets_.assign(state.tracks.size(), Ref<GameObject>());
    driven_.assign(state.tracks.size(), DrivenPart());
}

float Animator::normalizedTime() const {
    if (!current_) return 0.f;
    // A state of no length counts as complete at once, which also avoids dividing by zero.
    return current_->length > 0.f ? time_ / current_->length : 1.f;
}

bool Animator::isFinished() const { return current_ && !current_->loop && normalizedTime() >= 1.f; }

GameObject* Animator::Target(std::size_t i) {
    // The path is searched only while the slot holds no live object, so a target that appears
    // later is still picked up.
    if (GameObject* g = targets_[i].get()) return g;
    const std::string& path = current_->tracks[i].target;
    Transform* t = path.empty() ? &transform() : transform().Find(path);
    if (!t) {
        if (warned_.insert("target:" + path).second)
            Debug::LogWarning("Animator:Play state " + current_->name + " of " + transform().Path() + " has no child " +
                              path);
        return nullptr;
    }
    targets_[i] = &t->gameObject();
    return targets_[i].get();
}

template <class T>
T* Animator::Driven(std::size_t i, GameObject& target) {
    DrivenPart& d = driven_[i];
    if (d.object == &target)
        if (Component* c = d.host.get(); c && !c->isDestroying()) return static_cast<T*>(d.part);
    d = DrivenPart();
    for (const auto& c : target.components())
        if (!c->isDestroying())
            if (T* part = ComponentCast::To<T>(c.get())) {
                d.host = c.get();
                d.object = &target;
                d.part = part;
                return part;
            }
    return nullptr;
}

void Animator::Apply() {
    using P = AnimatorController::Property;
    // A looping state wraps; a finished one holds its end.
    float t = time_;
    // With a length of 2 s, a clock at 4.5 s samples at 0.5 s; the clock itself keeps growing so
    // that rounds can be counted.
    if (current_->loop && current_->length > 0.f) t = std::fmod(t, current_->length);
    for (std::size_t i = 0; i < current_->tracks.size(); ++i) {
        const auto& track = current_->tracks[i];
        GameObject* g = Target(i);
        if (!g) continue;
        float v[4];
        AnimatorController::Sample(track, t, v);
        Transform& tr = g->transform();
        switch (track.property) {
            case P::Alpha:
                if (auto* a = Driven<AnimatedAlpha>(i, *g)) a->SetAnimatedAlpha(v[0]);
                else if (warned_.insert("alpha:" + track.target).second)
                    Debug::LogWarning("Animator: " + tr.Path() + " has nothing whose alpha can be animated");
                break;
            case P::Color:
                if (auto* c = Driven<AnimatedColor>(i, *g)) c->SetAnimatedColor(Color(v[0], v[1], v[2], v[3]));
                else if (warned_.insert("color:" + track.target).second)
                    Debug::LogWarning("Animator: " + tr.Path() + " has nothing whose colour can be animated");
                break;
            case P::Scale:
                tr.setLocalScale(Vector3(v[0], v[1], v[2]));
                break;
            case P::Rotation:
                // A single number turns the object about z only, so x and y are read back and
                // kept.
                if (track.components == 1) {
                    Vector3 e = tr.localEulerAngles();
                    tr.setLocalEulerAngles(Vector3(e.x, e.y, v[0]));
                } else {
                    tr.setLocalEulerAngles(Vector3(v[0], v[1], v[2]));
                }
                break;
            case P::Position:
                // Two numbers move the object in the plane and leave its depth as it was.
                tr.setLocalPosition(Vector3(v[0], v[1], track.components == 2 ? tr.localPosition().z : v[2]));
                break;
        }
    }
}

void Animator::Advance(float dt) {
    if (!current_) return;
    if (fresh_) {
        // The frame's dt is left out of the first write; otherwise a long frame would skip the
        // opening keys.
        fresh_ = false;
    } else if (dt > 0.f) {
        time_ += dt * speed * current_->speed;
        // A negative speed plays backwards and stops at the start, even in a looping state.
        if (time_ < 0.f) time_ = 0.f;
    }
    Apply();
}

void Animator::OnEnable() {
    // A state already chosen, by an earlier Play or before a disable, carries on instead of giving
    // way to the default.
    if (!current_ && controller_ && !controller_->defaultState.empty()) Play(controller_->defaultState);
}

void Animator::LateUpdate() { Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void Animator::ReadFields(const FieldReader& f) {
    std::string path;
    f.Read("controller", path);
    if (!path.empty()) SetController(path);
    f.ReadEnum<UpdateMode>("updateMode", updateMode, [](std::string_view s, UpdateMode& m) {
        if (s == "Normal") m = UpdateMode::Normal;
        else if (s == "UnscaledTime") m = UpdateMode::UnscaledTime;
        else return false;
        return true;
    });
    f.Read("speed", speed);
}

}  // namespace engine

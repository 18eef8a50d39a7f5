#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

// Plays the named states of an AnimatorController on its object and the object's children.
// Late in every frame it advances the current state (in game time, or real time with the
// unscaled update mode) and writes every track's value; a state that does not loop holds its
// last keys' exact values once it has run its length.
//
// Play of the state already playing carries on (give a normalized time to restart it); a state
// the controller does not have is ignored and logged once per name. The controller's default
// state starts when the animator is first enabled.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator() = default;
    // A copy takes the controller and settings, not the playing state.
    Animator(const Animator& other)
        : Component(other),
          updateMode(other.updateMode),
          speed(other.speed),
          controllerPath_(other.controllerPath_),
          controller_(other.controller_) {}

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.f;

    // From an asset path (cached); a broken file leaves the animator without states.
    void SetController(const std::string& assetPath);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // The controller's name ("" without one).
    std::string controllerName() const;

    // Layers are accepted for the callers' sake; there is one layer.
    void Play(std::string_view stateName, int layer = -1);
    // Starts the state at a point of its length (0 start, 1 end), even when it is playing.
    void Play(std::string_view stateName, int layer, float normalizedTime);
    bool HasState(std::string_view stateName) const;

    // "" before any state played.
    const std::string& GetCurrentStateName() const { return current_ ? current_->name : empty_; }
    bool IsInState(std::string_view stateName) const { return current_ && current_->name == stateName; }
    // Time in the state over its length; runs past 1 (a state that does not loop has finished
    // from 1 on, a looping one counts its rounds in the whole part).
    float normalizedTime() const;
    bool isFinished() const;

    // Advances by dt seconds and writes the values (the component does this every frame).
    void Advance(float dt);

    void OnEnable() override;
    void LateUpdate() override;
    // "controller" (asset path), "updateMode" ("Normal" or "UnscaledTime"), "speed".
    void ReadFields(const FieldReader& fields) override;

private:
    void Start(const AnimatorController::State& state, float time);
    void Apply();
    GameObject* Target(std::size_t track);
    // The component of a track's target that takes its alpha or colour, as GetComponent finds it.
    template <class T>
    T* Driven(std::size_t track, GameObject& target);

    std::string controllerPath_;
    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorController::State* current_ = nullptr;
    float time_ = 0.f;
    bool fresh_ = false;  // started this frame: the first write is at the start time
    std::vector<Ref<GameObject>> targets_;
    // Per track, the component last found by Driven: it stays the first match of its object
    // until it is destroyed, since components are only ever added after it.
    struct DrivenPart {
        Ref<Component> host;
        const GameObject* object = nullptr;
        void* part = nullptr;
    };
    std::vector<DrivenPart> driven_;
    std::set<std::string> warned_;
    static inline const std::string empty_;
};

}  // namespace engine

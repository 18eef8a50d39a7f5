#pragma once
#include <memory>

#include "building/View/Resources/ResourceView.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace View::Resources {

// A short-lived exogas bubble: each click inside the energy web takes one unit; left alone it
// vanishes when its controller dismisses it.
class ExogasBubbleView : public ResourceView {
public:
    ExogasBubbleView() = default;
    ExogasBubbleView(const ExogasBubbleView& other) : ResourceView(other) {}

    // How long a dismissed bubble takes to vanish; it can still be clicked meanwhile.
    static constexpr float kVanishSeconds = 3.f;

    engine::Ref<engine::Animator> anim;

    virtual void Init(int amount, const std::shared_ptr<engine::Sprite>& sprite);
    void HarvestEffect() override;
    // Starts the vanishing; a bubble already on its way out is left alone.
    void Dismiss();
    bool IsVanishing() const { return vanishing_; }

protected:
    void Selected(bool silent) override;
    engine::Routine Terminate(bool silent) override;

private:
    bool vanishing_ = false;
    bool startedTermination_ = false;
};

}  // namespace View::Resources

#pragma once
#include <memory>

#include "core/Controller/BaseController.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace Model::Basic {
class MissionModel;
}

namespace Controller {

// Raises a short-lived exogas bubble near a random material deposit every so often while a
// mission or skirmish runs; one bubble of its own at a time.
class ExoBubbleController : public BaseController {
public:
    ExoBubbleController() = default;
    ExoBubbleController(const ExoBubbleController& other) : BaseController(other) {}

    // How long a bubble waits for clicks before it is dismissed.
    static constexpr float kBubbleLife = 10.f;

    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionFailedOrCompleted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnRestarted();

    // The bubble made last; null once it is gone.
    engine::GameObject* lastBubble() const { return lastBubble_.get(); }

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine AddExoBubbles();
    engine::Ref<engine::GameObject> lastBubble_;
};

}  // namespace Controller

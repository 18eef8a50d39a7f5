#pragma once
#include <memory>

#include "building/Tool/ObjectTimedRemover.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class TextLabel;
}  // namespace engine
namespace Model::Data {
class MiniMessageData;
}

namespace View::UI {

// One toast: lives 5 s of game time and fades out over its last second.
class MiniMessageView : public Tool::ObjectTimedRemover {
public:
    MiniMessageView() = default;
    MiniMessageView(const MiniMessageView& other) : ObjectTimedRemover(other) {}

    static constexpr float kLifeTime = 5.f;

    void Awake() override;
    void Init(const Model::Data::MiniMessageData& data);

    engine::TextLabel* messageText() const { return messageText_.get(); }

private:
    engine::Routine FadeOut();
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::TextLabel> messageText_;
};

}  // namespace View::UI

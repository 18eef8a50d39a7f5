#pragma once
#include <string>

#include "building/Tool/ObjectTimedRemover.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace View::Resources {

// Base of the short "+amount" pop-ups. Map objects have no text of their own, so the text is
// drawn by a small overlay canvas that follows the pop-up's "Text" child on the screen and fades
// out with it; the child's own label keeps the same text.
class HarvestPopupView : public Tool::ObjectTimedRemover {
public:
    HarvestPopupView() = default;
    HarvestPopupView(const HarvestPopupView& other) : ObjectTimedRemover(other) {}

    const std::string& shownText() const { return text_; }
    // The overlay's label; null before the text is set or without a "Text" child.
    engine::TextLabel* overlayLabel() const;

    void LateUpdate() override;
    void OnDestroy() override;

protected:
    void ShowText(const std::string& text);

private:
    void Follow();

    std::string text_;
    engine::Ref<engine::Transform> anchor_;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::TextLabel> label_;
    float age_ = 0.f;
};

}  // namespace View::Resources

#pragma once
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "ui/View/UIObjectView.h"

namespace engine {
class Camera;
}

namespace View::UI {

// The superweapon target cursor: it follows the pointer over the map, closing a tenth of the
// distance each frame.
class SelectTargetIndicatorView : public UIObjectView {
public:
    SelectTargetIndicatorView() = default;
    SelectTargetIndicatorView(const SelectTargetIndicatorView& other) : UIObjectView(other), offset(other.offset) {}

    engine::Ref<engine::Camera> cam;
    engine::Vector3 offset = engine::Vector3(0.f, 0.f, 10.f);

    // Late in the frame: the camera has then been eased and kept to the map bounds.
    void LateUpdate() override;

protected:
    void GetElements() override;
};

}  // namespace View::UI

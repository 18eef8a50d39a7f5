#pragma once
#include "engine/Component.h"

namespace engine {

// Overrides the sizes a layout group gives an element; a negative value leaves that size to the
// element's content. An element that ignores layout is left where it is and takes no room.
class LayoutElement : public Component {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout = false;
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;

    float minSize(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;
};

}  // namespace engine

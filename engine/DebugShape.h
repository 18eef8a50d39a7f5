#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// A filled rectangle drawn straight onto the display, for placeholder scenes and debugging.
// World units map to pixels with the origin at the screen centre and y pointing up.
class DebugShape : public Component {
public:
    Color color = Color::white();
    Vector2 size = Vector2(1.f, 1.f);
    float spin = 0.f;  // degrees per second around z

    void Awake() override;
    void Update() override;
    void ReadFields(const FieldReader& fields) override;

    static constexpr float kPixelsPerUnit = 48.f;
};

}  // namespace engine

#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class TextLabel;
}

// Dims a showcase hint: invisible in the start scene "demo_startme", faint in every other one.
// Stands in no namespace, as its scenes name it.
class NotYetActive : public engine::Component {
public:
    NotYetActive() = default;
    NotYetActive(const NotYetActive& other) : Component(other), textHint(other.textHint) {}

    // Left empty, the text label on the component's own object.
    engine::Ref<engine::TextLabel> textHint;

    void Awake() override;
    void Update() override;
    // "textHint": the object path of the hint's text label.
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Color col;
};

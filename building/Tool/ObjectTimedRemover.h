#pragma once
#include "engine/Component.h"

namespace Tool {

// Removes its object `time` seconds of game time after its first frame. Code that adds it at
// run time sets `time` right after adding it.
class ObjectTimedRemover : public engine::Component {
public:
    ObjectTimedRemover() = default;
    ObjectTimedRemover(const ObjectTimedRemover& other) : Component(other), time(other.time) {}

    float time = 1.f;

    void Start() override;
    // "time".
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace Tool

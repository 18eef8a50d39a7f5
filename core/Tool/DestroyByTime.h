#pragma once
#include "engine/Component.h"

// Removes its object `time` seconds of game time after it starts. Object templates carry it;
// no game code adds it. It stands in no namespace, as the templates name it.
class DestroyByTime : public engine::Component {
public:
    DestroyByTime() = default;
    DestroyByTime(const DestroyByTime& other) : Component(other), time(other.time) {}

    float time = 0.f;

    void Start() override;
    // Destroys the component's object.
    void Destruction();
    // "time".
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Routine DestroyLater();
};

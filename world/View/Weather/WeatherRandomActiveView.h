#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace View::Weather {

// Turns the first child of a weather effect on and off at random intervals.
class WeatherRandomActiveView : public engine::Component {
public:
    WeatherRandomActiveView() = default;
    WeatherRandomActiveView(const WeatherRandomActiveView& other) = default;

    int time = 30;
    int factor = 5;

    void ReadFields(const engine::FieldReader& fields) override;
    void Start() override;
    void RandomOn();

private:
    engine::Routine Randomness();
};

}  // namespace View::Weather

/*
 * Start sets a first random state at once and launches an endless coroutine that waits, then draws
 * again through RandomOn.
 */
#include "world/View/Weather/WeatherRandomActiveView.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace View::Weather {

VEXMOOR_REGISTER_COMPONENT(WeatherRandomActiveView, "WeatherRandomActiveView");

void WeatherRandomActiveView::ReadFields(const engine::FieldReader& fields) {
    fields.Read("time", time);
    fields.Read("factor", factor);
}

void WeatherRandomActiveView::Start() {
    StartCoroutine(Randomness(), "Randomness");
    RandomOn();
}

void WeatherRandomActiveView::RandomOn() {
    const float v = engine::Random::value();
    const auto& children = transform().children();
    if (children.empty()) return;
    // Each draw ignores the current state, so the child may stay as it was.
    children.front()->gameObject().SetActive(v > 0.5f);
}

engine::Routine WeatherRandomActiveView::Randomness() {
    for (;;) {
        const float v = engine::Random::value();
        // With time 30 and factor 5, a draw of 0 waits 30 seconds and 0.5 waits 30 + 75 = 105.
        co_await engine::WaitForSeconds{static_cast<float>(time) + v * static_cast<float>(time) * static_cast<float>(factor)};
        RandomOn();
    }
}

}  // namespace View::Weather

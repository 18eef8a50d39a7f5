#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Localize;
}

namespace View::UI {

// The numbered parameters ("0", "1", ...) of the localize component on the same object, set
// from texts or whole numbers. The values live in that component, so a parameter set here or
// through the component itself is one and the same; each setter replaces the value of a
// parameter of that name or appends it.
class LocalizationParameters : public engine::Component {
public:
    LocalizationParameters() = default;
    LocalizationParameters(const LocalizationParameters& other) : engine::Component(other) {}

    // Sets "0", "1", ... to the values in turn, rendering after each; an empty list sets nothing.
    void SetParameterValues(const std::vector<std::string>& values);
    // The same with each number written as by SetParameterValue(name, value, localize).
    void SetParameterValues(const std::vector<int>& values);
    // Sets "0".
    void SetParameterValue(std::string value);
    void SetParameterValue(int value);
    // Stores the number with digit groups and no decimals (1234567 -> "1,234,567"); renders the
    // text again only when `localize` is true.
    void SetParameterValue(const std::string& name, int value, bool localize);
    void SetParameterValue(const std::string& name, std::string value, bool localize = true);

    // The parameters in the order they were first set (empty without a localize component).
    const std::vector<std::pair<std::string, std::string>>& parameters() const;

    // Digit groups of the current language's number format.
    static std::string FormatNumber(int value);

private:
    engine::Localize* Target();

    bool reportedMissing_ = false;
};

}  // namespace View::UI

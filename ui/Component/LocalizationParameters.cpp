/*
 * Passes numbered text parameters on to the engine::Localize component of the same object. The
 * setters narrow down to one: lists and single values become named ones, whole numbers become
 * formatted text, and the last overload stores the text through Target().
 */
#include "ui/Component/LocalizationParameters.h"

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Localize.h"
#include "engine/LocalizationManager.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(LocalizationParameters, "LocalizationParameters");

// Returns null when the object has no Localize, and callers must check for it.
engine::Localize* LocalizationParameters::Target() {
    auto* localize = GetComponent<engine::Localize>();
    // Said once per component: a label set up without its localize component stays as it is.
    if (!localize && !reportedMissing_) {
        reportedMissing_ = true;
        engine::Debug::LogError("LocalizationParameters: " + name() + " has no Localize; its parameters are dropped");
    }
    return localize;
}

// Renders once per value, so a text with three parameters passes through two half-filled states.
void LocalizationParameters::SetParameterValues(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) SetParameterValue(std::to_string(i), values[i], true);
}

void LocalizationParameters::SetParameterValues(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) SetParameterValue(std::to_string(i), values[i], true);
}

void LocalizationParameters::SetParameterValue(std::string value) { SetParameterValue("0", std::move(value), true); }

void LocalizationParameters::SetParameterValue(int value) { SetParameterValue("0", value, true); }

void LocalizationParameters::SetParameterValue(const std::string& name, int value, bool localize) {
    SetParameterValue(name, FormatNumber(value), localize);
}

void LocalizationParameters::SetParameterValue(const std::string& name, std::string value, bool localize) {
    if (auto* target = Target()) target->SetParameter(name, std::move(value), localize);
}

const std::vector<std::pair<std::string, std::string>>& LocalizationParameters::parameters() const {
    // A shared empty list that outlives the call, so a reference to it can be returned.
    static const std::vector<std::pair<std::string, std::string>> none;
    // Looks the component up directly instead of through Target(), so reading neither logs nor
    // uses up the single report.
    auto* localize = GetComponent<engine::Localize>();
    return localize ? localize->parameters() : none;
}

std::string LocalizationParameters::FormatNumber(int value) { return engine::LocalizationManager::FormatNumber(value); }

}  // namespace View::UI

/*
 * Renders a term into the label on the same object. OnLocalize does the work; setters, enabling
 * and Start call it directly, while Update calls it when the manager's revision has moved.
 */
#include "engine/Localize.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/LocalizedText.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Localize, "Localize");

// The rendered text and revision are not copied: revisions start at 1, so the copy's 0 makes its
// first Update render for its own label.
Localize::Localize(const Localize& other)
    : Component(other), term_(other.term_), parameters_(other.parameters_) {}

void Localize::SetTerm(std::string key) {
    term_ = std::move(key);
    OnLocalize();
}

void Localize::SetParameter(const std::string& name, std::string value, bool localize) {
    bool found = false;
    for (auto& [n, v] : parameters_)
        if (n == name) {
            v = std::move(value);
            found = true;
            break;
        }
    if (!found) parameters_.emplace_back(name, std::move(value));
    if (localize) OnLocalize();
}

void Localize::SetParameters(const std::vector<std::string>& values, bool localize) {
    // Rendering is held back until all values are set. Higher-numbered parameters from an earlier,
    // longer list remain.
    for (std::size_t i = 0; i < values.size(); ++i) SetParameter(std::to_string(i), values[i], false);
    if (localize && !values.empty()) OnLocalize();
}

void Localize::ClearParameters() { parameters_.clear(); }

void Localize::OnLocalize() {
    // Taken before GetTerm, which may load the table and raise the revision; the next Update then
    // renders once more.
    renderedRevision_ = LocalizationManager::Revision();
    // No term: the label keeps whatever text it was given directly.
    if (term_.empty()) return;
    text_ = LocalizationManager::ApplyParameters(LocalizationManager::GetTerm(term_), parameters_);
    if (auto* target = GetComponent<LocalizedText>()) target->SetLocalizedText(text_);
}

void Localize::OnEnable() { OnLocalize(); }

// Again at Start: a label added after this component exists by then.
void Localize::Start() { OnLocalize(); }

void Localize::Update() {
    if (renderedRevision_ != LocalizationManager::Revision()) OnLocalize();
}

void Localize::ReadFields(const FieldReader& f) {
    f.Read("term", term_);
    std::vector<std::string> values;
    f.Read("parameters", values);
    for (std::size_t i = 0; i < values.size(); ++i) SetParameter(std::to_string(i), values[i], false);
}

}  // namespace engine

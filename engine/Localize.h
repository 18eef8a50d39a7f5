#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Shows a term on its object: translates the key, fills in the parameters and hands the text to
// the component implementing LocalizedText beside it. Follows language changes on its own.
class Localize : public Component {
public:
    Localize() = default;
    Localize(const Localize& other);

    const std::string& term() const { return term_; }
    void SetTerm(std::string key);

    // Parameters by name ("0", "1", ... for the numbered marks), in the order they were first set.
    const std::vector<std::pair<std::string, std::string>>& parameters() const { return parameters_; }
    void SetParameter(const std::string& name, std::string value, bool localize = true);
    // Sets "0", "1", ... to the values in turn.
    void SetParameters(const std::vector<std::string>& values, bool localize = true);
    void ClearParameters();

    // Renders the text again now.
    void OnLocalize();
    // The text as last rendered.
    const std::string& text() const { return text_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ReadFields(const FieldReader& fields) override;

private:
    std::string term_;
    std::vector<std::pair<std::string, std::string>> parameters_;
    std::string text_;
    std::uint64_t renderedRevision_ = 0;
};

}  // namespace engine

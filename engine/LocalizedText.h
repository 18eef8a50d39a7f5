#pragma once
#include <string>

namespace engine {

// Implemented by components that show text (labels): a Localize component on the same object
// hands them the translated text whenever the term, its parameters or the language change.
class LocalizedText {
public:
    virtual ~LocalizedText() = default;
    virtual void SetLocalizedText(const std::string& text) = 0;
};

}  // namespace engine

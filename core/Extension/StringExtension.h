#pragma once
#include <string>

namespace Extension {

// Text helpers.
class StringExtension {
public:
    // Line breaks become spaces and every ": " goes, so "a: 1\nb: 2" reads "a1 b2".
    static std::string ToSingleLine(const std::string& text);
    static bool IsNullOrEmpty(const std::string* value) { return !value || value->empty(); }
    static bool IsNullOrEmpty(const std::string& value) { return value.empty(); }
};

}  // namespace Extension

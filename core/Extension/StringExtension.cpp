#include "core/Extension/StringExtension.h"

namespace Extension {
namespace {
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}
}  // namespace

std::string StringExtension::ToSingleLine(const std::string& text) {
    // The platform's line break is "\n" here; a "\r\n" from a foreign file is folded too.
    std::string s = ReplaceAll(text, "\r\n", " ");
    s = ReplaceAll(s, "\n", " ");
    return ReplaceAll(s, ": ", "");
}

}  // namespace Extension

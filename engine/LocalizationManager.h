#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The game's terms: a CSV table of keys with one column per language, read on first use from
// assets/Localization/terms.csv. The current language is kept in the preferences.
class LocalizationManager {
public:
    // Text of the term in the current language (the first language when that cell is empty);
    // a term that does not exist shows its key and is logged once.
    static std::string GetTerm(std::string_view key);
    static bool TryGetTerm(std::string_view key, std::string& out);
    static bool HasTerm(std::string_view key);

    // Language names from the header line, in column order.
    static const std::vector<std::string>& Languages();
    static std::string CurrentLanguage();
    // False (and nothing changes) for a language the table lacks.
    static bool SetLanguage(std::string_view language);

    // Replaces {[0]}, {[1]}, ... by the values at those positions; other marks stay.
    static std::string ApplyParameters(std::string_view text, const std::vector<std::string>& values);
    // Replaces {[name]} by the value of the parameter of that name.
    static std::string ApplyParameters(std::string_view text,
                                       const std::vector<std::pair<std::string, std::string>>& named);
    // Whole number with comma digit groups: 1234567 -> "1,234,567".
    static std::string FormatNumber(long long value);

    // Replaces the table by the file's; false when it cannot be read. Rows before a malformed
    // row are kept and the error names the file and line.
    static bool LoadFile(const std::string& path);
    static void LoadText(std::string_view csv, const std::string& fileForMessages);
    // Forgets the table; the next lookup reads the asset file again.
    static void Reset();
    // Changes whenever the table or the language changes, so shown texts know to refresh.
    static std::uint64_t Revision();

    static constexpr const char* kAssetPath = "Localization/terms.csv";
    static constexpr const char* kLanguagePref = "Language";
};

}  // namespace engine

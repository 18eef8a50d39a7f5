/*
 * Keeps one process-wide table of terms parsed from CSV and answers text lookups in the current
 * language. Lookups first pass through EnsureLoaded, which reads the asset file unless a table is
 * already in place; LoadFile and LoadText replace the whole table. The language is read from the
 * preferences on each lookup of a text and matched to a column. The revision rises with every
 * load, reset and switch made by SetLanguage, so shown texts can compare it and render again.
 */
#include "engine/LocalizationManager.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace engine {
namespace {

struct Table {
    bool loaded = false;
    std::vector<std::string> languages;
    std::unordered_map<std::string, std::vector<std::string>> terms;  // one text per language
    // Keys GetTerm has already logged; a new table starts with an empty set, so a key still
    // missing is logged once more.
    std::unordered_set<std::string> reportedMissing;
    std::uint64_t revision = 1;
};

Table& T() {
    static Table t;
    return t;
}

struct Record {
    std::vector<std::string> fields;
    int line = 0;  // where the record begins
};

// RFC 4180 records: quoted fields may hold commas, doubled quotes and line breaks.
// Returns false at an unterminated quote, with the line it began on in errorLine.
bool ParseCsv(std::string_view text, std::vector<Record>& out, int& errorLine) {
    std::size_t i = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // a byte-order mark some editors add
    int line = 1;
    Record rec;
    rec.line = 1;
    std::string field;
    bool quotedField = false;
    bool any = false;  // the record has content (so a blank line is not a record)
    auto endField = [&] {
        rec.fields.push_back(std::move(field));
        field.clear();
        quotedField = false;
    };
    auto endRecord = [&] {
        endField();
        // A blank line yields a single empty field with any unset and is dropped, while a line
        // holding just "" sets any and is kept.
        if (any || rec.fields.size() > 1) out.push_back(std::move(rec));
        rec = Record{};
        any = false;
    };
    while (i < text.size()) {
        char c = text[i];
        // A quote opens a quoted field only at the field's start; in ab"c it is an ordinary
        // character.
        if (c == '"' && field.empty() && !quotedField) {
            int startLine = line;
            quotedField = true;
            any = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char q = text[i];
                if (q == '"') {
                    // A doubled quote stands for one: "a""b" gives a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == '\n') ++line;
                field += q;
                ++i;
            }
            if (!closed) {
                errorLine = startLine;
                return false;
            }
            continue;
        }
        if (c == ',') {
            endField();
            any = true;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            // CR LF is one line break, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            endRecord();
            ++line;
            // endRecord has just replaced rec, so the next record's start line has to be set after
            // it.
            rec.line = line;
            continue;
        }
        field += c;
        any = true;
        ++i;
    }
    // The last record may lack a line break. After a final line break all three tests fail and no
    // empty record is added.
    if (any || !field.empty() || !rec.fields.empty()) endRecord();
    return true;
}

// Reads the asset file at most once per Reset. A failed read also leaves the table marked as
// loaded, so later lookups do not try the file again, and a table given earlier through LoadText
// is not overwritten.
void EnsureLoaded() {
    Table& t = T();
    if (t.loaded) return;
    t.loaded = true;
    std::string path = Assets::Resolve(LocalizationManager::kAssetPath);
    LocalizationManager::LoadFile(path);
    t.loaded = true;
}

// Column of the preferred language, or 0 when the preference matches none. An empty table gives 0
// as well, so callers must check before indexing languages with it.
std::size_t CurrentColumn() {
    const Table& t = T();
    std::string lang = PlayerPrefs::GetString(LocalizationManager::kLanguagePref);
    for (std::size_t i = 0; i < t.languages.size(); ++i)
        if (t.languages[i] == lang) return i;
    return 0;
}

}  // namespace

// True means only that the file could be opened; errors in its content are logged by LoadText. On
// failure the old table is gone too, replaced by an empty one.
bool LocalizationManager::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Table& t = T();
        t = Table{true, {}, {}, {}, t.revision + 1};
        Debug::LogError("Localization: cannot read " + path + "; terms show their keys");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    LoadText(buffer.str(), path);
    return true;
}

void LocalizationManager::LoadText(std::string_view csv, const std::string& file) {
    Table& t = T();
    // The revision carries over from the old table; starting again at 1 could match a number a
    // label has already rendered and leave its old text showing.
    t = Table{true, {}, {}, {}, t.revision + 1};
    std::vector<Record> records;
    int errorLine = 0;
    bool complete = ParseCsv(csv, records, errorLine);
    // An unterminated quote in the header also leaves no records, but that case is reported at the
    // end instead.
    if (records.empty() && complete) {
        Debug::LogError("Localization: " + file + " has no header line");
        return;
    }
    if (!records.empty()) {
        const Record& header = records.front();
        if (header.fields.size() < 2) {
            Debug::LogError("Localization: " + file + ":" + std::to_string(header.line) +
                            ": the header needs a key column and at least one language");
            return;
        }
        t.languages.assign(header.fields.begin() + 1, header.fields.end());
        const std::size_t columns = header.fields.size();
        for (std::size_t r = 1; r < records.size(); ++r) {
            Record& rec = records[r];
            // Accepting only full rows gives every term exactly one text per language, and at
            // least one, which TryGetTerm relies on when it falls back to texts.front().
            if (rec.fields.size() != columns) {
                Debug::LogError("Localization: " + file + ":" + std::to_string(rec.line) + ": the row has " +
                                std::to_string(rec.fields.size()) + " columns, the header " + std::to_string(columns) +
                                "; row skipped");
                continue;
            }
            if (rec.fields[0].empty()) {
                Debug::LogWarning("Localization: " + file + ":" + std::to_string(rec.line) + ": row without a key skipped");
                continue;
            }
            std::string key = std::move(rec.fields[0]);
            if (t.terms.count(key))
                Debug::LogWarning("Localization: " + file + ":" + std::to_string(rec.line) + ": term " + key +
                                  " appears again; the later row wins");
            t.terms[key].assign(std::make_move_iterator(rec.fields.begin() + 1),
                                std::make_move_iterator(rec.fields.end()));
        }
    }
    if (!complete)
        Debug::LogError("Localization: " + file + ":" + std::to_string(errorLine) +
                        ": unterminated quoted field; the rest of the file is ignored");
}

// Leaves out untouched when the key is unknown. A term whose cells are all empty still counts as
// found and gives an empty text.
bool LocalizationManager::TryGetTerm(std::string_view key, std::string& out) {
    EnsureLoaded();
    const Table& t = T();
    auto it = t.terms.find(std::string(key));
    if (it == t.terms.end()) return false;
    const auto& texts = it->second;
    std::size_t col = CurrentColumn();
    // An untranslated cell falls back to the first language rather than showing nothing.
    out = (col < texts.size() && !texts[col].empty()) ? texts[col] : texts.front();
    return true;
}

std::string LocalizationManager::GetTerm(std::string_view key) {
    std::string text;
    if (TryGetTerm(key, text)) return text;
    Table& t = T();
    if (t.reportedMissing.insert(std::string(key)).second)
        Debug::LogWarning("Localization: missing term " + std::string(key));
    return std::string(key);
}

bool LocalizationManager::HasTerm(std::string_view key) {
    EnsureLoaded();
    return T().terms.count(std::string(key)) > 0;
}

// The reference is to the live table: a later load or Reset changes the list behind it.
const std::vector<std::string>& LocalizationManager::Languages() {
    EnsureLoaded();
    return T().languages;
}

std::string LocalizationManager::CurrentLanguage() {
    EnsureLoaded();
    const Table& t = T();
    if (t.languages.empty()) return {};
    return t.languages[CurrentColumn()];
}

bool LocalizationManager::SetLanguage(std::string_view language) {
    EnsureLoaded();
    Table& t = T();
    for (const auto& l : t.languages) {
        if (l != language) continue;
        // Compares with the language in effect, not the stored preference: with nothing stored,
        // choosing the first language returns true without saving or raising the revision.
        if (CurrentLanguage() != language) {
            PlayerPrefs::SetString(kLanguagePref, language);
            PlayerPrefs::Save();
            ++t.revision;
        }
        return true;
    }
    Debug::LogWarning("Localization: unknown language " + std::string(language));
    return false;
}

namespace {
// Copies text in one pass, replacing each {[name]} by the string lookup points to; a null result
// keeps the mark as written. For "Got {[0]} of {[1]}", open is 4 and close 7, so name is "0" and
// the scan goes on at 9. Inserted values are not scanned again, so marks inside them stay, and an
// unclosed "{[" ends the search with the rest copied as is.
template <class Lookup>
std::string Substitute(std::string_view text, Lookup&& lookup) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find("{[", pos);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find("]}", open + 2);
        if (close == std::string_view::npos) break;
        out.append(text.substr(pos, open - pos));
        std::string_view name = text.substr(open + 2, close - open - 2);
        if (const std::string* value = lookup(name))
            out += *value;
        else
            out.append(text.substr(open, close + 2 - open));
        pos = close + 2;
    }
    out.append(text.substr(pos));
    return out;
}
}  // namespace

std::string LocalizationManager::ApplyParameters(std::string_view text, const std::vector<std::string>& values) {
    return Substitute(text, [&](std::string_view name) -> const std::string* {
        // Nine digits at most keep index below 1,000,000,000, so the multiplication cannot
        // overflow.
        if (name.empty() || name.size() > 9) return nullptr;
        std::size_t index = 0;
        for (char c : name) {
            if (c < '0' || c > '9') return nullptr;
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        return index < values.size() ? &values[index] : nullptr;
    });
}

std::string LocalizationManager::ApplyParameters(std::string_view text,
                                                 const std::vector<std::pair<std::string, std::string>>& named) {
    return Substitute(text, [&](std::string_view name) -> const std::string* {
        for (const auto& [n, v] : named)
            if (n == name) return &v;
        return nullptr;
    });
}

std::string LocalizationManager::FormatNumber(long long value) {
    // Through the unsigned magnitude so the most negative value has a positive counterpart.
    unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when a multiple of three digits remains: in 1234567 at i = 1
        // (6 left) and i = 4 (3 left). The i > 0 test keeps 123 from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void LocalizationManager::Reset() {
    Table& t = T();
    t = Table{false, {}, {}, {}, t.revision + 1};
}

// Does not load the table, so polling it every frame costs no file access.
std::uint64_t LocalizationManager::Revision() { return T().revision; }

}  // namespace engine

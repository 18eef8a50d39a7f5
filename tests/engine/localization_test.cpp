// Localization: the term table, languages, parameters, number format and the Localize component.
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/Localize.h"
#include "engine/LocalizationManager.h"
#include "engine/LocalizedText.h"
#include "engine/PlayerPrefs.h"
#include "harness/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Stands in for a real text component. Localize reaches it through the LocalizedText interface on
// the same object, and the test reads back what was delivered.
class Label : public Component, public LocalizedText {
public:
    std::string shown;
    int sets = 0;
    void SetLocalizedText(const std::string& text) override {
        shown = text;
        ++sets;
    }
};

class LocalizationTest : public vexmoor::test::Harness {
protected:
    LocalizationTest() {
        PlayerPrefs::SetDirectory("");  // the language lives in an in-memory store here
        // The header fixes the order of the languages, and the first one, English, is the
        // fallback. The German cell of generic/yes is empty on purpose to exercise it.
        LocalizationManager::LoadText(
            "Key,English,German\n"
            "main_menu/quit,Quit,Beenden\n"
            "waves/left,{[0]} of {[1]} waves left,Noch {[0]} von {[1]} Wellen\n"
            "generic/yes,Yes,\n",
            "terms.csv");
    }
    // Both stores are static. A test that ends in German would otherwise hand its language and
    // terms to the next one.
    ~LocalizationTest() override {
        LocalizationManager::Reset();
        PlayerPrefs::Reset();
    }
};
}  // namespace

TEST_F(LocalizationTest, TermsFollowTheLanguageKeptInThePreferences) {
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTerm("main_menu/quit"), "Quit");
    ASSERT_TRUE(LocalizationManager::SetLanguage("German"));
    EXPECT_EQ(LocalizationManager::GetTerm("main_menu/quit"), "Beenden");
    // The preference is where the current language lives, so writing it directly, as done further
    // down, changes the next lookup without a call to SetLanguage.
    EXPECT_EQ(PlayerPrefs::GetString(LocalizationManager::kLanguagePref), "German");
    // An untranslated cell shows the first language.
    EXPECT_EQ(LocalizationManager::GetTerm("generic/yes"), "Yes");
    // A language missing from the header is refused and the current one stays.
    EXPECT_FALSE(LocalizationManager::SetLanguage("Elvish"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "German");
    // An unknown stored language falls back to the first one.
    PlayerPrefs::SetString(LocalizationManager::kLanguagePref, "Elvish");
    EXPECT_EQ(LocalizationManager::GetTerm("main_menu/quit"), "Quit");
    // Lookups return the text with its marks; parameters are the caller's business.
    EXPECT_EQ(LocalizationManager::GetTerm("waves/left"), "{[0]} of {[1]} waves left");
}

TEST_F(LocalizationTest, MissingTermShowsItsKeyAndIsLoggedOnce) {
    // The key itself is returned, so a gap shows on screen. Asking twice for the same key logs
    // once, and another key gets its own entry.
    EXPECT_EQ(LocalizationManager::GetTerm("hints/basic24"), "hints/basic24");
    EXPECT_EQ(LocalizationManager::GetTerm("hints/basic24"), "hints/basic24");
    EXPECT_EQ(LocalizationManager::GetTerm("hints/basic25"), "hints/basic25");
    EXPECT_EQ(LogCount("hints/basic24"), 1);
    EXPECT_EQ(LogCount("hints/basic25"), 1);
    std::string out = "untouched";
    // The quiet variant reports a miss only by its result: the output string is left alone and
    // nothing is logged.
    EXPECT_FALSE(LocalizationManager::TryGetTerm("hints/basic26", out));
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(LogCount("hints/basic26"), 0);
}

TEST_F(LocalizationTest, QuotedFieldsFollowTheCsvRules) {
    // Covers a byte order mark before the header, CRLF line ends, a comma and a line break inside
    // quotes, doubled quotes, a blank row and a last row without a line end. The field \"say
    // \"\"hi\"\"\" reads as say \"hi\".
    LocalizationManager::LoadText(
        "\xEF\xBB\xBFKey,English\r\n"
        "a,\"one, two\"\r\n"
        "b,\"say \"\"hi\"\"\"\r\n"
        "c,\"first line\nsecond line\"\r\n"
        "\r\n"
        "d,\"\"\r\n"
        "e,plain \"inner\" quotes",
        "terms.csv");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(LocalizationManager::GetTerm("a"), "one, two");
    EXPECT_EQ(LocalizationManager::GetTerm("b"), "say \"hi\"");
    EXPECT_EQ(LocalizationManager::GetTerm("c"), "first line\nsecond line");
    EXPECT_EQ(LocalizationManager::GetTerm("d"), "");
    // A present but empty term differs from a missing one: it gives an empty string, not its key.
    EXPECT_TRUE(LocalizationManager::HasTerm("d"));
    EXPECT_EQ(LocalizationManager::GetTerm("e"), "plain \"inner\" quotes");
}

TEST_F(LocalizationTest, MalformedFileNamesTheLineAndKeepsTheRowsBefore) {
    struct Case {
        std::string csv;
        std::string where;
        std::vector<std::string> kept, lost;
    };
    std::vector<Case> cases{
        // The quoted break makes row "b" span lines 3 and 4, so the bad row is on line 5.
        {"Key,English\na,A\nb,\"B\nB\"\nc,C,extra\nd,D\n", "bad.csv:5", {"a", "b", "d"}, {"c"}},
        {"Key,English\na,A\nb\nc,C\n", "bad.csv:3", {"a", "c"}, {"b"}},
        {"Key,English\na,A\nb,B\nc,\"C never ends\nd,D\n", "bad.csv:4", {"a", "b"}, {"c", "d"}},
    };
    for (const Case& c : cases) {
        // Each case must see only its own error, or the count of one below would include earlier
        // cases.
        Debug::ClearEntries();
        LocalizationManager::LoadText(c.csv, "bad.csv");
        // Fatal, because the next line reads the first error and would run off an empty list.
        ASSERT_EQ(Errors().size(), 1u) << c.csv;
        EXPECT_NE(Errors()[0].find(c.where), std::string::npos) << Errors()[0];
        for (const auto& k : c.kept) EXPECT_TRUE(LocalizationManager::HasTerm(k)) << c.where << " " << k;
        for (const auto& k : c.lost) EXPECT_FALSE(LocalizationManager::HasTerm(k)) << c.where << " " << k;
    }
}

TEST_F(LocalizationTest, UnreadableFileLeavesKeysShowing) {
    // The process id keeps the name from matching a file that exists or one used by a parallel
    // run.
    std::string path = (fs::temp_directory_path() / ("vexmoor-no-terms-" + std::to_string(::getpid()) + ".csv")).string();
    EXPECT_FALSE(LocalizationManager::LoadFile(path));
    EXPECT_TRUE(Logged(path));
    // The constructor had loaded this term. A failed load drops the earlier table as well, so the
    // key shows.
    EXPECT_EQ(LocalizationManager::GetTerm("main_menu/quit"), "main_menu/quit");
}

TEST_F(LocalizationTest, NumberedParametersAreReplaced) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
        std::string expected;
    };
    // A mark is replaced only if it is closed, holds a number and has a value at that index.
    // Anything else stays in the text as written, such as {[2]} with a single value.
    std::vector<Case> cases{
        {"{[0]} of {[1]}", {"3", "5"}, "3 of 5"},
        {"{[1]}{[0]}{[1]}", {"a", "b"}, "bab"},
        {"{[2]} stays", {"a"}, "{[2]} stays"},
        {"{[x]} and {[]} stay", {"a"}, "{[x]} and {[]} stay"},
        {"open {[0] end", {"a"}, "open {[0] end"},
        {"{[0]}", {"{[0]}"}, "{[0]}"},  // a value is not searched again
        {"none", {}, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationManager::ApplyParameters(c.text, c.values), c.expected) << c.text;
}

TEST_F(LocalizationTest, NumbersGetDigitGroups) {
    // Groups count digits and not the sign, so -999 gets no comma. INT_MIN is included because its
    // positive counterpart does not fit in an int.
    std::vector<std::pair<long long, std::string>> cases{
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {-999, "-999"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(LocalizationManager::FormatNumber(value), text) << value;
}

TEST_F(LocalizationTest, LocalizeComponentRendersTermParametersAndLanguageChanges) {
    GameObject* o = Create("Label");
    auto* loc = o->AddComponent<Localize>();  // before the label: rendered at Start
    loc->SetTerm("waves/left");
    auto* label = o->AddComponent<Label>();
    // Setting parameters renders at once, with no Step in between.
    loc->SetParameters({"2", "7"});
    EXPECT_EQ(label->shown, "2 of 7 waves left");
    // The false holds back the rendering, so the label keeps its old text. The next SetParameters
    // replaces the whole list, and the 3 never shows.
    loc->SetParameter("0", "3", false);
    EXPECT_EQ(label->shown, "2 of 7 waves left");
    loc->SetParameters({"1", "7"});
    EXPECT_EQ(label->shown, "1 of 7 waves left");
    EXPECT_EQ(loc->parameters().size(), 2u);

    LocalizationManager::SetLanguage("German");
    // A language change reaches the component during the next frame, and the parameters it holds
    // are put into the new text.
    Step();
    EXPECT_EQ(label->shown, "Noch 1 von 7 Wellen");

    GameObject* late = Create("Late");
    auto* lateLoc = late->AddComponent<Localize>();
    lateLoc->SetTerm("main_menu/quit");
    // The label arrives after the term was set. Rendering at Start, inside the next Step, makes
    // the order of adding the components irrelevant.
    auto* lateLabel = late->AddComponent<Label>();
    Step();
    EXPECT_EQ(lateLabel->shown, "Beenden");
}

TEST_F(LocalizationTest, SceneLocalizeReadsTermAndParameters) {
    LoadScene(R"({"objects": [{"name": "L", "components": [{"type": "Localize", "term": "waves/left",
        "parameters": ["4", "9"]}]}]})");
    // Added after loading but before the first Step, so the component created by the scene finds
    // its label when it starts.
    Label* label = world().Find("L")->AddComponent<Label>();
    Step();
    EXPECT_EQ(label->shown, "4 of 9 waves left");
}

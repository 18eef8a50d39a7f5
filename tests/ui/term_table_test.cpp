// The generated term table (key constants, fresh lookups) and the numbered parameters of a label.
#include <set>
#include <string>
#include <vector>

#include "engine/Localize.h"
#include "engine/LocalizationManager.h"
#include "harness/CoreTestFixture.h"
#include "ui/Component/LocalizationParameters.h"
#include "ui/Localization/TermTable.h"

using engine::LocalizationManager;
using View::UI::LocalizationParameters;

namespace {

class TermTableTest : public vexmoor::test::CoreTestFixture {
protected:
    // The language and the loaded text live in static state, so a test that swaps them must not
    // leave them to the next one.
    ~TermTableTest() override { LocalizationManager::Reset(); }
};

TEST_F(TermTableTest, KeyConstantsKeepLeadingSlashesAndUnderscores) {
    struct Case {
        // Held as a std::string so that EXPECT_EQ compares characters. Two const char* members
        // would be compared by address.
        std::string key;
        const char* expected;
    };
    const Case cases[] = {
        {TermTable::_UPGRADES_PPENERGYENHANCED::NAME_TERM, "/upgrades/ppenergyenhanced/name"},
        {TermTable::_UPGRADES_PPENERGYEXTREME::SUBLINE_TERM, "/upgrades/ppenergyextreme/subline"},
        {TermTable::MAIN_MENU::QUIT_INGAME_TERM, "main_menu/quit_ingame"},
        {TermTable::BUILDINGS_NUCLEAR_TOWER::NAME_TERM, "buildings/nuclear_tower/name"},
        {TermTable::MISSIONS_GAME_COMPLETE::HEADLINE_TERM, "missions/game_complete/headline"},
        {TermTable::ENEMY_TANK::ARPBULLDOZER_NAME_TERM, "enemy/tank/arpbulldozer_name"},
        {TermTable::UPGRADES_CMT_INCREASED_MAXMINES::NAME_TERM, "upgrades/cmt_increased_maxmines/name"},
        {TermTable::HINTS::BASIC23_TERM, "hints/basic23"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);

    // One key per term, each one the shipped table knows.
    EXPECT_EQ(TermTable::KEYS.size(), 456u);
    // The set drops repeated keys, so equal sizes prove that no key is listed twice.
    std::set<std::string_view> unique(TermTable::KEYS.begin(), TermTable::KEYS.end());
    EXPECT_EQ(unique.size(), TermTable::KEYS.size());
    for (std::string_view key : TermTable::KEYS) EXPECT_TRUE(LocalizationManager::HasTerm(key)) << key;
    EXPECT_TRUE(TermTable::HasKey("/upgrades/ppenergyenhanced/name"));
    // The leading slash is part of the key and lookups do not add or strip it, so the same path
    // without it is a different, unknown term.
    EXPECT_FALSE(TermTable::HasKey("upgrades/ppenergyenhanced/name"));
}

TEST_F(TermTableTest, TextIsLookedUpOnEveryReadWithItsMarksLeftIn) {
    // A small table with two languages makes the effect of a language switch visible in the same
    // accessor.
    LocalizationManager::LoadText(
        "Key,English,Deutsch\n"
        "main_menu/quit,Quit,Beenden\n"
        "missions/survivetime,Hold out for {[0]} ({[1]} left).,Halte {[0]} durch ({[1]} übrig).\n",
        "two-languages.csv");
    EXPECT_EQ(TermTable::MAIN_MENU::QUIT(), "Quit");
    ASSERT_TRUE(LocalizationManager::SetLanguage("Deutsch"));
    EXPECT_EQ(TermTable::MAIN_MENU::QUIT(), "Beenden");
    // The table returns the raw text. Filling the {[0]} marks is left to the label that shows it.
    EXPECT_EQ(TermTable::MISSIONS::SURVIVETIME(), "Halte {[0]} durch ({[1]} übrig).");
    // The key stays what it is whatever the language.
    EXPECT_STREQ(TermTable::MAIN_MENU::QUIT_TERM, "main_menu/quit");
}

class LocalizationParametersTest : public vexmoor::test::CoreTestFixture {
protected:
    // Both components sit on one object because the parameters act through the Localize beside
    // them. The two terms differ in how many numbered marks they hold.
    LocalizationParametersTest() {
        LocalizationManager::LoadText(
            "Key,English\n"
            "test/two,{[0]} and {[1]}\n"
            "test/one,Score: {[0]}\n",
            "parameters.csv");
        auto* obj = Create("Text_Message");
        localize = obj->AddComponent<engine::Localize>();
        params = obj->AddComponent<LocalizationParameters>();
        Step();
    }
    ~LocalizationParametersTest() override { LocalizationManager::Reset(); }

    std::vector<std::pair<std::string, std::string>> Params() const { return params->parameters(); }
    using P = std::vector<std::pair<std::string, std::string>>;

    engine::Localize* localize = nullptr;
    LocalizationParameters* params = nullptr;
};

TEST_F(LocalizationParametersTest, ValuesByPositionReplaceThoseSetBefore) {
    localize->SetTerm("test/two");
    // An empty list is valid and creates no parameters.
    params->SetParameterValues(std::vector<std::string>{});
    EXPECT_TRUE(Params().empty());

    // The position in the list becomes the parameter name, so "a" is stored under "0" and fills
    // {[0]}.
    params->SetParameterValues(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(Params(), (P{{"0", "a"}, {"1", "b"}}));
    EXPECT_EQ(localize->text(), "a and b");

    // The names "0" and "1" are used again, so the values are overwritten and the list stays at
    // two entries.
    params->SetParameterValues(std::vector<std::string>{"c", "d"});
    EXPECT_EQ(Params(), (P{{"0", "c"}, {"1", "d"}}));
    EXPECT_EQ(localize->text(), "c and d");

    // The single form sets "0" only; the one the component was given directly is the same parameter.
    params->SetParameterValue(std::string("e"));
    // Set on the Localize but read back through the parameters component, which shows that both
    // work on one list.
    localize->SetParameter("1", "f");
    EXPECT_EQ(Params(), (P{{"0", "e"}, {"1", "f"}}));
    EXPECT_EQ(localize->text(), "e and f");
}

TEST_F(LocalizationParametersTest, NumbersGetDigitGroupsAndRenderOnlyWhenAsked) {
    localize->SetTerm("test/one");
    params->SetParameterValue(1234567);
    EXPECT_EQ(localize->text(), "Score: 1,234,567");

    // The false stores the value without rendering, so the label keeps its old text although the
    // parameter already reads -9,876.
    params->SetParameterValue("0", -9876, false);
    EXPECT_EQ(Params(), (P{{"0", "-9,876"}}));
    EXPECT_EQ(localize->text(), "Score: 1,234,567");
    // This replaces the unrendered value, which therefore never reaches the label. Below 1,000
    // there is no group separator.
    params->SetParameterValue("0", 999, true);
    EXPECT_EQ(localize->text(), "Score: 999");

    localize->SetTerm("test/two");
    // Integers in a list are grouped one by one, so 1000 becomes "1,000" while 0 stays "0".
    params->SetParameterValues(std::vector<int>{1000, 0});
    EXPECT_EQ(localize->text(), "1,000 and 0");
}

// With no Localize there is nowhere to store a value, so both calls drop theirs. The message names
// the object and is logged once for the two calls, not once per call.
TEST_F(LocalizationParametersTest, WithoutALocalizeBesideItNothingIsKeptAndItSaysSoOnce) {
    auto* alone = CreateWith<LocalizationParameters>("Text_Alone");
    alone->SetParameterValues(std::vector<std::string>{"a", "b"});
    alone->SetParameterValue(5);
    EXPECT_TRUE(alone->parameters().empty());
    EXPECT_EQ(LogCount("LocalizationParameters: Text_Alone has no Localize"), 1);
}

}  // namespace

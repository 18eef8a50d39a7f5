/*
 * Raises attack events at the controller and checks what comes out: a voice line, a toast, a HUD
 * event and the stored position of the attacked building. The first attack opens a quiet time of
 * 30 game seconds in which further attacks change nothing. Sounds are caught by a hook that fills
 * the fixture's list, while the other outputs are read from the recorded raises and from
 * GamePlayModel.
 */
#include <memory>
#include <vector>

#include "combat/Controller/InformController.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "engine/LocalizationManager.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::GameExtensionHooks;
using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using namespace Model::Event;

class InformControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        // The hook is static and captures this fixture, so TearDown has to clear it; left in place
        // it would write into a destroyed list when a later sound is played.
        GameExtensionHooks::playSound = [this](Sounds s) { played.push_back(s); };
        LoadControllers({"InformController"});
        Step();
    }
    void TearDown() override {
        GameExtensionHooks::playSound = {};
        // Time scale is global too, and the pause test may stop on a failed check before it sets
        // the scale back.
        engine::Time::timeScale = 1.f;
    }

    static std::shared_ptr<BuildingModel> Building(float x, float y) {
        auto b = std::make_shared<BuildingModel>();
        b->position = engine::Vector3(x, y, -1.5f);
        return b;
    }
    // The number of announcements after an attack on a fresh building.
    int AnnouncedBy(float x) {
        // Takes the difference of two counts, so earlier announcements do not matter. No step lies
        // between, so the announcement has to come out during Raise itself.
        const int before = CountOf("BattleEvents.BUILDING_UNDER_ATTACK_INFORMATION");
        BattleEvents::BUILDING_UNDER_ATTACK.Raise(Building(x, 0.f));
        return CountOf("BattleEvents.BUILDING_UNDER_ATTACK_INFORMATION") - before;
    }

    std::vector<Sounds> played;
};

TEST_F(InformControllerTest, AnAttackIsAnnouncedOnceWithVoiceToastAndBasePosition) {
    BattleEvents::BUILDING_UNDER_ATTACK.Raise(Building(4.f, 7.f));
    BattleEvents::BUILDING_UNDER_ATTACK.Raise(Building(-9.f, 2.f));  // same frame
    Step();

    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], Sounds::VOX_BASE_IS_UNDER_ATTACK);
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_UNDER_ATTACK_INFORMATION"), 1);
    ASSERT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 1);
    // The count was asserted just before, so IndexOf has an entry to point to and the index is
    // valid.
    const auto& toast = raises()[static_cast<std::size_t>(IndexOf("MiniMessageEvent.MINIMESSAGE_CAST"))].args;
    const std::string term = engine::LocalizationManager::GetTerm("battle/baseunderattack");
    // Without this check a missing translation, returned as the bare key, could match the toast's
    // text and pass.
    EXPECT_NE(term, "battle/baseunderattack") << "the toast carries the translation, not the key";
    EXPECT_EQ(toast[0]["text"], term);
    EXPECT_EQ(toast[0]["color"], nlohmann::json::array({255, 255, 0, 255})) << "the warning colour";
    // The HUD's jump back goes to the first attacked building, not the later one.
    EXPECT_EQ(GamePlayModel::BASE_ATTACKED, engine::Vector3(4.f, 7.f, -1.5f));
    // The toast and the HUD event follow the voice line in that order.
    EXPECT_LT(IndexOf("MiniMessageEvent.MINIMESSAGE_CAST"), IndexOf("BattleEvents.BUILDING_UNDER_ATTACK_INFORMATION"));
}

TEST_F(InformControllerTest, TheQuietTimeCountsGameSecondsOnly) {
    // Pins the constant on which the 29 s and 1.1 s below are built.
    ASSERT_EQ(GamePlayModel::BASE_UNDER_ATTACK_DELAY, 30);
    ASSERT_EQ(AnnouncedBy(1.f), 1);
    StepSeconds(29.f);
    EXPECT_EQ(AnnouncedBy(2.f), 0) << "29 s after an announcement";
    EXPECT_EQ(GamePlayModel::BASE_ATTACKED.x, 1.f) << "an attack in the quiet time moves nothing";

    engine::Time::timeScale = 0.f;  // paused
    StepSeconds(5.f);
    // Counting paused seconds would give 29 + 5 = 34 and let this attack through.
    EXPECT_EQ(AnnouncedBy(3.f), 0) << "paused seconds do not shorten the quiet time";
    engine::Time::timeScale = 1.f;

    // Game time now stands at 29 + 1.1 = 30.1 s, just past the limit. Of the four attacks only the
    // first and this one spoke, hence two sounds.
    StepSeconds(1.1f);
    EXPECT_EQ(AnnouncedBy(4.f), 1) << "30 s of game time after the announcement";
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(InformControllerTest, BrokenAttacksAndAStoppedQuietTimeDoNotSilenceTheAnnouncements) {
    BattleEvents::BUILDING_UNDER_ATTACK.Raise(nullptr);
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_UNDER_ATTACK_INFORMATION"), 0);
    EXPECT_EQ(AnnouncedBy(1.f), 1) << "an attack without a building starts no quiet time";

    // Switching the object off mid-quiet-time ends its routine; back on, attacks are heard again.
    auto* inform = world().FindObjectOfType<Controller::InformController>();
    // The flag marks the quiet time as running. The routine that would end it dies with the
    // switched-off object, so a flag that stayed set would silence the controller for good.
    ASSERT_TRUE(inform && inform->buildingWasAttacked);
    inform->gameObject().SetActive(false);
    Step();
    inform->gameObject().SetActive(true);
    Step();
    // Far fewer than 30 s have passed since the last announcement, so only the switching off and
    // on can have ended the quiet time.
    EXPECT_EQ(AnnouncedBy(2.f), 1);
}

}  // namespace

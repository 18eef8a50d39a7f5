#include <gtest/gtest.h>

#include "core/Model/Event/AdEvents.h"
#include "engine/LocalAdsStandIn.h"
#include "services/Controller/AdsManager.h"
#include "ui/PopupFixture.h"

namespace {

using Controller::AdsManager;
using namespace Model::Event;

class AdsManagerTest : public vexmoor::test::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ads = &engine::LocalAdsStandIn::Install(world());
        manager = Create("Ads")->AddComponent<AdsManager>();
        Step();
        ClearRaises();
    }
    engine::LocalAdsStandIn* ads = nullptr;
    AdsManager* manager = nullptr;
};

TEST_F(AdsManagerTest, StartsTheProviderWithTheFixedPrivacyFlags) {
    EXPECT_TRUE(ads->settings().privacyDialog);
    EXPECT_TRUE(ads->privacy().consent);
    EXPECT_FALSE(ads->privacy().ageRestricted);
    EXPECT_FALSE(ads->privacy().doNotSell);
    EXPECT_EQ(AdsManager::Instance, manager);
}

TEST_F(AdsManagerTest, ARescueIsOfferedEveryOtherTimeItPaysOut) {
    AdEvents::SHOW_REWARDED_POPUP.Raise();
    ASSERT_EQ(Popups(), 1);
    // The video opens and later pays out: the reward comes twice, the next offer is skipped.
    manager->OnRewardedVideoEvent(AdsManager::kOpened, "");
    manager->OnRewardedVideoEvent(AdsManager::kRewardEarned, "");
    manager->OnRewardedVideoEvent(AdsManager::kClosed, "");
    EXPECT_EQ(CountOf("AdEvents.REWARD"), 2);
    EXPECT_EQ(CountOf("AdEvents.REWARD_DECLINED"), 0);
    EXPECT_TRUE(manager->usedReward);
    ClearRaises();
    AdEvents::SHOW_REWARDED_POPUP.Raise();
    EXPECT_EQ(Popups(), 1) << "no second popup";
    EXPECT_LT(IndexOf("GameEvent.UNPAUSE"), IndexOf("AdEvents.REWARD_DECLINED"));
    EXPECT_FALSE(manager->usedReward);
}

TEST_F(AdsManagerTest, DeclinesFailuresAndAVideoClosedBeforeItOpened) {
    const struct {
        int code;
        int declined;
    } cases[] = {{AdsManager::kClosed, 1}, {AdsManager::kError, 1}};
    for (const auto& c : cases) {
        ClearRaises();
        manager->OnRewardedVideoEvent(c.code, "boom");
        EXPECT_EQ(CountOf("AdEvents.REWARD_DECLINED"), c.declined) << c.code;
        EXPECT_FALSE(manager->usedReward);
    }
    // An accepted offer with no video to show is declined rather than left waiting, paused.
    ads->SetRewardedReady(false);
    ClearRaises();
    AdEvents::SHOW_REWARDED.Raise();
    EXPECT_EQ(CountOf("AdEvents.REWARD_DECLINED"), 1);
}

TEST_F(AdsManagerTest, AnInterstitialIsShownOnlyWhenOneIsLoaded) {
    ads->SetInterstitialReady(false);
    AdEvents::SHOW_REGULAR.Raise();
    EXPECT_FALSE(ads->IsShowing());
    ads->SetInterstitialReady(true);
    AdEvents::SHOW_REGULAR.Raise();
    EXPECT_TRUE(ads->IsShowing());
}

}  // namespace

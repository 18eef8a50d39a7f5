// The local ads stand-in: loading, showing, callbacks and the placeholder screen.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/LocalAdsStandIn.h"
#include "harness/Harness.h"

using namespace engine;

namespace {
class AdsTest : public vexmoor::test::Harness {
protected:
    LocalAdsStandIn* ads = nullptr;
    std::vector<std::string> events;

    // Each callback appends a short text with its arguments, so a test can compare what was
    // reported, and in which order, as one list. The callbacks are set before a test calls
    // Initialize, so the first reports are caught too.
    AdsTest() {
        ads = &LocalAdsStandIn::Install(world());
        ads->onInitialized = [this] { events.push_back("initialized"); };
        ads->onInterstitialLoaded = [this] { events.push_back("interstitial loaded"); };
        ads->onInterstitialLoadFailed = [this](const AdsSdk::Error& e) {
            events.push_back("interstitial load failed " + std::to_string(e.code));
        };
        ads->onInterstitialOpened = [this](const std::string& p) { events.push_back("interstitial opened " + p); };
        ads->onInterstitialClosed = [this](const std::string& p) { events.push_back("interstitial closed " + p); };
        ads->onInterstitialShowFailed = [this](const std::string& p, const AdsSdk::Error& e) {
            events.push_back("interstitial show failed " + p + " " + std::to_string(e.code));
        };
        ads->onRewardedLoaded = [this] { events.push_back("rewarded loaded"); };
        ads->onRewardedLoadFailed = [this](const AdsSdk::Error& e) {
            events.push_back("rewarded load failed " + std::to_string(e.code));
        };
        ads->onRewardedOpened = [this](const std::string& p) { events.push_back("rewarded opened " + p); };
        ads->onRewardedClosed = [this](const std::string& p) { events.push_back("rewarded closed " + p); };
        ads->onRewarded = [this](const std::string& p, const AdsSdk::Reward& r) {
            events.push_back("rewarded " + p + " " + r.name + " " + std::to_string(r.amount));
        };
        ads->onRewardedShowFailed = [this](const std::string& p, const AdsSdk::Error& e) {
            events.push_back("rewarded show failed " + p + " " + std::to_string(e.code));
        };
    }
    // Leaves both kinds loaded and the event list empty, so a test sees only what its own calls
    // cause. A failed ASSERT in here ends this helper, not the test that called it.
    void InitializeAndLoad() {
        ads->Initialize({"local", true});
        StepSeconds(1.f);
        ASSERT_TRUE(ads->IsInterstitialReady());
        ASSERT_TRUE(ads->IsRewardedReady());
        events.clear();
    }
};
}  // namespace

TEST_F(AdsTest, InitialisationLoadsBothKindsAfterADelay) {
    EXPECT_EQ(AdsSdk::Find(world()), ads);
    ads->SetPrivacy({true, false, false});
    ads->Initialize({"local", true});
    EXPECT_TRUE(events.empty());  // nothing inside the call
    EXPECT_TRUE(ads->privacy().consent);
    // The first frame reports the initialisation alone; the ads take longer and follow within the
    // next second.
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized"}));
    EXPECT_FALSE(ads->IsRewardedReady());
    StepSeconds(1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "interstitial loaded", "rewarded loaded"}));
}

TEST_F(AdsTest, RewardedAdOpensThenRewardsAndClosesAfterItsTime) {
    InitializeAndLoad();
    ads->ShowRewarded("rescue");
    // The showing state is set within the call, while the callback for the opening waits for the
    // next frame.
    EXPECT_TRUE(ads->IsShowing());
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded opened rescue"}));
    // After about 2 seconds only the opening has been reported. The 1.1 seconds below bring the
    // total to about 3.1, and by then the ad must have ended.
    StepSeconds(2.f);
    EXPECT_EQ(events.size(), 1u);
    // The ad runs in real time, so a paused game does not hold it up.
    Time::timeScale = 0.f;
    StepSeconds(1.1f);
    // Put back at once, because the scale is static and would otherwise stay at zero for whatever
    // runs next.
    Time::timeScale = 1.f;
    // The reward is reported before the close, so a close handler can already know whether one was
    // earned.
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded opened rescue", "rewarded rescue reward 1",
                                                "rewarded closed rescue"}));
    EXPECT_FALSE(ads->IsShowing());
    // A shown ad is used up and has to be loaded again.
    EXPECT_FALSE(ads->IsRewardedReady());
    StepSeconds(1.f);  // the next one loads by itself
    EXPECT_TRUE(ads->IsRewardedReady());
    EXPECT_EQ(events.back(), "rewarded loaded");
}

TEST_F(AdsTest, InterstitialClosesWithoutReward) {
    InitializeAndLoad();
    ads->ShowInterstitial("mission");
    // Long enough for the ad to run to its end and for the next one to load, which is why three
    // events are expected.
    StepSeconds(4.f);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial opened mission", "interstitial closed mission",
                                                "interstitial loaded"}));
}

TEST_F(AdsTest, ShowingWithoutALoadedAdFailsOnTheNextFrame) {
    // Asked for before Initialize, so the failure carries the code for a missing initialisation.
    // The next request comes after Initialize but before an ad has had time to load, and gets the
    // not-ready code.
    ads->ShowRewarded("early");
    Step();
    ads->Initialize({"local", true});
    ads->ShowInterstitial("soon");
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded show failed early " + std::to_string(AdsSdk::kNotInitialized),
                                                "initialized",
                                                "interstitial show failed soon " + std::to_string(AdsSdk::kNotReady)}));
    // Gives both kinds time to load, so that the refusal below can't be caused by a missing ad.
    StepSeconds(1.f);
    events.clear();
    ads->ShowRewarded("a");
    ads->ShowInterstitial("b");  // one ad at a time
    Step();
    // The second request is turned down with an error and not queued behind the first.
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded opened a",
                                                "interstitial show failed b " + std::to_string(AdsSdk::kAlreadyShowing)}));
}

TEST_F(AdsTest, NoFillReportsLoadFailures) {
    // Set before Initialize, because the first loads follow from it. The initialisation itself
    // still succeeds.
    ads->SetNoFill(true);
    ads->Initialize({"local", true});
    StepSeconds(1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "interstitial load failed 2", "rewarded load failed 2"}));
    EXPECT_FALSE(ads->IsInterstitialReady());
}

TEST_F(AdsTest, TestsCanSetStatesAndFireCallbacksDirectly) {
    // Works without Initialize and without running a frame: the setters and the Fire methods take
    // effect inside the call, unlike the normal path, which reports on a later frame.
    ads->SetRewardedReady(true);
    EXPECT_TRUE(ads->IsRewardedReady());
    ads->FireRewarded("debug", {"gold", 5});
    ads->FireRewardedClosed("debug");
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded debug gold 5", "rewarded closed debug"}));
    ads->SetInterstitialReady(false);
    EXPECT_FALSE(ads->IsInterstitialReady());
}

TEST_F(AdsTest, PlaceholderCoversTheScreenWhileShowing) {
    Display& display = world().Service<Display>();
    // A machine without a usable video driver skips the test instead of failing it.
    if (!display.Open("ads", 64, 48, false)) GTEST_SKIP() << "no video driver";
    // Reads one pixel of the rendered picture. The last argument of the read is the length of a
    // row in bytes, 4 for a single pixel in this format, and the mask drops alpha so that only
    // red, green and blue are compared.
    auto pixel = [&](int x, int y) {
        Uint32 p = 0;
        SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(display.renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    };
    ads->Initialize({"local", true});
    StepSeconds(1.f);
    // Taken after the ads have loaded but before one is shown, so the placeholder is the only
    // change between the two readings.
    Uint32 background = pixel(1, 1);
    ads->ShowInterstitial("x");
    Step();
    Uint32 covered = pixel(1, 1);
    EXPECT_NE(covered, background);
    EXPECT_EQ(covered, 0x0A0C12u);
    // Outlasts the ad, after which the corner must show the earlier background again.
    StepSeconds(3.5f);
    EXPECT_EQ(pixel(1, 1), background);
}

#pragma once
#include <deque>
#include <functional>
#include <string>

#include "engine/AdsSdk.h"

struct SDL_Renderer;

namespace engine {

// The desktop's ads provider: nothing leaves the machine. Ads "load" after a short real-time
// delay; showing one covers the screen with a placeholder for a few real seconds, then reports
// closed (and the reward first, for a rewarded ad). Tests drive it through the setters and the
// Fire calls, which invoke the callbacks at once.
class LocalAdsStandIn : public AdsSdk {
public:
    // Installs a stand-in as the world's ads provider.
    static LocalAdsStandIn& Install(World& world);
    // The world's provider, installing a stand-in when there is none.
    static AdsSdk& Ensure(World& world);

    void Initialize(const Settings& settings) override;
    bool IsInitialized() const override { return initialized_; }
    void SetPrivacy(const Privacy& privacy) override { privacy_ = privacy; }
    void ShowPrivacyDialog() override;

    bool IsInterstitialReady() const override { return interstitial_.state == State::Ready; }
    void LoadInterstitial() override { Load(interstitial_); }
    void ShowInterstitial(const std::string& placement) override { Show(interstitial_, placement); }

    bool IsRewardedReady() const override { return rewarded_.state == State::Ready; }
    void LoadRewarded() override { Load(rewarded_); }
    void ShowRewarded(const std::string& placement) override { Show(rewarded_, placement); }

    bool IsShowing() const override;

    void BeginFrame(World& world) override;

    // Settings of the imitation.
    void SetTimings(float loadSeconds, float showSeconds) {
        loadSeconds_ = loadSeconds;
        showSeconds_ = showSeconds;
    }
    // Loads fail with "no fill" while set.
    void SetNoFill(bool on) { noFill_ = on; }
    void SetReward(Reward reward) { reward_ = std::move(reward); }
    const Privacy& privacy() const { return privacy_; }
    const Settings& settings() const { return settings_; }
    int privacyDialogRequests() const { return privacyDialogs_; }

    // Direct control for tests.
    void SetInterstitialReady(bool ready) { SetReady(interstitial_, ready); }
    void SetRewardedReady(bool ready) { SetReady(rewarded_, ready); }
    void FireInitialized();
    void FireInterstitialLoaded();
    void FireInterstitialLoadFailed(const Error& error);
    void FireInterstitialOpened(const std::string& placement);
    void FireInterstitialClosed(const std::string& placement);
    void FireInterstitialShowFailed(const std::string& placement, const Error& error);
    void FireRewardedLoaded();
    void FireRewardedLoadFailed(const Error& error);
    void FireRewardedOpened(const std::string& placement);
    void FireRewardedClosed(const std::string& placement);
    void FireRewarded(const std::string& placement, const Reward& reward);
    void FireRewardedShowFailed(const std::string& placement, const Error& error);

private:
    enum class State { Empty, Loading, Ready, Showing };
    struct Slot {
        bool rewarded = false;
        State state = State::Empty;
        float timer = 0.f;
        std::string placement;
    };
    static Slot MakeSlot(bool rewarded) {
        Slot s;
        s.rewarded = rewarded;
        return s;
    }
    void SetReady(Slot& slot, bool ready);
    void Load(Slot& slot);
    void Show(Slot& slot, const std::string& placement);
    void Advance(Slot& slot, float dt);
    void Later(std::function<void()> call) { pending_.push_back(std::move(call)); }
    void Draw(SDL_Renderer* renderer) const;

    bool initialized_ = false;
    bool noFill_ = false;
    bool passAdded_ = false;
    int privacyDialogs_ = 0;
    float loadSeconds_ = 0.5f;
    float showSeconds_ = 3.f;
    Settings settings_;
    Privacy privacy_;
    Reward reward_{"reward", 1};
    Slot interstitial_ = MakeSlot(false);
    Slot rewarded_ = MakeSlot(true);
    std::deque<std::function<void()>> pending_;
};

}  // namespace engine

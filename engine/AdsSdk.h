#pragma once
#include <functional>
#include <string>

#include "engine/World.h"

namespace engine {

// An ads provider as the game sees it: initialisation, privacy flags, and interstitial and
// rewarded ads that load on their own and report through the callbacks below. Callbacks arrive
// on the main thread, between frames, never inside the call that caused them.
class AdsSdk : public WorldService {
public:
    struct Settings {
        std::string appKey;
        bool privacyDialog = true;  // the provider's own user-privacy dialog
    };
    struct Privacy {
        bool consent = false;        // the user agreed to personalised ads
        bool ageRestricted = false;  // the user is a child
        bool doNotSell = false;      // the user asked that their data not be sold
    };
    struct Error {
        int code = 0;
        std::string message;
    };
    struct Reward {
        std::string name;
        int amount = 0;
    };

    // Error codes the callbacks report.
    static constexpr int kNotInitialized = 1;
    static constexpr int kNoFill = 2;
    static constexpr int kNotReady = 3;
    static constexpr int kAlreadyShowing = 4;

    virtual void Initialize(const Settings& settings) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetPrivacy(const Privacy& privacy) = 0;
    virtual void ShowPrivacyDialog() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

    // An ad covers the screen.
    virtual bool IsShowing() const = 0;

    std::function<void()> onInitialized;

    std::function<void()> onInterstitialLoaded;
    std::function<void(const Error&)> onInterstitialLoadFailed;
    std::function<void(const std::string& placement)> onInterstitialOpened;
    std::function<void(const std::string& placement)> onInterstitialClosed;
    std::function<void(const std::string& placement, const Error&)> onInterstitialShowFailed;

    std::function<void()> onRewardedLoaded;
    std::function<void(const Error&)> onRewardedLoadFailed;
    std::function<void(const std::string& placement)> onRewardedOpened;
    std::function<void(const std::string& placement)> onRewardedClosed;
    std::function<void(const std::string& placement, const Reward&)> onRewarded;
    std::function<void(const std::string& placement, const Error&)> onRewardedShowFailed;

    // The provider installed in the world, if any.
    static AdsSdk* Find(const World& world) { return world.FindService<AdsSdk>(); }
};

}  // namespace engine

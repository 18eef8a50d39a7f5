#pragma once
#include <string>

#include "core/Controller/BaseController.h"

namespace engine {
class AdsSdk;
}

namespace Controller {

// Speaks to the ads provider: an interstitial on request, and the rewarded video that can save
// a game when the last headquarters falls, offered in a yes-or-no popup. The provider's
// rewarded-video reports become the game's REWARD and REWARD_DECLINED. On the desktop the
// provider is the local stand-in, which never touches the network.
class AdsManager : public BaseController {
public:
    // Report codes of the provider's callbacks.
    static constexpr int kError = -1;
    static constexpr int kOpened = 1001;
    static constexpr int kClosed = 1002;
    static constexpr int kRewardEarned = 2001;

    static AdsManager* Instance;

    AdsManager() = default;
    AdsManager(const AdsManager& other) : BaseController(other) {}
    ~AdsManager() override;

    bool usedReward = false;  // a rewarded ad paid out since the last offer

    void Awake() override;
    void Start() override;

    void ShowInterstitial();
    void ShowRewarded();
    void ShowRewardPopup();
    void SetPrivacy(bool gdpr, bool coppa, bool ccpa);

    // The provider's reports, by code (see above), with the provider's error text.
    void OnRewardedVideoEvent(int code, const std::string& error);
    void OnInterstitialEvent(int code, const std::string& error);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetDelegates();
    void InitializeSdk();
    engine::AdsSdk* sdk();
};

}  // namespace Controller

/*
 * Turns the game's ad events into provider calls and the provider's rewarded-video reports back
 * into game events. Start hooks up the callbacks before it initializes the provider, so that an
 * early report finds its handler. ShowRewardPopup makes the offer; a yes raises SHOW_REWARDED,
 * which leads to ShowRewarded, and OnRewardedVideoEvent later answers with REWARD or
 * REWARD_DECLINED. The usedReward flag links one offer to the next: a granted reward sets it and
 * the following offer clears it.
 */
#include "services/Controller/AdsManager.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/AdEvents.h"
#include "core/Model/Event/GameEvent.h"
#include "engine/AdsSdk.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/LocalAdsStandIn.h"
#include "engine/World.h"
#include "ui/Extension/UIExtension.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(AdsManager, "AdsManager");

using Extension::VexmoorExtension;
using namespace Model::Event;

// Null until an Awake sets it; a later manager's Awake replaces the earlier one.
AdsManager* AdsManager::Instance = nullptr;

namespace {
// Used for log text only; kError and unlisted codes share the default name.
const char* EventName(int code) {
    switch (code) {
        case AdsManager::kOpened: return "opened";
        case AdsManager::kClosed: return "closed";
        case AdsManager::kRewardEarned: return "reward earned";
        default: return "error";
    }
}
}  // namespace

AdsManager::~AdsManager() {
    // A newer manager may have taken over Instance, and the check keeps this destructor from
    // clearing that one.
    if (Instance == this) Instance = nullptr;
}

void AdsManager::Awake() {
    BaseController::Awake();
    Instance = this;
}

void AdsManager::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(AdEvents::SHOW_REGULAR, toAdd, this, &AdsManager::ShowInterstitial);
    VexmoorExtension::UpdateListener(AdEvents::SHOW_REWARDED, toAdd, this, &AdsManager::ShowRewarded);
    VexmoorExtension::UpdateListener(AdEvents::SHOW_REWARDED_POPUP, toAdd, this, &AdsManager::ShowRewardPopup);
}

// The world's provider; the local stand-in when the platform brought none.
engine::AdsSdk* AdsManager::sdk() { return &engine::LocalAdsStandIn::Ensure(world()); }

void AdsManager::Start() {
    SetDelegates();
    InitializeSdk();
    SetPrivacy(true, false, false);
    engine::Debug::Log("AdsManager: ads started");
}

void AdsManager::SetDelegates() {
    engine::AdsSdk* ads = sdk();
    // The provider reports between frames; a report after this component is gone is dropped.
    engine::Ref<AdsManager> self(this);
    // The callbacks drop the provider's string and reward arguments: the handlers get just a code
    // and, for failures, the error message.
    ads->onRewardedOpened = [self](const std::string&) {
        if (self) self->OnRewardedVideoEvent(kOpened, "");
    };
    ads->onRewarded = [self](const std::string&, const engine::AdsSdk::Reward&) {
        if (self) self->OnRewardedVideoEvent(kRewardEarned, "");
    };
    ads->onRewardedClosed = [self](const std::string&) {
        if (self) self->OnRewardedVideoEvent(kClosed, "");
    };
    ads->onRewardedShowFailed = [self](const std::string&, const engine::AdsSdk::Error& e) {
        if (self) self->OnRewardedVideoEvent(kError, e.message);
    };
    ads->onInterstitialOpened = [self](const std::string&) {
        if (self) self->OnInterstitialEvent(kOpened, "");
    };
    ads->onInterstitialClosed = [self](const std::string&) {
        if (self) self->OnInterstitialEvent(kClosed, "");
    };
    ads->onInterstitialShowFailed = [self](const std::string&, const engine::AdsSdk::Error& e) {
        if (self) self->OnInterstitialEvent(kError, e.message);
    };
}

void AdsManager::InitializeSdk() {
    engine::Debug::Log("I-RV::InitializeSdk ");
    engine::AdsSdk::Settings settings;
    settings.privacyDialog = true;
    sdk()->Initialize(settings);
}

void AdsManager::SetPrivacy(bool gdpr, bool coppa, bool ccpa) {
    engine::Debug::Log("I-RV::SetPrivacy ");
    engine::AdsSdk::Privacy privacy;
    privacy.consent = gdpr;
    privacy.ageRestricted = coppa;
    privacy.doNotSell = ccpa;
    sdk()->SetPrivacy(privacy);
}

// Returns at once either way; the game does not wait for the ad.
void AdsManager::ShowInterstitial() {
    engine::AdsSdk* ads = sdk();
    if (!ads->IsInterstitialReady()) {
        engine::Debug::Log("AdsManager:ShowInterstitial no interstitial cached");
        return;
    }
    engine::Debug::Log("I-RV::ShowInterstitial ");
    ads->ShowInterstitial("interstitial");
}

// The headquarters waits, paused, for REWARD or REWARD_DECLINED; without a video to show the
// offer is declined at once instead of leaving the game paused for good.
void AdsManager::ShowRewarded() {
    engine::AdsSdk* ads = sdk();
    if (!ads->IsRewardedReady()) {
        engine::Debug::Log("AdsManager:ShowRewarded no rewarded video cached, reward declined");
        AdEvents::REWARD_DECLINED.Raise();
        return;
    }
    engine::Debug::Log("I-RV::ShowRewarded ");
    ads->ShowRewarded("rewarded");
}

// Every other loss is offered a rescue: after a paid-out video the next offer is skipped.
void AdsManager::ShowRewardPopup() {
    // If the first offer ends in a reward, the flag is true at the second loss, which clears it
    // and declines; the third loss gets the popup again. A refused first offer leaves the flag
    // false, so the second loss is offered too.
    if (usedReward) {
        usedReward = false;
        // No popup opens on this path, so nothing else here would end the pause before the refusal
        // goes out.
        GameEvent::UNPAUSE.Raise();
        AdEvents::REWARD_DECLINED.Raise();
        return;
    }
    // Yes takes the event route to ShowRewarded, which can still decline when no video is cached.
    Extension::UIExtension::MessagePopup("ads/reward_headline", "ads/reward_subline", {}, {},
                                         [] { AdEvents::SHOW_REWARDED.Raise(); },
                                         [] { AdEvents::REWARD_DECLINED.Raise(); }, "generic/yes", "generic/no", false);
}

// The reward is granted as soon as the video opens.
void AdsManager::OnRewardedVideoEvent(int code, const std::string& error) {
    engine::Debug::Log(std::string("AdsManager: rewarded video ") + EventName(code) + " " + error);
    switch (code) {
        case kOpened:
        case kRewardEarned:
            AdEvents::REWARD.Raise();
            usedReward = true;
            break;
        case kClosed:
            // With kOpened followed by kClosed the flag is already true here, so a grant is not
            // followed by a refusal. While it is false, the close itself has to answer the waiting
            // game.
            if (!usedReward) AdEvents::REWARD_DECLINED.Raise();
            break;
        default:
            engine::Debug::LogWarning("AdsManager: rewarded video failed: " + error);
            // A failure must answer the offer as well, or the game would go on waiting; unlisted
            // codes take the same way out.
            AdEvents::REWARD_DECLINED.Raise();
            break;
    }
}

// Only logs, because no game event depends on how an interstitial ends.
void AdsManager::OnInterstitialEvent(int code, const std::string& error) {
    engine::Debug::Log(std::string("AdsManager: interstitial ") + EventName(code) + " " + error);
}

}  // namespace Controller

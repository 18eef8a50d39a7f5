/*
 * Plays the part of an ads provider using timers alone. Each of the two slots, interstitial and
 * rewarded, goes from Empty to Loading, Ready, Showing and back to Empty. Load and Show only
 * change a slot's state and queue callbacks; BeginFrame advances the timers and then delivers the
 * queue, so the game hears of results from there and not from inside its own call. While an ad is
 * showing, a render pass covers the frame with a placeholder.
 */
#include "engine/LocalAdsStandIn.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>

#include "engine/Debug.h"
#include "engine/Display.h"
#include "engine/Time.h"

namespace engine {

// The world takes ownership, so the reference is fetched before the move. Registering as AdsSdk
// lets code that asks for the general interface find it.
LocalAdsStandIn& LocalAdsStandIn::Install(World& world) {
    auto standIn = std::make_unique<LocalAdsStandIn>();
    LocalAdsStandIn& ref = *standIn;
    world.AddService<AdsSdk>(std::move(standIn));
    return ref;
}

AdsSdk& LocalAdsStandIn::Ensure(World& world) {
    if (AdsSdk* sdk = AdsSdk::Find(world)) return *sdk;
    return Install(world);
}

void LocalAdsStandIn::Initialize(const Settings& settings) {
    // A second call changes nothing, and the settings of the first one stay.
    if (initialized_) return;
    settings_ = settings;
    // Must be set before the loads below, which would otherwise report kNotInitialized.
    initialized_ = true;
    Debug::Log("LocalAdsStandIn: initialised; no ads are fetched from anywhere");
    Later([this] { FireInitialized(); });
    // Like a real provider, it starts loading both kinds by itself.
    Load(interstitial_);
    Load(rewarded_);
}

void LocalAdsStandIn::ShowPrivacyDialog() {
    ++privacyDialogs_;
    Debug::Log("LocalAdsStandIn: privacy dialog requested; the stand-in collects no data");
}

bool LocalAdsStandIn::IsShowing() const {
    return interstitial_.state == State::Showing || rewarded_.state == State::Showing;
}

// Sets the state directly and fires no callback. A load or show in progress is cut off, since
// Advance ignores slots that are Ready or Empty.
void LocalAdsStandIn::SetReady(Slot& slot, bool ready) {
    slot.state = ready ? State::Ready : State::Empty;
    slot.timer = 0.f;
}

void LocalAdsStandIn::Load(Slot& slot) {
    if (!initialized_) {
        Error e{kNotInitialized, "the ads provider is not initialised"};
        if (slot.rewarded)
            Later([this, e] { FireRewardedLoadFailed(e); });
        else
            Later([this, e] { FireInterstitialLoadFailed(e); });
        return;
    }
    // Such a request is dropped without a callback; the load already under way reports for itself.
    if (slot.state != State::Empty) return;  // already loading, loaded or on screen
    slot.state = State::Loading;
    // Even a load time of 0 finishes only at the next Advance, never inside this call.
    slot.timer = loadSeconds_;
}

// Reports the first cause that applies, so asking for an ad while another is on screen gives
// kAlreadyShowing even if this slot has nothing loaded. A failed call leaves the slot as it was.
void LocalAdsStandIn::Show(Slot& slot, const std::string& placement) {
    Error e;
    if (!initialized_)
        e = {kNotInitialized, "the ads provider is not initialised"};
    else if (IsShowing())
        e = {kAlreadyShowing, "another ad is on screen"};
    else if (slot.state != State::Ready)
        e = {kNotReady, "no ad is loaded"};
    if (e.code != 0) {
        if (slot.rewarded)
            Later([this, placement, e] { FireRewardedShowFailed(placement, e); });
        else
            Later([this, placement, e] { FireInterstitialShowFailed(placement, e); });
        return;
    }
    Debug::Log(std::string("LocalAdsStandIn: showing a placeholder ") + (slot.rewarded ? "rewarded" : "interstitial") +
               " ad for " + placement);
    // The state changes at once although the opened callback waits in the queue, so a second Show
    // in the same frame is already refused.
    slot.state = State::Showing;
    slot.timer = showSeconds_;
    // Kept for the reward and close callbacks, which are made when the timer runs out.
    slot.placement = placement;
    if (slot.rewarded)
        Later([this, placement] { FireRewardedOpened(placement); });
    else
        Later([this, placement] { FireInterstitialOpened(placement); });
}

void LocalAdsStandIn::Advance(Slot& slot, float dt) {
    if (slot.state != State::Loading && slot.state != State::Showing) return;
    slot.timer -= dt;
    // Time beyond zero is not carried over: a load of 1 second with frames of 0.6 ends on the
    // second frame, and the next state starts with its full time.
    if (slot.timer > 0.f) return;
    if (slot.state == State::Loading) {
        // Read when the load ends, so a change made during loading still counts.
        if (noFill_) {
            // Nothing retries after this; the slot stays Empty until Load is called again.
            slot.state = State::Empty;
            Error e{kNoFill, "no ad available"};
            if (slot.rewarded)
                Later([this, e] { FireRewardedLoadFailed(e); });
            else
                Later([this, e] { FireInterstitialLoadFailed(e); });
        } else {
            slot.state = State::Ready;
            if (slot.rewarded)
                Later([this] { FireRewardedLoaded(); });
            else
                Later([this] { FireInterstitialLoaded(); });
        }
        return;
    }
    // The ad has run its time: the reward comes before the close, as providers report it.
    std::string placement = slot.placement;
    // The slot must be Empty before the Load below, which ignores any other state.
    slot.state = State::Empty;
    if (slot.rewarded) {
        // The reward is copied now, so a later change to reward_ does not alter one already
        // earned.
        Reward r = reward_;
        Later([this, placement, r] { FireRewarded(placement, r); });
        Later([this, placement] { FireRewardedClosed(placement); });
    } else {
        Later([this, placement] { FireInterstitialClosed(placement); });
    }
    // The next ad starts loading without being asked, so a listener to the close callback finds
    // the slot no longer Empty.
    Load(slot);
}

void LocalAdsStandIn::BeginFrame(World& world) {
    // Tried again each frame until a display with a renderer exists, then done once. Without one
    // the timers and callbacks still run. The pass captures this, so the service must live as long
    // as the display may call it.
    if (!passAdded_) {
        if (Display* display = world.FindService<Display>(); display && display->renderer()) {
            // Above everything else of the frame.
            display->AddRenderPass(1 << 30, [this](World&, SDL_Renderer* r) {
                if (IsShowing()) Draw(r);
            });
            passAdded_ = true;
        }
    }
    // Unscaled time keeps an ad running while the game is paused through its time scale.
    float dt = Time::unscaledDeltaTime;
    // Timers go before the queue is taken, so that whatever ends in this frame is also reported in
    // it.
    Advance(interstitial_, dt);
    Advance(rewarded_, dt);
    // Calls queued by the callbacks themselves wait for the next frame.
    std::deque<std::function<void()>> now;
    // Swapping also keeps the loop valid, since callbacks add to pending_ and not to the deque
    // being walked.
    now.swap(pending_);
    for (auto& call : now) call();
}

void LocalAdsStandIn::Draw(SDL_Renderer* r) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 10, 12, 18, 255);
    SDL_Rect all{0, 0, w, h};
    SDL_RenderFillRect(r, &all);
    // Nested frames in the centre, so the placeholder reads as a deliberate screen.
    const int side = std::min(w, h);
    const int x0 = (w - side) / 2, y0 = (h - side) / 2;
    const int step = std::max(8, side / 24);
    for (int i = 0; i < 5; ++i) {
        // At 1920 x 1080 side is 1080 and step 45, so the insets run from 270 to 450 and the
        // frames shrink from 540 to 180 pixels.
        int inset = side / 4 + i * step;
        SDL_Rect frame{x0 + inset, y0 + inset, side - 2 * inset, side - 2 * inset};
        // On a very small output the minimum step of 8 uses up the space before the fifth frame.
        if (frame.w <= 0 || frame.h <= 0) break;
        Uint8 shade = static_cast<Uint8>(60 + 30 * i);
        SDL_SetRenderDrawColor(r, shade, shade, static_cast<Uint8>(shade + 20), 255);
        SDL_RenderDrawRect(r, &frame);
    }
    // Remaining time as a bar along the bottom.
    const Slot& s = rewarded_.state == State::Showing ? rewarded_ : interstitial_;
    // Falls from 1 to 0 as the ad runs; the test avoids dividing by a show time of zero.
    float left = showSeconds_ > 0.f ? std::clamp(s.timer / showSeconds_, 0.f, 1.f) : 0.f;
    // At 1920 x 1080 with half the time left, the bar starts at x 240 and is 720 of its full 1440
    // pixels wide.
    SDL_Rect bar{w / 8, h - h / 12, static_cast<int>(static_cast<float>(w * 3 / 4) * left), std::max(4, h / 96)};
    SDL_SetRenderDrawColor(r, s.rewarded ? 90 : 140, s.rewarded ? 170 : 140, 110, 255);
    SDL_RenderFillRect(r, &bar);
}

// This and the functions below look at the callback only on delivery, so one set after the request
// but before the queue runs is still called. An event with no callback set is dropped.
void LocalAdsStandIn::FireInitialized() {
    if (onInitialized) onInitialized();
}
void LocalAdsStandIn::FireInterstitialLoaded() {
    if (onInterstitialLoaded) onInterstitialLoaded();
}
void LocalAdsStandIn::FireInterstitialLoadFailed(const Error& error) {
    if (onInterstitialLoadFailed) onInterstitialLoadFailed(error);
}
void LocalAdsStandIn::FireInterstitialOpened(const std::string& placement) {
    if (onInterstitialOpened) onInterstitialOpened(placement);
}
void LocalAdsStandIn::FireInterstitialClosed(const std::string& placement) {
    if (onInterstitialClosed) onInterstitialClosed(placement);
}
void LocalAdsStandIn::FireInterstitialShowFailed(const std::string& placement, const Error& error) {
    if (onInterstitialShowFailed) onInterstitialShowFailed(placement, error);
}
void LocalAdsStandIn::FireRewardedLoaded() {
    if (onRewardedLoaded) onRewardedLoaded();
}
void LocalAdsStandIn::FireRewardedLoadFailed(const Error& error) {
    if (onRewardedLoadFailed) onRewardedLoadFailed(error);
}
void LocalAdsStandIn::FireRewardedOpened(const std::string& placement) {
    if (onRewardedOpened) onRewardedOpened(placement);
}
void LocalAdsStandIn::FireRewardedClosed(const std::string& placement) {
    if (onRewardedClosed) onRewardedClosed(placement);
}
void LocalAdsStandIn::FireRewarded(const std::string& placement, const Reward& reward) {
    if (onRewarded) onRewarded(placement, reward);
}
void LocalAdsStandIn::FireRewardedShowFailed(const std::string& placement, const Error& error) {
    if (onRewardedShowFailed) onRewardedShowFailed(placement, error);
}

}  // namespace engine

#include "core/Extension/StoreExtension.h"

#include "core/Model/Strings/PublicStrings.h"

namespace Extension {

using engine::RuntimePlatform;
using Model::Strings::PublicStrings;

const std::string& StoreExtension::GetRateLink(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return PublicStrings::GAME_ANDROID;
        case RuntimePlatform::IPhone: return PublicStrings::GAME_IOS;
        default: return PublicStrings::GAME_STEAM;
    }
}

const std::string& StoreExtension::GetPublisherLink(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return PublicStrings::STORE_ANDROID;
        case RuntimePlatform::IPhone: return PublicStrings::STORE_IOS;
        default: return PublicStrings::STORE_STEAM;
    }
}

// The desktop store's page of the game on every platform: phones offer it as the other way to play.
const std::string& StoreExtension::GetSteamLink(RuntimePlatform) { return PublicStrings::GAME_STEAM; }

const std::string& StoreExtension::GetHomepageLink(RuntimePlatform) { return PublicStrings::HOMEPAGE; }

}  // namespace Extension

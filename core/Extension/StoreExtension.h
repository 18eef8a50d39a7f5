#pragma once
#include <string>

#include "engine/Platform.h"

namespace Extension {

// The web addresses behind the credits screen's link buttons, the store chosen by the platform
// the game runs on: the phone stores on phones, the desktop store everywhere else.
class StoreExtension {
public:
    StoreExtension() = default;

    static const std::string& GetRateLink() { return GetRateLink(engine::Platform::platform()); }
    static const std::string& GetPublisherLink() { return GetPublisherLink(engine::Platform::platform()); }
    static const std::string& GetSteamLink() { return GetSteamLink(engine::Platform::platform()); }
    static const std::string& GetHomepageLink() { return GetHomepageLink(engine::Platform::platform()); }

    // The same for a given platform.
    static const std::string& GetRateLink(engine::RuntimePlatform platform);
    static const std::string& GetPublisherLink(engine::RuntimePlatform platform);
    static const std::string& GetSteamLink(engine::RuntimePlatform platform);
    static const std::string& GetHomepageLink(engine::RuntimePlatform platform);
};

}  // namespace Extension

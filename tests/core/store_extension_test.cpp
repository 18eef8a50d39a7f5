/*
 * Compares the links that StoreExtension returns with the PublicStrings constants. A table holds
 * the rate and publisher links that differ by platform, while the Steam page and the homepage must
 * come out the same for all three. The calls without an argument use the platform of the running
 * build.
 */
#include <gtest/gtest.h>

#include "core/Extension/StoreExtension.h"
#include "core/Model/Strings/PublicStrings.h"
#include "engine/Platform.h"

namespace {

using engine::Platform;
using engine::RuntimePlatform;
using Extension::StoreExtension;
using Model::Strings::PublicStrings;

TEST(StoreExtensionTest, EachPlatformGetsItsOwnStoreAndEveryLinkIsAWebAddress) {
    struct Case {
        RuntimePlatform platform;
        const std::string& rate;
        const std::string& publisher;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, PublicStrings::GAME_ANDROID, PublicStrings::STORE_ANDROID},
        {RuntimePlatform::IPhone, PublicStrings::GAME_IOS, PublicStrings::STORE_IOS},
        {RuntimePlatform::Desktop, PublicStrings::GAME_STEAM, PublicStrings::STORE_STEAM},
    };
    for (const Case& c : cases) {
        // Adds the platform's number to failure messages, since all passes share the same lines.
        SCOPED_TRACE(static_cast<int>(c.platform));
        EXPECT_EQ(StoreExtension::GetRateLink(c.platform), c.rate);
        EXPECT_EQ(StoreExtension::GetPublisherLink(c.platform), c.publisher);
        EXPECT_EQ(StoreExtension::GetSteamLink(c.platform), PublicStrings::GAME_STEAM);
        EXPECT_EQ(StoreExtension::GetHomepageLink(c.platform), PublicStrings::HOMEPAGE);
        // Pointers let one loop check both links without copying them; a failure prints the link.
        for (const std::string* url : {&c.rate, &c.publisher}) EXPECT_TRUE(Platform::IsOpenableUrl(*url)) << *url;
    }
    EXPECT_TRUE(Platform::IsOpenableUrl(PublicStrings::HOMEPAGE));
    EXPECT_TRUE(Platform::IsOpenableUrl(PublicStrings::GAME_STEAM));
    // This build runs on a desktop: the rate button leads to the desktop store's game page.
    EXPECT_EQ(StoreExtension::GetRateLink(), PublicStrings::GAME_STEAM);
    EXPECT_EQ(StoreExtension::GetPublisherLink(), PublicStrings::STORE_STEAM);
}

}  // namespace

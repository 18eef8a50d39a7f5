#pragma once
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

// What the game asks of the device it runs on.
class Platform {
public:
    static RuntimePlatform platform();
    // A phone or tablet build; desktop builds answer false.
    static bool isMobilePlatform() { return platform() != RuntimePlatform::Desktop; }
    static bool isEditor() { return false; }

    // The phone layout on a desktop: raised by the --mobile option, by tests and by the debug
    // switch. mobileMode() is what layout code asks: a mobile platform or this flag.
    static bool mobileLayout();
    static void setMobileLayout(bool on);
    // Back to what the command line says.
    static void ResetMobileLayout();
    static bool mobileMode() { return isMobilePlatform() || mobileLayout(); }

    // Opens a web page in the user's browser. Only http and https addresses are opened (never
    // files or other schemes), without a shell; headless runs log the address and open nothing.
    // True when the browser was launched.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    static void Quit();
    static void Vibrate() {}
    static void KeepScreenAwake(bool awake);
};

}  // namespace engine

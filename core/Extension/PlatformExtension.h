#pragma once

namespace Extension {

// Where the game decides whether to behave as on a phone. The debug panel's developer switches
// are stored here so that every layer can read them without reaching up to the panel.
class PlatformExtension {
public:
    // A desktop behaves as a phone (the debug panel's mobile switch).
    static bool testMobile;
    // Impacts use the ordinary blast radius instead of the lighter performance one.
    static bool noPerformanceBlastRadius;

    // Phone behaviour: a mobile platform, the phone-layout option of a desktop, or the switch.
    static bool MobileMode();
    // Both switches back to off; the game itself never clears them.
    static void ResetSwitches();
};

}  // namespace Extension

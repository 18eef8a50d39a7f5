#pragma once

namespace engine {

// The output the game draws to: the window, or the fixed headless size without one.
class Screen {
public:
    // Values of sleepTimeout.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    // Dots per inch of the window's display; a common desktop value without a window.
    static float dpi();
    static bool fullScreen();
    static void setFullScreen(bool on);
    // kNeverSleep keeps the screen saver away while the game runs; kSystemSetting leaves it to
    // the system.
    static int sleepTimeout();
    static void setSleepTimeout(int value);
};

}  // namespace engine

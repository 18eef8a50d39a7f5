/*
 * Answers questions about the output from the current world's Display service, looked up anew on
 * each call, and falls back to stored or default values when there is none. The full-screen wish
 * and sleep timeout are kept in file-level variables, so they can be set before a display exists.
 */
#include "engine/Screen.h"

#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/World.h"

namespace engine {
namespace {
constexpr float kDefaultDpi = 96.f;
bool g_fullScreen = false;  // kept when no display exists yet
int g_sleepTimeout = Screen::kSystemSetting;

Display* CurrentDisplay() {
    World* world = World::CurrentOrNull();
    return world ? world->FindService<Display>() : nullptr;
}
}  // namespace

int Screen::width() {
    const Display* d = CurrentDisplay();
    return d ? d->width() : Application::options().width;
}

int Screen::height() {
    const Display* d = CurrentDisplay();
    return d ? d->height() : Application::options().height;
}

float Screen::dpi() {
    const Display* d = CurrentDisplay();
    // A display can exist without a window, so both are checked. A failed SDL query or a density
    // of zero also gives the default.
    if (!d || !d->window()) return kDefaultDpi;
    float ddpi = 0.f;
    int index = SDL_GetWindowDisplayIndex(d->window());
    if (index < 0 || SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0.f) return kDefaultDpi;
    return ddpi;
}

bool Screen::fullScreen() {
    const Display* d = CurrentDisplay();
    return d ? d->fullscreen() : g_fullScreen;
}

void Screen::setFullScreen(bool on) {
    // Recorded even when a display exists, so the last request still answers fullScreen() once
    // that display is gone.
    g_fullScreen = on;
    if (Display* d = CurrentDisplay()) d->SetFullscreen(on);
}

int Screen::sleepTimeout() { return g_sleepTimeout; }

void Screen::setSleepTimeout(int value) {
    // Stored before the video check, so sleepTimeout() returns it either way.
    g_sleepTimeout = value;
    // Without a video subsystem there is no screen saver to hold off.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // Any value other than kNeverSleep, not just kSystemSetting, lets the screen saver run.
    if (value == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine

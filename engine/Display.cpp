/*
 * Owns the SDL window and renderer and runs the drawing of a frame. Render clears the output and
 * runs the registered passes; Present then saves a requested screenshot and shows the result, so
 * it has to follow Render. Without a renderer both return early, which lets the same calls run
 * headless. PollEvents replaces the event list on each call.
 */
#include "engine/Display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/Debug.h"

namespace engine {

Display::~Display() { Close(); }

bool Display::Open(const std::string& title, int width, int height, bool fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("Display:Open no video device: ") + SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see is
    // a failed start unless that driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A fallback driver passes only when SDL_VIDEODRIVER holds exactly its name: "dummy" set there
    // goes on, "dummy" reached by fallback fails.
    if ((name == "offscreen" || name == "dummy" || name == "evdev") && !(asked && name == asked)) {
        Debug::LogError("Display:Open no display to show a window on (video driver \"" + name +
                        "\"); set DISPLAY or run with --headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        Debug::LogError(std::string("Display:Open cannot create a window: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the second choice, for machines where no accelerated one can be
    // created.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Debug::LogError(std::string("Display:Open cannot create a renderer: ") + SDL_GetError());
        // isOpen() tests window_, so the window must go and the pointer return to null, or a
        // failed start would count as open.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    fullscreen_ = fullscreen;
    return true;
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode;
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // A negative index means SDL could not tell the window's display, so display 0 is asked. SDL
    // reports an unspecified rate as 0, which falls through to 60.
    if (SDL_GetCurrentDisplayMode(index < 0 ? 0 : index, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void Display::Close() {
    // The renderer draws to the window and so is destroyed first. Nulling both pointers lets the
    // destructor run this again after an explicit Close.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

void Display::SetFullscreen(bool on) {
    fullscreen_ = on;
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Display::AddRenderPass(int order, std::function<void(World&, SDL_Renderer*)> pass) {
    passes_.push_back({order, std::move(pass)});
    // Stable, so equal orders keep their registration order: passes added as 1000, 0, 1000 run the
    // 0 first, then the two 1000s as they were added.
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
}

void Display::Render(World& world) {
    if (!renderer_) return;
    // The window can be resized, so the size is read again before any pass draws.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_SetRenderDrawColor(renderer_, 18, 22, 28, 255);
    SDL_RenderClear(renderer_);
    for (auto& p : passes_) p.draw(world, renderer_);
}

bool Display::SaveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    // A failed read stops the chain before IMG_SavePNG, so no file is written from unread pixels.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Debug::LogError("Display:SaveScreenshot cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void Display::Present() {
    if (!renderer_) return;
    if (!screenshotPath_.empty()) {
        // Pixels must be read before SDL_RenderPresent, which leaves the back buffer's contents
        // undefined. The path is cleared even when saving fails, so a request is tried once.
        SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    SDL_RenderPresent(renderer_);
}

void Display::PollEvents(bool& quit) {
    events_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // quit is set but not reset here, so the caller has to start it as false.
        if (e.type == SDL_QUIT) quit = true;
        events_.push_back(e);
    }
}

}  // namespace engine

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

// The window and its SDL renderer; absent (null backend) in headless runs.
class Display : public WorldService {
public:
    ~Display() override;
    // Opens a window; false (and a logged reason) when no video device can be had.
    bool Open(const std::string& title, int width, int height, bool fullscreen);
    void Close();
    // The display's refresh rate in frames per second; 60 when the display does not tell.
    int RefreshRate() const;
    bool isOpen() const { return window_ != nullptr; }
    bool headless() const { return window_ == nullptr; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Output size in pixels (the fixed headless size when there is no window).
    int width() const { return width_; }
    int height() const { return height_; }
    void SetHeadlessSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }

    // Renderers of the world register a draw call; they run in registration order each frame.
    void AddRenderPass(int order, std::function<void(World&, SDL_Renderer*)> pass);

    void Render(World& world) override;
    // Shows the frame; when a screenshot was requested it is saved first.
    void Present();
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool SaveScreenshot(const std::string& path);

    // The SDL events of this frame, for the input service.
    std::vector<SDL_Event>& events() { return events_; }
    void PollEvents(bool& quit);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 1280;
    int height_ = 720;
    bool fullscreen_ = false;
    struct Pass {
        int order;
        std::function<void(World&, SDL_Renderer*)> draw;
    };
    std::vector<Pass> passes_;
    std::string screenshotPath_;
    std::vector<SDL_Event> events_;
};

}  // namespace engine

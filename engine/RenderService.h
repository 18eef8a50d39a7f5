#pragma once
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/World.h"

struct SDL_Renderer;

namespace engine {

class Camera;

// Draws the world: once a frame it asks every active renderer for its draw items, sorts them and
// draws them through every enabled camera in depth order. Without an SDL renderer (headless) it
// still collects and sorts, so tests can read the draw list.
//
// Order: farther items first. Lower z is nearer the camera (which sits at z -20 looking along +z)
// and is drawn later; at equal z the higher sorting order is drawn later; otherwise the order of
// the objects in the world is kept.
class RenderService : public WorldService {
public:
    RenderService();
    ~RenderService() override;
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    // The world's render service, made and hooked into the display on first use.
    static RenderService& Of(World& world);

    // Frames without an SDL renderer collect here; with one the display's pass collects and draws.
    // A headless run of the program (--headless) draws nothing ever, so it skips the work unless
    // told otherwise; tests and tools without a window still collect.
    void Render(World& world) override;
    void SetCollectWithoutRenderer(bool on) { collectWithoutRenderer_ = on; }

    // Collects and sorts this frame's draw items.
    void Collect(World& world);
    // Collects, then draws through the cameras.
    void Draw(World& world, SDL_Renderer* renderer);
    const std::vector<DrawItem>& drawList() const { return queue_.items(); }
    // Items handed to the SDL renderer in the last drawn frame, over all cameras.
    int drawnItems() const { return drawn_; }

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // Enabled cameras in the order they were enabled.
    std::vector<Camera*> cameras() const;
    // The first tagged "MainCamera", else the first; null without cameras.
    Camera* mainCamera() const;

    // The draw order rule: a stable sort by z (far first), then sorting order (low first).
    static void Sort(std::vector<DrawItem>& items);

    static constexpr int kPassOrder = 0;  // world first; the UI draws over it

    // Renderers join when they wake and leave when they are freed.
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    // Slots of the renderer list, freed ones not yet closed up included.
    std::size_t rendererSlots() const { return renderers_.size(); }
    // Whether a frame without a display collects the draw list anyway (on unless headless).
    void SetCollectWithoutDisplay(bool on) { collectWithoutRenderer_ = on; }

private:
    struct Batch;
    void DrawCamera(const Camera& camera, SDL_Renderer* renderer, int outputHeight);

    void TidyRenderers();

    RenderQueue queue_;
    // Every awoken renderer, kept in world order (object creation, then component order) so
    // that draws at equal depth and sorting order keep the order of the objects.
    std::vector<Renderer*> renderers_;
    std::size_t renderersFreed_ = 0;
    bool renderersUnsorted_ = false;
    std::vector<Ref<Camera>> cameras_;
    bool attached_ = false;
    bool collectWithoutRenderer_;
    bool warnedNoCamera_ = false;
    SDL_Renderer* lastRenderer_ = nullptr;
    int drawn_ = 0;
    std::unique_ptr<Batch> batch_;
};

}  // namespace engine

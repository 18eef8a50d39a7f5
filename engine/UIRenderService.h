#pragma once
#include "engine/World.h"

struct SDL_Renderer;

namespace engine {

// Draws the root canvases over the world, in ascending sorting order, as a render pass of the
// display. Without a renderer (headless) nothing is drawn, while layout and hit testing go on.
class UIRenderService : public WorldService {
public:
    static constexpr int kPassOrder = 2000;  // after the world and its debug shapes

    ~UIRenderService() override;
    // The world's service, with its render pass registered.
    static UIRenderService& Of(World& world);
    void Draw(World& world, SDL_Renderer* renderer);

private:
    bool attached_ = false;
    SDL_Renderer* lastRenderer_ = nullptr;
};

}  // namespace engine

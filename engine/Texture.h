#pragma once
#include <memory>

#include "engine/Color32.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// The pixels of one or more sprites: a surface kept in memory, and the renderer texture made
// from it the first time it is drawn. The surface stays, so the texture can be made again for
// another renderer.
//
// Sprite rectangles are given in the texture's logical size. It equals the surface size for
// bitmaps; a rasterised SVG may come out a pixel larger or smaller than its exact logical size,
// and drawing scales the difference away.
class Texture {
public:
    // Takes ownership of the surface. A logical size of 0 means the surface size.
    explicit Texture(SDL_Surface* surface, float logicalWidth = 0.f, float logicalHeight = 0.f);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    float logicalWidth() const { return logicalWidth_; }
    float logicalHeight() const { return logicalHeight_; }
    SDL_Surface* surface() const { return surface_; }

    // The texture for this renderer, made on first use; null when it cannot be made (logged once).
    SDL_Texture* Get(SDL_Renderer* renderer);

    // A filled surface of the given size, for placeholders and generated shapes.
    static std::shared_ptr<Texture> Filled(int width, int height, Color32 color, float logicalWidth = 0.f,
                                           float logicalHeight = 0.f);
    // A white disc with a soft edge, the default look of particles.
    static std::shared_ptr<Texture> SoftDisc(int diameter);

    // The renderer is about to go (or went): every texture made for it is forgotten without being
    // destroyed, since destroying a renderer frees its textures.
    static void ForgetRenderer(SDL_Renderer* renderer);
    // Live textures, for tests of the cache.
    static int liveCount();

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    float logicalWidth_ = 0.f;
    float logicalHeight_ = 0.f;
    bool failed_ = false;
};

}  // namespace engine

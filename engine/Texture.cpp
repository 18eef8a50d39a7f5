/*
 * Holds an image in memory and makes a renderer texture from it when one is first asked for. Every
 * live object is in one static list, and making a texture also registers its renderer with a
 * service of the current world. When that world's services go, the service walks the list and
 * clears the pointers to textures that belong to the renderer, so destructors running later do not
 * destroy them a second time.
 */
#include "engine/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Debug.h"
#include "engine/World.h"

namespace engine {
namespace {
// Never freed: sprite caches are static too and may outlive any ordinary static.
std::vector<Texture*>& LiveTextures() {
    static auto* live = new std::vector<Texture*>();
    return *live;
}

// Lives in the world whose display owns the renderer. Services go after the world's objects, in
// any order among themselves, so by the time it goes nothing draws any more; it drops the
// textures made for the renderer, which the renderer frees (or has freed) itself.
struct TextureJanitor : WorldService {
    std::vector<SDL_Renderer*> renderers;
    ~TextureJanitor() override {
        for (SDL_Renderer* r : renderers) Texture::ForgetRenderer(r);
    }
};

// Called for each texture made, so the search keeps a renderer listed once. Without a current
// world nothing is registered.
void WatchRenderer(SDL_Renderer* renderer) {
    World* world = World::CurrentOrNull();
    if (!world) return;
    auto* janitor = world->FindService<TextureJanitor>();
    if (!janitor) janitor = &world->AddService(std::make_unique<TextureJanitor>());
    if (std::find(janitor->renderers.begin(), janitor->renderers.end(), renderer) == janitor->renderers.end())
        janitor->renderers.push_back(renderer);
}
}  // namespace

// A null surface is accepted: the pixel sizes stay 0 and Get returns null.
Texture::Texture(SDL_Surface* surface, float logicalWidth, float logicalHeight) : surface_(surface) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
    logicalWidth_ = logicalWidth > 0.f ? logicalWidth : static_cast<float>(width_);
    logicalHeight_ = logicalHeight > 0.f ? logicalHeight : static_cast<float>(height_);
    LiveTextures().push_back(this);
}

Texture::~Texture() {
    auto& live = LiveTextures();
    // Leaves the list before anything is freed, so ForgetRenderer cannot reach a dead object.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
    if (!renderer || !surface_) return nullptr;
    if (texture_ && owner_ == renderer) return texture_;
    // The texture belongs to a different renderer that has not been forgotten, so it is destroyed
    // here before a new one is made.
    if (texture_) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    // A failure is final for this object, which keeps a texture drawn every frame from logging
    // every frame.
    if (failed_) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!texture_) {
        failed_ = true;
        Debug::LogError(std::string("Texture:Get cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    owner_ = renderer;
    WatchRenderer(renderer);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Sprites are drawn smaller than they were rasterised; linear filtering keeps edges smooth.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return texture_;
}

std::shared_ptr<Texture> Texture::Filled(int width, int height, Color32 color, float logicalWidth, float logicalHeight) {
    // Sizes of zero or less are raised to 1, so there is always a pixel to fill.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    return std::make_shared<Texture>(s, logicalWidth, logicalHeight);
}

std::shared_ptr<Texture> Texture::SoftDisc(int diameter) {
    diameter = std::max(2, diameter);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    const float r = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        // Steps by the pitch in bytes, since a surface row may be longer than its pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < diameter; ++x) {
            // Measures from pixel centres in units of the radius, which keeps the disc symmetric
            // for odd and even diameters.
            float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
            float d = std::sqrt(dx * dx + dy * dy);
            // Opaque up to 0.6 of the radius, where (1 - 0.6) * 2.5 reaches 1, about half at 0.8
            // and clear at the rim. The clamp also holds the corners, where d exceeds 1, at zero.
            float a = std::clamp((1.f - d) * 2.5f, 0.f, 1.f);
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255.f + 0.5f));
        }
    }
    SDL_UnlockSurface(s);
    return std::make_shared<Texture>(s);
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    // Only the pointers are dropped; the surfaces stay, so Get can make a texture for another
    // renderer.
    for (Texture* t : LiveTextures())
        if (t->owner_ == renderer) {
            t->texture_ = nullptr;
            t->owner_ = nullptr;
        }
}

int Texture::liveCount() { return static_cast<int>(LiveTextures().size()); }

}  // namespace engine

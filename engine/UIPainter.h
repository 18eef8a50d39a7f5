#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class RectTransform;
class Sprite;

// Draws canvas geometry with the SDL renderer. Input is in world (screen pixel) space with y up;
// the painter flips it to the renderer's y-down pixels.
class UIPainter {
public:
    struct Vertex {
        Vector2 position;  // screen pixels, y up
        Vector2 uv;        // texture coordinates in [0, 1], v down
    };

    UIPainter(SDL_Renderer* renderer, int screenHeight) : renderer_(renderer), screenHeight_(screenHeight) {}
    SDL_Renderer* renderer() const { return renderer_; }

    // A list of triangles (three vertices each); a null texture fills them with the colour.
    void Triangles(SDL_Texture* texture, const std::vector<Vertex>& vertices, Color color);
    // A rectangle in the element's local space, with its part of the texture.
    void Quad(RectTransform& rt, const Rect& local, SDL_Texture* texture, const Rect& uv, Color color);
    // Local point of the element to a painter vertex.
    static Vertex Map(RectTransform& rt, Vector2 local, Vector2 uv);

    // The renderer texture of a sprite (made on first use) and the sprite's part of it in [0, 1].
    SDL_Texture* TextureOf(const Sprite& sprite);
    static Rect UVOf(const Sprite& sprite);

private:
    SDL_Renderer* renderer_;
    int screenHeight_;
};

}  // namespace engine

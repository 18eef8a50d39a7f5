#pragma once
#include "engine/Renderer.h"

namespace engine {

class Tilemap;

// Draws the tiles of the Tilemap on the same object, one sprite per filled cell, each stretched
// over its cell and tinted by the layer's and the tile's colours. Tiles without a sprite draw
// nothing. Reads the renderer fields (sortingOrder, layer).
class TilemapRenderer : public Renderer {
public:
    void CollectDraws(RenderQueue& queue) override;
};

}  // namespace engine

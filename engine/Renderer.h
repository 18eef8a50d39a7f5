#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Sprite;
class RenderQueue;

// One textured quad to draw in world space.
struct DrawItem {
    const Sprite* sprite = nullptr;  // null draws a filled quad in the colour
    Vector3 position;                // world position of the sprite's pivot
    Vector2 scale = Vector2(1.f, 1.f);
    float rotationZ = 0.f;           // degrees
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

// Base of every world-space drawable. The render service asks each active renderer for its draw
// items once a frame, then sorts them: lower z is nearer the camera and drawn later; at equal z the
// higher sorting order is drawn later.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    virtual void CollectDraws(RenderQueue& queue) = 0;
};

class RenderQueue {
public:
    void Add(const DrawItem& item) { items_.push_back(item); }
    std::vector<DrawItem>& items() { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<DrawItem> items_;
};

}  // namespace engine

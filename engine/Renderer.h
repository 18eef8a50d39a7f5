#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Sprite;
class RenderQueue;
class RenderService;

// A corner of a drawn triangle, in world space. uv is in [0, 1] across the sprite's rectangle.
struct DrawVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv;
};

// One textured quad to draw in world space, or a list of triangles (lines, trails).
struct DrawItem {
    const Sprite* sprite = nullptr;  // null draws a filled quad in the colour
    Vector3 position;                // world position of the sprite's pivot (its z sorts the item)
    Vector2 scale = Vector2(1.f, 1.f);
    float rotationZ = 0.f;           // degrees
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // The picture's shift inside the quad in shares of its size; it wraps around.
    Vector2 textureOffset;
    int sortingOrder = 0;
    // Triangles in world space, three vertices each, tinted by their vertex colours (and the
    // sprite's pixels when there is one); when set, the quad fields above are not used. The
    // renderer that adds them keeps them alive until its next CollectDraws.
    const DrawVertex* vertices = nullptr;
    int vertexCount = 0;
    // The renderer's layer; cameras draw the layers in their culling mask. The render service
    // fills it in.
    int layer = 0;
};

// Base of every world-space drawable. The render service asks each active renderer for its draw
// items once a frame, then sorts them: lower z is nearer the camera and drawn later; at equal z the
// higher sorting order is drawn later.
class Renderer : public Component {
public:
    Renderer() = default;
    // A copy takes the settings; it joins the render service when it wakes.
    Renderer(const Renderer& other) : Component(other), sortingOrder(other.sortingOrder), layer(other.layer) {}
    ~Renderer() override;
    int sortingOrder = 0;
    int layer = 0;  // 0 to 31, matched against the cameras' culling masks
    virtual void CollectDraws(RenderQueue& queue) = 0;
    // Joins the world's render service (made on first use); subclasses that override it call it.
    void Awake() override;
    // Reads "sortingOrder" and "layer".
    void ReadFields(const FieldReader& fields) override;

private:
    friend class RenderService;
    RenderService* service_ = nullptr;  // the service that lists it, until it is freed
    std::size_t serviceSlot_ = 0;
};

class RenderQueue {
public:
    void Add(const DrawItem& item) { items_.push_back(item); }
    std::vector<DrawItem>& items() { return items_; }
    const std::vector<DrawItem>& items() const { return items_; }
    void Clear() { items_.clear(); }

    // The world rectangles the enabled cameras look at this frame (empty: everything counts as
    // seen). Renderers with many parts, such as tile layers, skip the parts no camera can show.
    std::vector<Rect>& views() { return views_; }
    bool Seen(const Vector3& point, float margin) const {
        if (views_.empty()) return true;
        for (const Rect& v : views_)
            if (point.x >= v.x - margin && point.x <= v.x + v.width + margin && point.y >= v.y - margin &&
                point.y <= v.y + v.height + margin)
                return true;
        return false;
    }

private:
    std::vector<DrawItem> items_;
    std::vector<Rect> views_;
};

}  // namespace engine

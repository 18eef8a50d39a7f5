#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class Graphic;
class RectTransform;
class World;

// The root of a UI tree drawn over the world in screen space. A root canvas fills the screen: its
// rectangle is the screen size divided by the scale factor, and its scale maps canvas pixels to
// screen pixels. Canvases are drawn in ascending sorting order, later ones on top.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay };

    Canvas() = default;
    Canvas(const Canvas& other) : Component(other), renderMode(other.renderMode), sortingOrder(other.sortingOrder) {}

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    float scaleFactor() const { return scaleFactor_; }
    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Sizes the root rectangle from the screen and runs the layout groups of the tree.
    void Rebuild();
    // The graphics of this canvas in drawing order (later ones on top).
    void CollectGraphics(std::vector<Graphic*>& out);
    // The raycast targets of this canvas under a screen point whose canvas groups block
    // raycasts, topmost first, appended to out; with firstOnly it stops at the first. One walk
    // down the tree carries the point into each element's space, so no element measures its
    // ancestors again. False when it stopped early.
    bool RaycastGraphics(Vector2 screenPoint, std::vector<Graphic*>& out, bool firstOnly);

    // Enabled root canvases of the world, in drawing order.
    static std::vector<Canvas*> RootCanvases(World& world);
    static void ForceUpdateCanvases(World& world);
    // The screen in pixels: the display's size, or a fixed 1280 x 720 without a display.
    static Vector2 ScreenSize(World& world);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void ReadFields(const FieldReader& fields) override;

private:
    float scaleFactor_ = 1.f;
    bool warnedNoRect_ = false;
};

}  // namespace engine

/*
 * Shows a pop-up's text on a separate screen canvas and keeps it in place over a moving point of
 * the map. ShowText builds the canvas and its label, sets the age to zero and places the label;
 * LateUpdate then adds the frame time and calls Follow, which moves and fades it. The canvas is
 * not a child of the pop-up, so OnDestroy has to remove it.
 */
#include "building/View/Resources/HarvestPopupView.h"

#include <algorithm>

#include "core/Extension/VexmoorExtension.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::Resources {

namespace {
// A gain belongs to the map: it shows over the map but under every canvas in front of it, the
// toasts and minimap (10), the HUD panels (20), the popups and menus (from 50 on).
constexpr int kOverlayOrder = 0;
}  // namespace

engine::TextLabel* HarvestPopupView::overlayLabel() const { return label_.get(); }

void HarvestPopupView::ShowText(const std::string& text) {
    text_ = text;
    engine::Transform* anchor = Extension::VexmoorExtension::FindDeepChild(&transform(), "Text");
    auto* own = anchor ? anchor->gameObject().GetComponent<engine::TextLabel>() : nullptr;
    if (own) own->setText(text);
    // A repeated call replaces the overlay; without this the earlier canvas would stay on screen
    // with nothing left to move or remove it.
    if (engine::GameObject* old = overlay_.get()) world().Destroy(old);
    // Without a "Text" child the overlay follows the pop-up itself, and the label falls back to
    // size 28 in bold.
    anchor_ = engine::Ref<engine::Transform>(anchor ? anchor : &transform());

    engine::GameObject* root = world().CreateSuspended("HarvestText", nullptr);
    root->AddComponent<engine::RectTransform>();
    world().Activate(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kOverlayOrder;
    engine::GameObject* line = world().CreateSuspended("Label", &root->transform());
    auto* rt = line->AddComponent<engine::RectTransform>();
    world().Activate(line);
    // Anchored to the canvas's lower left corner, the origin from which Follow measures its screen
    // point. The pivot at the left edge makes the text begin at that point.
    rt->setAnchors(engine::Vector2(0.f, 0.f), engine::Vector2(0.f, 0.f));
    rt->setPivot(engine::Vector2(0.f, 0.5f));
    rt->setSizeDelta(engine::Vector2(240.f, 48.f));
    auto* label = line->AddComponent<engine::TextLabel>();
    label->fontSize = own ? own->fontSize : 28.f;
    label->bold = own ? own->bold : true;
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->wordWrap = false;
    label->raycastTarget = false;
    label->setText(text);
    overlay_ = engine::Ref<engine::GameObject>(root);
    label_ = engine::Ref<engine::TextLabel>(label);
    age_ = 0.f;
    // Places the label at once instead of leaving it at its starting position until the next
    // LateUpdate.
    Follow();
}

void HarvestPopupView::LateUpdate() {
    if (!label_) return;
    age_ += engine::Time::deltaTime;
    Follow();
}

// Rises with the pop-up's animation (the anchor moves) and fades over its last half.
void HarvestPopupView::Follow() {
    engine::TextLabel* label = label_.get();
    engine::Transform* anchor = anchor_.get();
    engine::Camera* camera = engine::Camera::main();
    if (!label || !anchor) return;
    if (camera) {
        auto* canvas = overlay_ ? overlay_->GetComponent<engine::Canvas>() : nullptr;
        // Screen pixels are divided by the canvas scale: pixel 960 at a factor of 2 becomes
        // position 480. A factor of zero or less counts as 1, which avoids a division by zero.
        const float scale = canvas && canvas->scaleFactor() > 0.f ? canvas->scaleFactor() : 1.f;
        const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
        if (auto* rt = engine::RectTransform::Of(&label->transform()))
            rt->setAnchoredPosition(engine::Vector2(screen.x / scale, screen.y / scale));
    }
    const float life = std::max(time, 0.01f);
    // With a life of 1 second the alpha is 1 up to 0.5 seconds, 0.5 at 0.75 and 0 at the end. The
    // lower limit on life keeps the division valid when time is 0.
    label->color.a = std::clamp(2.f * (1.f - age_ / life), 0.f, 1.f);
}

void HarvestPopupView::OnDestroy() {
    if (engine::GameObject* o = overlay_.get()) world().Destroy(o);
}

}  // namespace View::Resources

/*
 * Ties a drawable component to the rectangle of its object: enabling it adds it to that
 * RectTransform's graphics_ list and disabling removes it. Hit tests use the same rectangle, and
 * the draw colour is worked out afresh on each call.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(&transform()); }

// The walk does not stop at the first canvas; each one higher up overwrites the last, so the
// outermost wins.
Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (const GameObject* o = &gameObject(); o; o = o->parentObject())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

Color Graphic::DrawColor() const {
    Color c = color * tint;
    // With a white tint, alpha 0.8, fade 0.5 and groups worth 0.5 draw at 0.2.
    c.a *= fadeAlpha * CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

void Graphic::OnEnable() {
    if (RectTransform* rt = RectTransform::Of(&transform())) rt->AddLive(rt->graphics_, *this);
}

void Graphic::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(&transform())) RectTransform::RemoveLive(rt->graphics_, *this);
}

void Graphic::ReadFields(const FieldReader& f) {
    f.Read("color", color);
    f.Read("raycastTarget", raycastTarget);
}

}  // namespace engine

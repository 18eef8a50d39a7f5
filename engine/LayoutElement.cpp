/*
 * Keeps a layout element in its RectTransform's live list while it is enabled, since that list is
 * where LayoutGroup looks for size overrides, and reads those overrides from the fields.
 */
#include "engine/LayoutElement.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/RectTransform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(LayoutElement, "LayoutElement");

void LayoutElement::OnEnable() {
    // Without a RectTransform the element joins no list, so its sizes have no effect.
    if (RectTransform* rt = RectTransform::Of(&transform())) rt->AddLive(rt->layoutElements_, *this);
}

void LayoutElement::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(&transform())) RectTransform::RemoveLive(rt->layoutElements_, *this);
}

void LayoutElement::ReadFields(const FieldReader& f) {
    f.Read("ignoreLayout", ignoreLayout);
    f.Read("minWidth", minWidth);
    f.Read("minHeight", minHeight);
    f.Read("preferredWidth", preferredWidth);
    f.Read("preferredHeight", preferredHeight);
    f.Read("flexibleWidth", flexibleWidth);
    f.Read("flexibleHeight", flexibleHeight);
}

}  // namespace engine

#include "ui/View/PlacementDecisionPopupView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(PlacementDecisionPopupView, "PlacementDecisionPopupView");

using Extension::VexmoorExtension;
using namespace Model::Event;

void PlacementDecisionPopupView::Awake() {
    hasBlocker = false;
    DecisionPopupView::Awake();
    // Nothing to accept until the construction controller reports a free cell.
    if (engine::Button* accept = posButton()) accept->interactable = false;
}

void PlacementDecisionPopupView::UpdateListeners(bool toAdd) {
    DecisionPopupView::UpdateListeners(toAdd);
    VexmoorExtension::UpdateListener(ConstructionEvent::PLACEMENT_POSSIBLE, toAdd, this, &PlacementDecisionPopupView::SetPossibility);
    VexmoorExtension::UpdateListener(PopupEvent::POPUP_VISIBLE, toAdd, this, &PlacementDecisionPopupView::OnClose);
}

void PlacementDecisionPopupView::SetPossibility(bool possible) {
    if (engine::Button* accept = posButton()) accept->interactable = possible;
}

// Its own arrival finds the blocker and itself; a third child is another popup over it. A menu
// is no child of the container and cancels nothing.
void PlacementDecisionPopupView::OnClose(bool) {
    engine::Transform* container = Model::Strings::SceneTransforms::POPUPCONTAINER();
    if (container && container->childCount() > 2) NegAction();
}

}  // namespace View::UI

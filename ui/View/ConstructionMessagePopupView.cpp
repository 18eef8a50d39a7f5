/*
 * Supplies a yes/no popup with two callbacks and the order id they receive. InitActions stores
 * them, and each button hands its callback to Answer.
 */
#include "ui/View/ConstructionMessagePopupView.h"

#include "engine/ComponentRegistry.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(ConstructionMessagePopupView, "ConstructionMessagePopupView");

void ConstructionMessagePopupView::InitActions(std::function<void(const std::string&)> posEvent,
                                               std::function<void(const std::string&)> negEvent,
                                               const std::string& buildingID) {
    posAction_ = std::move(posEvent);
    negAction_ = std::move(negEvent);
    id_ = buildingID;
}

// An order must not be confirmed or aborted twice, so the answer counts once.
void ConstructionMessagePopupView::PosAction() {
    // The lambda carries its own copies of callback and id, so it does not read the popup's
    // members when run; an empty callback is skipped.
    Answer([action = posAction_, id = id_] {
        if (action) action(id);
    });
}

void ConstructionMessagePopupView::NegAction() {
    Answer([action = negAction_, id = id_] {
        if (action) action(id);
    });
}

}  // namespace View::UI

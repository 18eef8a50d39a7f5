#pragma once
#include "ui/View/DecisionPopupView.h"

namespace View::UI {

// Accepts or cancels a placement on phones. Accepting waits for a possible cell; any other popup
// opening over it cancels the placement.
class PlacementDecisionPopupView : public DecisionPopupView {
public:
    PlacementDecisionPopupView() = default;
    PlacementDecisionPopupView(const PlacementDecisionPopupView& other) : DecisionPopupView(other) {}

    void Awake() override;

    void SetPossibility(bool possible);
    void OnClose(bool hasBlocker);

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace View::UI

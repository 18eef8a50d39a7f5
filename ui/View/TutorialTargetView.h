#pragma once
#include "ui/View/UIObjectView.h"

namespace View::UI {

// The tutorial's "press here" marker: it goes as soon as the pointer reaches it.
class TutorialTargetView : public UIObjectView {
public:
    TutorialTargetView() = default;
    TutorialTargetView(const TutorialTargetView& other) : UIObjectView(other) {}

protected:
    void OnHover() override;
};

}  // namespace View::UI

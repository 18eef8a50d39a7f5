#pragma once
#include <functional>

#include "ui/View/UIObjectView.h"

namespace View::UI {

// Base of the popups: each moves itself to the end of the popup container when it is made and
// tells the popup stack at the end of that frame, once the caller has filled it in.
class PopupView : public UIObjectView {
public:
    PopupView() = default;
    PopupView(const PopupView& other) : UIObjectView(other), hasBlocker(other.hasBlocker) {}

    // Whether the input blocker is to cover what lies behind this popup.
    bool hasBlocker = true;

    void Awake() override;
    void OnDestroy() override;

    // Lowers the bottom padding of the parent's layout group; false without one.
    bool SetOffset(int amount);

protected:
    engine::Routine Terminate() override;
    // Runs an answer and closes: a popup that is answered (or closing) takes no second answer.
    // The action is taken by value, so it may hand this popup new actions while it runs.
    // The hold on the pause goes first, so that a resume in the answer waits only for the
    // other popups that hold it.
    void Answer(std::function<void()> action) {
        if (flaggedDead) return;
        ReleasePause();
        if (action) action();
        Remove();
    }

private:
    engine::Routine DelayedVisible();
    void ReleasePause();

    // Opened while the game was paused: the game stays paused until this popup closes.
    bool holdsPause_ = false;
};

}  // namespace View::UI

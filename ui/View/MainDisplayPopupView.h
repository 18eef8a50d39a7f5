#pragma once
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "ui/View/PopupView.h"

namespace engine {
class Button;
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace View::UI {

// The HUD's selection panel as a popup for phones. It shows a copy of the panel taken when it
// opens; later changes of the panel do not reach it.
class MainDisplayPopupView : public PopupView {
public:
    MainDisplayPopupView() = default;
    MainDisplayPopupView(const MainDisplayPopupView& other) : PopupView(other) {}

    void Awake() override;

    virtual void PosAction();

    // The values copied from the panel.
    std::string nText;
    std::string subline;
    std::string cText;
    std::string gText;
    std::string hText;
    std::string mText;
    std::shared_ptr<engine::Sprite> image;

    engine::Image* itemImage() const { return itemImage_.get(); }
    engine::TextLabel* nameText() const { return nameText_.get(); }
    engine::TextLabel* sublineText() const { return sublineText_.get(); }
    engine::TextLabel* hpText() const { return hpText_.get(); }
    engine::TextLabel* miscText() const { return miscText_.get(); }
    engine::TextLabel* costText() const { return costText_.get(); }
    engine::TextLabel* gainText() const { return gainText_.get(); }
    engine::Button* closeButton() const { return closeButton_.get(); }
    engine::Button* posButton() const { return posButton_.get(); }

protected:
    void GetElements() override;
    void AddListeners() override;

private:
    void GetTexts();
    void InitTexts();

    engine::Ref<engine::Image> itemImage_;
    engine::Ref<engine::Button> closeButton_;
    engine::Ref<engine::Button> posButton_;
    engine::Ref<engine::TextLabel> nameText_;
    engine::Ref<engine::TextLabel> sublineText_;
    engine::Ref<engine::TextLabel> hpText_;
    engine::Ref<engine::TextLabel> miscText_;
    engine::Ref<engine::TextLabel> costText_;
    engine::Ref<engine::TextLabel> gainText_;
    bool hasHpColor_ = false;
    engine::Color hpColor_;
};

}  // namespace View::UI

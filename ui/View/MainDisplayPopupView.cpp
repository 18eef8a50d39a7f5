/*
 * Shows a snapshot of the HUD's selection panel in a popup of its own. GetTexts copies the texts,
 * picture and hit-point colour from the live panel into members, and InitTexts writes those
 * members to the popup's own elements. Panel and popup use the same element names, so one search
 * helper serves both with a different root.
 */
#include "ui/View/MainDisplayPopupView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(MainDisplayPopupView, "MainDisplayPopupView");

using Extension::VexmoorExtension;

namespace {

template <class T>
T* Find(engine::Transform* root, const char* name) {
    // A null root, a missing object and an object without the component all end as null, so
    // callers need just one check.
    engine::Transform* t = root ? VexmoorExtension::FindDeepChild(root, name) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// For the popup's own elements, where a gap is logged as an error; the panel is searched with the
// quiet Find instead.
template <class T>
engine::Ref<T> Element(engine::Transform& root, const char* name) {
    T* found = Find<T>(&root, name);
    if (!found) engine::Debug::LogError(std::string("MainDisplayPopupView:GetElements NO ELEMENT ") + name);
    return engine::Ref<T>(found);
}

// A missing label reads as an empty string, so the popup's label is then blanked and does not keep
// its template text.
std::string TextOf(engine::Transform* panel, const char* name) {
    engine::TextLabel* label = Find<engine::TextLabel>(panel, name);
    return label ? label->text() : std::string();
}

void Show(engine::TextLabel* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

void MainDisplayPopupView::Awake() {
    PopupView::Awake();
    // The copy must be finished before InitTexts, which reads the members and never the panel.
    GetTexts();
    InitTexts();
}

void MainDisplayPopupView::GetElements() {
    engine::Transform& root = transform();
    itemImage_ = Element<engine::Image>(root, "Image_Display");
    closeButton_ = Element<engine::Button>(root, "Button_Close");
    posButton_ = Element<engine::Button>(root, "Button_Positive");
    nameText_ = Element<engine::TextLabel>(root, "Text_Name");
    sublineText_ = Element<engine::TextLabel>(root, "Text_Subline");
    hpText_ = Element<engine::TextLabel>(root, "Text_HP");
    miscText_ = Element<engine::TextLabel>(root, "Text_Misc");
    costText_ = Element<engine::TextLabel>(root, "Text_Cost");
    gainText_ = Element<engine::TextLabel>(root, "Text_Gain");
}

void MainDisplayPopupView::AddListeners() {
    // Both buttons call the virtual PosAction, so an override changes what either of them does.
    if (posButton_) posButton_->onClick.AddListener([this] { PosAction(); });
    if (closeButton_) closeButton_->onClick.AddListener([this] { PosAction(); });
}

void MainDisplayPopupView::GetTexts() {
    engine::Transform* mainUI = Model::Strings::SceneTransforms::MAINUI();
    engine::Transform* panel = mainUI ? VexmoorExtension::FindDeepChild(mainUI, "Display_Main") : nullptr;
    // Without the panel the members keep their initial empty values, and InitTexts still runs and
    // clears the labels and the picture.
    if (!panel) {
        engine::Debug::LogWarning("MainDisplayPopupView:GetTexts NO SELECTION PANEL");
        return;
    }
    nText = TextOf(panel, "Text_Name");
    cText = TextOf(panel, "Text_Cost");
    gText = TextOf(panel, "Text_Gain");
    hText = TextOf(panel, "Text_HP");
    mText = TextOf(panel, "Text_Misc");
    subline = TextOf(panel, "Text_Subline");
    if (auto* picture = Find<engine::Image>(panel, "Image_Display")) image = picture->sprite;
    // The flag records that a colour was really copied. Without it, InitTexts would overwrite the
    // label's own colour with a default-constructed one.
    if (auto* hp = Find<engine::TextLabel>(panel, "Text_HP")) {
        hpColor_ = hp->color;
        hasHpColor_ = true;
    }
}

void MainDisplayPopupView::InitTexts() {
    Show(nameText_.get(), nText);
    Show(sublineText_.get(), subline);
    Show(costText_.get(), cText);
    Show(gainText_.get(), gText);
    if (itemImage_) itemImage_->sprite = image;
    Show(miscText_.get(), mText);
    Show(hpText_.get(), hText);
    if (hpText_ && hasHpColor_) hpText_->color = hpColor_;
}

void MainDisplayPopupView::PosAction() { Remove(); }

}  // namespace View::UI

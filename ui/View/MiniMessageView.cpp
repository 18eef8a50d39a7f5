/*
 * Shows one short message and starts its fade-out. Awake finds the animator and the label, sets
 * the inherited time and starts the FadeOut routine; Init then supplies the text and colour, so it
 * relies on Awake having found the label.
 */
#include "ui/View/MiniMessageView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Strings/AnimNames.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(MiniMessageView, "MiniMessageView");

void MiniMessageView::Awake() {
    animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (engine::Transform* t = Extension::VexmoorExtension::FindDeepChild(&transform(), "Text_Message"))
        messageText_ = engine::Ref<engine::TextLabel>(t->gameObject().GetComponent<engine::TextLabel>());
    time = kLifeTime;
    StartCoroutine(FadeOut(), "FadeOut");
}

engine::Routine MiniMessageView::FadeOut() {
    // Waits 5 - 1 = 4 seconds, which leaves the last second for the animation.
    co_await engine::WaitForSeconds{kLifeTime - 1.f};
    if (animator_) animator_->Play(Model::Strings::AnimNames::MINIMESSAGE);
}

void MiniMessageView::Init(const Model::Data::MiniMessageData& data) {
    // Comes before the label check, so the scale is set even when there is no label.
    transform().setLocalScale(engine::Vector3::one());
    if (!messageText_) return;
    messageText_->setText(data.text);
    messageText_->color = data.color;
}

}  // namespace View::UI

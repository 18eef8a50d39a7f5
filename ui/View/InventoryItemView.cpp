/*
 * Gives inventory items their shared behaviour: finding their images, blocking double clicks for a
 * moment after being enabled, advancing a progress bar, and raising events for clicks, toasts and
 * payments. The progress lives in fill_, and SetProgress copies it to the image, so the timer runs
 * to its end even without one. A main-menu or mission-started event marks the item as ending with
 * the game and destroys it.
 */
#include "ui/View/InventoryItemView.h"

#include <algorithm>

#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::UI {

using Extension::VexmoorExtension;
using namespace Model::Event;

void InventoryItemView::GetElements() {
    static constexpr const char* kNames[] = {"Image_Item", "Image_Progress", "Image_Checkmark", "Image_Type"};
    // Runs parallel to kNames: the same index ties a name to its member, so both lists and the
    // loop's count must change together.
    engine::Ref<engine::Image>* slots[] = {&itemImage, &progressImage, &checkmarkImage, &typeImage};
    for (int i = 0; i < 4; ++i) {
        engine::Transform* t = VexmoorExtension::FindDeepChild(&transform(), kNames[i]);
        engine::Image* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
        if (!image) {
            engine::Debug::LogWarning("Warning: Missing Reference in InventoryItemView");
            // The lookup ends at the first missing image, which leaves the later ones unset too;
            // hence the null checks before the progress bar and check mark are used.
            return;
        }
        *slots[i] = image;
    }
}

void InventoryItemView::OnEnable() {
    blocker = true;
    StartCoroutine(BlockAfterEnable(), "DelayedEnableForUse");
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(Model::Strings::AnimNames::INV_ITEM_LOADING);
    UIObjectView::OnEnable();
}

engine::Routine InventoryItemView::BlockAfterEnable() {
    co_await engine::WaitForSeconds{kBlockTime};
    DelayedEnableForUse();
}

void InventoryItemView::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &InventoryItemView::OnMenuMain);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &InventoryItemView::OnMissionStartedEnd);
}

void InventoryItemView::OnMenuMain() {
    // Set before Destroy, so that code run by the destruction can already see why the item goes.
    endingWithGame_ = true;
    world().Destroy(&gameObject());
}

void InventoryItemView::OnMissionStartedEnd(std::shared_ptr<Model::Basic::MissionModel>) {
    endingWithGame_ = true;
    world().Destroy(&gameObject());
}

void InventoryItemView::OnPointerClick(engine::PointerEventData& data) {
    UIObjectView::OnPointerClick(data);
    InventoryEvent::ITEM_CLICKED.Raise(std::static_pointer_cast<Model::Basic::ObjectModel>(model));
}

// Does nothing by itself and does not store the model either; that is left to overrides.
void InventoryItemView::Init(const std::shared_ptr<Model::Basic::CostsGainModel>&) {}

void InventoryItemView::Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel) {
    // A null pointer or an object of another type is ignored. Otherwise the call goes to the
    // virtual overload, so a subclass's version receives the model.
    if (auto cg = std::dynamic_pointer_cast<Model::Basic::CostsGainModel>(objModel)) Init(cg);
}

engine::Routine InventoryItemView::InProgress(int seconds) { return RunProgress(seconds); }

// One step per game second; a time of 0 (or less) fills the bar in the first step.
engine::Routine InventoryItemView::RunProgress(int seconds) {
    // For 4 seconds the step is 0.25: the bar shows 0.25 at once and is full after three waits,
    // and a fourth wait makes the routine last 4 seconds. It continues from the current fill_, so
    // a bar already at 1 ends immediately.
    const float step = seconds > 0 ? 1.f / static_cast<float>(seconds) : 1.f;
    while (fill_ < 1.f) {
        SetProgress(fill_ + step);
        co_await engine::WaitForSeconds{1.f};
    }
}

float InventoryItemView::Progress() const { return fill_; }

void InventoryItemView::SetProgress(float fill) {
    // Added fractions can overshoot 1 slightly; the clamp caps them at exactly 1, the value that
    // ends the loop in RunProgress.
    fill_ = std::clamp(fill, 0.f, 1.f);
    if (progressImage) progressImage->setFillAmount(fill_);
}

bool InventoryItemView::CheckmarkShown() const { return checkmarkImage && checkmarkImage->enabled(); }

void InventoryItemView::ShowCheckmark(bool shown) {
    if (checkmarkImage) checkmarkImage->setEnabled(shown);
}

void InventoryItemView::Toast(const std::string& text, const engine::Color32& color) {
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(text, color));
}

void InventoryItemView::Play(Sounds sound) {
    // The hook may be unset, and calling an empty std::function would throw; without it the item
    // stays silent.
    if (Extension::GameExtensionHooks::playSound) Extension::GameExtensionHooks::playSound(sound);
}

// A cost of 300 cash is raised as a gain of -300 with the default sign, and the same call with +1
// cancels it.
void InventoryItemView::Pay(const Model::Basic::CostsGainModel& costs, int sign) {
    ResourceEvent::CASH_GAINED.Raise(sign * costs.costCash);
    ResourceEvent::EXOGAS_GAINED.Raise(sign * costs.costExo);
    ResourceEvent::MATERIALS_GAINED.Raise(sign * costs.costMaterial);
}

}  // namespace View::UI

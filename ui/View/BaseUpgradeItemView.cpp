/*
 * Runs a research item from double click to applied upgrade. The double click leads, directly or
 * through a popup, to RESEARCH_CONFIRMED, and the item whose model carries that id pays and starts
 * a timer. When the timer ends, the model is marked as researched and the item clicks itself,
 * which applies the upgrade. The flags researching, isResearched and upgradePerformed decide what
 * a click or a confirmation may still do, so the order in which they are set matters.
 */
#include "ui/View/BaseUpgradeItemView.h"

#include <string>
#include <vector>

#include "building/View/Upgrades/UpgradeView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/StringExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/LastUpgradeItemData.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "ui/Extension/UIExtension.h"
#include "ui/Localization/TermTable.h"

namespace View::UI {

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GameConfigModel;
using Model::Basic::GamePlayModel;
using Model::Basic::GraphicsConfigModel;
using namespace Model::Event;

void BaseUpgradeItemView::UpdateListeners(bool toAdd) {
    // The slots take the id by value and pass it to virtual handlers, so a subclass's override is
    // reached and the id stays intact if the model's own id changes meanwhile.
    VexmoorExtension::UpdateListener(UpgradeEvent::RESEARCH_CONFIRMED, toAdd, this, &BaseUpgradeItemView::OnResearchStartSlot);
    VexmoorExtension::UpdateListener(UpgradeEvent::RESEARCH_ABORTED, toAdd, this, &BaseUpgradeItemView::OnResearchAbortedSlot);
    InventoryItemView::UpdateListeners(toAdd);
}

void BaseUpgradeItemView::Init(const std::shared_ptr<Model::Basic::CostsGainModel>& cgModel) {
    // Only superweapons and upgrades are accepted. Any other kind, null included, is replaced by
    // an empty model, so the code below can use model without a check.
    if (std::dynamic_pointer_cast<Model::Basic::SuperWeaponModel>(cgModel) ||
        std::dynamic_pointer_cast<Model::Basic::UpgradeModel>(cgModel))
        model = cgModel;
    else
        model = std::make_shared<Model::Basic::CostsGainModel>();
    OnModelSet();
    if (itemImage) itemImage->sprite = model->sprite;
    // The bar is full only while a finished research waits to be performed: researched but not
    // performed gives 1, while untouched or already performed gives 0.
    SetProgress(model->upgradePerformed ? 0.f : (model->isResearched ? 1.f : 0.f));
    ShowCheckmark(model->isResearched);
    if (itemImage) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&itemImage->transform()))
            rt->setAnchoredPosition3D(rt->anchoredPosition3D() + model->spriteOffset);
        // Offset and scale are applied on top of the image's current layout, not in place of it: a
        // local scale of 2 with a spriteScale of 1.5 becomes 3.
        itemImage->transform().setLocalScale(itemImage->transform().localScale() * model->spriteScale);
    }
}

void BaseUpgradeItemView::SetTypeSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (typeImage) typeImage->sprite = sprite;
}

void BaseUpgradeItemView::OnDoubleClick() {
    // upgradePerformed is tested besides researching because a model can arrive already performed
    // in a new item, whose own researching flag is still false.
    if (!model || blocker || researching || model->upgradePerformed || GameExtension::IsInPlacementMode()) return;
    // Features and superweapons come with an id that names their building; keep it.
    if (Extension::StringExtension::IsNullOrEmpty(model->id)) model->id = GameExtension::GetID();
    OnResearchQuestion();
}

void BaseUpgradeItemView::OnResearchQuestion() {
    // Without popups the confirmation is raised at once, so both paths enter OnResearchStart
    // through the same event.
    if (GameConfigModel::CONFIRMATIONPOPUPS != 1) {
        UpgradeEvent::RESEARCH_CONFIRMED.Raise(model->id);
        return;
    }
    // Each amount is followed by its icon, and zero amounts are shown too: costs of 500, 20 and 0
    // read as 500 cash, 20 material, 0 exogas.
    const std::string costs = std::to_string(model->costCash) + Model::Strings::TextIconType::CASH +
                              std::to_string(model->costMaterial) + Model::Strings::TextIconType::MATERIAL +
                              std::to_string(model->costExo) + Model::Strings::TextIconType::EXOGAS;
    // The callbacks capture nothing and get the id as an argument, so the popup's answer does not
    // depend on this item still existing.
    GameExtension::ConstructionMessagePopup(
        TermTable::MESSAGE_UPGRADE::POPUP_HEADLINE_TERM, TermTable::MESSAGE_UPGRADE::POPUP_QUESTION_TERM, {},
        {model->name, costs}, [](const std::string& id) { UpgradeEvent::RESEARCH_CONFIRMED.Raise(id); },
        [](const std::string& id) { UpgradeEvent::RESEARCH_ABORTED.Raise(id); }, model->id,
        TermTable::GENERIC::YES_TERM, TermTable::GENERIC::NO_TERM, false);
}

// A declined research was never paid; the item stays as it was.
void BaseUpgradeItemView::OnResearchAborted(const std::string&) {}

void BaseUpgradeItemView::OnResearchStart(const std::string& id) {
    // The event reaches every listening item; the id picks the one that was ordered.
    if (!model || id != model->id) return;
    // A second confirmation of the same research (two popups for one order) would pay again
    // for nothing: the running or finished research takes none.
    if (researching || model->upgradePerformed) return;
    if (!elementsFound_) {
        GetElements();
        elementsFound_ = true;
    }
    SetProgress(0.f);
    ShowCheckmark(false);
    // Checked only now, since the stock may have shrunk while the popup was open. On failure
    // researching is still false, so the item can be ordered again.
    if (GameExtension::NotEnoughResources(*model)) {
        Play(Sounds::VOX_NOT_ENOUGH_RESOURCES);
        Toast(TermTable::MESSAGE_CONSTRUCTION::NOTENOUGHRESOURCES(), GraphicsConfigModel::NEGATIVE_COLOR);
        return;
    }
    Pay(*model);
    Play(Sounds::VOX_RESEARCHING);
    StartCoroutine(InProgress(GameExtension::GetUpgradeTime(model->costCash)), "InProgress");
    Toast(TermTable::MESSAGE_UPGRADE::RESEARCHING() + " " + model->name, GraphicsConfigModel::DEFAULT_COLOR);
}

engine::Routine BaseUpgradeItemView::InProgress(int seconds) {
    researching = true;
    // Waits for the whole bar to run; the completion below must not happen earlier.
    co_await StartCoroutine(RunProgress(seconds), "Progress");
    OnResearchComplete();
    // OnResearchComplete has just set isResearched, so this click takes the branch that performs
    // the upgrade.
    OnClick();
}

void BaseUpgradeItemView::OnResearchComplete() {
    // Superweapons are left out of the list of completed upgrades; other models are entered with
    // the building their id names.
    if (!std::dynamic_pointer_cast<Model::Basic::SuperWeaponModel>(model))
        GamePlayModel::UPGRADES_COMPLETE.push_back(std::make_shared<Model::Data::LastUpgradeItemData>(
            GameExtension::GetBuildingById(model->id), Model::Enum::ObjectType::OBJ_LVL));
    // Set before the event is raised, so listeners already see the model as researched.
    model->isResearched = true;
    ShowCheckmark(true);
    UpgradeEvent::UPGRADE_RESEARCHED.Raise(model);
    Play(Sounds::VOX_RESEARCH_COMPLETE);
    Toast(TermTable::MESSAGE_UPGRADE::RESEARCHCOMPLETE() + ": " + model->name, GraphicsConfigModel::DEFAULT_COLOR);
}

void BaseUpgradeItemView::OnClick() {
    if (!model) return;
    // A researched model is performed once; after that upgradePerformed is set and further clicks
    // only select it.
    if (model->isResearched && !model->upgradePerformed)
        PerformUpgrade();
    else
        UIEvent::UPGRADE_OBJ_SELECTED.Raise(model);
}

void BaseUpgradeItemView::PerformUpgrade() {
    if (!model) return;
    Play(Sounds::STRUCTURE_RESEARCH);
    SetProgress(0.f);
    // Held here, so the command outlives its own events even if the model lets it go.
    if (auto command = model->view) {
        command->PerformUpgrade();
        // Dropping the command means a repeated call finds none and cannot run it a second time.
        model->view = nullptr;
    }
    model->upgradePerformed = true;
    const std::string benefit = Extension::StringExtension::ToSingleLine(model->benefit);
    Toast(TermTable::MESSAGE_RESEARCH::PERFORM_MINI() + ": " + model->name + "   " + benefit,
          GraphicsConfigModel::DEFAULT_COLOR);
    // Here the popup only informs: the upgrade is already applied, so both callbacks are null.
    if (GameConfigModel::CONFIRMATIONPOPUPS == 1)
        Extension::UIExtension::MessagePopup(TermTable::MESSAGE_UPGRADE::POPUP_HEADLINE_TERM, TermTable::MESSAGE_RESEARCH::PERFORM_TERM,
                                  {}, {model->name, benefit}, nullptr, nullptr, TermTable::GENERIC::OKAY_TERM,
                                  TermTable::GENERIC::NO_TERM, true);
}

}  // namespace View::UI

/*
 * Takes a building order through its life: ordered, confirmed, paid, built, placed. The item does
 * not call its own next step directly but raises events carrying the order's id and reacts when
 * they come back, so other listeners can take part. constructing blocks a new order from the start
 * of the timer until placement, while paid_ records that the money would be owed back if the item
 * went away. ResetOrder clears both, after placement or when a new mission starts.
 */
#include "ui/View/BuildingItemView.h"

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "ui/Localization/TermTable.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(BuildingItemView, "BuildingItemView");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GraphicsConfigModel;
using namespace Model::Event;

void BuildingItemView::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(ConstructionEvent::CONST_CONFIRMED, toAdd, this, &BuildingItemView::OnConstructionStart);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_CONSTRUCTED, toAdd, this, &BuildingItemView::OnConstructionComplete);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this, &BuildingItemView::OnConstructionReset);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_STRUCTURESB, toAdd, this, &BuildingItemView::OnTutorial);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &BuildingItemView::OnMissionStarted);
    // The base's two come last, so a new mission resets the order before the item goes.
    InventoryItemView::UpdateListeners(toAdd);
}

void BuildingItemView::SetModel(const std::shared_ptr<Model::Basic::BuildingModel>& building) {
    model = building;
    // The typed field hides the base's field of the same name. Setting only one would leave the
    // base's methods working on another building.
    InventoryItemView::model = building;
}

void BuildingItemView::Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel) {
    auto building = std::dynamic_pointer_cast<Model::Basic::BuildingModel>(objModel);
    // A null or foreign model is logged and leaves the previous model and image untouched.
    if (!building) {
        engine::Debug::LogError("BuildingItemView:Init the model is not a building");
        return;
    }
    SetModel(building);
    if (itemImage) {
        itemImage->sprite = building->sprite;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&itemImage->transform()))
            rt->setAnchoredPosition3D(rt->anchoredPosition3D() + building->spriteOffset);
    }
}

void BuildingItemView::OnDoubleClick() {
    // constructing also covers a finished building that still waits for placement, so the item
    // holds one order at a time.
    if (blocker || constructing || !model || GameExtension::IsInPlacementMode()) return;
    // A fresh id for every order, so a late confirmation never starts an older one.
    model->id = GameExtension::GetID();
    UIEvent::CONSTRUCT_INIT.Raise(model);
}

void BuildingItemView::OnConstructionStart(const std::string& id) {
    if (!model || id != model->id) return;
    // The same order confirmed twice would be paid and built twice.
    if (constructing) return;
    SetProgress(0.f);
    ShowCheckmark(false);
    if (GameExtension::NotEnoughResources(*model)) {
        // Tells the listeners that this order is over. Nothing was paid and constructing is still
        // false, so a new double click can order again.
        ConstructionEvent::CONST_ABORTED.Raise(id);
        Play(Sounds::VOX_NOT_ENOUGH_RESOURCES);
        Toast(TermTable::MESSAGE_CONSTRUCTION::NOTENOUGHRESOURCES(), GraphicsConfigModel::NEGATIVE_COLOR);
        return;
    }
    Pay(*model);
    paid_ = true;
    // Held weakly, so the item does not keep an ended mission alive; a mission that is gone yields
    // null in OnDestroy and does not match a running one.
    paidIn_ = Model::Basic::GamePlayModel::MISSION;
    Play(Sounds::VOX_CONSTRUCTING);
    // The building time is derived from the building's maxHp, not from its cost.
    progressRoutine_ = StartCoroutine(InProgress(GameExtension::GetConstructionTime(model->maxHp)), "InProgress");
    Toast(TermTable::MESSAGE_CONSTRUCTION::CONSTRUCTING() + " " + model->name, GraphicsConfigModel::DEFAULT_COLOR);
}

engine::Routine BuildingItemView::InProgress(int seconds) {
    constructing = true;
    co_await StartCoroutine(RunProgress(seconds), "Progress");
    // Completion goes out as an event, and this item's own OnConstructionComplete answers it.
    // constructing stays true, as the building is not placed yet.
    if (model) ConstructionEvent::BLD_CONSTRUCTED.Raise(model->id);
}

void BuildingItemView::OnConstructionComplete(const std::string& id) {
    if (!model || id != model->id) return;
    if (tutorial) {
        // Only a power plant triggers the reaction, but the flag is cleared by whichever building
        // this item finishes.
        if (model->buildingType == Model::Enum::BuildingType::POWER_PLANT)
            TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f));
        tutorial = false;
    }
    // Set before CONST_COMPLETE is raised, so its listeners see a finished building; from here on
    // a click starts placement.
    model->constComplete = true;
    ShowCheckmark(true);
    Play(Sounds::VOX_STRUCTURE_COMPLETE);
    ConstructionEvent::CONST_COMPLETE.Raise(model);
    Toast(TermTable::MESSAGE_CONSTRUCTION::COMPLETE() + ": " + model->name, GraphicsConfigModel::DEFAULT_COLOR);
}

void BuildingItemView::OnClick() {
    if (!model) return;
    // constComplete holds until BLD_PLACED arrives, so clicking again can start placement again.
    // The selection below happens for unfinished buildings as well.
    if (model->constComplete) UIEvent::PLACEMENT_INIT.Raise(model->id);
    UIEvent::CONSTRUCT_OBJ_SELECTED.Raise(model);
    UIEvent::UNFRAME_FORCED.Raise();
}

void BuildingItemView::OnConstructionReset(std::shared_ptr<Model::Basic::BuildingModel> building) {
    if (!building || !model || building->id != model->id) return;
    ResetOrder();
}

// Forgets the payment without returning it: a placed building has used it up, and a new mission
// does not take it over. It does not stop a running timer.
void BuildingItemView::ResetOrder() {
    SetProgress(0.f);
    if (model) model->constComplete = false;
    ShowCheckmark(false);
    constructing = false;
    paid_ = false;
}

void BuildingItemView::OnTutorial() { tutorial = true; }

void BuildingItemView::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel>) {
    endingWithGame_ = true;
    // The timer has to stop before the reset, or it would still report the old order as built in
    // the new mission. The flag above is set first, so a removal from now on pays nothing back.
    StopAllCoroutines();
    ResetOrder();
}

// An item leaves the bar in the middle of a game when its building is no longer offered (the
// construction level fell). A paid order that was not placed then gives its payment back and
// drops its pre-building, instead of vanishing with the stock.
void BuildingItemView::OnDestroy() {
    // A finished building that was never placed counts too, since paid_ is cleared only by the
    // reset.
    if (!paid_ || endingWithGame_ || !model) return;
    if (paidIn_.lock() != Model::Basic::GamePlayModel::MISSION) return;
    // Cleared before the payment and the event, so nothing they trigger can find the order still
    // owed.
    paid_ = false;
    Pay(*model, +1);
    ConstructionEvent::CONST_ABORTED.Raise(model->id);
}

}  // namespace View::UI

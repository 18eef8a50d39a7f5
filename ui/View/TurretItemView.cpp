/*
 * Fills a building item from a turret model and destroys the item when its turret may not be
 * offered. The check runs at the end of Init and again after each destroyed building, reading the
 * shared gameplay flags anew each time.
 */
#include "ui/View/TurretItemView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(TurretItemView, "TurretItemView");

using Model::Basic::GamePlayModel;
using Model::Enum::TurretType;

void TurretItemView::UpdateListeners(bool toAdd) {
    Extension::VexmoorExtension::UpdateListener(Model::Event::BattleEvents::BUILDING_DESTROYED, toAdd, this,
                                                &TurretItemView::OnBuildingDestroyed);
    BuildingItemView::UpdateListeners(toAdd);
}

void TurretItemView::Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel) {
    auto turret = std::dynamic_pointer_cast<Model::Basic::TurretModel>(objModel);
    // A wrong model leaves the item as it was, before either model field is touched.
    if (!turret) {
        engine::Debug::LogError("TurretItemView:Init the model is not a turret");
        return;
    }
    model = turret;
    SetModel(turret);
    if (itemImage) {
        itemImage->sprite = turret->sprite;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&itemImage->transform()))
            rt->setAnchoredPosition3D(rt->anchoredPosition3D() + turret->spriteOffset);
        // The turret's scale multiplies the image's present scale instead of replacing it.
        itemImage->transform().setLocalScale(itemImage->transform().localScale() * turret->spriteScale);
    }
    RemoveWhenWithheld();
}

// Which building fell doesn't matter, since the flags alone decide.
void TurretItemView::OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel>) { RemoveWhenWithheld(); }

bool TurretItemView::RemoveWhenWithheld() {
    if (!model) return false;
    // Only these two turret types depend on a flag; with radar off, artillery goes and a
    // flamethrower is unaffected.
    const bool withheld = (model->turretType == TurretType::FLAMETHROWER && !GamePlayModel::FLAMETHROWERS) ||
                          (model->turretType == TurretType::ARTILLERY && !GamePlayModel::RADAR);
    if (withheld) world().Destroy(&gameObject());
    return withheld;
}

}  // namespace View::UI

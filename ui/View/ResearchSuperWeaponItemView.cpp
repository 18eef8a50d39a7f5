/*
 * Finishes superweapon research: completion is logged and recorded in the shared list of completed
 * upgrades, while performing the upgrade raises the weapon's event and then asks for the
 * superweapon menu. The base class keeps the general upgrade model, and OnModelSet derives the
 * typed one that PerformUpgrade depends on.
 */
#include "ui/View/ResearchSuperWeaponItemView.h"

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Data/LastUpgradeItemData.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/Sprite.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(ResearchSuperWeaponItemView, "ResearchSuperWeaponItemView");

void ResearchSuperWeaponItemView::ReadFields(const engine::FieldReader& fields) {
    std::string path;
    fields.Read("researchSprite", path);
    if (!path.empty()) researchSprite = engine::Sprite::Load(path, 100.f);
}

void ResearchSuperWeaponItemView::OnModelSet() {
    // The cast leaves this null for another kind of model; the base field still holds the object.
    model = std::dynamic_pointer_cast<Model::Basic::SuperWeaponModel>(BaseUpgradeItemView::model);
    if (researchSprite) SetTypeSprite(researchSprite);
}

void ResearchSuperWeaponItemView::OnResearchComplete() {
    BaseUpgradeItemView::OnResearchComplete();
    engine::Debug::Log("ResearchSuperWeaponItemView:OnResearchComplete " + BaseUpgradeItemView::model->id);
    // The id comes from the base model, so the entry is recorded even when the typed model is
    // null.
    Model::Basic::GamePlayModel::UPGRADES_COMPLETE.push_back(std::make_shared<Model::Data::LastUpgradeItemData>(
        Extension::GameExtension::GetBuildingById(BaseUpgradeItemView::model->id), Model::Enum::ObjectType::SUPERWEAPON));
}

void ResearchSuperWeaponItemView::PerformUpgrade() {
    // The base step runs first, whatever kind the model is.
    BaseUpgradeItemView::PerformUpgrade();
    // An item handed a model of another kind has no weapon to hand over.
    if (!model) return;
    Model::Event::WeaponEvent::SUPERWEAPON_RESEARCHED.Raise(model);
    Model::Event::UIEvent::TOGGLE_MENU.Raise(Model::Enum::ObjectType::SUPERWEAPON);
}

}  // namespace View::UI

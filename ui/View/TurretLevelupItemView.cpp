/*
 * Narrows the base item's model to an upgrade and shows its type picture; another kind of model
 * leaves the picture alone.
 */
#include "ui/View/TurretLevelupItemView.h"

#include "core/Model/Basic/UpgradeModel.h"
#include "engine/ComponentRegistry.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(TurretLevelupItemView, "TurretLevelupItemView");

void TurretLevelupItemView::OnModelSet() {
    model = std::dynamic_pointer_cast<Model::Basic::UpgradeModel>(BaseUpgradeItemView::model);
    if (model) SetTypeSprite(model->typeSprite);
}

}  // namespace View::UI

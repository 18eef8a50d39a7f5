/*
 * Holds the shared part of a research command: creating its model, filling it from design data and
 * reporting the level reached. The command owns the model until TakeModel hands it out, and from
 * then on sees it through a weak pointer.
 */
#include "building/View/Upgrades/UpgradeView.h"

#include "core/Design/UpgradeSO.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "engine/Debug.h"

namespace View::Upgrades {

using Extension::ModelExtension;
using Model::Enum::FeatureType;
using Model::Enum::UpgradeType;

UpgradeView::UpgradeView() : owned_(std::make_shared<Model::Basic::UpgradeModel>()) {
    owned_->isResearched = false;
    owned_->objectType = Model::Enum::ObjectType::UPGRADE;
    model = owned_;
}

std::shared_ptr<Model::Basic::UpgradeModel> UpgradeView::TakeModel() {
    // Lock before the reset: owned_ may be the last owner, and the model would die with it.
    auto m = model.lock();
    owned_.reset();
    return m;
}

void UpgradeView::FillUpgradeDetails() {
    auto m = model.lock();
    if (!m) return;
    // An upgrade type wins over a feature type when both are set.
    upgradeSO = (initFeatureType != FeatureType::NONE && initUpgradeType == UpgradeType::NONE)
                    ? ModelExtension::GetSOFromFeature(initFeatureType)
                    : ModelExtension::GetSOFromUpgrade(initUpgradeType);
    if (!upgradeSO) {
        engine::Debug::LogError("UpgradeView:FillUpgradeDetails no design data for this research");
        return;
    }
    ModelExtension::AddUpgradeSOData(m, upgradeSO);
    m->objectType = m->turretLevelup ? Model::Enum::ObjectType::OBJ_LVL : Model::Enum::ObjectType::UPGRADE;
}

void UpgradeView::FillAndAttach() {
    // Qualified to bypass virtual dispatch: overrides call FillAndAttach, so a virtual call here
    // would recurse without end.
    UpgradeView::FillUpgradeDetails();
    if (auto m = model.lock()) m->view = shared_from_this();
}

void UpgradeView::PerformUpgrade() {
    auto m = model.lock();
    if (!m) return;
    Model::Event::UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(m->upgradeLevelReach, false);
}

}  // namespace View::Upgrades

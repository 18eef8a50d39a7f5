/*
 * Turns performed upgrades into three feature marks on the station's model and announces each
 * change through a feature event. An upgrade is matched against feature slots 0, 1 and 2, and a
 * slot's event goes out only when Mark returns true. On termination the marks are cleared and
 * announced before the base ending runs.
 */
#include "building/View/BuildingRecycleStationView.h"

#include "building/Tool/FeatureMarks.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/FeatureEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingRecycleStationView, "BuildingRecycleStationView");

using Model::Basic::UpgradeModel;
using Model::Enum::BuildingType;
using Tool::FeatureMarks;
using namespace Model::Event;

void BuildingRecycleStationView::FillConstructionDetails() {
    initBuildingType = BuildingType::RECYCLE_STATION;
    BuildingView::FillConstructionDetails();
}

void BuildingRecycleStationView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(0.23f, 0.3f, 0.f);
}

void BuildingRecycleStationView::OnUpgradePerformed(std::shared_ptr<UpgradeModel> upgrade) {
    BuildingView::OnUpgradePerformed(upgrade);
    if (!upgrade || !model_) return;
    // IsActive keeps a repeated upgrade from activating its slot again.
    if (FeatureMarks::Matches(*model_, *upgrade, 0) && !FeatureMarks::IsActive(*model_, 0)) ActivateAutoRecycle();
    if (FeatureMarks::Matches(*model_, *upgrade, 1) && !FeatureMarks::IsActive(*model_, 1)) ActivateDoubleMoney();
    if (FeatureMarks::Matches(*model_, *upgrade, 2) && !FeatureMarks::IsActive(*model_, 2)) ActivateTripleMoney();
}

void BuildingRecycleStationView::ActivateAutoRecycle() {
    if (!model_ || !FeatureMarks::Mark(*model_, 0, true)) return;
    FeatureEvent::FEATURE_AUTORECYCLE_CHANGED.Raise(model_);
}

void BuildingRecycleStationView::ActivateDoubleMoney() {
    if (!model_ || !FeatureMarks::Mark(*model_, 1, true)) return;
    FeatureEvent::FEATURE_DOUBLEMONEY_CHANGED.Raise(model_);
}

void BuildingRecycleStationView::ActivateTripleMoney() {
    if (!model_) return;
    // Slot 2 builds on slot 1, so double money is activated first. If slot 1 was already marked,
    // the attempt on slot 2 still follows.
    ActivateDoubleMoney();
    if (!FeatureMarks::Mark(*model_, 2, true)) return;
    FeatureEvent::FEATURE_TRIPLEMONEY_CHANGED.Raise(model_);
}

engine::Routine BuildingRecycleStationView::Terminate(bool silent) {
    // Its features go with it; the flags are recomputed without them, once.
    if (!terminating_ && model_ && model_->featureModels) {
        for (int i = 0; i < static_cast<int>(model_->featureModels->size()); ++i) FeatureMarks::Mark(*model_, i, false);
        // The marks are cleared before these events, so a handler that reads them finds the
        // features gone.
        FeatureEvent::FEATURE_AUTORECYCLE_CHANGED.Raise(model_);
        FeatureEvent::FEATURE_DOUBLEMONEY_CHANGED.Raise(model_);
        FeatureEvent::FEATURE_TRIPLEMONEY_CHANGED.Raise(model_);
    }
    // The base sets terminating_, so a second call skips the block above.
    co_await StartCoroutine(BaseTerminate(silent));
}

}  // namespace View::Buildings

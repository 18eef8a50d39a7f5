/*
 * Looks up a building's feature by index and tests or sets its marks; each public method goes
 * through At and answers false when that gives null.
 */
#include "building/Tool/FeatureMarks.h"

#include <string>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/UpgradeModel.h"

namespace Tool {

namespace {
// Null for a building without a feature list, an index outside it or an empty entry.
Model::Basic::UpgradeModel* At(const Model::Basic::BuildingModel& building, int index) {
    if (!building.featureModels || index < 0 || index >= static_cast<int>(building.featureModels->size())) return nullptr;
    return (*building.featureModels)[static_cast<std::size_t>(index)].get();
}
}  // namespace

bool FeatureMarks::Matches(const Model::Basic::BuildingModel& building, const Model::Basic::UpgradeModel& performed, int index) {
    const auto* f = At(building, index);
    // An empty id would be found in every string, so it is ruled out first.
    return f && !f->id.empty() && performed.id.find(f->id) != std::string::npos;
}

bool FeatureMarks::IsActive(const Model::Basic::BuildingModel& building, int index) {
    const auto* f = At(building, index);
    return f && f->isResearched && f->upgradePerformed;
}

bool FeatureMarks::Mark(Model::Basic::BuildingModel& building, int index, bool on) {
    auto* f = At(building, index);
    if (!f) return false;
    f->isResearched = on;
    f->upgradePerformed = on;
    return true;
}

}  // namespace Tool

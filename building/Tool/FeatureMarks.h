#pragma once
#include <memory>

namespace Model::Basic {
class BuildingModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace Tool {

// The building views' bookkeeping of their own features: which of a building's features a
// performed research item is, and the marks that say a feature is bought.
class FeatureMarks {
public:
    // Whether the performed item is the building's feature at `index`: the item's id holds that
    // feature's id ("feat" + building id + index). False for a missing entry.
    static bool Matches(const Model::Basic::BuildingModel& building, const Model::Basic::UpgradeModel& performed, int index);
    // Whether the feature at `index` is researched and performed.
    static bool IsActive(const Model::Basic::BuildingModel& building, int index);
    // Sets or clears both marks of the feature at `index`; false when there is no such entry.
    static bool Mark(Model::Basic::BuildingModel& building, int index, bool on);
};

}  // namespace Tool

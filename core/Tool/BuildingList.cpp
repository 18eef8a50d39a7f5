/*
 * Registers BuildingList as a design asset class and fills its element references from the
 * "objects" list of the asset.
 */
#include "core/Tool/BuildingList.h"

#include "core/Design/BuildingSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(BuildingList, "");

BuildingList::BuildingList() = default;

void BuildingList::Read(const Model::Data::DesignReader& r) { r.ReadRefList("objects", objects); }

}  // namespace Tool

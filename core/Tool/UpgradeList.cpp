/*
 * Loads an upgrade or feature design list by filling one vector with the references stored under
 * "upgrades".
 */
#include "core/Tool/UpgradeList.h"

#include "core/Design/UpgradeSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(UpgradeList, "");

UpgradeList::UpgradeList() = default;

void UpgradeList::Read(const Model::Data::DesignReader& r) { r.ReadRefList("upgrades", upgrades); }

}  // namespace Tool

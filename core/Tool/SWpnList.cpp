/*
 * Fills `objects` from the "objects" field; inserting an entry midway shifts every later one to
 * another SuperWeaponType.
 */
#include "core/Tool/SWpnList.h"

#include "core/Design/SuperWeaponSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(SWpnList, "");

SWpnList::SWpnList() = default;

void SWpnList::Read(const Model::Data::DesignReader& r) { r.ReadRefList("objects", objects); }

}  // namespace Tool

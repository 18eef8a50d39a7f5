/*
 * Loads the turret design list by handing the reader's "objects" references to the vector in one
 * call.
 */
#include "core/Tool/TurretList.h"

#include "core/Design/TurretSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(TurretList, "");

TurretList::TurretList() = default;

void TurretList::Read(const Model::Data::DesignReader& r) { r.ReadRefList("objects", objects); }

}  // namespace Tool

/*
 * Fills `missions` from the "missions" field; the order there sets the level numbers, so moving an
 * entry renumbers missions.
 */
#include "core/Tool/MissionList.h"

#include "core/Design/MissionSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(MissionList, "");

MissionList::MissionList() = default;

void MissionList::Read(const Model::Data::DesignReader& r) { r.ReadRefList("missions", missions); }

}  // namespace Tool

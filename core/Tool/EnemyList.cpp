/*
 * Fills `objects` from the "objects" field; an entry's place there ties it to its EnemyType, so
 * order matters.
 */
#include "core/Tool/EnemyList.h"

#include "core/Design/EnemySO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(EnemyList, "");

EnemyList::EnemyList() = default;

void EnemyList::Read(const Model::Data::DesignReader& r) { r.ReadRefList("objects", objects); }

}  // namespace Tool

/*
 * Fills `groups` from the "groups" field with references to TemplateList assets, so a group's
 * templates live in their own asset.
 */
#include "core/Tool/EnemyGroupList.h"

#include "core/Tool/TemplateList.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(EnemyGroupList, "");

EnemyGroupList::EnemyGroupList() = default;

void EnemyGroupList::Read(const Model::Data::DesignReader& r) { r.ReadRefList("groups", groups); }

}  // namespace Tool

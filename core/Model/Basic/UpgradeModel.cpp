/*
 * Marks each new upgrade as an unresearched UPGRADE object.
 */
#include "core/Model/Basic/UpgradeModel.h"

namespace Model::Basic {

UpgradeModel::UpgradeModel() {
    objectType = Model::Enum::ObjectType::UPGRADE;
    isResearched = false;
}

}  // namespace Model::Basic

/*
 * Sets the inherited type and research flag after the base constructors.
 */
#include "core/Model/Basic/SuperWeaponModel.h"

namespace Model::Basic {

SuperWeaponModel::SuperWeaponModel() {
    objectType = Model::Enum::ObjectType::SUPERWEAPON;
    isResearched = true;
}

}  // namespace Model::Basic

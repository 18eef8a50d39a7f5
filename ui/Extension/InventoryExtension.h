#pragma once
#include <memory>

#include "core/Model/Enum/SuperWeaponType.h"

namespace engine {
class Transform;
}
namespace Model::Basic {
class ObjectModel;
class BuildingModel;
class TurretModel;
}  // namespace Model::Basic

namespace Extension {

// Which items of the level-up and superweapon tabs belong to the selected building.
class InventoryExtension {
public:
    // Whether the item is shown for the selection in the tab that is open now.
    static bool HasFilterCondition(engine::Transform* invItem, const std::shared_ptr<Model::Basic::ObjectModel>& selection);
    // A level-up of this very turret.
    static bool ResearchTurretLevelCondition(engine::Transform* invItem, const Model::Basic::TurretModel& turret);
    // A feature of this very building.
    static bool ResearchFeatureCondition(engine::Transform* invItem, const Model::Basic::BuildingModel& building);
    // A superweapon the building type offers, not yet researched and within both levels.
    static bool ResearchSWpnCondition(engine::Transform* invItem, const Model::Basic::BuildingModel& building);
    // A launch item while any placed building carries a weapon that is on offer.
    static bool HasSuperweaponCondition(engine::Transform* invItem, const Model::Basic::BuildingModel& building);
    static bool HasIntactSuperweaponBuilding(Model::Enum::SuperWeaponType type);
};

}  // namespace Extension

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Data/DesignRef.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"
#include "core/Model/Enum/UpgradeType.h"

namespace engine {
class GameObject;
}
namespace Design {
class BuildingSO;
class CircleBehaviourSO;
class CoastPatrolBehaviourSO;
class EnemySO;
class FlybyBehaviourSO;
class MissionSO;
class ProjectileSO;
class SuperWeaponSO;
class TransporterBehaviourSO;
class TurretSO;
class UpgradeSO;
}  // namespace Design
namespace Tool {
class TemplateList;
}
namespace Model::Data {
class CircleBehaviourData;
class CoastPatrolBehaviourData;
class FlybyBehaviourData;
class LastUpgradeItemData;
class TransporterBehaviourData;
}  // namespace Model::Data
namespace Model::Basic {
class BuildingModel;
class EnemyModel;
class MissionModel;
class ObjectModel;
class ProjectileModel;
class SuperWeaponModel;
class TurretModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace Extension {

// The one place where design data becomes models. It holds the design lists (loaded together at
// first use and kept), looks design data up by enum value, and fills models from it while applying
// the research levels.
//
// Design data is outside input: a lookup outside its list, an empty element or a missing list logs
// an error and gives null; a filler given a null model or asset logs and changes nothing.
class ModelExtension {
public:
    template <class T>
    using List = std::vector<Model::Data::DesignRef<T>>;

    // The design lists, shared with their list assets. A list that could not be loaded is empty.
    static const List<Design::BuildingSO>& BUILDINGDESIGNS();
    static const List<Design::TurretSO>& TURRETDESIGNS();
    static const List<Design::UpgradeSO>& UPGRADEDESIGNS();
    static const List<Design::UpgradeSO>& FEATUREDESIGNS();
    static const List<Design::SuperWeaponSO>& SWPNDESIGNS();
    static const List<Design::EnemySO>& ENEMYSCRIPTABLES();
    static const List<Design::MissionSO>& MISSIONS_CAMPAIGN01();
    static const List<Design::MissionSO>& MISSIONS_CAMPAIGN02();
    static const List<Design::MissionSO>& MISSIONS_CAMPAIGN03();
    static const List<Design::MissionSO>& MISSIONS_CAMPAIGN04();
    static const List<Design::MissionSO>& MISSIONS_CAMPAIGN05();
    static const List<Tool::TemplateList>& ENEMYGROUPSLAND();
    static const List<Tool::TemplateList>& ENEMYGROUPSSEA();
    // The mission list of campaign 1 to 5; an empty list (logged) for any other number.
    static const List<Design::MissionSO>& Campaign(int campaignLevel);
    // Loads every list again through the design-asset resolver (tests with their own data).
    static void Reload();
    // Forgets the lists; the next use loads them again.
    static void Reset();

    // Lookups: the element at the enum value, or null (logged) outside the list or when empty.
    static std::shared_ptr<const Design::BuildingSO> GetSOFromBuilding(Model::Enum::BuildingType buildingType);
    // An empty place (TURRET_03, TURRET_26) gives null without a message.
    static std::shared_ptr<const Design::TurretSO> GetSOFromTurret(Model::Enum::TurretType turretType);
    static std::shared_ptr<const Design::EnemySO> GetSOFromEnemy(Model::Enum::EnemyType enemyType);
    static std::shared_ptr<const Design::UpgradeSO> GetSOFromUpgrade(Model::Enum::UpgradeType upgradeType);
    static std::shared_ptr<const Design::UpgradeSO> GetSOFromFeature(Model::Enum::FeatureType featureType);
    static std::shared_ptr<const Design::SuperWeaponSO> GetSOFromSWpn(Model::Enum::SuperWeaponType sWpnType);
    static std::shared_ptr<const Tool::TemplateList> GetSOEnemyGroupLand(int index);
    static std::shared_ptr<const Tool::TemplateList> GetSOEnemyGroupSea(int index);

    // Makers: a new model each call; null for NONE and ANY, or when the design data is missing.
    static std::shared_ptr<Model::Basic::BuildingModel> ToModel(Model::Enum::BuildingType buildingType);
    static std::shared_ptr<Model::Basic::TurretModel> ToModel(Model::Enum::TurretType turretType);
    static std::shared_ptr<Model::Basic::UpgradeModel> ToModel(Model::Enum::UpgradeType upgradeType);
    static std::shared_ptr<Model::Basic::UpgradeModel> ToModel(Model::Enum::FeatureType featureType);
    static std::shared_ptr<Model::Basic::MissionModel> ToModel(const std::shared_ptr<const Design::MissionSO>& missionSO);
    static std::shared_ptr<Model::Basic::SuperWeaponModel> ToModel(Model::Enum::SuperWeaponType sWpnType);

    // Fillers.
    static void AddBuildingSOData(const std::shared_ptr<Model::Basic::BuildingModel>& model,
                                  const std::shared_ptr<const Design::BuildingSO>& buildingSO);
    static void AddTurretSOData(const std::shared_ptr<Model::Basic::TurretModel>& model,
                                const std::shared_ptr<const Design::TurretSO>& turretSO);
    // Applies the turret research: damage, weapons (with the range and splash held before),
    // hit points (restored to the new maximum), speed, splash, range and the levels.
    static void UpgradeTurretModel(const std::shared_ptr<Model::Basic::TurretModel>& model,
                                   const std::shared_ptr<const Design::TurretSO>& turretSO);
    static void AddTurretSOWeapons(const std::shared_ptr<Model::Basic::TurretModel>& model,
                                   const std::shared_ptr<const Design::TurretSO>& turretSO);
    static void AddEnemySOData(const std::shared_ptr<Model::Basic::EnemyModel>& model,
                               const std::shared_ptr<const Design::EnemySO>& enemySO);
    static void AddUpgradeSOData(const std::shared_ptr<Model::Basic::UpgradeModel>& model,
                                 const std::shared_ptr<const Design::UpgradeSO>& upgradeSO);

    // A weapon model; a SuperWeaponModel (with superweapon research) when sWpnType is not NONE.
    static std::shared_ptr<Model::Basic::ProjectileModel> ProjectileFromSO(
        const std::shared_ptr<const Design::ProjectileSO>& projectileSO, Model::Enum::SuperWeaponType sWpnType);
    static std::shared_ptr<Model::Basic::SuperWeaponModel> SuperWeaponFromSO(
        const std::shared_ptr<const Design::SuperWeaponSO>& swpnSO);

    static std::shared_ptr<Model::Data::CircleBehaviourData> BehaviourSOToData(const Design::CircleBehaviourSO& so);
    static std::shared_ptr<Model::Data::FlybyBehaviourData> BehaviourSOToData(const Design::FlybyBehaviourSO& so);
    static std::shared_ptr<Model::Data::TransporterBehaviourData> BehaviourSOToData(
        const Design::TransporterBehaviourSO& so);
    static std::shared_ptr<Model::Data::CoastPatrolBehaviourData> BehaviourSOToData(
        const Design::CoastPatrolBehaviourSO& so);

    static void AddUpgradeValues(Model::Basic::TurretModel& model, Model::Enum::UpgradeCategoryType uType, int value);

    // Copies.
    // One shot: always a plain ProjectileModel, also for a superweapon.
    static std::shared_ptr<Model::Basic::ProjectileModel> CloneProjectileModel(const Model::Basic::ProjectileModel& m);
    static std::shared_ptr<Model::Basic::SuperWeaponModel> CloneSWpnModel(const Model::Basic::SuperWeaponModel& m);
    // Null when the model is not a superweapon.
    static std::shared_ptr<Model::Basic::SuperWeaponModel> CloneSWpnModel(const Model::Basic::ProjectileModel& m);
    // A plain BuildingModel copy of a building or turret model (sharing its three lists); null otherwise.
    static std::shared_ptr<Model::Basic::BuildingModel> Clone(const Model::Basic::ObjectModel& m);

    // Hands a spawned transporter the behaviour of its place in a TransporterTemplateList.
    static void ReAssignTransporterData(engine::GameObject* obj, const Design::TransporterBehaviourSO& so);
    static void ReAssignTransporterData(Model::Basic::EnemyModel& model, const Design::TransporterBehaviourSO& so);

    // The oldest completed research (GamePlayModel::UPGRADES_COMPLETE).
    static std::shared_ptr<Model::Basic::BuildingModel> GetLastUpgradeBuilding(Model::Enum::ObjectType objType,
                                                                               bool remove);
    static std::shared_ptr<Model::Basic::BuildingModel> GetLastUpgradeBuildingInfo(const std::string& modelId,
                                                                                   bool remove);
    static std::shared_ptr<Model::Basic::BuildingModel> GetLastUpgradedBuilding(
        const std::vector<std::shared_ptr<Model::Data::LastUpgradeItemData>>& lastUpgrades, bool remove);
};

}  // namespace Extension

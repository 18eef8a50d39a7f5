#pragma once
#include <string>

#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeType.h"

namespace engine {
class Localize;
}
namespace Model::Basic {
class MissionModel;
}

namespace Extension {

// Display texts of domain values: names and one-line descriptions in the current language, the
// name of a mission's structure in focus, and mission descriptions on a label. A value without
// a term gives the empty string.
class LanguageExtension {
public:
    static std::string ToName(Model::Enum::BuildingType buildingType);
    static std::string ToName(Model::Enum::TurretType turretType);
    static std::string ToName(Model::Enum::SuperWeaponType swpnType);
    static std::string ToName(Model::Enum::UpgradeType upgradeType);
    // A turret level-up reads "<level-up>: <turret name>".
    static std::string ToName(Model::Enum::FeatureType featureType);
    static std::string ToName(Model::Enum::EnemyType enemyType);

    static std::string ToSubline(Model::Enum::BuildingType buildingType);
    static std::string ToSubline(Model::Enum::TurretType turretType);
    static std::string ToSubline(Model::Enum::SuperWeaponType swpnType);
    static std::string ToSubline(Model::Enum::UpgradeType upgradeType);
    static std::string ToSubline(Model::Enum::FeatureType featureType);
    static std::string ToSubline(Model::Enum::EnemyType enemyType);

    // The turret in focus when there is one, else the building in focus.
    static std::string GetFocusStructure(const Model::Basic::MissionModel& missionModel);

    // Sets the description term of the mission's type on the label and its parameters "0" and
    // "1" (through the label's LocalizationParameters when it has one). The main-menu and NONE
    // types leave the label as it is; the tutorial sets only its term.
    static void ToMissionDescription(engine::Localize* missionLoc, const Model::Basic::MissionModel* missionModel);

    // Points the model factory's naming and the loading screen's description at these maps.
    static void InstallHooks();
};

}  // namespace Extension

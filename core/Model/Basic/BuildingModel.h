/*
 * Describes one building or turret as plain data on top of the prices and yields it inherits: its
 * kind and state, energy, upgrade levels, unit counts and destruction effects. It has no logic of
 * its own, so other code must keep related fields consistent. Its three lists sit behind shared
 * pointers and exist, empty, from construction on.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Enum/BuildingStateType.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/GameObject.h"

namespace Model::Basic {

// Forward declarations are enough because the lists hold these types only through shared_ptr; code
// that reads their members must include their headers itself.
class SuperWeaponModel;
class UpgradeModel;

// A building or turret.
class BuildingModel : public CostsGainModel {
public:
    BuildingModel();

    bool constComplete = false;
    engine::Ref<engine::GameObject> buildingObject;
    Model::Enum::BuildingType buildingType = Model::Enum::BuildingType::NONE;
    Model::Enum::BuildingStateType stateType = Model::Enum::BuildingStateType::CONSTRUCTION;
    // This and hadEnergy both start false, so a new model shows no difference between the two.
    bool hasEnergy = false;
    bool hadEnergy = false;
    bool automatedBuild = false;
    int upgradeDefense = 0;
    int upgradeResource = 0;
    int upgradeEnergy = 0;
    int miscMaxUnits = 0;
    int miscUnits = 0;
    std::string miscIcon;
    Sounds buildingSound = Sounds::NONE;
    std::string reSubline;
    TemplateId destFXTemplate = TemplateId::DESTFX_EXPLO_M;
    Model::Enum::ShakeType destFXShake = Model::Enum::ShakeType::NONE;
    Sounds destFXSound = Sounds::NONE;
    engine::Vector3 destFXScale = engine::Vector3(1.f, 1.f, 1.f);
    float destFXSmolderAmount = 0.f;
    engine::Ref<engine::GameObject> destFXSmolder;
    int constructionLevelReach = 0;
    // Shared by clones of the model: the lists are held by reference.
    std::shared_ptr<std::vector<engine::Vector3>> buildCells = std::make_shared<std::vector<engine::Vector3>>();
    // Each newly constructed model makes its own list. After a copy, adding an entry through one
    // model shows in the other; to separate them, assign a new vector instead of editing this one.
    std::shared_ptr<std::vector<std::shared_ptr<SuperWeaponModel>>> superWeaponModels =
        std::make_shared<std::vector<std::shared_ptr<SuperWeaponModel>>>();
    std::shared_ptr<std::vector<std::shared_ptr<UpgradeModel>>> featureModels =
        std::make_shared<std::vector<std::shared_ptr<UpgradeModel>>>();
};

}  // namespace Model::Basic

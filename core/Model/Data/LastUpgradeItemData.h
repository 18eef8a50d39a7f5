#pragma once
#include <memory>

#include "core/Model/Enum/ObjectType.h"

namespace Model::Basic {
class BuildingModel;
}

namespace Model::Data {

// One completed research: the building it belongs to and its kind.
class LastUpgradeItemData {
public:
    LastUpgradeItemData(std::shared_ptr<Model::Basic::BuildingModel> model, Model::Enum::ObjectType upgradeObjectType);

    std::shared_ptr<Model::Basic::BuildingModel> model;
    Model::Enum::ObjectType upgradeObjectType;
};

}  // namespace Model::Data

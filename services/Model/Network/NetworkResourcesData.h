#pragma once
#include <memory>
#include <vector>

#include "core/Model/Basic/ResourceModel.h"

namespace Model::Network {

// The map-resource part of a change set: exogas sources apart from every other deposit.
class NetworkResourcesData {
public:
    NetworkResourcesData();

    std::vector<std::shared_ptr<Model::Basic::ResourceModel>> removedMaterials;
    std::vector<std::shared_ptr<Model::Basic::ResourceModel>> addedMaterials;
    std::vector<std::shared_ptr<Model::Basic::ResourceModel>> updatedMaterials;
    std::vector<std::shared_ptr<Model::Basic::ResourceModel>> removedExo;
    std::vector<std::shared_ptr<Model::Basic::ResourceModel>> addedExo;
    std::vector<std::shared_ptr<Model::Basic::ResourceModel>> updatedExo;
};

}  // namespace Model::Network

#pragma once
#include <memory>
#include <vector>

#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Enum/ResourceType.h"

namespace Model::Basic {

// A material deposit or an exogas source on the map.
class ResourceModel : public ObjectModel {
public:
    ResourceModel();

    Model::Enum::ResourceType resourceType = Model::Enum::ResourceType::CASH;
    // Null until the source knows its cells.
    std::shared_ptr<std::vector<engine::Vector3>> resourceCells;
    engine::Ref<engine::Transform> transform;
};

}  // namespace Model::Basic

#pragma once
#include "building/View/Resources/HarvestPopupView.h"
#include "core/Model/Enum/ResourceType.h"

namespace View::Resources {

// "+amount" and the resource's icon over the place of a harvest.
class ResourceHarvestView : public HarvestPopupView {
public:
    ResourceHarvestView() = default;
    ResourceHarvestView(const ResourceHarvestView& other) : HarvestPopupView(other), resourceType(other.resourceType) {}

    Model::Enum::ResourceType resourceType = Model::Enum::ResourceType::MATERIALS;

    void Init(int amount);
    // "time", "resourceType".
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace View::Resources

/*
 * Builds the research record, moving the shared pointer in, so the record co-owns the building
 * without an extra reference count change.
 */
#include "core/Model/Data/LastUpgradeItemData.h"

#include "core/Model/Basic/BuildingModel.h"

namespace Model::Data {

LastUpgradeItemData::LastUpgradeItemData(std::shared_ptr<Model::Basic::BuildingModel> model_,
                                         Model::Enum::ObjectType upgradeObjectType_)
    : model(std::move(model_)), upgradeObjectType(upgradeObjectType_) {}

}  // namespace Model::Data

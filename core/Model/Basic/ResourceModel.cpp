/*
 * Defines the constructor out of line; it adds no setup.
 */
#include "core/Model/Basic/ResourceModel.h"

namespace Model::Basic {

ResourceModel::ResourceModel() = default;

}  // namespace Model::Basic

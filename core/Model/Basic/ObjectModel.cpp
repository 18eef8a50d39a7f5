/*
 * Defines the base model's constructor and virtual destructor, both defaulted.
 */
#include "core/Model/Basic/ObjectModel.h"

namespace Model::Basic {

ObjectModel::ObjectModel() = default;
ObjectModel::~ObjectModel() = default;

}  // namespace Model::Basic

#include "core/Model/Basic/ResourcesModel.h"

#include "core/Model/Event/ResourceEvent.h"

namespace Model::Basic {

using Model::Enum::ResourceType;
using Model::Event::ResourceEvent;

int ResourcesModel::cash_ = 5000;
int ResourcesModel::materials_ = 200;
int ResourcesModel::exogas_ = 0;

int ResourcesModel::CASH() { return cash_; }
int ResourcesModel::MATERIALS() { return materials_; }
int ResourcesModel::EXOGAS() { return exogas_; }

void ResourcesModel::SetCASH(int value) {
    cash_ = value;
    ResourceEvent::RESOURCE_CHANGED.Raise(ResourceType::CASH, value);
}
void ResourcesModel::SetMATERIALS(int value) {
    materials_ = value;
    ResourceEvent::RESOURCE_CHANGED.Raise(ResourceType::MATERIALS, value);
}
void ResourcesModel::SetEXOGAS(int value) {
    exogas_ = value;
    ResourceEvent::RESOURCE_CHANGED.Raise(ResourceType::EXOGAS, value);
}

}  // namespace Model::Basic

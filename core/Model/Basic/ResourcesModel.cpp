/*
 * Keeps the three resource totals in private statics and announces each set through
 * RESOURCE_CHANGED.
 */
#include "core/Model/Basic/ResourcesModel.h"

#include "core/Model/Event/ResourceEvent.h"

namespace Model::Basic {

using Model::Enum::ResourceType;
using Model::Event::ResourceEvent;

namespace {
// Used both for the initial values and by Reset, so the two cannot drift apart.
constexpr int kStartCash = 5000;
constexpr int kStartMaterials = 200;
constexpr int kStartExogas = 0;
}  // namespace

int ResourcesModel::cash_ = kStartCash;
int ResourcesModel::materials_ = kStartMaterials;
int ResourcesModel::exogas_ = kStartExogas;

void ResourcesModel::Reset() {
    cash_ = kStartCash;
    materials_ = kStartMaterials;
    exogas_ = kStartExogas;
}

int ResourcesModel::CASH() { return cash_; }
int ResourcesModel::MATERIALS() { return materials_; }
int ResourcesModel::EXOGAS() { return exogas_; }

void ResourcesModel::SetCASH(int value) {
    // Stored before the event is raised, so a listener that calls CASH() already sees the new
    // total. A listener that sets cash itself raises the event again, nested. The other two
    // setters work alike.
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

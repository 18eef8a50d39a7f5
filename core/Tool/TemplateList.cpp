/*
 * Fills `templates` with enum ids from the "templates" field; reading the list builds no objects
 * from them.
 */
#include "core/Tool/TemplateList.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(TemplateList, "");

TemplateList::TemplateList() = default;

void TemplateList::Read(const Model::Data::DesignReader& r) { r.ReadEnumList("templates", templates); }

}  // namespace Tool

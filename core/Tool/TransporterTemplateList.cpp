/*
 * Extends a template list with behaviour references, reading the base list first so that the two
 * lengths can be compared.
 */
#include "core/Tool/TransporterTemplateList.h"

#include "core/Design/TransporterBehaviourSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Tool {

VEXMOOR_REGISTER_DESIGN_ASSET(TransporterTemplateList, "TemplateList");

TransporterTemplateList::TransporterTemplateList() = default;

void TransporterTemplateList::Read(const Model::Data::DesignReader& r) {
    TemplateList::Read(r);
    r.ReadRefList("transporterBehaviours", transporterBehaviours);
    // A mismatch only warns and both lists stay as read: with 3 templates and 2 behaviours,
    // template 2 has none.
    if (transporterBehaviours.size() != templates.size())
        r.Warn("transporterBehaviours", std::to_string(transporterBehaviours.size()) + " behaviours for " +
                                            std::to_string(templates.size()) + " templates");
}

}  // namespace Tool

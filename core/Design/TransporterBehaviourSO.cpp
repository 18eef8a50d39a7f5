/*
 * Reads a transporter's unloading parameters from design data. Read passes each key with the
 * member of the same name, so the header's defaults are what a field holds before its line runs.
 */
#include "core/Design/TransporterBehaviourSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "core/Tool/TemplateList.h"

namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(TransporterBehaviourSO, "");

TransporterBehaviourSO::TransporterBehaviourSO() = default;

void TransporterBehaviourSO::Read(const Model::Data::DesignReader& r) {
    r.ReadEnum("behaviour", behaviour);
    r.ReadRef("objectsToDeploy", objectsToDeploy);
    r.Read("deployDistanceTolerance", deployDistanceTolerance);
    r.Read("deployOffset", deployOffset);
    r.Read("deployInterval", deployInterval);
    r.Read("nullOtherBehaviours", nullOtherBehaviours);
}

}  // namespace Design

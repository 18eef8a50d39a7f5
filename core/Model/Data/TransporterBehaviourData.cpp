/*
 * Supplies the default constructor; objectsToDeploy starts null, the rest from header
 * initialisers.
 */
#include "core/Model/Data/TransporterBehaviourData.h"

#include "core/Tool/TemplateList.h"

namespace Model::Data {

TransporterBehaviourData::TransporterBehaviourData() = default;

}  // namespace Model::Data

/*
 * Writes the text of a repair pop-up: an amount of 25 becomes "+25" followed by the HP icon.
 */
#include "building/View/Resources/RepairHarvestView.h"

#include <string>

#include "core/Model/Strings/TextIconType.h"
#include "engine/ComponentRegistry.h"

namespace View::Resources {

VEXMOOR_REGISTER_COMPONENT(RepairHarvestView, "RepairHarvestView");

void RepairHarvestView::Init(int amount) { ShowText("+" + std::to_string(amount) + Model::Strings::TextIconType::HP); }

}  // namespace View::Resources

/*
 * Defines the six static upgrade events, each tagged with its class and member name.
 */
#include "core/Model/Event/UpgradeEvent.h"

namespace Model::Event {

// The int comes first and the bool second. C++ converts between the two implicitly, so a swapped
// pair may compile unnoticed.
Event<int, bool> UpgradeEvent::UPGRADE_LVL_UPDATED{"UpgradeEvent", "UPGRADE_LVL_UPDATED"};
Event<std::string> UpgradeEvent::RESEARCH_CONFIRMED{"UpgradeEvent", "RESEARCH_CONFIRMED"};
Event<std::string> UpgradeEvent::RESEARCH_ABORTED{"UpgradeEvent", "RESEARCH_ABORTED"};
Event<std::shared_ptr<Model::Basic::CostsGainModel>> UpgradeEvent::UPGRADE_RESEARCHED{"UpgradeEvent", "UPGRADE_RESEARCHED"};
Event<std::shared_ptr<Model::Basic::UpgradeModel>> UpgradeEvent::UPGRADE_PERFORMED{"UpgradeEvent", "UPGRADE_PERFORMED"};
Event<std::shared_ptr<Model::Basic::UpgradeModel>> UpgradeEvent::REMOVABLE_FEATURE_PERFORMED{"UpgradeEvent", "REMOVABLE_FEATURE_PERFORMED"};

}  // namespace Model::Event

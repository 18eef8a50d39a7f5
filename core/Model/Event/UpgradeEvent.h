/*
 * Declares program-wide events for research and upgrades.
 */
#pragma once
#include <memory>
#include <string>

#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class UpgradeEvent {
public:
    static Event<int, bool> UPGRADE_LVL_UPDATED;
    // Confirming and aborting carry only a string, while the later events carry the model itself,
    // so listeners to these two have no object to work with directly.
    static Event<std::string> RESEARCH_CONFIRMED;
    static Event<std::string> RESEARCH_ABORTED;
    static Event<std::shared_ptr<Model::Basic::CostsGainModel>> UPGRADE_RESEARCHED;
    static Event<std::shared_ptr<Model::Basic::UpgradeModel>> UPGRADE_PERFORMED;
    static Event<std::shared_ptr<Model::Basic::UpgradeModel>> REMOVABLE_FEATURE_PERFORMED;
};

}  // namespace Model::Event

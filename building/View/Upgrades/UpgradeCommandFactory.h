#pragma once
#include <memory>

#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/UpgradeType.h"

namespace Model::Basic {
class UpgradeModel;
}

namespace View::Upgrades {

// Makes the research command of each upgrade and feature type for the model factory: a fresh
// command per call, filled once, its model handed out with the command in `view`.
class UpgradeCommandFactory {
public:
    static std::shared_ptr<Model::Basic::UpgradeModel> Make(Model::Enum::UpgradeType type);
    static std::shared_ptr<Model::Basic::UpgradeModel> Make(Model::Enum::FeatureType type);
    // Fills the model factory's two command slots; done when the library loads.
    static void Install();
};

}  // namespace View::Upgrades

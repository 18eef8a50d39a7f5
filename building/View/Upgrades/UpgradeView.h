#pragma once
#include <memory>

#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/UpgradeType.h"

namespace Design {
class UpgradeSO;
}
namespace Model::Basic {
class UpgradeModel;
}

namespace View::Upgrades {

// A research command: fills its upgrade model from the design data when the model is made and
// applies the research when it is finished. The model keeps its command alive through `view`;
// the command looks back at the model without owning it, so the pair frees itself.
class UpgradeView : public std::enable_shared_from_this<UpgradeView> {
public:
    UpgradeView();
    virtual ~UpgradeView() = default;

    // The research item this command fills and applies.
    std::weak_ptr<Model::Basic::UpgradeModel> model;
    std::shared_ptr<const Design::UpgradeSO> upgradeSO;
    Model::Enum::UpgradeType initUpgradeType = Model::Enum::UpgradeType::NONE;
    Model::Enum::FeatureType initFeatureType = Model::Enum::FeatureType::NONE;

    virtual void FillUpgradeDetails();
    virtual void PerformUpgrade();

    // Hands the model out: from now on the model (through `view`, when set) keeps the command.
    std::shared_ptr<Model::Basic::UpgradeModel> TakeModel();

protected:
    // Fills the model and lets it hold this command.
    void FillAndAttach();

private:
    // The command's own hold on its model until it is handed out.
    std::shared_ptr<Model::Basic::UpgradeModel> owned_;
};

}  // namespace View::Upgrades

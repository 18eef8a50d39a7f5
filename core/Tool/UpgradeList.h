#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Design/UpgradeSO.h"

namespace Tool {

// An upgrade or feature design list, indexed by UpgradeType or FeatureType value.
class UpgradeList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "UpgradeList";
    using Element = Model::Data::DesignRef<Design::UpgradeSO>;
    UpgradeList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Element> upgrades;
};

}  // namespace Tool

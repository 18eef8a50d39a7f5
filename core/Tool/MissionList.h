#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Design/MissionSO.h"

namespace Tool {

// The missions of one campaign: element m - 1 is mission level m.
class MissionList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "MissionList";
    using Element = Model::Data::DesignRef<Design::MissionSO>;
    MissionList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Element> missions;
};

}  // namespace Tool

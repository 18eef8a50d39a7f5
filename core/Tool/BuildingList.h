#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Design/BuildingSO.h"

namespace Tool {

// The building design list: element n describes the BuildingType of value n.
class BuildingList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "BuildingList";
    using Element = Model::Data::DesignRef<Design::BuildingSO>;
    BuildingList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Element> objects;
};

}  // namespace Tool

#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Tool/TemplateList.h"

namespace Tool {

// Enemy groups that skirmish and the portals draw from, by position.
class EnemyGroupList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "EnemyGroupList";
    using Element = Model::Data::DesignRef<Tool::TemplateList>;
    EnemyGroupList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Element> groups;
};

}  // namespace Tool

#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Library/TemplateId.h"

namespace Tool {

// A list of object templates: one enemy group, spawned in order.
class TemplateList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "TemplateList";
    TemplateList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<TemplateId> templates;
};

}  // namespace Tool

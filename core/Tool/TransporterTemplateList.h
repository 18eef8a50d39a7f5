#pragma once
#include <vector>

#include "core/Model/Data/DesignRef.h"
#include "core/Design/TransporterBehaviourSO.h"
#include "core/Tool/TemplateList.h"

namespace Tool {

// A group of transporters: behaviour k belongs to template k.
class TransporterTemplateList : public TemplateList {
public:
    static constexpr std::string_view kClassName = "TransporterTemplateList";
    TransporterTemplateList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Model::Data::DesignRef<Design::TransporterBehaviourSO>> transporterBehaviours;
};

}  // namespace Tool

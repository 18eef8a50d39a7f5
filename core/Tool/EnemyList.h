#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Design/EnemySO.h"

namespace Tool {

// The enemy design list: element n describes the EnemyType of value n.
class EnemyList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "EnemyList";
    using Element = Model::Data::DesignRef<Design::EnemySO>;
    EnemyList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Element> objects;
};

}  // namespace Tool

#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Design/TurretSO.h"

namespace Tool {

// The turret design list: element n describes the TurretType of value n (NONE = 100 has none).
class TurretList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "TurretList";
    using Element = Model::Data::DesignRef<Design::TurretSO>;
    TurretList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Element> objects;
};

}  // namespace Tool

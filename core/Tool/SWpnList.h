#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Design/SuperWeaponSO.h"

namespace Tool {

// The superweapon design list: element n describes the SuperWeaponType of value n.
class SWpnList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "SWpnList";
    using Element = Model::Data::DesignRef<Design::SuperWeaponSO>;
    SWpnList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Element> objects;
};

}  // namespace Tool

#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"

namespace engine {
class Sprite;
}

namespace Tool {

// A design asset holding pictures indexed by the numeric value of an enum member.
class SpriteList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "SpriteList";
    SpriteList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

}  // namespace Tool

#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Data/DesignRef.h"

namespace Tool {

// The waves of one list and the build-up seconds before its first wave.
class WaveList : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "WaveList";
    WaveList();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    std::vector<Model::Data::DesignRef<Model::Basic::WaveSO>> waves;
    int buildupTime = 120;
};

}  // namespace Tool

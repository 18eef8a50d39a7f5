#pragma once
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Library/TemplateId.h"
#include "core/Tool/TemplateList.h"

namespace Model::Basic {

// One wave: its enemy groups in spawn order and the pauses between them. Waves are design data,
// except the ones skirmish makes at run time.
class WaveSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "WaveSO";
    WaveSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    // TemplateList or TransporterTemplateList assets.
    std::vector<Model::Data::DesignRef<Tool::TemplateList>> templateLists;
    float spawnInterval = 1.f;
    float groupInterval = 1.f;
    float waveInterval = 1.f;
    bool isBossWave = false;
    TemplateId boss = TemplateId::NONE;
};

}  // namespace Model::Basic

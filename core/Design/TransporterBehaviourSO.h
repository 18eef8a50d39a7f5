/*
 * Declares the design asset for a transporter that unloads objects, as public values with in-class
 * defaults. Read fills them from design data; objectsToDeploy is a reference to a template list
 * and not the list itself, while the rest are plain values stored in the asset.
 */
#pragma once
#include <string_view>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Enum/TransporterBehaviourType.h"
#include "core/Tool/TemplateList.h"

namespace Design {

// Parameters of a transporter that unloads enemies.
class TransporterBehaviourSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "TransporterBehaviourSO";
    TransporterBehaviourSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    Model::Enum::TransporterBehaviourType behaviour = Model::Enum::TransporterBehaviourType::COAST_DEPLOY;
    Model::Data::DesignRef<Tool::TemplateList> objectsToDeploy;
    float deployDistanceTolerance = 18.f;
    float deployOffset = 4.f;
    float deployInterval = 1.f;
    bool nullOtherBehaviours = false;
};

}  // namespace Design

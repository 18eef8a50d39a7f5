#pragma once
#include <memory>

#include "core/Model/Enum/TransporterBehaviourType.h"

namespace Tool {
class TemplateList;
}

namespace Model::Data {

// A transporter that unloads enemies.
class TransporterBehaviourData {
public:
    TransporterBehaviourData();

    Model::Enum::TransporterBehaviourType behaviour = Model::Enum::TransporterBehaviourType::COAST_DEPLOY;
    // Shared with the design data, never changed.
    std::shared_ptr<const Tool::TemplateList> objectsToDeploy;
    float deployDistanceTolerance = 18.f;
    float deployOffset = 4.f;
    float deployInterval = 1.f;
    bool nullOtherBehaviours = false;
};

}  // namespace Model::Data

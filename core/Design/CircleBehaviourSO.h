/*
 * Holds the numbers for circling that an enemy design reaches through its circleBehaviourSO
 * reference, so several enemies may name the same asset.
 */
#pragma once
#include <string_view>

#include "core/Model/Data/DesignAsset.h"
#include "engine/Vector3.h"

namespace Design {

// Parameters of an enemy circling around a target.
class CircleBehaviourSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "CircleBehaviourSO";
    CircleBehaviourSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    engine::Vector3 circleTarget;
    float circleRadius = 5.f;
    // Both random additions start at zero, so an asset that has not been read has no random part.
    float circleRadiusRandomAdd = 0.f;
    float circleOffsetRandomAdd = 0.f;
    float circleAngle = 0.f;
    float circleSpeed = 5.f;
};

}  // namespace Design

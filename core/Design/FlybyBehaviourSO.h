/*
 * Holds the fly-by parameters that an enemy design reaches through its flybyBehaviourSO reference;
 * magnitude is 5 until Read sets it, and the two targets start as default vectors.
 */
#pragma once
#include <string_view>

#include "core/Model/Data/DesignAsset.h"
#include "engine/Vector3.h"

namespace Design {

// Parameters of a fly-by attack.
class FlybyBehaviourSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "FlybyBehaviourSO";
    FlybyBehaviourSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    float magnitude = 5.f;
    engine::Vector3 flyTarget;
    engine::Vector3 originTarget;
};

}  // namespace Design

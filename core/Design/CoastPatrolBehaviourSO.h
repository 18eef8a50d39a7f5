/*
 * Holds the patrol parameters that an enemy design reaches through its coastPatrolBehaviourSO
 * reference; before Read runs, the offset is 5 and update is off.
 */
#pragma once
#include <string_view>

#include "core/Model/Data/DesignAsset.h"


namespace Design {

// Parameters of a ship patrolling the coast.
class CoastPatrolBehaviourSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "CoastPatrolBehaviourSO";
    CoastPatrolBehaviourSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    float inlandOffset = 5.f;
    bool update = false;
};

}  // namespace Design

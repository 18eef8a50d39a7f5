#pragma once
#include <vector>

#include "core/Design/BuildingSO.h"
#include "core/Design/ProjectileSO.h"
#include "core/Model/Enum/DefenseType.h"
#include "core/Model/Enum/TurretType.h"

namespace Design {

// Design data of a turret: a building with weapons. damage, range, splash and speed are base
// values that research raises.
class TurretSO : public BuildingSO {
public:
    static constexpr std::string_view kClassName = "TurretSO";
    TurretSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    Model::Enum::TurretType turretType = Model::Enum::TurretType::ARTILLERY;
    Model::Enum::DefenseType defenseType = Model::Enum::DefenseType::ANTI_ALL;
    std::vector<Model::Data::DesignRef<ProjectileSO>> weapons;
    engine::Vector3 pitchOffset;
    int damage = 0;
    int range = 0;
    int minRange = 0;
    int splash = 0;
    int speed = 0;
    float fireInterval = 1.f;
};

}  // namespace Design

#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of a turret type without a class of its own: the template names the type.
class TurretGenericView : public TurretView {
public:
    TurretGenericView() = default;
    TurretGenericView(const TurretGenericView& other) : TurretView(other), turretType(other.turretType) {}

    Model::Enum::TurretType turretType = Model::Enum::TurretType::NONE;

    void DefineFocusPosition() override;
    // "turretType": the member name.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets

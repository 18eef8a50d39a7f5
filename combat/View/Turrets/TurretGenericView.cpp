#include "combat/View/Turrets/TurretGenericView.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretGenericView, "TurretGenericView");

void TurretGenericView::ReadFields(const engine::FieldReader& fields) {
    TurretView::ReadFields(fields);
    fields.ReadEnum<Model::Enum::TurretType>("turretType", turretType, [](std::string_view name, Model::Enum::TurretType& out) {
        if (auto parsed = Model::Enum::ParseName<Model::Enum::TurretType>(name)) {
            out = *parsed;
            return true;
        }
        return false;
    });
}

// A template that leaves the type at NONE has no design data; the view logs it and stands unarmed.
void TurretGenericView::FillConstructionDetails() { FillTurretDetails(turretType); }
void TurretGenericView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.17f)); }

}  // namespace View::Turrets

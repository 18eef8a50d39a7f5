/*
 * Lets the template choose the transporter's enemy type: ReadFields parses the name, and
 * FillEnemyDetails hands the result on to the transporter view.
 */
#include "combat/View/Enemies/EnemyTransporterGenericView.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace View::Enemies {

VEXMOOR_REGISTER_COMPONENT(EnemyTransporterGenericView, "EnemyTransporterGenericView");

void EnemyTransporterGenericView::ReadFields(const engine::FieldReader& fields) {
    EnemyTransporterView::ReadFields(fields);
    fields.ReadEnum<Model::Enum::EnemyType>("enemyType", enemyType, [](std::string_view name, Model::Enum::EnemyType& out) {
        if (auto parsed = Model::Enum::ParseName<Model::Enum::EnemyType>(name)) {
            out = *parsed;
            return true;
        }
        // A refused name does not touch enemyType, which then keeps its earlier value.
        return false;
    });
}

void EnemyTransporterGenericView::FillEnemyDetails() {
    // Has to precede the base call, which fills in the details.
    initEnemyType = enemyType;
    EnemyTransporterView::FillEnemyDetails();
}

}  // namespace View::Enemies

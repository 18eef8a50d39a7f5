/*
 * Reads the enemy type by name from the template and passes it to the base view.
 */
#include "combat/View/Enemies/EnemyGenericView.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace View::Enemies {

VEXMOOR_REGISTER_COMPONENT(EnemyGenericView, "EnemyGenericView");

void EnemyGenericView::ReadFields(const engine::FieldReader& fields) {
    EnemyView::ReadFields(fields);
    fields.ReadEnum<Model::Enum::EnemyType>("enemyType", enemyType, [](std::string_view name, Model::Enum::EnemyType& out) {
        if (auto parsed = Model::Enum::ParseName<Model::Enum::EnemyType>(name)) {
            out = *parsed;
            return true;
        }
        // An unknown name leaves enemyType as it was, NONE by default.
        return false;
    });
}

void EnemyGenericView::FillEnemyDetails() {
    // Set first, so the type is in place when the base call runs.
    initEnemyType = enemyType;
    EnemyView::FillEnemyDetails();
}

}  // namespace View::Enemies

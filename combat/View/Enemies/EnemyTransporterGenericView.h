/*
 * Adds a type read from the template to the transporter view and hands it over when the details
 * are filled.
 */
#pragma once
#include "combat/View/Enemies/EnemyTransporterView.h"

namespace View::Enemies {

// A transporter whose type the template names ("enemyType").
class EnemyTransporterGenericView : public EnemyTransporterView {
public:
    EnemyTransporterGenericView() = default;
    // A copy keeps the type its source was given, without reading the fields again.
    EnemyTransporterGenericView(const EnemyTransporterGenericView& other) : EnemyTransporterView(other), enemyType(other.enemyType) {}

    Model::Enum::EnemyType enemyType = Model::Enum::EnemyType::NONE;

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void FillEnemyDetails() override;
};

}  // namespace View::Enemies

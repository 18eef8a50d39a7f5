#pragma once
#include "combat/View/Enemies/EnemyView.h"

namespace View::Enemies {

// An enemy whose type the template names ("enemyType").
class EnemyGenericView : public EnemyView {
public:
    EnemyGenericView() = default;
    EnemyGenericView(const EnemyGenericView& other) : EnemyView(other), enemyType(other.enemyType) {}

    Model::Enum::EnemyType enemyType = Model::Enum::EnemyType::NONE;

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void FillEnemyDetails() override;
};

}  // namespace View::Enemies

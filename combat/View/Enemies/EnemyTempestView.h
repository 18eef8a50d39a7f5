#pragma once
#include "combat/View/Enemies/EnemyView.h"

namespace View::Enemies {

// The enemy view of the tempest tank.
class EnemyTempestView : public EnemyView {
public:
    EnemyTempestView() = default;
    EnemyTempestView(const EnemyTempestView& other) : EnemyView(other) {}

protected:
    void FillEnemyDetails() override;
};

}  // namespace View::Enemies

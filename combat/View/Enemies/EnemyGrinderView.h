#pragma once
#include "combat/View/Enemies/EnemyView.h"

namespace View::Enemies {

// The enemy view of the grinder boss tank.
class EnemyGrinderView : public EnemyView {
public:
    EnemyGrinderView() = default;
    EnemyGrinderView(const EnemyGrinderView& other) : EnemyView(other) {}

protected:
    void FillEnemyDetails() override;
};

}  // namespace View::Enemies

#pragma once
#include "combat/View/Enemies/EnemyView.h"
#include "core/Model/Enum/TransporterStateType.h"

namespace View::Enemies {

// The enemy view of units that carry others to the map: it moves in to a deploy marker, sets
// its load down one unit at a time, then moves out to a return marker and leaves the map
// silently, stays at the coast, or turns into a coast patrol. Only a coast patrol aims and
// fires.
class EnemyTransporterView : public EnemyView {
public:
    EnemyTransporterView() = default;
    EnemyTransporterView(const EnemyTransporterView& other) : EnemyView(other) {}

    Model::Enum::TransporterStateType transState = Model::Enum::TransporterStateType::TRANSPORTING_IN;
    engine::Vector3 origin;
    bool isDeploying = false;

    void Start() override;
    void OnDestroy() override;

protected:
    engine::Routine PassiveBehaviour() override;
    void TargetBehaviour(const std::shared_ptr<Model::Basic::ProjectileModel>& weapon) override;
    void AttackBehaviour(const std::shared_ptr<Model::Basic::ProjectileModel>& weapon) override;

    void Move();
    void CheckPosition();
    engine::Routine Deploy();
    void DeployEnemy(int i);

private:
    bool IsMarker(engine::Transform* t) const;
    void DestroyMarker();
    bool originTaken_ = false;
};

}  // namespace View::Enemies

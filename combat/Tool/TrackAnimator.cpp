#include "combat/Tool/TrackAnimator.h"

#include "combat/View/Enemies/EnemyView.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/Time.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(TrackAnimator, "TrackAnimator");

void TrackAnimator::Start() {
    for (engine::Transform* c : transform().children())
        if (c->gameObject().name().rfind("Wheel", 0) == 0) wheels.emplace_back(c);
    if (auto* view = GetComponentInParent<View::Enemies::EnemyView>()) agent_ = view->agent();
}

void TrackAnimator::Update() {
    const float dt = engine::Time::deltaTime;
    for (auto& w : wheels)
        if (engine::Transform* t = w.get()) t->Rotate(engine::Vector3(actualSpeed * dt, 0.f, 0.f));
    textureOffset.x += actualSpeed * dt * trackSpeedMod;
    if (engine::NavMeshAgent* agent = agent_.get())
        actualSpeed = engine::Mathf::Lerp(actualSpeed, speed * agent->speed(), dt);
}

void TrackAnimator::ReadFields(const engine::FieldReader& fields) {
    fields.Read("speed", speed);
    fields.Read("trackSpeedMod", trackSpeedMod);
}

}  // namespace Tool

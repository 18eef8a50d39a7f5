#pragma once
#include "combat/View/Weapons/IGunView.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class LineRenderer;
}

namespace View::Weapons {

// The railgun's beam: a line from the gun to a point behind the shot's destination, shown at
// full colour for lifeTime seconds and then faded out.
class RailgunTrailView : public View::Generic::ObjectView, public IGunView {
public:
    RailgunTrailView() = default;
    RailgunTrailView(const RailgunTrailView& other)
        : ObjectView(other), lifeTime(other.lifeTime), fadeTime(other.fadeTime) {}

    float lifeTime = 1.f;
    float fadeTime = 1.f;
    engine::Ref<engine::LineRenderer> line;
    engine::Color startCol;
    engine::Color endCol;

    void StartFire(const std::shared_ptr<Model::Basic::ProjectileModel>& proj) override;
    void StopFire() override {}
    // "lifeTime", "fadeTime" besides the map-object view's fields.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void GetElements() override;

private:
    engine::Routine Fade();
};

}  // namespace View::Weapons

#pragma once
#include "building/View/Resources/MaterialView.h"

namespace View::Resources {

// Scrap left by a destroyed enemy: collected by click while a recycle station is powered (or at
// once with auto-recycling), gone after two minutes otherwise.
class RecycleableMaterialView : public MaterialView {
public:
    RecycleableMaterialView() = default;
    RecycleableMaterialView(const RecycleableMaterialView& other) : MaterialView(other) {}

    static constexpr float kLifetime = 120.f;

    void Init(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vector3Int& cell, engine::Tilemap* map,
              const engine::Vector2& bounds, int amount) override;

protected:
    void Selected(bool silent) override;
    engine::Routine Terminate(bool silent) override;

private:
    engine::Routine TimedRemoval();
    void PlayRemovalEffect(bool withSound);
};

}  // namespace View::Resources

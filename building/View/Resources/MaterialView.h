#pragma once
#include <memory>

#include "building/View/Resources/ResourceView.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3Int.h"

namespace engine {
class Sprite;
class Tilemap;
}  // namespace engine

namespace View::Resources {

// A material deposit lying on a decal tile of a cover layer; clicked inside the energy web it
// pays out, and when it is used up it clears its decal.
class MaterialView : public ResourceView {
public:
    MaterialView() = default;
    MaterialView(const MaterialView& other) : ResourceView(other) {}

    engine::Vector3Int tilePosition;
    engine::Ref<engine::Tilemap> refMap;

    virtual void Init(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vector3Int& cell, engine::Tilemap* map,
                      const engine::Vector2& bounds, int amount);
    void HarvestEffect() override;

protected:
    void Selected(bool silent) override;
    engine::Routine Terminate(bool silent) override;
};

}  // namespace View::Resources

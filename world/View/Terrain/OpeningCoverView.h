#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Enum/WorldType.h"
#include "core/View/Generic/ObjectView.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace View::Terrain {

// The end pieces of a wall opening, dressed for the world of the map they were made for.
class OpeningCoverView : public View::Generic::ObjectView {
public:
    OpeningCoverView() = default;
    OpeningCoverView(const OpeningCoverView& other) : ObjectView(other), coverSprites(other.coverSprites) {}

    // One per world: DESERT, JUNGLE_COAST, MOUNTAIN, VOLCANO, SNOW.
    std::vector<std::shared_ptr<engine::Sprite>> coverSprites;

    // "coverSprites": list of sprite asset paths.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnCreated() override;

private:
    Model::Enum::WorldType world = Model::Enum::WorldType::DESERT;
    std::vector<engine::SpriteRenderer*> usedSprite;
};

}  // namespace View::Terrain

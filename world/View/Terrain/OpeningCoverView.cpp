/*
 * ReadFields loads the list of cover sprites, and OnCreated later picks one of them by the map's
 * theme and gives it to each renderer it finds on the object. The theme also decides scale, shifts
 * and which pieces show. List order and renderer order both matter, since each is addressed by
 * fixed index.
 */
#include "world/View/Terrain/OpeningCoverView.h"

#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "world/Controller/TilemapBaseController.h"

namespace View::Terrain {

VEXMOOR_REGISTER_COMPONENT(OpeningCoverView, "OpeningCoverView");

using Model::Enum::WorldType;

void OpeningCoverView::ReadFields(const engine::FieldReader& fields) {
    ObjectView::ReadFields(fields);
    std::vector<std::string> paths;
    fields.Read("coverSprites", paths);
    // An absent or empty list keeps the sprites already held, such as those taken over by the copy
    // constructor.
    if (!paths.empty()) {
        coverSprites.clear();
        for (const auto& p : paths) coverSprites.push_back(engine::Sprite::Load(p, 100.f));
    }
}

void OpeningCoverView::OnCreated() {
    ObjectView::OnCreated();
    gameObject().setTag("Respawn");
    usedSprite.clear();
    gameObject().GetComponentsInChildren(usedSprite, true);
    engine::Transform* game = Model::Strings::SceneTransforms::GAME();
    // Without the game object or its builder, world keeps its initial DESERT.
    if (auto* builder = game ? game->gameObject().GetComponent<Controller::TilemapBaseController>() : nullptr)
        world = builder->currentTheme;

    // An index beyond a short list gives null, so the renderers end up without a sprite.
    auto sprite = [&](std::size_t i) { return i < coverSprites.size() ? coverSprites[i] : nullptr; };
    // x replaces the old local value while dy is added to the old y; a missing renderer is
    // skipped.
    auto moveX = [&](std::size_t r, float x, float dy = 0.f) {
        if (r >= usedSprite.size()) return;
        engine::Transform& t = usedSprite[r]->transform();
        engine::Vector3 p = t.localPosition();
        t.setLocalPosition(engine::Vector3(x, p.y + dy, p.z));
    };
    std::shared_ptr<engine::Sprite> chosen;
    float scale = 1.f;
    engine::Vector3 offset;
    switch (world) {
        case WorldType::DESERT:
        case WorldType::SNOW:
            moveX(1, -0.8f);
            moveX(2, 0.8f);
            chosen = sprite(world == WorldType::DESERT ? 0 : 4);
            scale = 1.2f;
            break;
        case WorldType::JUNGLE_COAST:
            chosen = sprite(1);
            scale = 1.2f;
            break;
        case WorldType::MOUNTAIN:
            moveX(1, -0.8f);
            moveX(2, 0.8f, -0.2f);
            chosen = sprite(2);
            scale = 0.6f;
            // This shift comes on top of the moves above: renderer 1 ends at x -1.3 and renderer 2
            // at 0.3, with y changed by +0.5 and +0.3.
            offset = engine::Vector3(-0.5f, 0.5f, 0.f);
            break;
        case WorldType::VOLCANO:
            for (std::size_t r = 1; r <= 2 && r < usedSprite.size(); ++r) usedSprite[r]->gameObject().SetActive(false);
            chosen = sprite(3);
            break;
    }
    for (engine::SpriteRenderer* r : usedSprite) {
        r->sprite = chosen;
        r->transform().setLocalScale(engine::Vector3(scale, scale, scale));
        r->transform().setLocalPosition(r->transform().localPosition() + offset);
    }
}

}  // namespace View::Terrain

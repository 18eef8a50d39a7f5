/*
 * Sets up a material deposit on a map tile, pays out on clicks and clears the tile at the end. The
 * map builder reaches Init through a hook installed here during static initialisation. Init fills
 * the model and then announces it as a unit, and Terminate withdraws it with UNIT_REMOVED, so the
 * two events belong together. A click goes from Selected through HarvestEffect, which lowers the
 * hit points and raises the gain. In multiplayer games, adding and harvesting are also raised as
 * multiplayer events.
 */
#include "building/View/Resources/MaterialView.h"

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"
#include "world/Controller/TilemapBaseController.h"

namespace View::Resources {

VEXMOOR_REGISTER_COMPONENT(MaterialView, "MaterialView");

namespace {
// The map builder places the deposits; this folder sets them up.
const bool kSetUpInstalled = [] {
    Controller::TilemapBaseController::setUpMaterial = [](engine::GameObject& res, const std::shared_ptr<engine::Sprite>& sprite,
                                                          const engine::Vector3Int& cell, engine::Tilemap* map,
                                                          const engine::Vector2& bounds, int amount) {
        if (auto* view = res.GetComponent<MaterialView>())
            view->Init(sprite, cell, map, bounds, amount);
        else
            engine::Debug::LogError("MaterialView: " + res.name() + " has no material view");
    };
    return true;
}();
}  // namespace

using Extension::GameExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using namespace Model::Event;

void MaterialView::Init(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vector3Int& cell, engine::Tilemap* map,
                        const engine::Vector2& bounds, int givenAmount) {
    gameObject().setTag("Respawn");
    tilePosition = cell;
    // The tilemap is optional; without one, Terminate has no tile to clear and plays its effect at
    // normal scale.
    if (map) refMap = engine::Ref<engine::Tilemap>(map);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->setSize(engine::Vector3(bounds.x, bounds.y, 1.f));
    if (!model) return;
    // The yield grows with the average side length of the deposit. Bounds of 2 by 3 and a
    // modificator of 4 give r = 10, so a given amount of 5 makes 5 * 10 + 1 = 51 hit points.
    const int r = engine::Mathf::RoundToInt((bounds.x + bounds.y) * ResourcesModel::MATERIALS_MODIFICATOR * 0.5f);
    model->hp = givenAmount * r + 1;
    model->maxHp = model->hp;
    model->name = engine::LocalizationManager::GetTerm("resource/material/name");
    model->subline = engine::LocalizationManager::GetTerm("resource/material/subline");
    model->position = transform().position();
    model->resourceType = Model::Enum::ResourceType::MATERIALS;
    model->sprite = sprite;
    // The id must be set before the model is announced, since the listeners below receive this
    // same model.
    model->id = GameExtension::GetID();
    UnitEvent::UNIT_ADDED.Raise(model);
    if (!GamePlayModel::SINGLEPLAYER) MultiplayerEvent::UNIT_ADDED.Raise(model);
    // Ground units steer around the deposit.
    if (engine::Transform* cut = Extension::VexmoorExtension::FindDeepChild(&transform(), "Navmesh_Cutout"))
        cut->setLocalScale(engine::Vector3(bounds.x * 0.2f, bounds.y * 0.2f, 10.f));
}

void MaterialView::Selected(bool silent) {
    // Harvesting comes before the base handles the selection, so the base already works with the
    // lowered hit points.
    if (MayHarvest()) HarvestEffect();
    ResourceView::Selected(silent);
}

void MaterialView::HarvestEffect() {
    if (!model) return;
    // From here on maxAmount is used, not amount. The hit points lost, the units credited and the
    // number shown are therefore one value, including a change made to it by
    // FlagInstantlyHarvestable.
    maxAmount = amount;
    if (GamePlayModel::INSTANT_HARVEST) FlagInstantlyHarvestable();
    model->hp -= maxAmount;
    ResourceEvent::MATERIALS_GAINED.Raise(maxAmount);
    if (!GamePlayModel::SINGLEPLAYER) MultiplayerEvent::UNIT_UPDATED.Raise(model);
    GameExtension::AddHarvestEffect(::TemplateId::RESOURCE_MATERIAL_HARVESTING, transform().position(), maxAmount);
}

engine::Routine MaterialView::Terminate(bool silent) {
    engine::Tilemap* map = refMap.get();
    if (!silent) {
        // The effect takes over the tilemap's scale, so the sprite breaks up at the size it had on
        // the map.
        const engine::Vector3 scale = map ? map->transform().localScale() : engine::Vector3::one();
        GameExtension::FX(::TemplateId::DESTFX_MATERIAL, transform().position(), engine::Quaternion::identity(), scale,
                          Sounds::MATERIAL_REMOVE, model ? model->sprite : nullptr, Model::Enum::ShakeType::NONE, nullptr);
    }
    if (map) {
        engine::Transform* game = Model::Strings::SceneTransforms::GAME();
        auto* builder = game ? game->gameObject().GetComponent<Controller::TilemapBaseController>() : nullptr;
        // Clears the decal the deposit lay on; the cell is the one stored by Init.
        if (builder) builder->RemoveTile(map, tilePosition);
    }
    // Raised before the base termination, while the model is still at hand for the listeners.
    if (model) UnitEvent::UNIT_REMOVED.Raise(model);
    co_await StartCoroutine(ResourceView::Terminate(silent), "Terminate");
}

}  // namespace View::Resources

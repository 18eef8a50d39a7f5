// The in-game HUD: one inventory refresh with every list full, and one frame with a selection.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "building/Controller/InventoryController.h"
#include "building/Model/InventoryModel.h"
#include "core/Design/TurretSO.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/SceneLoader.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;
using namespace Model::Basic;
using Model::Enum::ObjectType;

namespace {

// The HUD root of the game scene beside an inventory controller whose seven lists are full.
struct HudScene {
    // Declared first, so it is destroyed last, after this struct has dropped its hold on the
    // inventory.
    World world;
    std::shared_ptr<InventoryModel> inventory;

    HudScene() {
        Debug::SetEcho(false);
        // The root has to be set before ReadJson, which is given a path relative to it.
        Assets::SetRoot(VEXMOOR_SOURCE_ASSETS);
        Time::Reset();
        world.MakeCurrent();
        Model::Strings::SceneTransforms::Clear();
        nlohmann::json doc = Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        // The Game object is written by hand with one component instead of being copied from the
        // scene, so no other controller of that object adds to the timings. The explicit array
        // call makes the components a list of one rather than leaving the nested braces to decide.
        objects.push_back({{"name", "Game"}, {"components", nlohmann::json::array({{{"type", "InventoryController"}}})}});
        for (auto& o : doc["objects"])
            if (o["name"] == "MainUI") objects.push_back(o);
        SceneLoader::LoadSceneJson(world, nlohmann::json{{"objects", objects}}, "hud-bench");
        world.Step(1.f / 60.f);
        // The scene gets one frame before the controller is looked up. Fill writes through this
        // pointer, so it must be the controller's own inventory and not a copy, or the HUD would
        // stay empty.
        inventory = Controller::InventoryController::Find()->inventory;
        Fill();
        // Fill only changes the lists, so the event has to follow it. The step after it lets the
        // items be added here, which leaves the first timed refresh with nothing new to create.
        Model::Event::InventoryEvent::UPDATED.Raise();
        world.Step(1.f / 60.f);
    }

    // Adds 102 models: 11 buildings, 29 turrets, 18 upgrades, 6 superweapons in each of two lists,
    // 20 building features and 12 turret level-ups. It appends without clearing, so a second call
    // would double every list. The ranges are written out as numbers and don't follow the enums
    // when these grow.
    void Fill() {
        using namespace Model::Enum;
        for (int t = 1; t <= 11; ++t) {
            auto b = std::make_shared<BuildingModel>();
            b->buildingType = static_cast<BuildingType>(t);
            b->objectType = ObjectType::BUILDING;
            inventory->availableBuildings.push_back(b);
        }
        // Turret types count from 0 and include 28, hence 29 entries, while the building, upgrade,
        // superweapon and feature loops start at 1.
        for (int t = 0; t <= 28; ++t) {
            auto m = std::make_shared<TurretModel>();
            m->turretType = static_cast<TurretType>(t);
            m->objectType = ObjectType::TURRET;
            inventory->availableTurrets.push_back(m);
        }
        for (int t = 1; t <= 18; ++t) {
            auto u = std::make_shared<UpgradeModel>();
            u->upgradeType = static_cast<UpgradeType>(t);
            u->objectType = ObjectType::UPGRADE;
            inventory->availableUpgrades.push_back(u);
        }
        for (int t = 1; t <= 6; ++t) {
            auto w = std::make_shared<SuperWeaponModel>();
            w->superWeaponType = static_cast<SuperWeaponType>(t);
            w->objectType = ObjectType::SUPERWEAPON;
            inventory->availableSuperweapons.push_back(w);
            // A copy, so the two lists hold separate models of the same type and setting a field
            // on one leaves the other as it was.
            auto r = std::make_shared<SuperWeaponModel>(*w);
            inventory->researchableSuperweapons.push_back(r);
        }
        for (int t = 1; t <= 20; ++t) {
            auto f = std::make_shared<UpgradeModel>();
            // Features share the model class and object type of the upgrades above. What sets them
            // apart is featureType in place of upgradeType, and an id of their own, building1 to
            // building20.
            f->featureType = static_cast<FeatureType>(t);
            f->objectType = ObjectType::UPGRADE;
            f->id = "building" + std::to_string(t);
            inventory->researchableBuildingFeatures.push_back(f);
        }
        for (int t = 0; t < 12; ++t) {
            auto l = std::make_shared<UpgradeModel>();
            l->turretType = static_cast<TurretType>(t);
            // Each level-up carries its own default-made design object, so the pointer isn't null,
            // but no values are filled in.
            l->turretLevelup = std::make_shared<Design::TurretSO>();
            l->objectType = ObjectType::OBJ_LVL;
            l->id = "turret" + std::to_string(t);
            inventory->researchableTurretLevelups.push_back(l);
        }
    }
};

}  // namespace

// A refresh that finds every item in place: seven lists matched against their containers, then
// the frame whose end runs the adding step.
static void BM_InventoryRefreshAllListsFull(benchmark::State& state) {
    // Built once outside the loop, so loading the scene and creating the items stay out of the
    // measured time.
    HudScene scene;
    for (auto _ : state) {
        Model::Event::InventoryEvent::UPDATED.Raise();
        scene.world.Step(1.f / 60.f);
    }
}
BENCHMARK(BM_InventoryRefreshAllListsFull)->Unit(benchmark::kMicrosecond);

// One frame of the HUD with a selected building that reports a change: panel texts, picture and
// ring, and the canvas's layout of the full bar.
static void BM_HudFrameWithSelection(benchmark::State& state) {
    HudScene scene;
    auto sprite = std::make_shared<Sprite>();
    // Only the rectangle is set, which gives the picture a size of 128 by 128 without loading an
    // image.
    sprite->rect = {0.f, 0.f, 128.f, 128.f};
    auto b = std::make_shared<BuildingModel>();
    b->buildingType = Model::Enum::BuildingType::POWER_PLANT;
    b->name = "Power plant";
    // With 60 of 100 the building is damaged but standing, a share that is neither empty nor full.
    b->hp = 60;
    b->maxHp = 100;
    b->sprite = sprite;
    b->position = Vector3(4.f, 5.f, -1.5f);
    // The building is complete before it is announced, and the frame that first shows the
    // selection runs before timing starts. The loop therefore measures updates to an open
    // selection, not its opening.
    Model::Event::UIEvent::BUILDING_SELECTED.Raise(b);
    scene.world.Step(1.f / 60.f);
    for (auto _ : state) {
        // Raising the count first means each update event brings a value that differs from the
        // previous frame's.
        ++b->miscUnits;
        Model::Event::UIEvent::SELECTED_OBJ_UPDATE.Raise(b);
        scene.world.Step(1.f / 60.f);
    }
}
BENCHMARK(BM_HudFrameWithSelection)->Unit(benchmark::kMicrosecond);

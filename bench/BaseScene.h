#pragma once
// The game scene's map with a base of 150 buildings, shared by the benchmarks that put enemies,
// turrets and shots on it.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "building/Controller/ConstructionController.h"
#include "combat/View/Enemies/EnemyView.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace bench {

using namespace engine;
using Controller::ConstructionController;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingType;
using Model::Strings::SceneTransforms;

constexpr int kBuildings = 150;
constexpr float kFrame = 1.f / 60.f;

struct Completion {
    int count = 0;
    void OnFull() { ++count; }
};

// The game scene's map pieces and containers with the given controllers of "Game" (the map
// builder, navigation and construction among them), and a desert mission map built from seed 7
// with an energy web of 20 round its centre.
struct MapScene {
    World world;
    Completion completion;
    ConstructionController* construction = nullptr;
    std::shared_ptr<Model::Basic::MissionModel> mission;

    MapScene(std::initializer_list<const char*> controllers, const char* sceneName) {
        Debug::SetEcho(false);
        Assets::SetRoot(VEXMOOR_SOURCE_ASSETS);
        Time::Reset();
        world.MakeCurrent();
        SceneTransforms::Clear();
        ConstructionModel::Reset();
        GamePlayModel::ResetStatics();
        nlohmann::json doc = Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            if (name == "Game") {
                nlohmann::json kept = nlohmann::json::array();
                for (auto& c : o["components"])
                    for (const char* wanted : controllers)
                        if (c["type"] == wanted) kept.push_back(c);
                o["components"] = kept;
                objects.push_back(o);
            } else if (name == "Main Camera") {
                o.erase("children");
                o["components"] = nlohmann::json::array({o["components"][0]});
                objects.push_back(o);
            } else if (name == "Grid" || name == "Grid_Building" || name == "Environment" || name == "Resource" ||
                       name == "Enemy" || name == "Projectile" || name == "Objects" || name == "Building" || name == "FX" ||
                       name == "Garbage") {
                objects.push_back(o);
            }
        }
        SceneLoader::LoadSceneJson(world, nlohmann::json{{"objects", objects}}, sceneName);
        world.Step(kFrame);
        construction = SceneTransforms::GAME()->gameObject().GetComponent<ConstructionController>();
        mission = std::make_shared<Model::Basic::MissionModel>();
        mission->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
        mission->maxConstructionLevel = 10;
        GamePlayModel::MISSION = mission;
        Model::Event::InitEvent::FULL_MAP_SET_UP.Add(Model::Event::Event<>::MakeHandler(&completion, &Completion::OnFull));
        auto data = std::make_shared<Model::Data::NewGameData>();
        data->seed = 7;
        data->worldType = Model::Enum::WorldType::DESERT;
        data->landType = Model::Enum::LandType::HILL;
        data->useLandscapeFromSO = true;
        Model::Event::GameEvent::GAME_NEW.Raise(data);
        while (completion.count == 0) world.Step(kFrame);
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
        // Energy enough for a web over most of the map.
        Model::Event::ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(std::make_shared<Model::Basic::BuildingModel>(), 20);
        world.Step(kFrame);
    }
    ~MapScene() {
        Model::Event::InitEvent::FULL_MAP_SET_UP.Remove(Model::Event::Event<>::MakeHandler(&completion, &Completion::OnFull));
        GamePlayModel::MISSION = nullptr;
        ConstructionModel::Reset();
    }

    // Cells of a 15 x 10 block around the map centre, three units apart.
    static Vector3 Cell(int i) {
        return Vector3(static_cast<float>(-21 + 3 * (i % 15)), static_cast<float>(-14 + 3 * (i / 15)), 0.f);
    }
};

// The map with a base of 150 radar stations that do not fall, for enemies, turrets and shots.
struct BaseScene : MapScene {
    BaseScene()
        : MapScene({"NavMeshController", "ConstructionController", "TilemapSuperController", "UnitController"},
                   "base-bench") {
        for (int i = 0; i < kBuildings; ++i)
            if (auto m = construction->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, Cell(i), false, true, false))
                m->hp = m->maxHp = 100000000;
        for (int i = 0; i < 120; ++i) world.Step(kFrame);
    }

    // A mix of soldiers, tanks and planes on a ring round the base, each with an endless supply
    // of hit points so the count stays as set.
    void SpawnEnemies(int n) {
        const TemplateId kinds[] = {TemplateId::ENEMY_SOLDIER_CYBORG, TemplateId::ENEMY_TANK_TIGER,
                                    TemplateId::ENEMY_SOLDIER_LASER_CYBORG, TemplateId::ENEMY_TANK_RHINO,
                                    TemplateId::ENEMY_PLANE_INTERCEPTOR, TemplateId::ENEMY_TANK_FALCHION};
        const Vector3 centre = ConstructionModel::mapCenter;
        for (int i = 0; i < n; ++i) {
            GameObject* go = Model::Library::Library::Instantiate(kinds[i % 6]);
            if (!go) continue;
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
            go->transform().setPosition(Vector3(centre.x + 30.f * std::cos(a), centre.y + 24.f * std::sin(a),
                                                Model::Basic::GraphicsConfigModel::Z_ENEMIES));
            go->transform().SetParent(SceneTransforms::ENEMIES(), true);
            if (auto* view = go->GetComponent<View::Enemies::EnemyView>())
                if (auto m = view->enemyModel()) m->hp = m->maxHp = 100000000;
        }
    }
};

}  // namespace bench

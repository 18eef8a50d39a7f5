/*
 * Turns three events, a new game, a failed layout and the main menu, into delayed map builds. They
 * all end in StartBuild, which numbers the request and starts a coroutine; at the end of the frame
 * this calls CreateMap, unless a newer request has come in. A new game resets the count of
 * rebuilds and a rebuild raises it, so that after enough failures a layout is accepted.
 */
#include "world/Controller/TilemapSuperController.h"

#include "world/Tool/DragCameraBounds.h"

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "engine/BoxCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Tilemap.h"
#include "world/Tool/DragCameraBounds.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(TilemapSuperController, "TilemapSuperController");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Data::NewGameData;
using Model::Enum::LandType;
using Model::Enum::MissionType;
using Model::Enum::WorldType;
using namespace Model::Event;

void TilemapSuperController::UpdateListeners(bool toAdd) {
    TilemapEnergyWebController::UpdateListeners(toAdd);
    VexmoorExtension::UpdateListener(GameEvent::GAME_NEW, toAdd, this, &TilemapSuperController::OnNewGame);
    VexmoorExtension::UpdateListener(InitEvent::MAP_REBUILD, toAdd, this, &TilemapSuperController::OnRebuild);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &TilemapSuperController::OnNewRandomMap);
}

void TilemapSuperController::GetElements() { TilemapEnergyWebController::GetElements(); }

void TilemapSuperController::OnNewGame(std::shared_ptr<NewGameData> newGameData) {
    // Both values belong to one run of rebuilds, so a new order gets the full allowance again. The
    // menu's backdrop comes through here too.
    rebuilds_ = 0;
    acceptFailedLayout = false;
    StartBuild(std::move(newGameData));
}

void TilemapSuperController::OnRebuild(std::shared_ptr<NewGameData> ngd) {
    if (!ngd) ngd = std::make_shared<NewGameData>();
    // Drawn from the generator as the failed build left it, so the new seed follows from the old.
    ngd->seed = GameExtension::GetRandomWorldSeed();
    // With kMaxRebuilds at 12, the 12th rebuild sets the flag before its build starts, so that
    // build already runs with it. The flag then keeps the error from being logged again in the
    // same run.
    if (++rebuilds_ >= kMaxRebuilds && !acceptFailedLayout) {
        engine::Debug::LogError("TilemapSuperController: " + std::to_string(rebuilds_) +
                                " rebuilds in a row; the next layout is kept even if a block does not fit");
        acceptFailedLayout = true;
    }
    StartBuild(std::move(ngd));
}

void TilemapSuperController::StartBuild(std::shared_ptr<NewGameData> newGameData) {
    if (!newGameData) newGameData = std::make_shared<NewGameData>();
    // The member and the coroutine share one object, so a change made through either pointer shows
    // in both.
    lastGameData = newGameData;
    ++buildGeneration;
    // The number is passed by value and stays as it was at the start: if requests 5 and 6 come in
    // one frame, the first wakes with 5, finds 6 and stops.
    StartCoroutine(DelayedCreateMap(std::move(newGameData), buildGeneration), "DelayedCreateMap");
}

engine::Routine TilemapSuperController::DelayedCreateMap(std::shared_ptr<NewGameData> newGameData, int generation) {
    co_await engine::EndOfFrame{};
    // Two starts before one end of frame build the later one only.
    if (generation != buildGeneration) co_return;
    CreateMap(b_width, b_height, std::move(newGameData));
}

void TilemapSuperController::OnNewRandomMap() {
    if (GameExtension::HasMainMenuMission()) return;
    if (GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == MissionType::NONE)
        GamePlayModel::MISSION->missionType = MissionType::MAIN_MENU;
    auto data = std::make_shared<NewGameData>();
    data->worldType = GameExtension::GetRandomWorld();
    data->seed = GameExtension::GetRandomWorldSeed();
    data->hillCount = engine::Mathf::RoundToInt(engine::Random::Range(3.f, 4.f));
    // A hill has a chance of 0.3 in any world, and the jungle coast gets one in the other cases
    // too. Elsewhere the two valleys share the remaining 0.7 about evenly.
    if (engine::Random::value() <= 0.3f)
        data->landType = LandType::HILL;
    else if (data->worldType == WorldType::JUNGLE_COAST)
        data->landType = LandType::HILL;
    else
        data->landType = engine::Random::value() > 0.5f ? LandType::VALLEY_VERTICAL : LandType::VALLEY_HORIZONTAL;
    OnNewGame(data);
}

void TilemapSuperController::AddCameraBounds() {
    if (engine::Tilemap* bounds = Copymap(baseMap, +1, "")) {
        bounds->ClearAllTiles();
        if (emptyTile) emptyTile->name = "bounds";
        for (int x = 0; x < b_width; ++x)
            for (int y = 0; y < b_height; ++y) bounds->SetTile(engine::Vector3Int(x, y, 0), emptyTile);
        engine::GameObject& object = bounds->gameObject();
        // The layer's box is the rectangle the camera's view must stay inside.
        if (!object.GetComponent<engine::BoxCollider2D>()) object.AddComponent<engine::BoxCollider2D>();
        // Comes after the collider because its Awake takes the camera's rectangle from there,
        // once.
        if (!object.GetComponent<Tool::DragCameraBounds>()) object.AddComponent<Tool::DragCameraBounds>();
    }
    TilemapEnergyWebController::AddCameraBounds();
}

}  // namespace Controller

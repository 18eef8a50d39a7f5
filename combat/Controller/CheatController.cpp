/*
 * Applies debug switches at start and turns key releases into game actions for testing. Start
 * copies the switches into the global GamePlayModel flags, and Update then polls the keys each
 * frame. The keys act mainly by raising events, leaving the response to the listeners; M changes
 * the mission number directly and E destroys objects.
 */
#include "combat/Controller/CheatController.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Enum/WorldType.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(CheatController, "CheatController");

using engine::Input;
using engine::KeyCode;
using Model::Basic::GamePlayModel;
using namespace Model::Event;

namespace {
// Developer toasts are fixed text, not terms.
void DevToast(const std::string& text) {
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(
        std::make_shared<Model::Data::MiniMessageData>(text, Model::Basic::GraphicsConfigModel::DEFAULT_COLOR));
}

// Adds the whole subtree below parent, each child ahead of its own children. The parent itself is
// not added, which is how the container survives RemoveAllEnemies.
void CollectDescendants(engine::Transform& parent, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : parent.children()) {
        if (!child) continue;
        out.push_back(child);
        CollectDescendants(*child, out);
    }
}
}  // namespace

void CheatController::ReadFields(const engine::FieldReader& fields) {
    fields.Read("cheatsActive", cheatsActive);
    fields.Read("useDebugConstructionTime", useDebugConstructionTime);
    fields.Read("useDebugUpgradeTime", useDebugUpgradeTime);
    fields.Read("useDebugSwpnTime", useDebugSwpnTime);
    fields.Read("missionLevel", missionLevel);
    fields.Read("campaignlevel", campaignlevel);
}

void CheatController::Start() {
    // A switch that is off leaves its flag to whoever else set it.
    if (useDebugConstructionTime) GamePlayModel::FASTCONSTRUCTION = true;
    // These speed-up switches work even with cheatsActive off; that flag guards just the start
    // mission below and the keys.
    if (useDebugUpgradeTime) GamePlayModel::FASTUPGRADE = true;
    if (useDebugSwpnTime) GamePlayModel::FASTSWPN = true;
    if (cheatsActive) {
        GamePlayModel::MISSIONLEVEL = missionLevel;
        GamePlayModel::CAMPAIGNLEVEL = campaignlevel;
    }
}

void CheatController::Update() {
    if (!cheatsActive) return;
    // Every key released this frame acts, in this order.
    if (Input::GetKeyUp(KeyCode::R)) {
        ResourceEvent::CASH_GAINED.Raise(kResourceGift);
        ResourceEvent::EXOGAS_GAINED.Raise(kResourceGift);
        ResourceEvent::MATERIALS_GAINED.Raise(kResourceGift);
    }
    if (Input::GetKeyUp(KeyCode::C)) {
        // Forced: the inventory takes it even above the mission's maximum.
        ConstructionEvent::CONST_LVL_UPDATED.Raise(GamePlayModel::CONSTRUCTIONLEVEL() + 1, true);
        // The level is read again after the event, so the toast shows what the game now holds, not
        // what was asked for.
        DevToast("Constructionlevel: " + std::to_string(GamePlayModel::CONSTRUCTIONLEVEL()));
    }
    if (Input::GetKeyUp(KeyCode::U)) {
        UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(GamePlayModel::UPGRADELEVEL + 1, true);
        DevToast("Upgradelevel: " + std::to_string(GamePlayModel::UPGRADELEVEL));
    }
    // Moves the counter alone: no event is raised, so the running mission goes on, and the next
    // mission selection uses the new number.
    if (Input::GetKeyUp(KeyCode::M)) GamePlayModel::MISSIONLEVEL += 1;
    if (Input::GetKeyUp(KeyCode::E)) RemoveAllEnemies();
    if (Input::GetKeyUp(KeyCode::W)) WaveEvent::READY_FOR_WAVE.Raise();
    // Ends the running mission through the event that MissionController answers with its pause,
    // toast and follow-up question.
    if (Input::GetKeyUp(KeyCode::N)) MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION);
}

// Straight removal: no death effects, no rewards, no events. The unit lists hold weak handles,
// so the removed enemies simply read as gone there.
void CheatController::RemoveAllEnemies() {
    engine::Transform* container = Model::Strings::SceneTransforms::ENEMIES();
    if (!container) return;
    std::vector<engine::Transform*> all;
    // Gathered in full before anything is destroyed, so the walk does not run over child lists
    // that are being changed.
    CollectDescendants(*container, all);
    // Descendants that carry the container's own name are spared.
    const std::string& keep = container->gameObject().name();
    for (engine::Transform* t : all)
        if (t->gameObject().name() != keep) engine::Destroy(&t->gameObject());
}

void CheatController::OnRebuildWorld() {
    auto data = std::make_shared<Model::Data::NewGameData>();
    // The draw is cast straight to WorldType, so the enum's numbering decides which worlds can
    // come up.
    data->worldType = static_cast<Model::Enum::WorldType>(engine::Random::Range(0, 4));
    data->seed = Extension::GameExtension::GetRandomWorldSeed();
    GameEvent::GAME_NEW.Raise(data);
}

}  // namespace Controller

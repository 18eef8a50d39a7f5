#include "core/Controller/InitController.h"

#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/IconSheet.h"
#include "engine/Screen.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(InitController, "InitController");

using Model::Strings::SceneTransforms;
using namespace Model::Event;

// The game's own icon sheet for the <sprite=N> marks of texts (8 columns, 6 rows of 64 px), set
// before any label of the scene lays out its text.
void InitController::Awake() {
    BaseController::Awake();
    engine::IconSheet::SetDefault("Sprites/Icons/icon_sheet.svg", 8, 6);
}

// Every scene component has subscribed by now, so the first raise reaches all handlers.
void InitController::Start() {
    SavegameEvent::CHECK_FIRST_START.Raise();
    started_ = true;
    if (startInstead)
        startInstead();
    else if (Model::Basic::GameConfigModel::FIRSTSTART)
        MissionEvent::MISSION_SELECTED.Raise();
    else
        MenuEvent::MENU_MAIN.Raise();
    engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep);
    AddSceneCorners();
}

void InitController::OnApplicationQuit() {
    if (!started_) {
        engine::Debug::Log("InitController: the program ends before its start-up; the progress is neither loaded nor saved");
        return;
    }
    SavegameEvent::SAVE_GAME.Raise();
}

void InitController::AddSceneCorners() {
    SceneTransforms::CORNERS.emplace_back(SceneTransforms::CORNER1());
    SceneTransforms::CORNERS.emplace_back(SceneTransforms::CORNER2());
    SceneTransforms::CORNERS.emplace_back(SceneTransforms::CORNER3());
    SceneTransforms::CORNERS.emplace_back(SceneTransforms::CORNER4());
}

}  // namespace Controller

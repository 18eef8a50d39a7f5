#include "combat/Controller/SkirmishController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "engine/ComponentRegistry.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Event/MenuEvent.h"
#include "engine/Debug.h"
#include "engine/LocalizationManager.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(SkirmishController, "SkirmishController");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::MissionType;
using namespace Model::Event;

void SkirmishController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_SELECTED, toAdd, this, &SkirmishController::OnSkirmishSelected);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &SkirmishController::OnSkirmishFailed);
}

void SkirmishController::OnSkirmishSelected() {
    auto mission = std::make_shared<MissionModel>();
    mission->missionType = MissionType::SKIRMISH;
    mission->worldType = Model::Enum::WorldType::DESERT;
    mission->wasLoaded = false;  // seed 0: a new map each time
    SkirmishEvent::SKIRMISH_STARTED.Raise(mission);
}

void SkirmishController::OnSkirmishFailed(std::shared_ptr<MissionModel>) {
    auto idle = std::make_shared<MissionModel>();
    idle->missionType = MissionType::NONE;
    GamePlayModel::MISSION = idle;
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(
        std::make_shared<Model::Data::MiniMessageData>(engine::LocalizationManager::GetTerm("missions/failed"),
                                                      Model::Basic::GraphicsConfigModel::DEFAULT_COLOR));
    // A new skirmish or the main menu.
    if (Extension::GameExtensionHooks::messagePopup) {
        Extension::GameExtensionHooks::Message m;
        m.headlineTerm = "missions/mission";
        m.messageTerm = "missions/failed";
        m.posAction = [] { MenuEvent::MENU_SKIRMISH.Raise(); };
        m.negAction = [] { MenuEvent::MENU_MAIN.Raise(); };
        m.posButtonTerm = "missions/retry_simple";
        m.negButtonTerm = "main_menu/header";
        Extension::GameExtensionHooks::messagePopup(m);
    }
}

}  // namespace Controller

/*
 * Restores the game's static state in one pass, by calling a model's own reset or by assigning
 * single fields. It runs before a harness has made its world and again after NewRun has replaced
 * one, so it must not rely on a loaded scene.
 */
#include "harness/GameState.h"

#include "combat/Controller/MissionController.h"
#include "combat/Controller/TutorialController.h"
#include "core/Controller/GameController.h"
#include "core/Controller/InitController.h"
#include "core/Controller/SavegameController.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyPowerModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/QuantityControllerScript.h"
#include "engine/Input.h"
#include "engine/Platform.h"

namespace vexmoor::test {

void ResetGameState() {
    using namespace Model::Basic;
    GamePlayModel::ResetStatics();
    // These fields are assigned one by one, so another setting that tests change needs its own
    // line here.
    GameConfigModel::SOUNDON = 1;
    GameConfigModel::MUSICON = 1;
    GameConfigModel::FIRSTSTART = false;
    GameConfigModel::CONFIRMATIONPOPUPS = 0;
    ConstructionModel::Reset();
    ConstructionModel::mapCenter = engine::Vector3();
    BuildingResearchModel::Reset();
    TurretResearchModel::Reset();
    SuperWeaponResearchModel::Reset();
    EnemyPowerModel::TANK_POWER_LEVEL = 0;
    EnemyPowerModel::AIR_POWER_LEVEL = 0;
    EnemyPowerModel::BOSS_POWER_LEVEL = 0;
    ResourcesModel::Reset();
    UnitsModel::enemies.clear();
    UnitsModel::buildings.clear();
    UnitsModel::materials.clear();
    // Transforms belong to a world, so anchors found in an earlier one must not be carried into
    // the next.
    Model::Strings::SceneTransforms::Clear();
    Controller::MissionController::currentCampaign = 0;
    Controller::GameController::statusMinimessage = {};
    // StartFirstMission leaves its hook set; without this line a later test that loads the game
    // scene could be sent into that mission.
    Controller::InitController::startInstead = {};
    Controller::TutorialController::skipOffer = false;
    Controller::SavegameController::SetPhoneStorage(std::nullopt);
    QuantityControllerScript::activeModule = 0;
    Extension::PlatformExtension::ResetSwitches();
    engine::Platform::ResetMobileLayout();
    engine::Input::ResetAll();
}

}  // namespace vexmoor::test

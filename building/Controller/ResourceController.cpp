/*
 * Keeps the stock of cash, materials and exogas in ResourcesModel in step with game events. Gains
 * are added to the current values, while a mission or skirmish start overwrites them. A survived
 * wave takes a longer path: its reward is raised as gain events, which come back to this
 * controller's own handlers and only there change the stock.
 */
#include "building/Controller/ResourceController.h"

#include <string>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/TextIconType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/LocalizationManager.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(ResourceController, "ResourceController");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using Model::Strings::TextIconType;
using namespace Model::Event;

void ResourceController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(ResourceEvent::CASH_GAINED, toAdd, this, &ResourceController::OnCashGained);
    VexmoorExtension::UpdateListener(ResourceEvent::MATERIALS_GAINED, toAdd, this, &ResourceController::OnMaterialsGained);
    VexmoorExtension::UpdateListener(ResourceEvent::EXOGAS_GAINED, toAdd, this, &ResourceController::OnExogasGained);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &ResourceController::OnMissionStarted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &ResourceController::OnMissionStarted);
    VexmoorExtension::UpdateListener(WaveEvent::SURVIVED, toAdd, this, &ResourceController::OnWaveSurvived);
}

// The amount is signed: a stock of 500 and an amount of -200 leave 300. The two handlers below
// work the same way.
void ResourceController::OnCashGained(int amount) { ResourcesModel::SetCASH(ResourcesModel::CASH() + amount); }
void ResourceController::OnMaterialsGained(int amount) { ResourcesModel::SetMATERIALS(ResourcesModel::MATERIALS() + amount); }
void ResourceController::OnExogasGained(int amount) { ResourcesModel::SetEXOGAS(ResourcesModel::EXOGAS() + amount); }

void ResourceController::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission) {
    if (!mission) {
        // A start event without a mission has no start values to offer, so the current stock stays
        // untouched.
        engine::Debug::LogError("ResourceController: mission start without a mission, stock kept");
        return;
    }
    // The values are set, not added, so nothing left over from an earlier mission carries into
    // this one.
    ResourcesModel::SetCASH(mission->startCash);
    ResourcesModel::SetMATERIALS(mission->startMaterials);
    ResourcesModel::SetEXOGAS(mission->startExogas);
}

// Cash and exogas grow with the wave inside its list, materials with the list.
void ResourceController::OnWaveSurvived() {
    // With campaign level 2, wave list 1 and wave 3 inside it, cash and exogas pay 2 * 3 = 6 times
    // their base reward and materials 2 * 1 = 2 times. A factor of zero makes the rewards that use
    // it zero.
    const int campaign = GamePlayModel::CAMPAIGNLEVEL;
    const int cash = campaign * GamePlayModel::WAVE_SUBLEVEL * ResourcesModel::BASE_CASH_REWARD;
    const int exogas = campaign * GamePlayModel::WAVE_SUBLEVEL * ResourcesModel::BASE_EXO_REWARD;
    const int materials = campaign * GamePlayModel::WAVE_LEVEL * ResourcesModel::BASE_MATERIALS_REWARD;
    const std::string text = engine::LocalizationManager::GetTerm("resource/reward") + " " + std::to_string(cash) +
                             TextIconType::CASH + " " + std::to_string(materials) + TextIconType::MATERIAL + " " +
                             std::to_string(exogas) + TextIconType::EXOGAS;
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(text));
    // The reward is paid through the events, so other listeners hear of it as well. Setting the
    // stock here in addition would pay it twice, since OnCashGained and its siblings already add
    // these amounts.
    ResourceEvent::CASH_GAINED.Raise(cash);
    ResourceEvent::MATERIALS_GAINED.Raise(materials);
    ResourceEvent::EXOGAS_GAINED.Raise(exogas);
}

}  // namespace Controller

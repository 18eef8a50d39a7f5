/*
 * Turns event payloads into small JSON values for the trace sink. PayloadSummary::Of picks the
 * function by payload type at compile time: OfObject for engine pointers, OfModel for shared
 * models and OfRecord for other shared data. OfModel then uses run-time casts, because an event
 * may carry a subclass of the type it declares.
 */
#include "core/Model/Event/PayloadSummary.h"

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Data/SaveGameData.h"
#include "core/Model/Data/TutorialData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Model::Event {

using nlohmann::json;
using Model::Enum::ToName;

// Null becomes JSON null; an object named Base gives {"object": "Base"}.
json PayloadSummary::OfObject(const engine::GameObject* object) {
    if (!object) return nullptr;
    return json{{"object", object->name()}};
}

// Uses the name of the transform's game object, under a different key so that a trace still tells
// the two payload kinds apart.
json PayloadSummary::OfObject(const engine::Transform* transform) {
    if (!transform) return nullptr;
    return json{{"transform", transform->gameObject().name()}};
}

namespace {
// The most derived model class, by the class tree of the models.
const char* ModelTypeName(const Model::Basic::ObjectModel& m) {
    using namespace Model::Basic;
    // Tested before BuildingModel, because a cast to a base class also succeeds: a turret that is
    // also a building would otherwise be reported as BuildingModel.
    if (dynamic_cast<const TurretModel*>(&m)) return "TurretModel";
    if (dynamic_cast<const BuildingModel*>(&m)) return "BuildingModel";
    if (dynamic_cast<const UpgradeModel*>(&m)) return "UpgradeModel";
    if (dynamic_cast<const SuperWeaponModel*>(&m)) return "SuperWeaponModel";
    if (dynamic_cast<const ProjectileModel*>(&m)) return "ProjectileModel";
    if (dynamic_cast<const CostsGainModel*>(&m)) return "CostsGainModel";
    if (dynamic_cast<const EnemyModel*>(&m)) return "EnemyModel";
    if (dynamic_cast<const ResourceModel*>(&m)) return "ResourceModel";
    // Reached by a plain ObjectModel and by any subclass that has no test above.
    return "ObjectModel";
}
}  // namespace

json PayloadSummary::OfModel(const Model::Basic::ObjectModel& model) {
    using namespace Model::Basic;
    // These three keys are in every model's summary; the chain below may add a subtype.
    json j{{"type", ModelTypeName(model)}, {"id", model.id}, {"objectType", ToName(model.objectType)}};
    // Only the first match adds its key, so a turret gets turretType and no buildingType. A model
    // that matches no branch keeps just the three keys.
    if (auto* t = dynamic_cast<const TurretModel*>(&model))
        j["turretType"] = ToName(t->turretType);
    else if (auto* b = dynamic_cast<const BuildingModel*>(&model))
        j["buildingType"] = ToName(b->buildingType);
    else if (auto* e = dynamic_cast<const EnemyModel*>(&model))
        j["enemyType"] = ToName(e->enemyType);
    else if (auto* r = dynamic_cast<const ResourceModel*>(&model))
        j["resourceType"] = ToName(r->resourceType);
    else if (auto* s = dynamic_cast<const SuperWeaponModel*>(&model))
        j["superWeaponType"] = ToName(s->superWeaponType);
    else if (auto* u = dynamic_cast<const UpgradeModel*>(&model)) {
        j["upgradeType"] = ToName(u->upgradeType);
        j["featureType"] = ToName(u->featureType);
    }
    return j;
}

json PayloadSummary::OfRecord(const Model::Basic::MissionModel& m) {
    return json{{"type", "MissionModel"}, {"missionType", ToName(m.missionType)}, {"worldType", ToName(m.worldType)},
                {"wasLoaded", m.wasLoaded}};
}

json PayloadSummary::OfRecord(const Model::Data::NewGameData& d) {
    return json{{"type", "NewGameData"}, {"worldType", ToName(d.worldType)}, {"seed", d.seed}, {"landType", ToName(d.landType)}};
}

json PayloadSummary::OfRecord(const Model::Data::MiniMessageData& d) {
    // The colour is an array without keys, so whoever reads the trace depends on the order r, g,
    // b, a.
    return json{{"type", "MiniMessageData"}, {"text", d.text}, {"color", json::array({d.color.r, d.color.g, d.color.b, d.color.a})}};
}

json PayloadSummary::OfRecord(const Model::Data::LoadingScreenData& d) {
    return json{{"type", "LoadingScreenData"}, {"currentStep", d.currentStep}, {"steps", d.steps}};
}

json PayloadSummary::OfRecord(const Model::Data::SaveGameData& d) {
    json j{{"type", "SaveGameData"}};
    // A save without a game play model gives the type alone; both levels are left out rather than
    // set to null.
    if (d.gamePlayModel) {
        j["missionLevel"] = d.gamePlayModel->missionLevel;
        j["campaignLevel"] = d.gamePlayModel->campaignLevel;
    }
    return j;
}

json PayloadSummary::OfRecord(const Model::Data::TutorialData& d) {
    return json{{"type", "TutorialData"}, {"triggered", d.triggered}, {"length", d.length}, {"requiredLength", d.requiredLength}};
}

}  // namespace Model::Event

/*
 * Keeps a list of scene objects for each of five worlds and, when a mission, a skirmish or the
 * main menu starts, leaves only the matching list active. The lists are first read as names;
 * ResolveNames turns these into object references once, from Start or from the first event,
 * whichever comes earlier. Names that match nothing are logged and dropped.
 */
#include "world/Controller/WeatherController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

using Extension::VexmoorExtension;
using Model::Enum::WorldType;
using namespace Model::Event;

VEXMOOR_REGISTER_COMPONENT(WeatherController, "WeatherController");

namespace {
// The order here must match that of names_ and of the lists array in ResolveNames, since one index
// is used for all three.
constexpr const char* kFields[5] = {"jungleWeather", "snowWeather", "mountainWeather", "volcanoWeather", "desertWeather"};

// Weather effects are often authored switched off, which a plain search by name passes over.
engine::GameObject* FindAny(const std::string& name) {
    // The first match wins, root by root, so a second object of the same name is not found.
    for (engine::Transform* root : engine::World::Current().roots()) {
        if (root->gameObject().name() == name) return &root->gameObject();
        if (engine::Transform* t = VexmoorExtension::FindDeepChild(root, name)) return &t->gameObject();
    }
    return nullptr;
}
}

WeatherController::WeatherController(const WeatherController& other)
    : BaseController(other), jungleWeather(other.jungleWeather), snowWeather(other.snowWeather),
      mountainWeather(other.mountainWeather), volcanoWeather(other.volcanoWeather), desertWeather(other.desertWeather) {
    // Names not yet resolved are copied along with the references, so a copy made before the
    // lookup can still do its own.
    for (int i = 0; i < 5; ++i) names_[i] = other.names_[i];
}

void WeatherController::ReadFields(const engine::FieldReader& fields) {
    for (int i = 0; i < 5; ++i) fields.Read(kFields[i], names_[i]);
}

void WeatherController::Start() { ResolveNames(); }

// The scene's names are looked up on first need too: a mission can start (from another
// component's Start) before this component's own Start has run.
void WeatherController::ResolveNames() {
    ObjectList* lists[5] = {&jungleWeather, &snowWeather, &mountainWeather, &volcanoWeather, &desertWeather};
    for (int i = 0; i < 5; ++i) {
        for (const std::string& name : names_[i]) {
            if (engine::GameObject* o = FindAny(name)) lists[i]->emplace_back(o);
            else engine::Debug::LogError("WeatherController: no weather object \"" + name + "\" for " + kFields[i]);
        }
        // Emptying the names makes further calls do nothing; otherwise each mission start would
        // append the same objects again.
        names_[i].clear();
    }
}

void WeatherController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &WeatherController::OnMenuMain);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &WeatherController::OnMissionStarted);
    // A skirmish hands over a mission model as well, so both events share one handler.
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &WeatherController::OnMissionStarted);
}

WeatherController::ObjectList* WeatherController::ListOf(WorldType world) {
    switch (world) {
        case WorldType::DESERT: return &desertWeather;
        case WorldType::JUNGLE_COAST: return &jungleWeather;
        case WorldType::MOUNTAIN: return &mountainWeather;
        case WorldType::VOLCANO: return &volcanoWeather;
        case WorldType::SNOW: return &snowWeather;
        default: return nullptr;
    }
}

// The menu always shows the jungle weather, whichever world its backdrop shows.
void WeatherController::OnMenuMain() { OnMissionStarted(std::make_shared<Model::Basic::MissionModel>()); }

void WeatherController::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission) {
    ResolveNames();
    // Everything goes off before anything goes on, so an object listed for two worlds ends up
    // active if either is the current one. References that read as null are passed over.
    for (ObjectList* list : {&jungleWeather, &snowWeather, &mountainWeather, &volcanoWeather, &desertWeather})
        for (auto& o : *list)
            if (o) o->SetActive(false);
    // With no mission, or a world that ListOf does not know, all weather stays off.
    if (!mission) return;
    if (ObjectList* list = ListOf(mission->worldType))
        for (auto& o : *list)
            if (o) o->SetActive(true);
}

}  // namespace Controller

/*
 * Lets tests run the game's own scenes and controllers and inspect the events they raise. A sink
 * installed at construction appends each traced raise to one list, which the query methods read by
 * event name. The scene helpers build on the harness: they load JSON into its world, step frames
 * and read the game's static models to see what happened.
 */
#include "harness/CoreTestFixture.h"

#include "harness/GameState.h"

#include "combat/Controller/MissionController.h"
#include "core/Controller/GameController.h"
#include "core/Controller/InitController.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/EventBase.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ref.h"
#include "ui/View/MessagePopupView.h"

namespace vexmoor::test {

CoreTestFixture::CoreTestFixture() {
    engine::PlayerPrefs::SetDirectory("");
    engine::PlayerPrefs::DeleteAll();
    // The base constructor has already reset the state by now, so nothing from that appears in the
    // list. The sink holds this and must not outlive the fixture.
    Model::Event::EventBase::SetTraceSink([this](const Model::Event::EventBase& e, nlohmann::json args, bool) {
        raises_.push_back({e.name(), std::move(args), engine::Time::time});
    });
}

// The old world goes first, so nothing its objects do while being destroyed can spoil the reset
// state. Raises recorded so far are kept, though their times come from a clock that has been
// restarted.
void CoreTestFixture::NewRun() {
    RestartWorld();
    ResetGameState();
}

// The sink has to go here: the base destructor destroys the world after raises_ is gone, and an
// event raised then would write to a dead list.
CoreTestFixture::~CoreTestFixture() {
    Model::Event::EventBase::SetTraceSink({});
    engine::PlayerPrefs::Reset();
}

std::vector<std::string> CoreTestFixture::Names() const {
    std::vector<std::string> out;
    for (const auto& r : raises_) out.push_back(r.event);
    return out;
}

int CoreTestFixture::CountOf(const std::string& event) const {
    int n = 0;
    for (const auto& r : raises_) n += r.event == event;
    return n;
}

int CoreTestFixture::IndexOf(const std::string& event, int start) const {
    // Passing the last hit plus one finds the next raise; a start past the end gives -1.
    for (int i = start; i < static_cast<int>(raises_.size()); ++i)
        if (raises_[static_cast<std::size_t>(i)].event == event) return i;
    return -1;
}

void CoreTestFixture::LoadGameScene() {
    auto text = engine::Assets::ReadText("Scenes/default.json");
    // A failed assertion leaves only this function, so the caller carries on with no scene loaded.
    ASSERT_TRUE(text.has_value());
    LoadScene(*text, "Scenes/default.json");
}

bool CoreTestFixture::StartFirstMission(int frames) {
    // The hook is set before the scene loads so that it is in place for the first frame. It writes
    // both levels before raising the event, because listeners may read them. It stays set until
    // the next ResetGameState.
    Controller::InitController::startInstead = [] {
        Model::Basic::GamePlayModel::CAMPAIGNLEVEL = 1;
        Model::Basic::GamePlayModel::MISSIONLEVEL = 2;
        Model::Event::MissionEvent::MISSION_SELECTED.Raise();
    };
    LoadGameScene();
    return StepUntil([] { return !Model::Basic::ConstructionModel::constructedBuildings.empty(); }, frames);
}

int CoreTestFixture::AnswerPopups() {
    engine::Transform* container = Model::Strings::SceneTransforms::POPUPCONTAINER();
    if (!container) return 0;
    // An answer may open the next popup; that one waits for the next call.
    std::vector<engine::Ref<View::UI::MessagePopupView>> open;
    // The open popups are gathered before any is answered, because an answer may change the
    // container's children during the loop.
    for (engine::Transform* child : container->children())
        if (auto* popup = child->gameObject().GetComponent<View::UI::MessagePopupView>(); popup && !popup->flaggedDead)
            open.emplace_back(popup);
    int answered = 0;
    for (const auto& popup : open)
        if (popup && !popup->flaggedDead) {
            // Each popup is tested again just before this call, as an earlier answer may have
            // closed it.
            popup->PosAction();
            ++answered;
        }
    return answered;
}

engine::Vector3 CoreTestFixture::HeadquartersPosition() const {
    const auto& built = Model::Basic::ConstructionModel::constructedBuildings;
    // The zero vector also stands for no headquarters, so a test should make sure that one was
    // built first.
    if (built.empty() || !built[0] || !built[0]->buildingObject) return engine::Vector3();
    return built[0]->buildingObject->transform().position();
}

void CoreTestFixture::LoadControllers(const std::vector<std::string>& types) {
    nlohmann::json components = nlohmann::json::array();
    for (const auto& t : types) components.push_back({{"type", t}});
    nlohmann::json scene{{"objects", nlohmann::json::array({{{"name", "Game"}, {"components", components}}})}};
    LoadScene(scene.dump());
}

}  // namespace vexmoor::test

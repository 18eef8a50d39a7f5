/*
 * Shows the progress of a build on the loading screen, driven by three loading events. The start
 * event keeps the progress record, brings the screen up and blocks the pointer; progress events
 * resize the bar from that record; the complete event starts a delayed routine that fades out and
 * then unblocks. Awake has to run first, since it finds the elements and measures the bar, and the
 * handlers skip what it did not find. The mission text is composed from a translated prefix and
 * the description, and LateUpdate keeps that composed line in place.
 */
#include "core/Controller/LoadingScreenController.h"

#include <string>
#include <vector>

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnumInfo.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Localize.h"
#include "engine/ParticleSystem.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/TextLabel.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(LoadingScreenController, "LoadingScreenController");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Data::LoadingScreenData;
using Model::Enum::MissionType;
using Model::Strings::AnimNames;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

std::function<void(engine::Localize&, const MissionModel&)> LoadingScreenController::missionDescription;

namespace {
constexpr const char* kMainMenuHeaderTerm = "main_menu/header";
constexpr const char* kMissionTerm = "missions/mission";

// Stand-in for the user interface's mission description until it fills the hook: the term of
// the mission type with the plain numbers of the mission as its parameters.
void DescribeMissionStandIn(engine::Localize& localize, const MissionModel& m) {
    using Model::Enum::ToName;
    // Stays empty for a mission type that sets no term, and the text is then given that empty
    // term.
    std::string term;
    std::vector<std::string> params;
    switch (m.missionType) {
        // The tutorial shares the wave text, with the waves still left as its one parameter.
        case MissionType::TUTORIAL:
        case MissionType::SURVIVE_ALL_WAVES:
            term = "missions/survive";
            params = {std::to_string(m.wavesLeft)};
            break;
        case MissionType::SURVIVE_TIME:
            term = "missions/survivetime";
            // The order counts, because parameters are numbered: the whole time comes first, the
            // time left second.
            params = {VexmoorExtension::ToTime(m.timeToSurvive), VexmoorExtension::ToTime(m.timeToSurviveLeft)};
            break;
        case MissionType::GAIN_RESOURCE_AMOUNT:
            term = "missions/gainresources";
            // Amount and icon are joined into a single parameter, so the term needs one
            // placeholder for both.
            params = {engine::LocalizationManager::FormatNumber(m.resourceAmount) + " " +
                      GameExtension::ToTextIcon(m.resourceToGain)};
            break;
        case MissionType::GAIN_ENERGY_AMOUNT:
            term = "missions/gainenergy";
            params = {std::to_string(m.energyAmount)};
            break;
        case MissionType::HARVEST_ALL_MATERIALS: term = "missions/harvestallmaterials"; break;
        case MissionType::HARVEST_ALL_EXOGAS: term = "missions/harvestallexo"; break;
        case MissionType::BUILD_CERTAIN_BUILDING:
            term = "missions/buildbuilding";
            params = {ToName(m.buildingInFocus)};
            break;
        case MissionType::PROTECT_BUILDING:
            term = "missions/protectbuilding";
            params = {ToName(m.buildingInFocus)};
            break;
        case MissionType::CONQUER_BUILDING:
            term = "missions/conquerbuilding";
            params = {ToName(m.buildingInFocus)};
            break;
        case MissionType::SKIRMISH: term = "missions/skirmish"; break;
        case MissionType::SAVE_THE_WRECK: term = "missions/savewreck"; break;
        case MissionType::DESTROY_ALL_PORTALS: term = "missions/destroyportal"; break;
        case MissionType::MAIN_MENU: term = kMainMenuHeaderTerm; break;
        // There is no default branch: a mission type added to the enum without a case here ends up
        // with an empty term.
        case MissionType::NONE: break;
    }
    // The old parameters go and the new ones are in place before the term changes, so the new term
    // is never paired with the previous mission's numbers.
    localize.ClearParameters();
    localize.SetParameters(params, false);
    localize.SetTerm(term);
}
}  // namespace

// The same list serves subscribing and unsubscribing, as toAdd is passed on to each line; an event
// handled here needs just one entry.
void LoadingScreenController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(LoadingEvent::INIT, toAdd, this, &LoadingScreenController::OnLoadingInit);
    VexmoorExtension::UpdateListener(LoadingEvent::PROGRESS, toAdd, this, &LoadingScreenController::OnLoadingProgress);
    VexmoorExtension::UpdateListener(LoadingEvent::COMPLETE, toAdd, this, &LoadingScreenController::OnLoadingComplete);
}

void LoadingScreenController::Awake() {
    loadingScreen_ = SceneTransforms::LOADINGSCREEN();
    if (!loadingScreen_) {
        engine::Debug::LogError("LoadingScreenController: no loading screen in the scene; loading is not shown");
        // With no screen the refs below stay empty, so the handlers still keep isLoading_ and the
        // record up to date but draw nothing.
        return;
    }
    auto rectOf = [this](const char* name) -> engine::RectTransform* {
        engine::RectTransform* rect = engine::RectTransform::Of(VexmoorExtension::FindDeepChild(loadingScreen_, name));
        if (!rect) engine::Debug::LogError(std::string("LoadingScreenController: no UI element named ") + name);
        return rect;
    };
    barRect_ = rectOf("Bar");
    fillRect_ = rectOf("Fill");
    logo_ = VexmoorExtension::FindDeepChild(loadingScreen_, "Logo");
    if (!logo_) engine::Debug::LogError("LoadingScreenController: no UI element named Logo");
    // Both components are needed: the Localize renders the description, and the label shows it
    // with the prefix. If the element is missing, both refs stay empty and the check below reports
    // it.
    if (engine::Transform* text = VexmoorExtension::FindDeepChild(loadingScreen_, "Text_Mission")) {
        missionText_ = text->gameObject().GetComponent<engine::Localize>();
        missionLabel_ = text->gameObject().GetComponent<engine::TextLabel>();
    }
    if (!missionText_ || !missionLabel_)
        engine::Debug::LogError("LoadingScreenController: Text_Mission needs a Localize and a TextLabel");
    SetText("");

    animator_ = loadingScreen_->gameObject().GetComponent<engine::Animator>();
    if (!animator_) engine::Debug::LogError("LoadingScreenController: the loading screen has no Animator");

    // The full width is measured once, here, and every later fill width is a share of it. Without
    // a bar it stays 0, and so does the fill.
    if (barRect_) fullStepsLength_ = barRect_->rect().width;
    if (fillRect_) fillRect_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.f);

    // Clearing before playing makes the effect start without particles left from earlier.
    if (auto* particles = loadingScreen_->gameObject().GetComponentInChildren<engine::ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
}

// GamePlayModel::MISSION has to be set before this event is raised, because the text is taken from
// it here. A null record also replaces the kept one; the bar then waits for the first progress
// event that carries a record.
void LoadingScreenController::OnLoadingInit(std::shared_ptr<LoadingScreenData> data) {
    SetText("");
    // A fade-out still waiting belongs to the build before: this one keeps the screen up.
    StopAllCoroutines();
    isLoading_ = true;
    BlockInput(true);
    PlayAnimation(AnimNames::LOADING_FADEIN);
    if (!data) engine::Debug::LogError("LoadingScreenController: loading started without a progress record");
    currentLoadingData_ = std::move(data);
    OnMissionStarted(GamePlayModel::MISSION);
    UpdateSteps();
}

// The bar follows the record kept at the start; the one passed here is not read.
void LoadingScreenController::OnLoadingProgress(std::shared_ptr<LoadingScreenData> data) {
    if (!currentLoadingData_ && data) {
        engine::Debug::LogWarning("LoadingScreenController: progress without a start; following its record");
        currentLoadingData_ = std::move(data);
    }
    // The kept pointer shares its object with the sender, so a currentStep changed there is picked
    // up here without a new record.
    UpdateSteps();
}

// Updates the bar a last time before the fade-out is scheduled. The fill is not forced to full: it
// shows whatever currentStep says.
void LoadingScreenController::OnLoadingComplete(std::shared_ptr<LoadingScreenData> data) {
    OnLoadingProgress(std::move(data));
    StartCoroutine(CompleteLoading(), "CompleteLoading");
}

// Waits 1 s, starts the fade-out, then waits another 0.7 s. The loading flag and the pointer block
// last until the end, so the logo keeps turning and clicks stay blocked while the screen fades.
engine::Routine LoadingScreenController::CompleteLoading() {
    co_await engine::WaitForSeconds{kFadeOutDelay};
    PlayAnimation(AnimNames::LOADING_FADEOUT);
    co_await engine::WaitForSeconds{kUnblockDelay};
    isLoading_ = false;
    BlockInput(false);
}

void LoadingScreenController::OnMissionStarted(const std::shared_ptr<MissionModel>& mission) {
    if (!missionText_ || !missionLabel_) return;
    // Clearing missionLine_ makes LateUpdate leave the label alone, so the header is rendered by
    // the Localize without a prefix. The dereference of mission further down relies on
    // HasActiveMission() being true only while a mission is set.
    if (!GameExtension::HasActiveMission()) {
        missionLine_.clear();
        missionText_->ClearParameters();
        missionText_->SetTerm(kMainMenuHeaderTerm);
        return;
    }
    if (missionDescription)
        missionDescription(*missionText_, *mission);
    else
        DescribeMissionStandIn(*missionText_, *mission);
    // Has to follow the description, because it reads the text the Localize has just been given.
    ShowMissionLine();
}

// Turns the record into a fill width. With a bar 400 wide and 8 steps, one step is 50, so
// currentStep 3 gives a fill of 150.
void LoadingScreenController::UpdateSteps() {
    if (!fillRect_ || !currentLoadingData_) return;
    const LoadingScreenData& d = *currentLoadingData_;
    if (d.steps <= 0) {
        // A build without steps would divide by zero: the bar stays empty.
        engine::Debug::LogError("LoadingScreenController: a loading sequence of " + std::to_string(d.steps) + " steps");
        oneStepsLength_ = 0.f;
        fillRect_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.f);
        return;
    }
    oneStepsLength_ = fullStepsLength_ / static_cast<float>(d.steps);
    // A step count past the end (or below 0) keeps the fill inside the bar.
    float width = oneStepsLength_ * static_cast<float>(d.currentStep);
    // With the same bar, step 9 would give 450 and is cut to 400; step -1 would give -50 and
    // becomes 0.
    width = width < 0.f ? 0.f : (width > fullStepsLength_ ? fullStepsLength_ : width);
    fillRect_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void LoadingScreenController::Update() {
    if (!isLoading_ || !logo_) return;
    // The step is multiplied from the left, so it turns about the world's forward axis, whatever
    // the logo's present rotation. The speed follows the frame rate: 2 degrees a frame is 120
    // degrees a second at 60 frames.
    logo_->setRotation(engine::Quaternion::AngleAxis(kLogoStep, engine::Vector3::forward()) * logo_->rotation());
}

// Joins the translated prefix and the rendered description, such as "Mission" and "Survive 5
// waves" into "Mission: Survive 5 waves". The result goes to the label alone, so the Localize
// keeps the bare description and the prefix is not added twice.
void LoadingScreenController::ShowMissionLine() {
    missionLine_ = engine::LocalizationManager::GetTerm(kMissionTerm) + ": " + missionText_->text();
    missionLabel_->setText(missionLine_);
}

// The localize component renders its description again on its first frame and on a change of
// language, over the composed line: the prefix is put back before the frame is drawn.
void LoadingScreenController::LateUpdate() {
    if (missionLine_.empty() || !missionText_ || !missionLabel_) return;
    // Recomposing stores the new line as well as showing it, so the two match again and the work
    // is done once per overwrite, also after a change of language.
    if (missionLabel_->text() != missionLine_) ShowMissionLine();
}

// Forgets the mission line first; otherwise LateUpdate would put the old mission back over the new
// text. The text is set both as the term and directly on the label.
void LoadingScreenController::SetText(const std::string& text) {
    missionLine_.clear();
    if (missionText_) {
        missionText_->ClearParameters();
        missionText_->SetTerm(text);
    }
    if (missionLabel_) missionLabel_->setText(text);
}

// Works through the CanvasGroup on the screen's own object; without one the call changes nothing
// and the pointer is not blocked.
void LoadingScreenController::BlockInput(bool block) {
    if (!loadingScreen_) return;
    if (auto* group = loadingScreen_->gameObject().GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = block;
}

void LoadingScreenController::PlayAnimation(const std::string& state) {
    if (animator_) animator_->Play(state, 0);
}

}  // namespace Controller

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Controller/BaseController.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
class Localize;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine
namespace Model::Basic {
class MissionModel;
}
namespace Model::Data {
class LoadingScreenData;
}

namespace Controller {

// Covers the game while a map or its navigation meshes are built: fades in, names the mission
// (or the main menu), fills the bar step by step, turns the logo and blocks the pointer until
// 1.7 s of game time after the build is complete.
class LoadingScreenController : public BaseController {
public:
    LoadingScreenController() = default;
    // A copy takes no found elements, no kept record and no running fade-out.
    LoadingScreenController(const LoadingScreenController& other) : BaseController(other) {}

    void OnLoadingInit(std::shared_ptr<Model::Data::LoadingScreenData> data);
    void OnLoadingProgress(std::shared_ptr<Model::Data::LoadingScreenData> data);
    void OnLoadingComplete(std::shared_ptr<Model::Data::LoadingScreenData> data);

    bool isLoading() const { return isLoading_; }
    float fullStepsLength() const { return fullStepsLength_; }
    float oneStepsLength() const { return oneStepsLength_; }
    const std::shared_ptr<Model::Data::LoadingScreenData>& currentLoadingData() const { return currentLoadingData_; }

    // Sets the mission's description term and its numbered parameters on the text. The user
    // interface's language helpers fill this in; while it is empty a plain stand-in that picks
    // the term by mission type is used.
    static std::function<void(engine::Localize& localize, const Model::Basic::MissionModel& mission)> missionDescription;

    static constexpr float kFadeOutDelay = 1.f;
    static constexpr float kUnblockDelay = 0.7f;
    static constexpr float kLogoStep = -2.f;  // degrees per frame, not per second

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void OnMissionStarted(const std::shared_ptr<Model::Basic::MissionModel>& mission);
    void UpdateSteps();
    void SetText(const std::string& text);
    void ShowMissionLine();
    void BlockInput(bool block);
    void PlayAnimation(const std::string& state);
    engine::Routine CompleteLoading();

    engine::Ref<engine::RectTransform> barRect_;
    engine::Ref<engine::RectTransform> fillRect_;
    std::shared_ptr<Model::Data::LoadingScreenData> currentLoadingData_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Transform> loadingScreen_;
    float fullStepsLength_ = 0.f;
    float oneStepsLength_ = 0.f;
    engine::Ref<engine::Transform> logo_;
    engine::Ref<engine::Localize> missionText_;
    engine::Ref<engine::TextLabel> missionLabel_;
    bool isLoading_ = false;
    // "Mission: " and the description, while the text shows a mission ("" otherwise).
    std::string missionLine_;
};

}  // namespace Controller

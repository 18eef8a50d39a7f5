#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoplayReport.h"
#include "core/Controller/BaseController.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Enum/TurretType.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
class World;
}  // namespace engine
namespace Model::Basic {
class BuildingModel;
class CostsGainModel;
class MissionModel;
class ObjectModel;
class TurretModel;
}  // namespace Model::Basic
namespace View::UI {
class BaseUpgradeItemView;
class BuildingItemView;
class MessagePopupView;
}  // namespace View::UI
namespace Controller {
class UIHUDController;
}
namespace View::Resources {
class MaterialView;
}

namespace Autoplay {

// A scripted player for test runs and for watching. It plays only through what a person can
// do: it presses the HUD's buttons, clicks and double-clicks the inventory bar's items, answers
// popups with their buttons, and places buildings by moving the pointer over green cells and
// clicking. It reads what the screen shows (the stock, the items, the grid, the map) and never
// writes game state. Its strategy is plain: power, collectors, turrets on a ring toward where the
// enemies come from, walls in front of them, the buildings that raise the construction level, a
// web of wind turbines out to far targets, and research when there is money to spare.
//
// Undefended, it builds nothing: it only answers the popups and asks for every wave at once.
class AutoPlayer : public Controller::BaseController {
public:
    enum class Mode { Defend, Undefended };

    AutoPlayer() = default;
    // A copy takes the settings only.
    AutoPlayer(const AutoPlayer& other)
        : BaseController(other), mode(other.mode), gameTimeLimit(other.gameTimeLimit), reportPath(other.reportPath),
          quitAtEnd(other.quitAtEnd) {}

    // Whether a turret that stands can fire at the unit now: powered, able to hit its kind (a
    // plane, or a unit on the ground or at sea) and within the reach its fire condition measures.
    // Mines lie in wait and cover nothing.
    static bool CanHit(const Model::Basic::TurretModel& turret, engine::Transform* unit);
    // Some turret that stands can hit the unit.
    static bool Covered(engine::Transform* unit);
    // Whether turrets of this kind could hit the unit at all, wherever they stood.
    static bool FitsKind(const Model::Basic::TurretModel& turret, engine::Transform* unit);

    Mode mode = Mode::Defend;
    // Game seconds from the start of the game after which the run ends as a timeout; 0 for none.
    float gameTimeLimit = 0.f;
    // Where the report goes when the game ends (and at quit); empty for nowhere.
    std::string reportPath;
    // Ends the program once the game is decided (meant for headless runs).
    bool quitAtEnd = false;
    AutoplayReport report;

    // Adds the player to the scene on an object of its own.
    static AutoPlayer* Install(engine::World& world, Mode mode, float gameTimeLimit, const std::string& reportPath,
                               bool quitAtEnd);

    void Update() override;
    void OnApplicationQuit() override;

    bool finished() const { return finished_; }

    // Exit codes of a failed run: no mission started; the report could not be written.
    static constexpr int kNoMission = 1;
    static constexpr int kReportNotWritten = 73;
    // Frames after which a run without a started mission gives up.
    static constexpr int kMissionStartFrames = 300;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    // A click on the map, made with the pointer: the camera is moved there first (as the HUD's
    // jump buttons move it), then the pointer goes over the point and the button goes down and up.
    struct PointerClick {
        engine::Vector3 target;
        // Where the pointer stands from the target when it clicks (a placing aims at the middle
        // of the building's cells; the camera still centres on the target).
        engine::Vector3 aim;
        int stage = 0;
        int frames = 0;
        bool placing = false;
        bool launching = false;
        std::string placingId;
    };

    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnGameStarted();
    void OnMissionComplete(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionFailed(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnPlaced(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnSurvived();
    void OnLaunchNextWave();
    void OnResearched(std::shared_ptr<Model::Basic::CostsGainModel> model);
    void OnUnitAdded(std::shared_ptr<Model::Basic::ObjectModel> unit);
    void CountNewEnemies();

    void Finish(const std::string& outcome);
    void LogOffenceState() const;
    bool AnswerPopups();
    void Think();
    void ThinkUndefended();
    bool PressReadyWhenSensible();
    bool PressReady();

    // Orders.
    bool StartPlacementOfCompleteItem();
    bool OrderNext();
    bool OrderResearch();
    bool OrderPowerForConquest();
    bool HarvestMaterials();
    bool LaunchSuperweapon();
    bool Order(View::UI::BuildingItemView* item);
    View::UI::BuildingItemView* FindBuildingItem(Model::Enum::BuildingType type) const;
    View::UI::BuildingItemView* FindTurretItem(Model::Enum::TurretType type) const;
    // Hunting, a turret that cannot hit the straggler's kind is passed over.
    View::UI::BuildingItemView* BestTurretItem(bool hunting = false) const;
    View::UI::BuildingItemView* ClimbItem() const;
    std::vector<View::UI::BuildingItemView*> BuildingItems(bool turrets) const;
    std::vector<View::UI::BaseUpgradeItemView*> ResearchItems() const;
    bool Affordable(const Model::Basic::CostsGainModel& costs, int reserveCash = 0) const;
    bool Idle(const View::UI::BuildingItemView* item) const;
    int OrdersRunning() const;
    void PressTab(Model::Enum::ObjectType tab);

    // Placement.
    void StepPlacement();
    bool ChoosePlacement();
    std::vector<engine::Vector3> CandidatesFor(const Model::Basic::BuildingModel& building) const;
    void AbortPlacement();
    bool StepPointer();

    // What the map shows.
    std::optional<engine::Vector3> Headquarters() const;
    // A headquarters below its full hit points.
    bool HeadquartersHit() const;
    std::vector<engine::Vector3> OwnPositions(bool turrets, Model::Enum::BuildingType type = Model::Enum::BuildingType::NONE) const;
    int Count(Model::Enum::BuildingType type) const;
    int TurretCount() const;
    int TurretTarget() const;
    std::optional<engine::Vector2> IncomingDirection() const;
    std::vector<engine::Vector3> FreeRiftsInWeb() const;
    std::optional<engine::Vector3> FarTarget() const;
    std::optional<engine::Vector3> NearestPortal() const;
    std::optional<engine::Vector3> Straggler() const;
    engine::Transform* StragglerUnit() const;
    // Defence.
    bool StealthEnemySeen() const;
    View::UI::BuildingItemView* DefenceItem();
    float ScarcityPenalty(const Model::Basic::TurretModel& turret) const;
    std::vector<engine::Vector3> GuardCandidates() const;
    std::vector<engine::Vector3> ReachCandidates(const Model::Basic::TurretModel& turret) const;
    float HuntBonus(const Model::Basic::TurretModel& turret, bool hunting) const;
    engine::Vector3 ClosestSeen(engine::Transform* enemy, const engine::Vector3& hq) const;
    View::UI::BuildingItemView* HuntItem() const;
    View::UI::BuildingItemView* HarvestWebItem() const;
    void NoteFruitlessHarvest();
    bool HarvestSkipped(const View::Resources::MaterialView* deposit) const;
    bool HarvestFirst();
    engine::Vector3 HarvestFrom(const engine::Vector3& hq) const;
    bool OnScreenForHarvest(const PointerClick& click) const;
    bool HasFarTarget() const { return FarTarget().has_value(); }
    Controller::UIHUDController* Hud() const;
    float GameSeconds() const;
    void SampleFrame();

    bool finished_ = false;
    bool gameRunning_ = false;
    std::string ownOutcomeAtQuit_;
    Model::Enum::MissionType missionType_ = Model::Enum::MissionType::NONE;
    std::shared_ptr<Model::Basic::MissionModel> mission_;
    float gameStart_ = 0.f;
    int frame_ = 0;
    int nextThink_ = 0;
    int nextPopupAnswer_ = 0;
    std::map<const void*, int> popupSeen_;
    std::chrono::steady_clock::time_point realStart_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool haveLastFrame_ = false;
    float nextMemorySample_ = 0.f;

    // The item being placed, and the click that places it.
    engine::Ref<View::UI::BuildingItemView> placingItem_;
    int placementStage_ = 0;
    int placementFrames_ = 0;
    int placementTries_ = 0;
    std::vector<engine::Vector3> triedTargets_;
    std::optional<PointerClick> pointer_;
    std::set<std::string> placedIds_;
    // Items that found no green place, and the game second from which they are tried again.
    std::map<const void*, float> placementCooldown_;
    // Items whose order was ignored (blocked or refused), and the frame to try them again.
    std::map<const void*, int> orderCooldown_;
    int readyAskedAtCountdown_ = -1;
    int escapeFrames_ = 0;
    engine::Vector2 incomingSum_;
    int incomingCount_ = 0;
    float lastLaunch_ = 0.f;
    bool researchRunning_ = false;
    // Enemies announced this frame, with the wave level they came in.
    std::vector<std::pair<std::weak_ptr<Model::Basic::ObjectModel>, int>> newEnemies_;
    bool stealthSeen_ = false;
    // Each enemy's point nearest the headquarters so far, for hunting the ones that move about.
    mutable std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> closestSeen_;
    // The deposit clicked last and its stock then; deposits whose clicks harvest nothing rest.
    engine::Ref<View::Resources::MaterialView> lastHarvest_;
    int lastHarvestHp_ = 0;
    std::map<const void*, int> harvestMisses_;
    std::map<const void*, float> harvestSkip_;
    int harvestTurn_ = 0;
};

}  // namespace Autoplay

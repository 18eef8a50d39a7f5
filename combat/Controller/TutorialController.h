#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Enum/TutorialStepType.h"
#include "core/Model/Event/Event.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}
namespace Model::Basic {
class BuildingModel;
class ResourceModel;
class SuperWeaponModel;
class UpgradeModel;
}  // namespace Model::Basic
namespace Model::Data {
class TutorialData;
}

namespace Controller {

// The guided tour of the first mission and the one-time hints of a first run. Popup steps pause
// and explain; wait steps unpause, mark what to use and wait until the part of the game that sees
// the player do it reports back with a tutorial reaction.
class TutorialController : public BaseController {
public:
    TutorialController() = default;
    // A copy takes the settings only: no running wait, no tour state.
    TutorialController(const TutorialController& other) : BaseController(other), tutorialTargetName(other.tutorialTargetName) {}

    // The HUD's items live in the UI folder, which fills these when it loads. Plain function
    // pointers, constant-initialised, so the load order of the libraries does not matter. Empty,
    // or nothing found: no marker, and the step waits all the same.
    // The first building item under the HUD root whose model is of the type; NONE: the first.
    static inline engine::Transform* (*findBuildingItem)(Model::Enum::BuildingType type) = nullptr;
    static inline engine::Transform* (*findTurretItem)() = nullptr;
    static inline engine::Transform* (*findTurretLevelupItem)() = nullptr;

    // The first machine gun under the buildings container, told by the turret model its view holds.
    static engine::Transform* FindMachineGun();

    // Unattended runs (the program's --skip-tutorial): the offer is answered with skip at once,
    // so the first mission plays on instead of waiting paused for an answer.
    static inline bool skipOffer = false;

    std::string tutorialTargetName = "Tutorial_Target";
    bool reaction = false;
    Model::Enum::TutorialStepType tutorialStep = Model::Enum::TutorialStepType::NONE;
    bool tutorialUpgradeTab = false;
    bool tutorialBuildingTab = false;
    bool tutorialLevelupTab = false;
    bool tutorialTurretTab = false;
    bool tutorialSwpnTab = false;
    bool tutorialFeatures = false;
    bool tutorialSWpns = false;
    bool tutorialRepairDepots = false;
    bool skipped = false;
    Model::Enum::ObjectType lastType = Model::Enum::ObjectType::NONE;

    // Whether a wait step is waiting for its reaction (or for its delay after it).
    bool IsWaiting() const { return waiting_; }

    void OnShowTutTargetUi(engine::Transform* parent);
    void OnShowTutTargetWorld(engine::Transform* parent);
    void OnHideTutTarget(engine::Transform* parent);
    void OnFirstStart();
    void OnGameStart();
    void OnOfferTutorial();
    void OnSkipTutorial();
    void OnReaction(std::shared_ptr<Model::Data::TutorialData> data);
    void OnResourceRemoved(std::shared_ptr<Model::Basic::ResourceModel> resource);
    void OnInventoryHint(Model::Enum::ObjectType type);
    void OnFeaturesHint(std::shared_ptr<Model::Basic::UpgradeModel> upgrade);
    void OnSuperweaponHint(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon);
    void OnRepairDepotsHint(std::shared_ptr<Model::Basic::BuildingModel> building);

    // The chain, in order.
    void OnStartTutorial();
    void OnBasicsMoveCam();
    void OnResources();
    void OnHarvestMaterials();
    void OnHasHarvestedMaterials();
    void OnCheckEnergy();
    void OnStructuresBasics();
    void OnStructureWaitForPowerPlant();
    void OnPowerPlantConstructed();
    void OnWaitForPlacePowerplant();
    void OnPlacedPowerplant();
    void OnPreparePlaceExo();
    void OnWaitForPlaceExo();
    void OnPlacedExo();
    void OnTurretsA();
    void OnWaitForPlacementTurret();
    void OnPlacedTurret();
    void OnUpgradeTurret();
    void OnWaitForUpgradeTurret();
    void OnTurretUpgraded();
    void OnWaitForMinimap();
    void OnMinimapComplete();
    void OnWaitForEnemies();
    void OnEnemiesIncoming();
    void OnWaitForEndOfWave();
    void OnWaveSurvived();

    // The hint popups.
    void OnUpgradesTabHint();
    void OnLevelupTabHint();
    void OnSwpnsTabHint();
    void OnBuildingsTabHint();
    void OnTurretsTabHint();
    void OnFeaturesPopup();
    void OnSuperweaponsPopup();
    void OnRepairDepotsPopup();

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine OfferAfterStart();
    engine::Routine WaitForReaction(Model::Event::Event<>* next, float delay);
    // Unpauses and starts waiting for the reaction that leads to `next`.
    void StartWait(Model::Event::Event<>& next, float delay);
    // Ends a running wait without its next step.
    void StopWait();
    void ShowTarget(engine::Transform* parent, TemplateId id, bool ui);
    engine::Transform* ExistingTarget(engine::Transform* parent) const;

    // Removes every marker the tour placed that is still there.
    void RemoveMarkers();

    // The markers placed, so that a tour that is left takes them along (the HUD's buttons
    // outlive a mission).
    std::vector<engine::Ref<engine::GameObject>> markers_;
    engine::RoutineHandle offer_;
    engine::RoutineHandle wait_;
    bool waiting_ = false;
};

}  // namespace Controller

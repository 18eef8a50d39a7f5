/*
 * Leads the player through a chain of popups and waits, and later shows one-time hints. A popup's
 * button raises the event of the next step; that handler usually unpauses, marks an object and
 * calls StartWait, and WaitForReaction raises the following event once TUT_REACTION has come in.
 * One wait runs at a time, kept in waiting_, wait_ and reaction. tutorialStep decides which game
 * events count: removed materials only during MATERIALS, hints only from ENEMIES on. The skip
 * button and the main menu both end in OnSkipTutorial, which stops the wait and removes the
 * markers.
 */
#include "combat/Controller/TutorialController.h"

#include <vector>

#include "combat/Extension/BattleExtension.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(TutorialController, "TutorialController");

using Extension::GameExtension;
using Extension::GameExtensionHooks;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ObjectType;
using Model::Enum::TutorialStepType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {

constexpr float kOfferDelay = 5.f;
constexpr const char* kOkay = "generic/okay";

// Without a mission this is false for every type, NONE included.
bool MissionIs(MissionType type) { return GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == type; }

// A message popup whose one button (and the close button) runs the action.
void Popup(const std::string& headline, const std::string& message, std::function<void()> action) {
    if (!GameExtensionHooks::messagePopup) {
        engine::Debug::LogWarning("TutorialController: no popup layer for \"" + message + "\"");
        return;
    }
    GameExtensionHooks::Message m;
    m.headlineTerm = headline;
    m.messageTerm = message;
    m.posAction = std::move(action);
    m.posButtonTerm = kOkay;
    m.negButtonTerm = "";
    m.noNegButton = true;
    GameExtensionHooks::messagePopup(m);
}

// A popup step: its button raises the next step, handed over as the handlers of this moment.
void StepPopup(const std::string& headline, const std::string& message, Event<>& next, bool pause = true) {
    // The steps that pass false follow straight on another popup, which has paused the game with
    // no unpause in between.
    if (pause) GameEvent::PAUSE.Raise();
    Popup(headline, message, next.AsAction());
}

// A hint stands outside the chain: its button raises UNPAUSE and no further step.
void HintPopup(const std::string& headline, const std::string& message) {
    GameEvent::PAUSE.Raise();
    Popup(headline, message, GameEvent::UNPAUSE.AsAction());
}

// The lookup is a hook that may not be set. Null is a normal answer here, since Show and Hide both
// ignore it.
engine::Transform* BuildingItem(BuildingType type) {
    return TutorialController::findBuildingItem ? TutorialController::findBuildingItem(type) : nullptr;
}

// The step waits for a power plant: its item, which the bar need not list first (the
// headquarters can come before it); else the first item, as the bar was meant to be laid out.
engine::Transform* PowerPlantItem() {
    if (engine::Transform* t = BuildingItem(BuildingType::POWER_PLANT)) return t;
    return BuildingItem(BuildingType::NONE);
}

// Measured from the map centre, not from the camera. Null when no material is found.
engine::Transform* ClosestMaterial() {
    engine::GameObject* m = GameExtension::GetClosestMaterial(Model::Basic::ConstructionModel::mapCenter);
    return m ? &m->transform() : nullptr;
}

// Markers are asked for by event; a missing object asks for nothing.
void Show(Event<engine::Transform*>& e, engine::Transform* t) {
    if (t) e.Raise(t);
}
// An object without a marker is no problem: OnHideTutTarget looks for one first and does nothing
// if there is none.
void Hide(engine::Transform* t) {
    if (t) TutorialEvent::HIDE_TUTTARGET.Raise(t);
}

// Searches depth first, the object itself before its children, and returns the first match in
// child order, not the nearest. An inactive object ends its whole branch.
engine::Transform* FirstMachineGunUnder(engine::Transform* t) {
    if (!t || !t->gameObject().activeInHierarchy()) return nullptr;
    // A turret flagged dead is passed over, as a marker on it would point at something about to
    // go; its children are still searched.
    if (auto* v = t->gameObject().GetComponent<View::Generic::ObjectView>(); v && !v->isFlaggedDead())
        if (auto* turret = dynamic_cast<Model::Basic::TurretModel*>(v->model.get());
            turret && turret->turretType == Model::Enum::TurretType::MACHINEGUN)
            return t;
    for (engine::Transform* c : t->children())
        if (engine::Transform* found = FirstMachineGunUnder(c)) return found;
    return nullptr;
}

}  // namespace

// Null when no live machine gun stands under the buildings root; the step that asks then shows no
// marker for it.
engine::Transform* TutorialController::FindMachineGun() { return FirstMachineGunUnder(SceneTransforms::BUILDINGS()); }

void TutorialController::UpdateListeners(bool toAdd) {
    using Self = TutorialController;
    // The same list adds and removes, with toAdd choosing which, so a handler entered here is also
    // taken off again.
    VexmoorExtension::UpdateListener(TutorialEvent::SHOW_TUTTARGET_UI, toAdd, this, &Self::OnShowTutTargetUi);
    VexmoorExtension::UpdateListener(TutorialEvent::SHOW_TUTTARGET_WORLD, toAdd, this, &Self::OnShowTutTargetWorld);
    VexmoorExtension::UpdateListener(TutorialEvent::HIDE_TUTTARGET, toAdd, this, &Self::OnHideTutTarget);
    VexmoorExtension::UpdateListener(SavegameEvent::FIRST_START, toAdd, this, &Self::OnFirstStart);
    VexmoorExtension::UpdateListener(GameEvent::GAME_STARTED, toAdd, this, &Self::OnGameStart);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_START, toAdd, this, &Self::OnOfferTutorial);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_SKIPPED, toAdd, this, &Self::OnSkipTutorial);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_REACTION, toAdd, this, &Self::OnReaction);

    // The steps of the tour in the order they run. The order itself lies in the handlers, each of
    // which names the event of the next step, so a new step needs a line here and a changed link
    // in the handler before it.
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_BASICS01, toAdd, this, &Self::OnStartTutorial);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_BASICS02A, toAdd, this, &Self::OnBasicsMoveCam);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_BASICS02B, toAdd, this, &Self::OnResources);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_MATERIALSA, toAdd, this, &Self::OnHarvestMaterials);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_MATERIALSB, toAdd, this, &Self::OnHasHarvestedMaterials);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENERGY, toAdd, this, &Self::OnCheckEnergy);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_STRUCTURESA, toAdd, this, &Self::OnStructuresBasics);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_STRUCTURESB, toAdd, this, &Self::OnStructureWaitForPowerPlant);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_STRUCTURESC, toAdd, this, &Self::OnPowerPlantConstructed);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_PLACEMENT_PP, toAdd, this, &Self::OnWaitForPlacePowerplant);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_PLACED_PP, toAdd, this, &Self::OnPlacedPowerplant);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_PREP_PLACE_EXO, toAdd, this, &Self::OnPreparePlaceExo);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_PLACEMENT_EXO, toAdd, this, &Self::OnWaitForPlaceExo);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_PLACED_EXO, toAdd, this, &Self::OnPlacedExo);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSA, toAdd, this, &Self::OnTurretsA);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSB, toAdd, this, &Self::OnWaitForPlacementTurret);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSC, toAdd, this, &Self::OnPlacedTurret);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSD, toAdd, this, &Self::OnUpgradeTurret);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSE, toAdd, this, &Self::OnWaitForUpgradeTurret);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSF, toAdd, this, &Self::OnTurretUpgraded);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_MINIMAP, toAdd, this, &Self::OnWaitForMinimap);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_MINIMAP_COMPLETE, toAdd, this, &Self::OnMinimapComplete);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENEMIESA, toAdd, this, &Self::OnWaitForEnemies);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENEMIESB, toAdd, this, &Self::OnEnemiesIncoming);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENEMIESC, toAdd, this, &Self::OnWaitForEndOfWave);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENEMIESD, toAdd, this, &Self::OnWaveSurvived);

    VexmoorExtension::UpdateListener(ResourceEvent::RESOURCE_REMOVED, toAdd, this, &Self::OnResourceRemoved);
    VexmoorExtension::UpdateListener(InventoryEvent::SWITCHED, toAdd, this, &Self::OnInventoryHint);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_UPGRADESTAB, toAdd, this, &Self::OnUpgradesTabHint);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_BUILIDINGSTAB, toAdd, this, &Self::OnBuildingsTabHint);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_SWPNSTAB, toAdd, this, &Self::OnSwpnsTabHint);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_LEVELUPTAB, toAdd, this, &Self::OnLevelupTabHint);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSTAB, toAdd, this, &Self::OnTurretsTabHint);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_FEATURES, toAdd, this, &Self::OnFeaturesPopup);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_SUPERWEAPONS, toAdd, this, &Self::OnSuperweaponsPopup);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_REPAIRDEPOTS, toAdd, this, &Self::OnRepairDepotsPopup);
    VexmoorExtension::UpdateListener(FeatureEvent::BUILDING_FEATURE_RESEARCHABLE, toAdd, this, &Self::OnFeaturesHint);
    // Researched and defined share one handler and one flag: whichever comes first shows the hint,
    // and the other then stays quiet.
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_RESEARCHED, toAdd, this, &Self::OnSuperweaponHint);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_DEFINED, toAdd, this, &Self::OnSuperweaponHint);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_GAINED_ENERGY, toAdd, this, &Self::OnRepairDepotsHint);
    // Going to the main menu counts as skipping, so no wait or marker of the tour is carried into
    // it.
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &Self::OnSkipTutorial);
}

// ---- Markers ----

engine::Transform* TutorialController::ExistingTarget(engine::Transform* parent) const {
    // Markers are known by their name alone. One that is being destroyed may still hang under its
    // parent; passing over it lets a new marker be placed at once.
    for (engine::Transform* c : parent->children())
        if (c->gameObject().name() == tutorialTargetName && !c->gameObject().isDestroying()) return c;
    return nullptr;
}

void TutorialController::ShowTarget(engine::Transform* parent, TemplateId id, bool ui) {
    if (!parent) return;
    engine::GameObject* marker = Model::Library::Library::Instantiate(id);
    if (!marker) {
        engine::Debug::LogError("TutorialController: the marker template " + Model::Enum::ToName(id) +
                                " cannot be had; no marker");
        return;
    }
    // The name must be set, since ExistingTarget finds markers by it. The new marker has no place
    // under the parent yet, so the check below cannot find the marker itself.
    marker->setName(tutorialTargetName);
    // One marker per object.
    if (ExistingTarget(parent)) {
        engine::Destroy(marker);
        return;
    }
    // False keeps the marker's local values instead of its world position, so it takes its place
    // relative to the object it marks.
    marker->transform().SetParent(parent, false);
    // References whose object has been destroyed turn empty. They are cleared out here, so the
    // list does not grow with each step.
    std::erase_if(markers_, [](const engine::Ref<engine::GameObject>& m) { return !m; });
    markers_.emplace_back(marker);
    // A marker asked for as UI but without a RectTransform is placed by its local position
    // instead.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&marker->transform()); rect && ui)
        rect->setAnchoredPosition(engine::Vector2(0.f, 0.f));
    else
        marker->transform().setLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
}

void TutorialController::OnShowTutTargetUi(engine::Transform* parent) { ShowTarget(parent, TemplateId::TUTORIAL_TARGET_UI, true); }
void TutorialController::OnShowTutTargetWorld(engine::Transform* parent) {
    ShowTarget(parent, TemplateId::TUTORIAL_TARGET_WORLD, false);
}
// Works from the list, not from the marked objects, so it also finds markers whose item can no
// longer be looked up.
void TutorialController::RemoveMarkers() {
    for (const auto& m : markers_)
        if (m && !m->isDestroying()) engine::Destroy(m.get());
    markers_.clear();
}

void TutorialController::OnHideTutTarget(engine::Transform* parent) {
    if (!parent) return;
    // The entry in markers_ is left in place; it is dropped at the next ShowTarget, or skipped and
    // cleared by RemoveMarkers.
    if (engine::Transform* marker = ExistingTarget(parent)) engine::Destroy(&marker->gameObject());
}

// ---- Offer, skip and reactions ----

void TutorialController::OnFirstStart() {
    // Each flag stands for a hint still owed to the player. The hint handlers clear it on the
    // first showing, and a first start makes them all due again.
    tutorialUpgradeTab = tutorialBuildingTab = tutorialLevelupTab = tutorialTurretTab = tutorialSwpnTab = true;
    tutorialFeatures = tutorialSWpns = tutorialRepairDepots = true;
}

void TutorialController::OnGameStart() {
    // Only the first mission of the first campaign gets the offer. Skirmish is ruled out by type,
    // because the level numbers alone do not tell it apart.
    if (GamePlayModel::MISSIONLEVEL != 1 || GamePlayModel::CAMPAIGNLEVEL != 1 || MissionIs(MissionType::SKIRMISH)) return;
    // A quick restart offers once, not once per start.
    StopCoroutine(offer_);
    offer_ = StartCoroutine(OfferAfterStart(), "OfferAfterStart");
}

engine::Routine TutorialController::OfferAfterStart() {
    co_await engine::WaitForSeconds{kOfferDelay};
    // Checked after the delay, as the mission may have changed in those five seconds; if it is no
    // longer the tutorial, no offer is made.
    if (MissionIs(MissionType::TUTORIAL)) TutorialEvent::TUT_START.Raise();
}

void TutorialController::OnOfferTutorial() {
    // An earlier skip silences the offer outside the tutorial mission only; inside it the offer
    // comes up again.
    if (skipped && !MissionIs(MissionType::TUTORIAL)) return;
    if (skipOffer) {
        // Goes through the event instead of just returning, so that OnSkipTutorial still resets
        // the fast flags and raises both unpause events.
        TutorialEvent::TUT_SKIPPED.Raise();
        return;
    }
    GameEvent::PAUSE.Raise();
    if (!GameExtensionHooks::messagePopup) {
        engine::Debug::LogWarning("TutorialController: no popup layer for the tutorial offer");
        return;
    }
    GameExtensionHooks::Message m;
    m.headlineTerm = "tutorial/headline";
    m.messageTerm = "tutorial/basics01";
    m.posAction = TutorialEvent::TUT_BASICS01.AsAction();
    m.negAction = TutorialEvent::TUT_SKIPPED.AsAction();
    m.posButtonTerm = kOkay;
    m.negButtonTerm = "tutorial/skip";
    m.noNegButton = false;
    GameExtensionHooks::messagePopup(m);
}

void TutorialController::OnSkipTutorial() {
    skipped = true;
    // OnResources turns these two on for the tour. They are global, so left on they would carry
    // over into whatever is played next.
    GamePlayModel::FASTCONSTRUCTION = false;
    GamePlayModel::FASTUPGRADE = false;
    // A tour that was left must not go on when a report for it comes in later, nor leave its
    // markers standing.
    StopWait();
    RemoveMarkers();
    // OnStartTutorial holds the wave countdown, and a player who leaves before OnWaitForEnemies
    // would otherwise get no release of it. It is raised even if the tour was only declined.
    WaveEvent::COUNTDOWN_UNPAUSE.Raise();
    GameEvent::UNPAUSE.Raise();
}

// Only a running wait takes a report: one that comes while no step waits belongs to no step
// and must not end the next wait at once.
void TutorialController::OnReaction(std::shared_ptr<Model::Data::TutorialData> data) {
    if (data && data->triggered && waiting_) reaction = true;
}

void TutorialController::OnResourceRemoved(std::shared_ptr<Model::Basic::ResourceModel> resource) {
    if (!resource || resource->resourceType != Model::Enum::ResourceType::MATERIALS) return;
    if (tutorialStep != TutorialStepType::MATERIALS) return;
    // Reported through the event, not by setting reaction here, so that OnReaction also checks
    // that a wait is running. Materials removed while the popup before it is still open do not
    // count.
    TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f));
}

// ---- Waiting ----

void TutorialController::StartWait(Event<>& next, float delay) {
    // A new wait replaces a running one; a report from before this step does not count for it.
    StopWait();
    reaction = false;
    waiting_ = true;
    // The coroutine keeps the pointer across its suspensions. The callers pass static events,
    // which outlive it; a local event would not.
    wait_ = StartCoroutine(WaitForReaction(&next, delay), "WaitForReaction");
}

void TutorialController::StopWait() {
    // With no wait running there is nothing to stop. WaitForReaction clears the flag itself before
    // it goes on, so this also keeps a finished wait from being stopped again.
    if (!waiting_) return;
    waiting_ = false;
    StopCoroutine(wait_);
    wait_ = {};
}

engine::Routine TutorialController::WaitForReaction(Event<>* next, float delay) {
    co_await engine::WaitUntil{[this] { return reaction; }};
    // A pause after the reaction, not a time limit: with a delay of 1 the next popup opens one
    // second after the report. Without a report the step waits on until StopWait ends it.
    co_await engine::WaitForSeconds{delay};
    // Must come before OnSkipTutorial and the raise below. OnSkipTutorial calls StopWait, which
    // with the flag still set would stop this very coroutine while it runs.
    waiting_ = false;
    wait_ = {};
    // If the main menu's mission has taken over during the wait, the tour ends here instead of
    // opening a popup over the menu.
    if (GameExtension::HasMainMenuMission()) {
        OnSkipTutorial();
        co_return;
    }
    next->Raise();
    reaction = false;
}

// ---- The chain ----

void TutorialController::OnStartTutorial() {
    // A tour begun again leaves whatever the last one waited for.
    StopWait();
    tutorialStep = TutorialStepType::BASICS;
    // No wave should break into the lessons. The countdown is let go again in OnWaitForEnemies, or
    // by OnSkipTutorial.
    WaveEvent::COUNTDOWN_PAUSE.Raise();
    StepPopup("tutorial/basics02_headline", "tutorial/basics02_subline", TutorialEvent::TUT_BASICS02A, false);
}

void TutorialController::OnBasicsMoveCam() {
    GameEvent::UNPAUSE.Raise();
    // A delay of 0 adds no waiting time once the reaction has come in.
    StartWait(TutorialEvent::TUT_BASICS02B, 0.f);
}

void TutorialController::OnResources() {
    // Has to be set before the wait in OnHarvestMaterials, since OnResourceRemoved reports only
    // while this step is on.
    tutorialStep = TutorialStepType::MATERIALS;
    // Both stay on through the building and upgrading steps, until OnWaveSurvived or
    // OnSkipTutorial turns them off.
    GamePlayModel::FASTCONSTRUCTION = true;
    GamePlayModel::FASTUPGRADE = true;
    StepPopup("tutorial/resources_headline", "tutorial/resources_subline", TutorialEvent::TUT_MATERIALSA);
}

void TutorialController::OnHarvestMaterials() {
    GameEvent::UNPAUSE.Raise();
    // With no material found there is no marker and no camera move, but the wait below starts all
    // the same.
    if (engine::Transform* material = ClosestMaterial()) {
        TutorialEvent::SHOW_TUTTARGET_WORLD.Raise(material);
        CameraEvent::CAMERA_FOCUS.Raise(material->position());
    }
    StartWait(TutorialEvent::TUT_MATERIALSB, 1.f);
}

void TutorialController::OnHasHarvestedMaterials() {
    // Leaving MATERIALS at once makes OnResourceRemoved ignore further harvesting, which would
    // otherwise end the energy wait that comes next.
    tutorialStep = TutorialStepType::ENERGY;
    Hide(ClosestMaterial());
    StepPopup("tutorial/resources_headline", "tutorial/materials_subline", TutorialEvent::TUT_ENERGY);
}

void TutorialController::OnCheckEnergy() {
    GameEvent::UNPAUSE.Raise();
    // Null when there is no such headquarters; the step then waits without a marker.
    Show(TutorialEvent::SHOW_TUTTARGET_WORLD, Extension::BattleExtension::GetHQ(false, Model::Enum::EnemyType::NONE));
    StartWait(TutorialEvent::TUT_STRUCTURESA, 1.f);
}

void TutorialController::OnStructuresBasics() {
    tutorialStep = TutorialStepType::STRUCTURES;
    Hide(Extension::BattleExtension::GetHQ(false, Model::Enum::EnemyType::NONE));
    StepPopup("tutorial/structures", "tutorial/structures_subline", TutorialEvent::TUT_STRUCTURESB);
}

void TutorialController::OnStructureWaitForPowerPlant() {
    GameEvent::UNPAUSE.Raise();
    Show(TutorialEvent::SHOW_TUTTARGET_UI, PowerPlantItem());
    StartWait(TutorialEvent::TUT_STRUCTURESC, 0.f);
}

void TutorialController::OnPowerPlantConstructed() {
    Hide(PowerPlantItem());
    // Construction and placement are separate steps: this popup leads to a second wait, for the
    // finished power plant to be placed.
    StepPopup("tutorial/structures", "tutorial/structures_subline2", TutorialEvent::TUT_PLACEMENT_PP);
}

void TutorialController::OnWaitForPlacePowerplant() {
    GameEvent::UNPAUSE.Raise();
    StartWait(TutorialEvent::TUT_PLACED_PP, 1.f);
}

void TutorialController::OnPlacedPowerplant() {
    StepPopup("tutorial/structures", "tutorial/structures_subline3", TutorialEvent::TUT_PREP_PLACE_EXO);
}

void TutorialController::OnPreparePlaceExo() {
    tutorialStep = TutorialStepType::EXOGAS;
    // Reached straight from the button of the popup before, with no wait between them, so the game
    // is still paused.
    StepPopup("tutorial/exogas_headline", "tutorial/exogas_subline1", TutorialEvent::TUT_PLACEMENT_EXO, false);
}

void TutorialController::OnWaitForPlaceExo() {
    GameEvent::UNPAUSE.Raise();
    Show(TutorialEvent::SHOW_TUTTARGET_UI, BuildingItem(BuildingType::COLLECTOR));
    StartWait(TutorialEvent::TUT_PLACED_EXO, 1.f);
}

void TutorialController::OnPlacedExo() {
    Hide(BuildingItem(BuildingType::COLLECTOR));
    StepPopup("tutorial/exogas_headline", "tutorial/exogas_subline2", TutorialEvent::TUT_TURRETSA);
}

void TutorialController::OnTurretsA() {
    tutorialStep = TutorialStepType::TURRETS;
    StepPopup("tutorial/turrets_headline", "tutorial/turrets_subline1", TutorialEvent::TUT_TURRETSB);
}

void TutorialController::OnWaitForPlacementTurret() {
    GameEvent::UNPAUSE.Raise();
    Show(TutorialEvent::SHOW_TUTTARGET_UI, findTurretItem ? findTurretItem() : nullptr);
    // The button is found by its name in the main UI. OnPlacedTurret looks up the same name to
    // take the marker off, so the two strings have to stay alike.
    Show(TutorialEvent::SHOW_TUTTARGET_UI, VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), "Button_Turrets"));
    StartWait(TutorialEvent::TUT_TURRETSC, 1.f);
}

void TutorialController::OnPlacedTurret() {
    // The item is looked up again, not remembered from the step before, so the marker comes off
    // whatever the hook returns now.
    Hide(findTurretItem ? findTurretItem() : nullptr);
    Hide(VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), "Button_Turrets"));
    StepPopup("tutorial/turrets_headline", "tutorial/turrets_subline2", TutorialEvent::TUT_TURRETSD);
}

void TutorialController::OnUpgradeTurret() {
    StepPopup("tutorial/turrets_headline", "tutorial/turrets_subline3", TutorialEvent::TUT_TURRETSE, false);
}

void TutorialController::OnWaitForUpgradeTurret() {
    GameEvent::UNPAUSE.Raise();
    // Both take the UI marker; they go when the pointer finds them.
    Show(TutorialEvent::SHOW_TUTTARGET_UI, FindMachineGun());
    Show(TutorialEvent::SHOW_TUTTARGET_UI, findTurretLevelupItem ? findTurretLevelupItem() : nullptr);
    // A short delay, so the popup follows the reported upgrade after a fifth of a second instead
    // of a full one.
    StartWait(TutorialEvent::TUT_TURRETSF, 0.2f);
}

void TutorialController::OnTurretUpgraded() {
    StepPopup("tutorial/turrets_headline", "tutorial/turrets_subline4", TutorialEvent::TUT_MINIMAP);
}

void TutorialController::OnWaitForMinimap() {
    GameEvent::UNPAUSE.Raise();
    Show(TutorialEvent::SHOW_TUTTARGET_UI, BuildingItem(BuildingType::RADAR_STATION));
    StartWait(TutorialEvent::TUT_MINIMAP_COMPLETE, 0.f);
}

void TutorialController::OnMinimapComplete() {
    Hide(BuildingItem(BuildingType::RADAR_STATION));
    StepPopup("tutorial/minimap", "tutorial/minimap_complete", TutorialEvent::TUT_ENEMIESA);
}

void TutorialController::OnWaitForEnemies() {
    GameEvent::UNPAUSE.Raise();
    // Ends the hold set in OnStartTutorial: from here on the countdown to the wave runs.
    WaveEvent::COUNTDOWN_UNPAUSE.Raise();
    StartWait(TutorialEvent::TUT_ENEMIESB, 0.f);
}

void TutorialController::OnEnemiesIncoming() {
    // Opens the one-time hints, whose handlers all require this step. No later step of the chain
    // changes it, so they stay open after the tour is over.
    tutorialStep = TutorialStepType::ENEMIES;
    StepPopup("tutorial/enemies_headline", "tutorial/enemies_subline1", TutorialEvent::TUT_ENEMIESC);
}

void TutorialController::OnWaitForEndOfWave() {
    GameEvent::UNPAUSE.Raise();
    StartWait(TutorialEvent::TUT_ENEMIESD, 0.f);
}

void TutorialController::OnWaveSurvived() {
    engine::Debug::Log("TutorialController:OnWaveSurvived");
    // The tour ends here. Its last popup only unpauses and raises no further step, so the fast
    // flags have to be turned off now.
    GamePlayModel::FASTCONSTRUCTION = false;
    GamePlayModel::FASTUPGRADE = false;
    HintPopup("tutorial/enemies_headline", "tutorial/enemies_subline2");
}

// ---- One-time hints ----

void TutorialController::OnInventoryHint(ObjectType type) {
    // A tab hint needs the tutorial mission, a tour that was not skipped and the last step, so it
    // does not cover the popups of the chain before it.
    if (!GameExtension::HasActiveMission() || !MissionIs(MissionType::TUTORIAL) || skipped ||
        tutorialStep != TutorialStepType::ENEMIES)
        return;
    // The flag is cleared before the hint is raised, so a repeated switch shows nothing. lastType
    // moves only when a hint is shown; a second visit to the same tab leaves it as it was.
    const auto once = [&](bool& flag, Event<>& hint) {
        if (!flag) return;
        flag = false;
        lastType = type;
        hint.Raise();
    };
    // Switching to TURRET shows its hint and sets lastType to TURRET; going on to BUILDING then
    // shows the building hint. With a type from the default case in between, lastType is that
    // type, and BUILDING stays quiet and keeps its flag for later.
    switch (type) {
        case ObjectType::TURRET: once(tutorialTurretTab, TutorialEvent::TUT_TURRETSTAB); break;
        case ObjectType::UPGRADE: once(tutorialUpgradeTab, TutorialEvent::TUT_UPGRADESTAB); break;
        case ObjectType::SUPERWEAPON: once(tutorialSwpnTab, TutorialEvent::TUT_SWPNSTAB); break;
        case ObjectType::OBJ_LVL: once(tutorialLevelupTab, TutorialEvent::TUT_LEVELUPTAB); break;
        case ObjectType::BUILDING:
            // Only on coming back from a tab whose hint was shown.
            if (lastType == ObjectType::TURRET || lastType == ObjectType::UPGRADE || lastType == ObjectType::SUPERWEAPON ||
                lastType == ObjectType::OBJ_LVL)
                once(tutorialBuildingTab, TutorialEvent::TUT_BUILIDINGSTAB);
            break;
        default: lastType = type; break;
    }
}

void TutorialController::OnFeaturesHint(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    // Turret level-ups are passed over before the flag is touched, so they do not use up the hint
    // meant for the other upgrades.
    if (!tutorialFeatures || tutorialStep != TutorialStepType::ENEMIES || !upgrade || upgrade->turretLevelup) return;
    tutorialFeatures = false;
    TutorialEvent::TUT_FEATURES.Raise();
}

void TutorialController::OnSuperweaponHint(std::shared_ptr<Model::Basic::SuperWeaponModel>) {
    // The model is not looked at: any report in this step will do, and one that comes earlier
    // leaves the flag for a later one.
    if (!tutorialSWpns || tutorialStep != TutorialStepType::ENEMIES) return;
    tutorialSWpns = false;
    TutorialEvent::TUT_SUPERWEAPONS.Raise();
}

// Repair depots only: a backdrop building gaining energy behind the main menu is no reason to
// talk about repair depots.
void TutorialController::OnRepairDepotsHint(std::shared_ptr<Model::Basic::BuildingModel> building) {
    if (!tutorialRepairDepots || tutorialStep != TutorialStepType::ENEMIES || !building ||
        building->buildingType != BuildingType::REPAIR_DEPOT)
        return;
    tutorialRepairDepots = false;
    TutorialEvent::TUT_REPAIRDEPOTS.Raise();
}

// The flags are checked where the events are raised, not in these handlers. Raising a TUT event
// directly therefore shows its popup again, and pauses the game, whatever the flag says.
void TutorialController::OnUpgradesTabHint() { HintPopup("tutorial/upgrading_headline", "tutorial/upgrading_subline1"); }
void TutorialController::OnLevelupTabHint() { HintPopup("tutorial/leveluptab_headline", "tutorial/leveluptab_subline"); }
void TutorialController::OnSwpnsTabHint() { HintPopup("tutorial/swpnstab_headline", "tutorial/swpnstab_subline"); }
void TutorialController::OnBuildingsTabHint() { HintPopup("tutorial/buildingstab_headline", "tutorial/buildingstab"); }
void TutorialController::OnTurretsTabHint() { HintPopup("tutorial/turretstab_headline", "tutorial/turretstab_subline"); }
void TutorialController::OnFeaturesPopup() { HintPopup("tutorial/features_headline", "tutorial/features_subline1"); }
void TutorialController::OnSuperweaponsPopup() { HintPopup("tutorial/swpns_headline", "tutorial/swpns_subline1"); }
void TutorialController::OnRepairDepotsPopup() {
    HintPopup("tutorial/repairdepots_headline", "tutorial/repairdepot_subline1");
}

}  // namespace Controller

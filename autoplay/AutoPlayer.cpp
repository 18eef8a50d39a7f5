#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "autoplay/PlacementPlanner.h"
#include "building/Controller/ConstructionController.h"
#include "building/Controller/SuperWeaponController.h"
#include "building/View/Resources/ExogasView.h"
#include "building/View/Resources/MaterialView.h"
#include "combat/Extension/BattleExtension.h"
#include "combat/View/Turrets/TurretView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Enum/DefenseType.h"
#include "core/Model/Enum/GamePhaseType.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Localize.h"
#include "engine/PointerEventData.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "ui/Controller/UIHUDController.h"
#include "ui/View/BaseButton.h"
#include "ui/View/BaseUpgradeItemView.h"
#include "ui/View/BuildingItemView.h"
#include "ui/View/DecisionPopupView.h"
#include "ui/View/MainDisplayPopupView.h"
#include "ui/View/MessagePopupView.h"
#include "ui/View/ResearchSuperWeaponItemView.h"
#include "ui/View/SelectTargetItemView.h"
#include "ui/View/TurretItemView.h"
#include "ui/View/TurretLevelupItemView.h"
#include "ui/View/UpgradeSimpleItemView.h"

namespace Autoplay {

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using Model::Basic::TurretModel;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ObjectType;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using View::UI::BuildingItemView;
using namespace Model::Event;

namespace {
// Frames between two looks at the game; a person does not act every frame either.
constexpr int kThinkFrames = 12;
// Frames a popup stays open before it is answered, so a person watching can read it.
constexpr int kPopupReadFrames = 20;
// The energy web that a wind turbine adds reaches about this far.
constexpr float kTurbineReach = 5.f;

engine::Vector3 PositionOf(const BuildingModel& b) {
    if (engine::GameObject* go = b.buildingObject.get()) return go->transform().position();
    return b.position;
}

bool IsMine(TurretType t) {
    const std::string name = Model::Enum::ToName(t);
    return name.find("MINE") != std::string::npos;
}

float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

const TurretModel* TurretOf(const BuildingItemView* item) {
    if (const auto* t = dynamic_cast<const View::UI::TurretItemView*>(item)) return t->model.get();
    return nullptr;
}

// The headline term of a message popup, empty when it has none.
std::string HeadlineOf(View::UI::MessagePopupView& popup) {
    engine::Localize* l = popup.headlineParams();
    return l ? l->term() : std::string();
}
std::string MessageOf(View::UI::MessagePopupView& popup) {
    engine::Localize* l = popup.messageParams();
    return l ? l->term() : std::string();
}
}  // namespace

AutoPlayer* AutoPlayer::Install(engine::World& world, Mode mode, float gameTimeLimit, const std::string& reportPath,
                                bool quitAtEnd) {
    engine::GameObject* go = world.CreateObject("Autoplay");
    auto* player = go->AddComponent<AutoPlayer>();
    player->mode = mode;
    player->gameTimeLimit = gameTimeLimit;
    player->reportPath = reportPath;
    player->quitAtEnd = quitAtEnd;
    player->report.mode = mode == Mode::Defend ? "defend" : "undefended";
    player->realStart_ = std::chrono::steady_clock::now();
    return player;
}

void AutoPlayer::UpdateListeners(bool toAdd) {
    using Self = AutoPlayer;
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &Self::OnMissionStarted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &Self::OnMissionStarted);
    VexmoorExtension::UpdateListener(GameEvent::GAME_STARTED, toAdd, this, &Self::OnGameStarted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &Self::OnMissionComplete);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &Self::OnMissionFailed);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &Self::OnMissionFailed);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this, &Self::OnPlaced);
    VexmoorExtension::UpdateListener(WaveEvent::SURVIVED, toAdd, this, &Self::OnSurvived);
    VexmoorExtension::UpdateListener(WaveEvent::LAUNCH_NEXT_WAVE, toAdd, this, &Self::OnLaunchNextWave);
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_RESEARCHED, toAdd, this, &Self::OnResearched);
    VexmoorExtension::UpdateListener(UnitEvent::UNIT_ADDED, toAdd, this, &Self::OnUnitAdded);
}

// ---------------------------------------------------------------------------------------------
// The game's events.

void AutoPlayer::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission) {
    if (finished_ || !mission) return;
    mission_ = mission;
    missionType_ = mission->missionType;
    report.missionType = Model::Enum::ToName(missionType_);
    report.campaign = missionType_ == MissionType::SKIRMISH ? 0 : GamePlayModel::CAMPAIGNLEVEL;
    report.mission = missionType_ == MissionType::SKIRMISH ? 0 : GamePlayModel::MISSIONLEVEL;
}

void AutoPlayer::OnGameStarted() {
    if (finished_) return;
    gameRunning_ = true;
    gameStart_ = engine::Time::time;
    nextMemorySample_ = 0.f;
    engine::Debug::Log("AutoPlayer:OnGameStarted the scripted player plays (" + report.mode + ")");
}

void AutoPlayer::OnMissionComplete(std::shared_ptr<Model::Basic::MissionModel>) { Finish("won"); }
void AutoPlayer::OnMissionFailed(std::shared_ptr<Model::Basic::MissionModel>) { Finish("lost"); }

void AutoPlayer::OnPlaced(std::shared_ptr<BuildingModel> building) {
    if (building) placedIds_.insert(building->id);
}

void AutoPlayer::OnSurvived() {
    ++report.wavesSurvived;
    report.highestWaveLevel = std::max(report.highestWaveLevel, GamePlayModel::WAVE_LEVEL);
}

void AutoPlayer::OnLaunchNextWave() {
    lastLaunch_ = GameSeconds();
    report.CountLaunch(GamePlayModel::WAVE_LEVEL);
    report.highestWaveLevel = std::max(report.highestWaveLevel, GamePlayModel::WAVE_LEVEL);
    const auto hq = Headquarters();
    if (!hq) return;
    const engine::Vector2 d(GamePlayModel::INCOMING.x - hq->x, GamePlayModel::INCOMING.y - hq->y);
    if (d.magnitude() < 1.f) return;
    incomingSum_ = incomingSum_ + d.normalized();
    ++incomingCount_;
}

void AutoPlayer::OnUnitAdded(std::shared_ptr<Model::Basic::ObjectModel> unit) {
    // The enemy's design data is filled in after its announcement; it is counted a frame later.
    if (dynamic_cast<const Model::Basic::EnemyModel*>(unit.get()) && gameRunning_ && !finished_)
        newEnemies_.emplace_back(unit, GamePlayModel::WAVE_LEVEL);
}

void AutoPlayer::CountNewEnemies() {
    for (const auto& [unit, level] : newEnemies_)
        if (const auto enemy = unit.lock()) report.CountEnemy(level, enemy->maxHp);
    newEnemies_.clear();
}

void AutoPlayer::OnResearched(std::shared_ptr<Model::Basic::CostsGainModel>) {
    researchRunning_ = false;
    ++report.research;
}

void AutoPlayer::Finish(const std::string& outcome) {
    if (finished_) return;
    finished_ = true;
    report.outcome = outcome;
    report.gameSeconds = GameSeconds();
    report.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    report.AddMemorySample(AutoplayReport::ResidentKilobytes());
    engine::Debug::Log("AutoPlayer:Finish " + outcome + " after " + std::to_string(report.gameSeconds) + " game seconds");
    // Where a game that did not end stands: the enemies still on the map.
    if (outcome == "timeout" && Headquarters()) {
        const engine::Vector3 hq = *Headquarters();
        engine::Debug::Log("AutoPlayer:Finish headquarters at " + std::to_string(hq.x) + ", " + std::to_string(hq.y));
    }
    if (outcome == "timeout")
        for (engine::Transform* enemy : Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies)) {
            const engine::Vector3 p = enemy->position();
            engine::Debug::Log("AutoPlayer:Finish enemy left at " + std::to_string(p.x) + ", " + std::to_string(p.y));
        }
    if (outcome != "won") LogOffenceState();
    if (!reportPath.empty() && !report.Write(reportPath)) engine::Application::SetExitCode(kReportNotWritten);
    if (quitAtEnd) engine::Application::Quit();
}

// Where the web and the mission's targets stand when a game did not end: the target the web
// heads for, the turbines on the way and the portals left.
void AutoPlayer::LogOffenceState() const {
    const auto text = [](const engine::Vector3& p) { return std::to_string(p.x) + ", " + std::to_string(p.y); };
    if (const auto far = FarTarget()) engine::Debug::Log("AutoPlayer:Finish far target at " + text(*far));
    for (engine::Transform* enemy : Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies)) {
        auto* view = enemy->gameObject().GetComponent<View::Generic::ObjectView>();
        engine::Debug::Log("AutoPlayer:Finish enemy " + ((view && view->model) ? view->model->name : enemy->gameObject().name()) +
                           " at " + text(enemy->position()) + (GameExtension::IsWater(enemy->position()) ? " (water)" : ""));
    }
    for (const auto& b : ConstructionModel::constructedBuildings) {
        if (!b) continue;
        if (b->buildingType == BuildingType::WIND_TURBINE)
            engine::Debug::Log("AutoPlayer:Finish turbine at " + text(PositionOf(*b)) + (b->hasEnergy ? "" : " (no energy)"));
        if (b->buildingType == BuildingType::PORTAL || (mission_ && missionType_ == MissionType::CONQUER_BUILDING &&
                                                        b->buildingType == mission_->buildingInFocus))
            engine::Debug::Log("AutoPlayer:Finish target left at " + text(PositionOf(*b)) + " hp " + std::to_string(b->hp) +
                               (b->hasEnergy ? " (energy)" : ""));
    }
}

void AutoPlayer::OnApplicationQuit() {
    if (finished_) return;
    // The program ends before the game is decided (a frame limit, a closed window).
    report.outcome = "running";
    report.gameSeconds = GameSeconds();
    report.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    report.AddMemorySample(AutoplayReport::ResidentKilobytes());
    if (!reportPath.empty() && !report.Write(reportPath)) engine::Application::SetExitCode(kReportNotWritten);
}

float AutoPlayer::GameSeconds() const { return gameRunning_ ? engine::Time::time - gameStart_ : 0.f; }

void AutoPlayer::SampleFrame() {
    const auto now = std::chrono::steady_clock::now();
    // Frames of a running game only: the pauses behind popups cost nothing and would flatter.
    if (haveLastFrame_ && gameRunning_ && engine::Time::timeScale > 0.f)
        report.AddFrame(std::chrono::duration<double, std::milli>(now - lastFrame_).count());
    lastFrame_ = now;
    haveLastFrame_ = true;
    if (gameRunning_ && GameSeconds() >= nextMemorySample_) {
        report.AddMemorySample(AutoplayReport::ResidentKilobytes());
        nextMemorySample_ += 60.f;
    }
}

// ---------------------------------------------------------------------------------------------
// The frame.

void AutoPlayer::Update() {
    ++frame_;
    SampleFrame();
    CountNewEnemies();
    if (finished_) return;
    // A mission that never starts (none asked for, or one whose design data is broken) leaves
    // nothing to play: the run ends as failed instead of idling for ever.
    if (!mission_ && frame_ >= kMissionStartFrames) {
        engine::Debug::LogError("AutoPlayer: no mission or skirmish started within " + std::to_string(kMissionStartFrames) +
                                " frames of the start; nothing to play (start one with --mission or --skirmish)");
        Finish("no mission");
        engine::Application::Quit(kNoMission);
        return;
    }
    if (gameRunning_ && gameTimeLimit > 0.f && GameSeconds() >= gameTimeLimit) {
        Finish("timeout");
        return;
    }
    if (escapeFrames_ > 0 && --escapeFrames_ == 0) engine::Input::InjectKey(engine::KeyCode::Escape, false);
    if (AnswerPopups()) return;
    if (!gameRunning_ || !GameExtension::HasActiveMission()) return;
    if (placingItem_ || pointer_) {
        StepPlacement();
        return;
    }
    if (frame_ < nextThink_) return;
    nextThink_ = frame_ + kThinkFrames;
    if (mode == Mode::Undefended)
        ThinkUndefended();
    else
        Think();
}

// Every popup is answered with its buttons: positively, except the offer of the guided tour,
// which this player skips. The end-of-game popups are left standing; the game is decided then.
bool AutoPlayer::AnswerPopups() {
    engine::Transform* container = SceneTransforms::POPUPCONTAINER();
    if (!container) return false;
    bool open = false;
    const std::vector<engine::Transform*> children = container->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& go = (*it)->gameObject();
        if (!go.activeInHierarchy() || go.isDestroying()) continue;
        auto* popup = go.GetComponent<View::UI::PopupView>();
        if (!popup || popup->flaggedDead) continue;
        open = true;
        if (finished_) return true;
        int& seen = popupSeen_[popup];
        if (seen == 0) seen = frame_;
        if (frame_ - seen < kPopupReadFrames || frame_ < nextPopupAnswer_) return true;
        nextPopupAnswer_ = frame_ + 5;
        engine::Button* button = nullptr;
        if (auto* message = dynamic_cast<View::UI::MessagePopupView*>(popup)) {
            const std::string headline = HeadlineOf(*message);
            const std::string text = MessageOf(*message);
            if (headline == "missions/mission" || headline.rfind("missions/campaign_complete", 0) == 0 ||
                headline.rfind("missions/game_complete", 0) == 0) {
                if (text == "missions/complete" || text == "missions/failed" || headline != "missions/mission") return true;
            }
            const bool skip = headline == "tutorial/headline";
            button = skip ? message->negButton() : message->posButton();
            if (!button || !button->gameObject().activeInHierarchy()) button = message->closeButton();
            if (headline == "waves/ready_headline") ++report.readyAnswers;
        } else if (auto* decision = dynamic_cast<View::UI::DecisionPopupView*>(popup)) {
            button = decision->posButton();
        } else if (auto* display = dynamic_cast<View::UI::MainDisplayPopupView*>(popup)) {
            button = display->closeButton() ? display->closeButton() : display->posButton();
        }
        if (button) {
            button->Press();
            ++report.popupsAnswered;
        }
        return true;
    }
    if (!open) popupSeen_.clear();
    return open;
}

void AutoPlayer::ThinkUndefended() {
    // Asks for every wave as soon as its countdown runs, so an undefended base is overrun soon.
    if (GamePlayModel::GAMEPHASE == Model::Enum::GamePhaseType::BUILDUP && GamePlayModel::WAVE_COUNTDOWN_CUR > 3 &&
        readyAskedAtCountdown_ != GamePlayModel::WAVE_COUNTDOWN_MAX + GamePlayModel::WAVE_SUBLEVEL * 100000)
        PressReady();
}

void AutoPlayer::Think() {
    if (!Headquarters()) return;
    if (StartPlacementOfCompleteItem()) return;
    if (LaunchSuperweapon()) return;
    if (OrderPowerForConquest()) return;
    if (HarvestFirst()) return;
    if (OrderNext()) return;
    if (OrderResearch()) return;
    if (HarvestMaterials()) return;
    PressReadyWhenSensible();
}

// A charged superweapon is launched by its item and a click on the map: at a portal in a portal
// mission, otherwise at the enemy nearest the headquarters while a wave is on.
bool AutoPlayer::LaunchSuperweapon() {
    Controller::UIHUDController* hud = Hud();
    engine::Transform* container = hud ? hud->superWeaponsContainer.get() : nullptr;
    const auto hq = Headquarters();
    if (!container || !hq) return false;
    View::UI::SelectTargetItemView* ready = nullptr;
    for (engine::Transform* child : container->children()) {
        auto* item = child->gameObject().GetComponent<View::UI::SelectTargetItemView>();
        if (item && !item->flaggedDead && item->model && item->model->weaponReady && !child->gameObject().isDestroying()) {
            ready = item;
            break;
        }
    }
    if (!ready) return false;
    std::optional<engine::Vector3> target;
    if (missionType_ == MissionType::DESTROY_ALL_PORTALS) target = NearestPortal();
    if (!target) {
        float best = std::numeric_limits<float>::max();
        for (engine::Transform* enemy : Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies))
            if (const float d = Distance2D(*hq, enemy->position()); d < best) {
                best = d;
                target = enemy->position();
            }
    }
    if (!target) return false;
    PressTab(ObjectType::SUPERWEAPON);
    engine::PointerEventData click;
    ready->OnPointerClick(click);
    auto* weapons = world().FindObjectOfType<Controller::SuperWeaponController>();
    if (!weapons || !weapons->inTargetMode) return false;
    PointerClick shot;
    shot.target = engine::Vector3(target->x, target->y, -1.5f);
    shot.launching = true;
    pointer_ = shot;
    return true;
}

// Material deposits inside the web are harvested by clicking them: all of them when that is the
// mission, otherwise when the stock runs low.
bool AutoPlayer::HarvestMaterials() {
    const bool mission = missionType_ == MissionType::HARVEST_ALL_MATERIALS;
    if (!mission && ResourcesModel::MATERIALS() >= 100) return false;
    const auto hq = Headquarters();
    engine::Transform* materials = SceneTransforms::MATERIALS();
    if (!hq || !materials) return false;
    NoteFruitlessHarvest();
    std::optional<engine::Vector3> nearest;
    View::Resources::MaterialView* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* child : materials->children()) {
        engine::GameObject& go = child->gameObject();
        auto* deposit = go.GetComponent<View::Resources::MaterialView>();
        if (go.isDestroying() || !go.activeInHierarchy() || !deposit) continue;
        const engine::Vector3 p = child->position();
        if (!GameExtension::IsInEnergyRange(p) || HarvestSkipped(deposit)) continue;
        if (const float d = Distance2D(HarvestFrom(*hq), p); d < best) {
            best = d;
            nearest = p;
            chosen = deposit;
        }
    }
    if (!nearest) return false;
    lastHarvest_ = engine::Ref<View::Resources::MaterialView>(chosen);
    lastHarvestHp_ = chosen->model ? chosen->model->hp : 0;
    PointerClick click;
    click.target = *nearest;
    pointer_ = click;
    // Clicks follow one another quickly, as a person's would.
    nextThink_ = frame_ + 2;
    return true;
}

bool AutoPlayer::PressReady() {
    Controller::UIHUDController* hud = Hud();
    if (!hud || !hud->readyForWaveButton) return false;
    readyAskedAtCountdown_ = GamePlayModel::WAVE_COUNTDOWN_MAX + GamePlayModel::WAVE_SUBLEVEL * 100000;
    hud->readyForWaveButton->Press();
    return true;
}

// Ready for the next wave once the defence stands and nothing is being built or saved for.
bool AutoPlayer::PressReadyWhenSensible() {
    if (GamePlayModel::GAMEPHASE != Model::Enum::GamePhaseType::BUILDUP || GamePlayModel::WAVE_COUNTDOWN_CUR <= 5) return false;
    if (readyAskedAtCountdown_ == GamePlayModel::WAVE_COUNTDOWN_MAX + GamePlayModel::WAVE_SUBLEVEL * 100000) return false;
    // Waiting is the goal of these; hurrying the enemies only costs.
    if (missionType_ == MissionType::SURVIVE_TIME) return false;
    if (TurretCount() < TurretTarget() || OrdersRunning() > 0) return false;
    return PressReady();
}

// ---------------------------------------------------------------------------------------------
// The inventory bar.

Controller::UIHUDController* AutoPlayer::Hud() const {
    engine::Transform* ui = SceneTransforms::MAINUI();
    return ui ? ui->gameObject().GetComponent<Controller::UIHUDController>() : nullptr;
}

std::vector<BuildingItemView*> AutoPlayer::BuildingItems(bool turrets) const {
    std::vector<BuildingItemView*> out;
    Controller::UIHUDController* hud = Hud();
    engine::Transform* container = hud ? (turrets ? hud->turretsContainer.get() : hud->buildingsContainer.get()) : nullptr;
    if (!container) return out;
    for (engine::Transform* child : container->children()) {
        engine::GameObject& go = child->gameObject();
        if (go.isDestroying()) continue;
        auto* item = go.GetComponent<BuildingItemView>();
        if (!item || !item->model || item->flaggedDead) continue;
        if (turrets != (TurretOf(item) != nullptr)) continue;
        out.push_back(item);
    }
    return out;
}

std::vector<View::UI::BaseUpgradeItemView*> AutoPlayer::ResearchItems() const {
    std::vector<View::UI::BaseUpgradeItemView*> out;
    Controller::UIHUDController* hud = Hud();
    if (!hud) return out;
    for (engine::Transform* container : {hud->upgradesContainer.get(), hud->lvlupContainer.get()}) {
        if (!container) continue;
        for (engine::Transform* child : container->children()) {
            engine::GameObject& go = child->gameObject();
            if (go.isDestroying()) continue;
            // Plain upgrades, building features and superweapons; turret level-ups are left out.
            View::UI::BaseUpgradeItemView* item = go.GetComponent<View::UI::UpgradeSimpleItemView>();
            if (!item) item = go.GetComponent<View::UI::ResearchSuperWeaponItemView>();
            if (!item || !item->InventoryItemView::model || item->flaggedDead) continue;
            out.push_back(item);
        }
    }
    return out;
}

BuildingItemView* AutoPlayer::FindBuildingItem(BuildingType type) const {
    for (BuildingItemView* item : BuildingItems(false))
        if (item->model->buildingType == type) return item;
    return nullptr;
}

BuildingItemView* AutoPlayer::FindTurretItem(TurretType type) const {
    for (BuildingItemView* item : BuildingItems(true))
        if (const TurretModel* t = TurretOf(item); t && t->turretType == type) return item;
    return nullptr;
}

bool AutoPlayer::Affordable(const Model::Basic::CostsGainModel& c, int reserveCash) const {
    return ResourcesModel::CASH() >= c.costCash + reserveCash && ResourcesModel::MATERIALS() >= c.costMaterial &&
           ResourcesModel::EXOGAS() >= c.costExo;
}

bool AutoPlayer::Idle(const BuildingItemView* item) const {
    if (!item || item->constructing || item->blocker) return false;
    auto it = orderCooldown_.find(item);
    return it == orderCooldown_.end() || frame_ >= it->second;
}

int AutoPlayer::OrdersRunning() const {
    int n = 0;
    for (bool turrets : {false, true})
        for (BuildingItemView* item : BuildingItems(turrets))
            if (item->constructing) ++n;
    return n;
}

// The best turret on offer: the highest tier, all-round before specialists, with an anti-air
// turret in every four once planes have a reason to come.
BuildingItemView* AutoPlayer::BestTurretItem(bool hunting) const {
    int antiAir = 0, total = 0;
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (const auto* t = dynamic_cast<const TurretModel*>(b.get())) {
            ++total;
            if (t->defenseType != Model::Enum::DefenseType::ANTI_GROUND) ++antiAir;
        }
    const bool wantAir = total >= 3 && antiAir * 4 < total;
    BuildingItemView* best = nullptr;
    float bestScore = -std::numeric_limits<float>::max();
    for (BuildingItemView* item : BuildingItems(true)) {
        const TurretModel* t = TurretOf(item);
        if (!t || IsMine(t->turretType) || !Idle(item)) continue;
        float score = static_cast<float>(t->constructionLevelReach) * 10.f + static_cast<float>(t->range) * 0.2f;
        if (t->defenseType == Model::Enum::DefenseType::ANTI_ALL) score += 4.f;
        if (wantAir && t->defenseType != Model::Enum::DefenseType::ANTI_GROUND) score += 12.f;
        if (!wantAir && t->defenseType == Model::Enum::DefenseType::ANTI_AIR) score -= 12.f;
        // Out of reach for now: still a choice, but the affordable ones come first.
        if (!Affordable(*t)) score -= ScarcityPenalty(*t);
        score += HuntBonus(*t, hunting);
        if (score > bestScore) {
            bestScore = score;
            best = item;
        }
    }
    return best;
}

// The cheapest building that lifts the construction level, while the mission allows higher.
BuildingItemView* AutoPlayer::ClimbItem() const {
    const int level = GamePlayModel::CONSTRUCTIONLEVEL();
    if (level >= GamePlayModel::MAXCONSTRUCTIONLEVEL) return nullptr;
    BuildingItemView* best = nullptr;
    for (bool turrets : {false, true})
        for (BuildingItemView* item : BuildingItems(turrets)) {
            const BuildingModel& m = *item->model;
            if (m.constructionLevelReach <= level || !Idle(item)) continue;
            if (m.buildingType == BuildingType::WALL || m.buildingType == BuildingType::WIND_TURBINE) continue;
            if (const TurretModel* t = TurretOf(item); t && IsMine(t->turretType)) continue;
            if (!best || m.costCash < best->model->costCash) best = item;
        }
    return best;
}

void AutoPlayer::PressTab(ObjectType tab) {
    Controller::UIHUDController* hud = Hud();
    if (!hud) return;
    View::UI::BaseButton* button = nullptr;
    switch (tab) {
        case ObjectType::BUILDING: button = hud->buildingsButton.get(); break;
        case ObjectType::TURRET: button = hud->turretsButton.get(); break;
        case ObjectType::UPGRADE: button = hud->researchButton.get(); break;
        case ObjectType::OBJ_LVL: button = hud->levelupButton.get(); break;
        case ObjectType::SUPERWEAPON: button = hud->superweaponsButton.get(); break;
        default: break;
    }
    if (button && GamePlayModel::CURRENTINVENTORY != tab) button->Press();
}

bool AutoPlayer::Order(BuildingItemView* item) {
    if (!item || !Idle(item) || !Affordable(*item->model)) return false;
    PressTab(TurretOf(item) ? ObjectType::TURRET : ObjectType::BUILDING);
    engine::PointerEventData click;
    item->OnPointerClick(click);
    item->OnPointerClick(click);
    ++report.orders;
    // A refused or ignored order is not tried again at once.
    orderCooldown_[item] = frame_ + 90;
    return true;
}

int AutoPlayer::TurretTarget() const {
    int target = 5 + 2 * report.wavesSurvived + 2 * GamePlayModel::CONSTRUCTIONLEVEL();
    if (missionType_ == MissionType::GAIN_RESOURCE_AMOUNT) target = std::min(target, 8);
    return std::min(target, 40);
}

// One order a look: the first need in this list that has an item on offer.
bool AutoPlayer::OrderNext() {
    if (OrdersRunning() >= 3) return false;
    const auto* m = mission_.get();
    const int turrets = TurretCount();
    const int target = TurretTarget();
    const bool saving = missionType_ == MissionType::GAIN_RESOURCE_AMOUNT && turrets >= target;

    auto tryItem = [&](BuildingItemView* item) -> int {
        if (!item || !Idle(item)) return 0;
        if (!Affordable(*item->model)) return -1;  // saving up for it
        return Order(item) ? 1 : 0;
    };
    auto need = [&](bool wanted, BuildingItemView* item) -> int { return wanted ? tryItem(item) : 0; };

    // The mission's own building or turret comes first.
    if (m && missionType_ == MissionType::BUILD_CERTAIN_BUILDING) {
        BuildingItemView* focus = m->turretInFocus != TurretType::NONE ? FindTurretItem(m->turretInFocus)
                                                                       : FindBuildingItem(m->buildingInFocus);
        if (int r = need(focus != nullptr, focus)) return r > 0;
    }
    if (int r = need(Count(BuildingType::POWER_PLANT) < 1, FindBuildingItem(BuildingType::POWER_PLANT))) return r > 0;
    if (int r = need(true, DefenceItem())) return r > 0;
    if (int r = need(turrets < 2, BestTurretItem())) return r > 0;
    const int collectors = Count(BuildingType::COLLECTOR);
    const int collectorCap = missionType_ == MissionType::HARVEST_ALL_EXOGAS ? 12 : 2;
    if (int r = need(collectors < collectorCap && !FreeRiftsInWeb().empty(), FindBuildingItem(BuildingType::COLLECTOR)))
        return r > 0;
    if (m && missionType_ == MissionType::GAIN_ENERGY_AMOUNT) {
        const int planned = GamePlayModel::ENERGY;
        if (int r = need(planned < m->energyAmount, FindBuildingItem(BuildingType::POWER_PLANT))) return r > 0;
    }
    if (int r = need(turrets < target / 2, BestTurretItem())) return r > 0;
    // Once enemy fire reaches the headquarters, a few walls in front of the turrets come before
    // the climb: they take the shots that would fly on to the base.
    if (!saving && HeadquartersHit())
        if (int r = need(Count(BuildingType::WALL) < std::min(10, turrets / 4), FindBuildingItem(BuildingType::WALL))) return r > 0;
    if (!saving)
        if (int r = need(true, ClimbItem())) return r > 0;
    if (int r = need(HasFarTarget() && Count(BuildingType::WIND_TURBINE) < 24, FindBuildingItem(BuildingType::WIND_TURBINE)))
        return r > 0;
    if (int r = need(turrets < target || (Straggler() && GameExtension::IsInEnergyRange(*Straggler())), BestTurretItem()))
        return r > 0;
    if (saving) return false;
    if (int r = need(Count(BuildingType::WALL) < std::min(20, turrets / 2), FindBuildingItem(BuildingType::WALL))) return r > 0;
    if (int r = need(Count(BuildingType::POWER_PLANT) < 3, FindBuildingItem(BuildingType::POWER_PLANT))) return r > 0;
    return false;
}

// The base's web grows with the energy the buildings give, so a conquest's target beyond the web
// is reached with power plants as well as with the turbines' chain (which water or a wall of rock
// may stop). Once the first line of turrets stands, a plant at a time.
bool AutoPlayer::OrderPowerForConquest() {
    if (missionType_ != MissionType::CONQUER_BUILDING || !mission_) return false;
    if (OrdersRunning() >= 3 || TurretCount() < TurretTarget() / 2 || Count(BuildingType::POWER_PLANT) >= 8) return false;
    bool unpowered = false;
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b && b->buildingType == mission_->buildingInFocus && !b->hasEnergy) unpowered = true;
    if (!unpowered) return false;
    BuildingItemView* plant = FindBuildingItem(BuildingType::POWER_PLANT);
    if (!plant || !Idle(plant) || !Affordable(*plant->model)) return false;
    return Order(plant);
}

// Research once the first line of turrets stands, keeping the price of a turret in hand.
bool AutoPlayer::OrderResearch() {
    if (researchRunning_ || missionType_ == MissionType::GAIN_RESOURCE_AMOUNT) return false;
    if (TurretCount() < TurretTarget() / 2) return false;
    for (View::UI::BaseUpgradeItemView* item : ResearchItems()) {
        const auto& model = *item->InventoryItemView::model;
        if (item->researching || item->blocker || model.isResearched || model.upgradePerformed) continue;
        auto cooldown = orderCooldown_.find(item);
        if (cooldown != orderCooldown_.end() && frame_ < cooldown->second) continue;
        if (!Affordable(model, 800)) continue;
        PressTab(item->gameObject().transform().parent() == Hud()->upgradesContainer.get() ? ObjectType::UPGRADE
                                                                                             : ObjectType::OBJ_LVL);
        engine::PointerEventData click;
        item->OnPointerClick(click);
        item->OnPointerClick(click);
        orderCooldown_[item] = frame_ + 120;
        researchRunning_ = true;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Placing.

bool AutoPlayer::StartPlacementOfCompleteItem() {
    if (GameExtension::IsInPlacementMode()) return false;
    for (bool turrets : {true, false})
        for (BuildingItemView* item : BuildingItems(turrets)) {
            if (!item->model->constComplete) continue;
            auto cooldown = placementCooldown_.find(item);
            if (cooldown != placementCooldown_.end() && GameSeconds() < cooldown->second) continue;
            PressTab(turrets ? ObjectType::TURRET : ObjectType::BUILDING);
            // One click on a finished item starts placing it.
            engine::PointerEventData click;
            item->OnPointerClick(click);
            placingItem_ = engine::Ref<BuildingItemView>(item);
            placementStage_ = 0;
            placementFrames_ = 0;
            placementTries_ = 0;
            triedTargets_.clear();
            return true;
        }
    return false;
}

void AutoPlayer::AbortPlacement() {
    if (BuildingItemView* item = placingItem_.get()) {
        placementCooldown_[item] = GameSeconds() + 45.f;
        if (item->model) engine::Debug::Log("AutoPlayer:AbortPlacement no green place for " + item->model->name);
    }
    placingItem_ = nullptr;
    pointer_.reset();
    if (GameExtension::IsInPlacementMode()) {
        // The back key leaves placement mode, as a person would press it.
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        escapeFrames_ = 2;
    }
}

void AutoPlayer::StepPlacement() {
    if (pointer_ && !pointer_->placing) {
        if (StepPointer()) return;
        if (pointer_->launching)
            ++report.launches;
        else
            ++report.harvestClicks;
        pointer_.reset();
        return;
    }
    if (pointer_) {
        if (StepPointer()) return;
        // The click is over; was the building placed?
        const std::string id = pointer_->placingId;
        pointer_.reset();
        if (placedIds_.count(id)) {
            ++report.placed;
            placingItem_ = nullptr;
            return;
        }
        if (++placementTries_ >= 4) {
            AbortPlacement();
            return;
        }
        placementStage_ = 1;
        placementFrames_ = 0;
        return;
    }
    BuildingItemView* item = placingItem_.get();
    if (!item || !item->model) {
        AbortPlacement();
        return;
    }
    ++placementFrames_;
    if (placementStage_ == 0) {
        // The grid is painted at the end of the frame that entered placement mode; the preview
        // has its cells a frame later.
        if (!GameExtension::IsInPlacementMode()) {
            if (placementFrames_ > 30) AbortPlacement();
            return;
        }
        if (placementFrames_ < 4) return;
        placementStage_ = 1;
    }
    if (!ChoosePlacement()) AbortPlacement();
}

std::vector<engine::Vector3> AutoPlayer::CandidatesFor(const BuildingModel& building) const {
    const auto hq = Headquarters();
    if (!hq) return {};
    const engine::Vector3 centre(hq->x, hq->y, -1.5f);
    const auto towardEnemy = IncomingDirection();
    std::optional<engine::Vector2> away;
    if (towardEnemy) away = engine::Vector2(-towardEnemy->x, -towardEnemy->y);
    const auto* turret = dynamic_cast<const TurretModel*>(&building);
    const int turrets = TurretCount();
    const float ringRadius = 4.f + static_cast<float>(turrets) / 5.f;
    if (turret) {
        std::vector<engine::Vector3> out;
        if (const auto straggler = Straggler()) {
            auto hunt = PlacementPlanner::Ring(engine::Vector3(straggler->x, straggler->y, -1.5f), 2.f, 6.f, 4.f, std::nullopt,
                                               OwnPositions(true), 2.f);
            out.insert(out.end(), hunt.begin(), hunt.end());
        }
        // Portals are fought where they stand once the web reaches them.
        if (missionType_ == MissionType::DESTROY_ALL_PORTALS && turrets >= TurretTarget() / 2)
            if (const auto far = NearestPortal()) {
                auto near = PlacementPlanner::Ring(engine::Vector3(far->x, far->y, -1.5f), 3.f, 8.f, 5.f, std::nullopt,
                                                   OwnPositions(true), 2.f);
                out.insert(out.end(), near.begin(), near.end());
            }
        auto ring = PlacementPlanner::Ring(centre, 3.f, 13.f, ringRadius, towardEnemy, OwnPositions(true), 2.f);
        out.insert(out.end(), ring.begin(), ring.end());
        // Buildings the mission is about get turrets of their own.
        if (mission_ && mission_->assignedBuildingInFocus && turrets % 3 == 2) {
            const engine::Vector3 f = PositionOf(*mission_->assignedBuildingInFocus);
            auto guard = PlacementPlanner::Ring(engine::Vector3(f.x, f.y, -1.5f), 2.f, 6.f, 3.f, std::nullopt, OwnPositions(true), 2.f);
            out.insert(out.begin(), guard.begin(), guard.end());
        }
        if (const auto reach = ReachCandidates(*turret); !reach.empty()) out.insert(out.begin(), reach.begin(), reach.end());
        if (const auto guard = GuardCandidates(); !guard.empty()) out.insert(out.begin(), guard.begin(), guard.end());
        return out;
    }
    switch (building.buildingType) {
        case BuildingType::WALL:
            return PlacementPlanner::Ring(centre, ringRadius + 1.5f, ringRadius + 6.f, ringRadius + 2.5f, towardEnemy,
                                          OwnPositions(false, BuildingType::WALL), 1.5f);
        case BuildingType::COLLECTOR: {
            std::vector<engine::Vector3> out;
            for (const auto& rift : FreeRiftsInWeb()) {
                auto around = PlacementPlanner::Around(engine::Vector3(rift.x, rift.y, -1.5f), 2);
                out.insert(out.end(), around.begin(), around.end());
            }
            return out;
        }
        case BuildingType::WIND_TURBINE: {
            const auto far = FarTarget();
            if (!far) return PlacementPlanner::Ring(centre, 3.f, 10.f, 6.f, away, {}, 0.f);
            // From the own building nearest the target, a step toward it.
            engine::Vector3 from = centre;
            float best = Distance2D(centre, *far);
            for (const auto& b : ConstructionModel::constructedBuildings) {
                if (!b || !b->hasEnergy) continue;
                const engine::Vector3 p = PositionOf(*b);
                if (const float d = Distance2D(p, *far); d < best) {
                    best = d;
                    from = p;
                }
            }
            return PlacementPlanner::Toward(engine::Vector3(from.x, from.y, -1.5f), *far, kTurbineReach);
        }
        default:
            // Production and support stand behind the turrets.
            return PlacementPlanner::Ring(centre, 2.f, 11.f, 3.f, away, {}, 0.f);
    }
}

// Reads the preview's cells and the grid's colours, picks a green place, and sends the pointer.
bool AutoPlayer::ChoosePlacement() {
    auto* construction = world().FindObjectOfType<Controller::ConstructionController>();
    if (!construction) return false;
    engine::GameObject* preview = construction->currentSuggestBuilding.get();
    auto building = construction->currentBuildingToPlace;
    if (!preview || !building) return placementFrames_ < 30;
    engine::Transform* space = nullptr;
    const std::vector<engine::Vector3> cells = GameExtension::ReadBuildCells(&preview->transform(), space);
    if (cells.empty()) return false;
    const auto offsets = PlacementPlanner::Offsets(cells, preview->transform().position());
    std::vector<engine::Vector3> candidates = CandidatesFor(*building);
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const engine::Vector3& c) {
                                        return std::any_of(triedTargets_.begin(), triedTargets_.end(), [&](const engine::Vector3& t) {
                                            return Distance2D(c, t) < 0.5f;
                                        });
                                    }),
                     candidates.end());
    const auto fits = [](const std::vector<engine::Vector3>& probe) {
        BuildingModel test;
        test.buildCells = std::make_shared<std::vector<engine::Vector3>>(probe);
        return GameExtension::IsBuildingPlacementSpace(test);
    };
    const auto target = PlacementPlanner::FirstFitting(candidates, offsets, fits);
    if (!target) return false;
    triedTargets_.push_back(*target);
    PointerClick click;
    click.target = *target;
    // The pointer aims at the middle of the cells, as a player's does: the preview follows it so.
    click.aim = construction->previewMiddle();
    click.placing = true;
    click.placingId = building->id;
    pointer_ = click;
    return true;
}

// The pointer's steps; true while the click is still under way.
bool AutoPlayer::StepPointer() {
    PointerClick& p = *pointer_;
    ++p.frames;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    switch (p.stage) {
        case 0:
            if (OnScreenForHarvest(p)) {
                p.stage = 2;
                p.frames = 0;
                return true;
            }
            CameraEvent::CAMERA_FOCUS.Raise(p.target);
            p.stage = 1;
            p.frames = 0;
            return true;
        case 1: {
            const engine::Vector3 c = camera->transform().position();
            if (Distance2D(c, p.target) > 0.05f && p.frames < 240) return true;
            p.stage = 2;
            p.frames = 0;
            [[fallthrough]];
        }
        case 2: {
            const engine::Vector3 screen = camera->WorldToScreenPoint(p.target + p.aim);
            engine::Input::InjectMousePosition(engine::Vector2(screen.x, screen.y));
            if (p.frames < 3) return true;
            // Nothing of the interface may lie over the point, or the click would go there.
            engine::EventSystem* events = world().FindService<engine::EventSystem>();
            if (events && !events->RaycastAll(world(), engine::Vector2(screen.x, screen.y)).empty()) return false;
            engine::Input::InjectMouseButton(0, true);
            p.stage = 3;
            p.frames = 0;
            return true;
        }
        case 3:
            engine::Input::InjectMouseButton(0, false);
            p.stage = 4;
            p.frames = 0;
            return true;
        default:
            // The click lands a frame after the release; give the placing a few frames to show.
            if (p.placing && !placedIds_.count(p.placingId) && p.frames < 8) return true;
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// What the map shows.

std::optional<engine::Vector3> AutoPlayer::Headquarters() const {
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b && b->buildingType == BuildingType::HEADQUARTERS) return PositionOf(*b);
    return std::nullopt;
}

bool AutoPlayer::HeadquartersHit() const {
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b && b->buildingType == BuildingType::HEADQUARTERS && b->hp < b->maxHp) return true;
    return false;
}

std::vector<engine::Vector3> AutoPlayer::OwnPositions(bool turrets, BuildingType type) const {
    std::vector<engine::Vector3> out;
    for (const auto& b : ConstructionModel::constructedBuildings) {
        if (!b) continue;
        const bool isTurret = dynamic_cast<const TurretModel*>(b.get()) != nullptr;
        if (turrets ? isTurret : (!isTurret && (type == BuildingType::NONE || b->buildingType == type))) out.push_back(PositionOf(*b));
    }
    return out;
}

int AutoPlayer::Count(BuildingType type) const {
    int n = 0;
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b && b->buildingType == type && !dynamic_cast<const TurretModel*>(b.get())) ++n;
    return n;
}

int AutoPlayer::TurretCount() const {
    int n = 0;
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (dynamic_cast<const TurretModel*>(b.get())) ++n;
    return n;
}

std::optional<engine::Vector2> AutoPlayer::IncomingDirection() const {
    if (incomingCount_ == 0 || incomingSum_.magnitude() < 0.2f) return std::nullopt;
    return incomingSum_.normalized();
}

std::vector<engine::Vector3> AutoPlayer::FreeRiftsInWeb() const {
    std::vector<engine::Vector3> out;
    engine::Transform* exogas = SceneTransforms::EXOGAS();
    if (!exogas) return out;
    for (engine::Transform* child : exogas->children()) {
        auto* rift = child->gameObject().GetComponent<View::Resources::ExogasView>();
        if (!rift || rift->hasHarvester || child->gameObject().isDestroying()) continue;
        if (GameExtension::IsInEnergyRange(child->position())) out.push_back(child->position());
    }
    return out;
}

// An enemy that keeps a wave from ending: long after the last group came in, the few left
// on the map are hunted, the nearest first.
std::optional<engine::Vector3> AutoPlayer::Straggler() const {
    engine::Transform* unit = StragglerUnit();
    return unit ? std::optional<engine::Vector3>(unit->position()) : std::nullopt;
}

engine::Transform* AutoPlayer::StragglerUnit() const {
    if (GamePlayModel::GAMEPHASE != Model::Enum::GamePhaseType::WAVE || GameSeconds() - lastLaunch_ < 90.f) return nullptr;
    const auto hq = Headquarters();
    const auto live = Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies);
    if (!hq || live.empty() || live.size() > 12) return nullptr;
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* enemy : live)
        if (const float d = Distance2D(*hq, enemy->position()); d < best) {
            best = d;
            nearest = enemy;
        }
    return nearest;
}

bool AutoPlayer::FitsKind(const TurretModel& turret, engine::Transform* unit) {
    return unit && !IsMine(turret.turretType) && Extension::BattleExtension::HasFittingDefenseType(turret, unit);
}

bool AutoPlayer::CanHit(const TurretModel& turret, engine::Transform* unit) {
    if (!unit || IsMine(turret.turretType) || !turret.hasEnergy) return false;
    const engine::GameObject* object = turret.buildingObject.get();
    const auto* view = object ? object->GetComponent<View::Turrets::TurretView>() : nullptr;
    // The reach is measured from where the turret's shots leave, as the turret itself does.
    return view && Extension::BattleExtension::HasFireCondition(turret, view->FirePosition(), unit);
}

bool AutoPlayer::Covered(engine::Transform* unit) {
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (const auto* t = dynamic_cast<const TurretModel*>(b.get()); t && CanHit(*t, unit)) return true;
    return false;
}

std::optional<engine::Vector3> AutoPlayer::NearestPortal() const {
    const auto hq = Headquarters();
    if (!hq) return std::nullopt;
    std::optional<engine::Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b && b->buildingType == BuildingType::PORTAL)
            if (const float d = Distance2D(*hq, PositionOf(*b)); d < best) {
                best = d;
                nearest = PositionOf(*b);
            }
    return nearest;
}

// A place the energy web has to reach: the building a conquest is about, the nearest portal,
// or, when the rifts are the goal, the nearest rift outside the web.
std::optional<engine::Vector3> AutoPlayer::FarTarget() const {
    const auto hq = Headquarters();
    if (!hq || !mission_) return std::nullopt;
    if (const auto straggler = Straggler(); straggler && !GameExtension::IsInEnergyRange(*straggler)) return straggler;
    if (missionType_ == MissionType::CONQUER_BUILDING) {
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (b && b->buildingType == mission_->buildingInFocus && !b->hasEnergy) return PositionOf(*b);
        return std::nullopt;
    }
    std::optional<engine::Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    auto consider = [&](const engine::Vector3& p) {
        if (GameExtension::IsInEnergyRange(p)) return;
        if (const float d = Distance2D(*hq, p); d < best) {
            best = d;
            nearest = p;
        }
    };
    if (missionType_ == MissionType::DESTROY_ALL_PORTALS) {
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (b && b->buildingType == BuildingType::PORTAL) {
                const engine::Vector3 p = PositionOf(*b);
                // Close enough for the turrets' ring around it.
                bool webNear = false;
                for (const auto& o : ConstructionModel::constructedBuildings)
                    if (o && o->hasEnergy && o->buildingType != BuildingType::PORTAL && Distance2D(PositionOf(*o), p) < 6.f) webNear = true;
                if (!webNear) consider(p);
            }
    } else if (missionType_ == MissionType::HARVEST_ALL_MATERIALS) {
        if (engine::Transform* materials = SceneTransforms::MATERIALS())
            for (engine::Transform* child : materials->children())
                if (child->gameObject().GetComponent<View::Resources::MaterialView>()) consider(child->position());
    } else if (missionType_ == MissionType::HARVEST_ALL_EXOGAS) {
        if (engine::Transform* exogas = SceneTransforms::EXOGAS())
            for (engine::Transform* child : exogas->children()) {
                auto* rift = child->gameObject().GetComponent<View::Resources::ExogasView>();
                if (rift && !rift->hasHarvester) consider(child->position());
            }
    }
    return nearest;
}

// ---------------------------------------------------------------------------------------------
// Defence.

// Units the turrets ignore until a radar station stands.
bool AutoPlayer::StealthEnemySeen() const {
    if (!Extension::ModelExtensionHooks::enemyModelOf) return false;
    for (engine::Transform* enemy : Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies))
        if (const auto model = Extension::ModelExtensionHooks::enemyModelOf(enemy->gameObject()); model && model->isStealh)
            return true;
    return false;
}

// What the defence needs before more turrets: a radar station once stealthy units walk about,
// and a turret in reach of a straggler that none covers.
BuildingItemView* AutoPlayer::DefenceItem() {
    if (!stealthSeen_ && StealthEnemySeen()) {
        stealthSeen_ = true;
        engine::Debug::Log("AutoPlayer:DefenceItem stealthy enemies seen; a radar station is wanted");
    }
    if (stealthSeen_ && Count(BuildingType::RADAR_STATION) < 1) return FindBuildingItem(BuildingType::RADAR_STATION);
    if (BuildingItemView* hunter = HuntItem()) return hunter;
    return HarvestWebItem();
}

// When the deposits are the goal and the cash piles up, the web keeps growing toward the
// deposits it does not reach yet, past the usual number of wind turbines.
BuildingItemView* AutoPlayer::HarvestWebItem() const {
    if (missionType_ != MissionType::HARVEST_ALL_MATERIALS || ResourcesModel::CASH() < 4000) return nullptr;
    const int turbines = Count(BuildingType::WIND_TURBINE);
    if (TurretCount() < TurretTarget() / 2 || turbines < 24 || turbines >= 80 || !HasFarTarget()) return nullptr;
    return FindBuildingItem(BuildingType::WIND_TURBINE);
}

// How much a turret out of reach is marked down: cash comes in steadily, so waiting for it is
// fine; exogas and materials come slowly, so a turret short of them would stall every order.
float AutoPlayer::ScarcityPenalty(const TurretModel& t) const {
    const bool shortOfGoods = ResourcesModel::EXOGAS() < t.costExo || ResourcesModel::MATERIALS() < t.costMaterial;
    return shortOfGoods ? 80.f : 25.f;
}

// Where the building to protect stands far from the headquarters, half the turrets go round it:
// the enemy strikes there too, and the turrets at the base cannot reach.
std::vector<engine::Vector3> AutoPlayer::GuardCandidates() const {
    if (!mission_ || !mission_->assignedBuildingInFocus) return {};
    // A wreck lies out at the border where the web does not reach: turrets beside it stand alone.
    if (missionType_ != MissionType::PROTECT_BUILDING) return {};
    const auto hq = Headquarters();
    const engine::Vector3 f = PositionOf(*mission_->assignedBuildingInFocus);
    if (!hq || Distance2D(*hq, f) < 12.f) return {};
    int near = 0;
    const std::vector<engine::Vector3> turrets = OwnPositions(true);
    for (const auto& p : turrets)
        if (Distance2D(p, f) < 9.f) ++near;
    // An enemy at the building calls for turrets there whatever stands already.
    bool threatened = false;
    for (engine::Transform* enemy : Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies))
        if (Distance2D(enemy->position(), f) < 14.f) threatened = true;
    if (!threatened && near * 2 > static_cast<int>(turrets.size()) + 1) return {};
    return PlacementPlanner::Ring(engine::Vector3(f.x, f.y, -1.5f), 2.f, 8.f, 3.5f, std::nullopt, turrets, 1.5f);
}

// A straggler out at sea or beyond the border has no free cell beside it: the turrets that hunt
// it stand on the nearest green cells within their own range, and the longest reach is wanted.
// A unit that moves about (a ship on patrol) is also sought where it came closest to the base.
std::vector<engine::Vector3> AutoPlayer::ReachCandidates(const TurretModel& turret) const {
    const auto straggler = Straggler();
    const auto hq = Headquarters();
    if (!straggler || !hq) return {};
    const float reach = std::max(3.f, static_cast<float>(turret.range) - 1.f);
    const std::vector<engine::Vector3> own = OwnPositions(true);
    std::vector<engine::Vector3> out =
        PlacementPlanner::Ring(engine::Vector3(straggler->x, straggler->y, -1.5f), 2.f, reach, 3.f, std::nullopt, own, 1.5f);
    engine::Vector3 closest = *straggler;
    for (engine::Transform* enemy : Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies))
        if (Distance2D(enemy->position(), *straggler) < 0.5f) closest = ClosestSeen(enemy, *hq);
    if (Distance2D(closest, *straggler) > 2.f) {
        auto more = PlacementPlanner::Ring(engine::Vector3(closest.x, closest.y, -1.5f), 2.f, reach, 3.f, std::nullopt, own, 1.5f);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// While a straggler is about, the longest reach is wanted. The hunter itself must hit its kind:
// a turret that cannot falls behind every one that can, however many anti-air turrets stand
// already; the base's own turrets keep their usual mix.
float AutoPlayer::HuntBonus(const TurretModel& turret, bool hunting) const {
    engine::Transform* straggler = StragglerUnit();
    if (!straggler) return 0.f;
    if (hunting && !FitsKind(turret, straggler)) return -200.f;
    return static_cast<float>(turret.range) * 1.5f;
}

// The point nearest the headquarters at which an enemy has been seen so far.
engine::Vector3 AutoPlayer::ClosestSeen(engine::Transform* enemy, const engine::Vector3& hq) const {
    closestSeen_.erase(std::remove_if(closestSeen_.begin(), closestSeen_.end(), [](const auto& e) { return !e.first; }),
                       closestSeen_.end());
    const engine::Vector3 now = enemy->position();
    for (auto& [ref, seen] : closestSeen_)
        if (ref.get() == enemy) {
            if (Distance2D(hq, now) < Distance2D(hq, seen)) seen = now;
            return seen;
        }
    closestSeen_.emplace_back(engine::Ref<engine::Transform>(enemy), now);
    return now;
}

// The turret that reaches a straggler no turret covers yet, or the web toward where it can stand.
BuildingItemView* AutoPlayer::HuntItem() const {
    engine::Transform* straggler = StragglerUnit();
    // A turret nearby that cannot hit it (a ground turret under a plane) does not count.
    if (!straggler || Covered(straggler)) return nullptr;
    // Cash is saved up for, but not exogas or materials: they come too slowly, and saving here
    // holds back every other order.
    BuildingItemView* hunter = BestTurretItem(true);
    const TurretModel* model = TurretOf(hunter);
    if (!model || !FitsKind(*model, straggler)) return nullptr;
    if (ResourcesModel::EXOGAS() < model->costExo || ResourcesModel::MATERIALS() < model->costMaterial) return nullptr;
    for (const auto& p : ReachCandidates(*model))
        if (GameExtension::IsInEnergyRange(p)) return hunter;
    BuildingItemView* turbine = FindBuildingItem(BuildingType::WIND_TURBINE);
    return turbine && Affordable(*turbine->model) ? turbine : nullptr;
}

// A deposit whose click harvested nothing (something else took the click) is left alone for a
// while; clicking it again and again would keep every other deposit waiting.
void AutoPlayer::NoteFruitlessHarvest() {
    View::Resources::MaterialView* last = lastHarvest_.get();
    lastHarvest_ = nullptr;
    if (!last || !last->model || last->model->hp != lastHarvestHp_) return;
    if (++harvestMisses_[last] >= 3) {
        harvestSkip_[last] = GameSeconds() + 60.f;
        harvestMisses_.erase(last);
    }
}

bool AutoPlayer::HarvestSkipped(const View::Resources::MaterialView* deposit) const {
    const auto it = harvestSkip_.find(deposit);
    return it != harvestSkip_.end() && GameSeconds() < it->second;
}

// When the deposits are the goal, clicking them comes before ordering two looks in three once
// the first line of turrets stands and no enemy is about: the waves run out long before the
// deposits otherwise.
bool AutoPlayer::HarvestFirst() {
    if (missionType_ != MissionType::HARVEST_ALL_MATERIALS || TurretCount() < TurretTarget() / 2) return false;
    // While enemies are on the map the orders come first.
    if (!Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies).empty()) return false;
    if (++harvestTurn_ % 3 == 0) return false;
    return HarvestMaterials();
}

// Deposits are clicked nearest the camera first when they are the goal, so the view moves little.
engine::Vector3 AutoPlayer::HarvestFrom(const engine::Vector3& hq) const {
    engine::Camera* camera = engine::Camera::main();
    if (missionType_ != MissionType::HARVEST_ALL_MATERIALS || !camera) return hq;
    return camera->transform().position();
}

// A deposit well inside the view is clicked where it is seen, without moving the camera.
bool AutoPlayer::OnScreenForHarvest(const PointerClick& click) const {
    if (click.placing || click.launching || missionType_ != MissionType::HARVEST_ALL_MATERIALS) return false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(click.target);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return screen.x > w * 0.2f && screen.x < w * 0.8f && screen.y > h * 0.25f && screen.y < h * 0.75f;
}

}  // namespace Autoplay

/*
 * Runs a building or turret from creation to removal and keeps its shared model in step with what
 * happens to it. Creation builds the model from design data and starts routines for build cells,
 * energy and damage effects; Init later adds superweapons and features. The routines and the event
 * handlers all work on model_, and other systems learn of changes through raised events.
 * Termination resets model_, which is the sign for the remaining routines to stop, so code that
 * resumes after a wait has to test it again.
 */
#include "building/View/BuildingView.h"

#include "core/Design/BuildingSO.h"
#include "core/Design/TurretSO.h"
#include "core/Design/UpgradeSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/AnimNames.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingView, "BuildingView");

using Extension::GameExtension;
using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::BuildingResearchModel;
using Model::Basic::GamePlayModel;
using Model::Basic::TurretModel;
using Model::Basic::UpgradeModel;
using Model::Enum::BuildingStateType;
using Model::Enum::BuildingType;
using Model::Enum::TurretType;
using Model::Enum::UpgradeCategoryType;
using Model::Strings::AnimNames;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kNoEnergyTerm = "buildings/no_energy";

void PlaySound(Sounds sound) {
    // Nothing is played for NONE or while no sound hook is installed.
    if (sound != Sounds::NONE && Extension::GameExtensionHooks::playSound) Extension::GameExtensionHooks::playSound(sound);
}

std::string NoEnergyText() { return engine::LocalizationManager::GetTerm(kNoEnergyTerm); }

template <class E>
void ReadNamed(const engine::FieldReader& fields, std::string_view key, E& out) {
    fields.ReadEnum<E>(key, out, [](std::string_view name, E& value) {
        // An unknown name returns false and leaves the value as it was.
        if (auto parsed = Model::Enum::ParseName<E>(name)) {
            value = *parsed;
            return true;
        }
        return false;
    });
}
}  // namespace

void BuildingView::ReadFields(const engine::FieldReader& fields) {
    ObjectView::ReadFields(fields);
    // FillConstructionDetails chooses the model by these two fields, so they count only if they
    // are read before OnCreated runs.
    ReadNamed(fields, "initBuildingType", initBuildingType);
    ReadNamed(fields, "initTurretType", initTurretType);
}

// Also false without a model, so callers that need one test model_ as well.
bool BuildingView::IsSuggest() const { return model_ && model_->stateType == BuildingStateType::SUGGEST; }

void BuildingView::OnCreated() {
    ObjectView::OnCreated();
    // Comes first because the routines and the energy report below need the model. Subclasses set
    // their type in their override.
    FillConstructionDetails();
    // The order matters: the first routine finds buildSpace_, and the second hides it.
    StartCoroutine(DelayedReadBuildCells(), "DelayedReadBuildCells");
    StartCoroutine(DelayedShowBuildCells(false), "DelayedShowBuildCells");
    animator_ = GetComponent<engine::Animator>();
    coll_ = GetComponent<engine::Collider>();
    StartCoroutine(CheckEnergy(), "CheckEnergy");
    StartCoroutine(PassiveBehaviour(), "PassiveBehaviour");
    StartCoroutine(ActiveBehaviour(), "ActiveBehaviour");
    if (engine::Transform* indicator = VexmoorExtension::FindDeepChild(&transform(), "Indicator"))
        indicator->gameObject().SetActive(true);
    // Turning into a preview or ending later takes this amount back by reporting 0.
    if (model_ && model_->gainEnergy > 0) ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, model_->gainEnergy);
}

void BuildingView::UpdateListeners(bool toAdd) {
    ObjectView::UpdateListeners(toAdd);
    // The event is bound to a plain forwarder that calls the virtual OnUpgradePerformed, so a
    // subclass overrides that method and needs no subscription of its own.
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_PERFORMED, toAdd, this, &BuildingView::OnUpgradePerformedEvent);
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_LVL_UPDATED, toAdd, this, &BuildingView::OnUpgradeLvlUpdated);
    VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_UPDATED, toAdd, this, &BuildingView::OnUnitUpdated);
    VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_REMOVED, toAdd, this, &BuildingView::OnUnitRemoved);
}

void BuildingView::FillConstructionDetails() {
    // A turret type wins over a building type when both are set.
    if (initTurretType != TurretType::NONE) {
        // A turret without a view of its own: its model comes from the turret design data.
        auto turret = InitAsTurret();
        buildingSO_ = ModelExtension::GetSOFromTurret(initTurretType);
        // model_ and the base class's model point to the same turret object; InitAsTurret has set
        // the other one.
        model_ = turret;
        model_->buildingObject = &gameObject();
        // Raised before the design data is copied in, so handlers receive a model that still lacks
        // its design values. The building path below keeps the same order.
        UnitEvent::UNIT_ADDED.Raise(model_);
        // The cast fails both for missing data and for data that is not a turret's. The fallback
        // then sets only the types.
        if (auto so = std::dynamic_pointer_cast<const Design::TurretSO>(buildingSO_)) {
            ModelExtension::AddBuildingSOData(turret, so);
            ModelExtension::AddTurretSOData(turret, so);
            ModelExtension::AddTurretSOWeapons(turret, so);
        } else {
            engine::Debug::LogError("BuildingView: no turret design data for " + Model::Enum::ToName(initTurretType) +
                                    " on " + gameObject().name());
            turret->turretType = initTurretType;
            turret->objectType = Model::Enum::ObjectType::TURRET;
        }
        AddRadiusToModel();
        AddAnimations(Model::Enum::ToName(initTurretType));
        return;
    }
    model_ = std::make_shared<BuildingModel>();
    model = model_;
    model_->viewTransform = &transform();
    model_->buildingObject = &gameObject();
    buildingSO_ = ModelExtension::GetSOFromBuilding(initBuildingType);
    UnitEvent::UNIT_ADDED.Raise(model_);
    ReadModelFromDesignData();
}

std::shared_ptr<TurretModel> BuildingView::InitAsTurret() {
    auto turret = std::make_shared<TurretModel>();
    turret->viewTransform = &transform();
    model = turret;
    return turret;
}

void BuildingView::ReadModelFromDesignData() {
    if (buildingSO_) {
        ModelExtension::AddBuildingSOData(model_, buildingSO_);
    } else {
        // Broken data or a template without a type: the building still stands, typed as asked.
        engine::Debug::LogError("BuildingView: no design data for " + Model::Enum::ToName(initBuildingType) + " on " +
                                gameObject().name());
        model_->buildingType = initBuildingType;
        model_->objectType = Model::Enum::ObjectType::BUILDING;
    }
    AddRadiusToModel();
    // Uses the type now held by the model, which the design data may have filled, rather than
    // initBuildingType.
    AddAnimations(Model::Enum::ToName(model_->buildingType));
}

void BuildingView::AddAnimations(const std::string& name) {
    // The animation names stay empty for a building without a type, and Play ignores empty names.
    if (name == "NONE") return;
    std::string prefix = name;
    // On creation animator_ is not cached yet, because OnCreated fetches it after the model is
    // made; hence the direct lookup.
    if (animator_ || GetComponent<engine::Animator>()) {
        const auto* a = animator_ ? animator_.get() : GetComponent<engine::Animator>();
        // One shared controller can serve several types. With a controller called "GENERIC_SMALL",
        // for instance, the idle state is "GENERIC" plus UNIT_IDLE instead of the type name plus
        // UNIT_IDLE.
        if (a->controller() && a->controller()->name.find("GENERIC") != std::string::npos) prefix = "GENERIC";
    }
    constructionAnim = prefix + AnimNames::UNIT_CONSTRUCTION;
    suggestAnim = prefix + AnimNames::UNIT_SUGGEST;
    idleAnim = prefix + AnimNames::UNIT_IDLE;
    destroyAnim = prefix + AnimNames::UNIT_DESTROY;
}

void BuildingView::Start() { OnStarted(); }
void BuildingView::OnStarted() { DefineFocusPosition(); }

void BuildingView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(-0.4f, -0.2f, 0.f);
}

void BuildingView::Init() {
    if (!model_) return;
    model_->buildingObject = &gameObject();
    // The lists are filled before the two announcing steps walk through them. Both readers append,
    // so Init is meant to run once for a building.
    ReadSuperWeapons();
    ReadFeatures();
    AddFeatureSpecifics();
    AddSuperWeaponSpecifics();
    StartCoroutine(InitSelection(), "InitSelection");
}

void BuildingView::ReadSuperWeapons() {
    if (!buildingSO_ || !model_->superWeaponModels) return;
    int i = 0;
    for (const auto& ref : buildingSO_->superweapons) {
        auto so = ref.shared();
        auto weapon = so ? ModelExtension::SuperWeaponFromSO(so) : nullptr;
        if (weapon) {
            weapon->id = "spwn" + model_->id + std::to_string(i);
            model_->superWeaponModels->push_back(weapon);
        }
        // Counts missing entries too, so the number in the id is the place in the design list.
        ++i;
    }
}

void BuildingView::ReadFeatures() {
    if (!buildingSO_ || !model_->featureModels) return;
    int i = 0;
    for (const auto& ref : buildingSO_->features) {
        auto so = ref.shared();
        auto feature = so ? ModelExtension::ToModel(so->featureType) : nullptr;
        if (feature) {
            feature->id = "feat" + model_->id + std::to_string(i);
            // Takes the focus point as it is now, so DefineFocusPosition has to run before Init.
            feature->position = model_->position;
            model_->featureModels->push_back(feature);
        }
        // Advances past missing entries as well. For model id "b7" and a list whose second entry
        // is missing, the ids are "featb70" and "featb72".
        ++i;
    }
}

// Runs the level handler with the current level, so features already within reach are announced at
// once instead of at the next level change.
void BuildingView::AddFeatureSpecifics() { OnUpgradeLvlUpdated(GamePlayModel::UPGRADELEVEL, false); }

void BuildingView::AddSuperWeaponSpecifics() {
    if (!model_ || !model_->buildingObject || !model_->superWeaponModels) return;
    int i = 0;
    for (const auto& weapon : *model_->superWeaponModels) {
        if (!weapon) continue;
        // Replaces the id given by ReadSuperWeapons. This counter skips null weapons, so "spwnb70"
        // and "spwnb72" become "b70" and "b71".
        weapon->id = model_->id + std::to_string(i++);
        // A superweapon already owned is announced as researched. Otherwise it is offered for
        // research only if HasBuilding finds no building of this type.
        if (GameExtension::HasSuperWeapon(weapon->superWeaponType))
            WeaponEvent::SUPERWEAPON_RESEARCHED.Raise(weapon);
        else if (!GameExtension::HasBuilding(model_->buildingType))
            WeaponEvent::SUPERWEAPON_READY_FOR_RESEARCH.Raise(weapon);
    }
}

engine::Routine BuildingView::InitSelection() {
    co_await engine::WaitForSeconds{1.1f};
    // The building may have ended during the wait, which leaves no model to select.
    if (model_) Selected(true);
}

void BuildingView::OnUpgradeLvlUpdated(int level, bool) {
    if (!model_ || !model_->featureModels) return;
    // The mission caps what is offered: at level 3 with a cap of 2, a feature requiring 2 is
    // announced and one requiring 3 is not. Without a mission the cap is 0. A feature not yet
    // performed is announced again at each level change.
    const int cap = GamePlayModel::MISSION ? GamePlayModel::MISSION->maxUpgradeLevel : 0;
    for (const auto& f : *model_->featureModels)
        if (f && f->upgradeLevelRequired <= level && !f->upgradePerformed && f->upgradeLevelRequired <= cap)
            FeatureEvent::BUILDING_FEATURE_RESEARCHABLE.Raise(f);
}

void BuildingView::Play(const std::string& state) {
    if (state.empty() || !animator_) return;
    animator_->Play(state);
}

void BuildingView::SwitchState(BuildingStateType state) {
    if (!model_) return;
    // Stored before the animation and the event, so a handler already sees the new state.
    model_->stateType = state;
    switch (state) {
        case BuildingStateType::CONSTRUCTION:
            if (coll_) coll_->setEnabled(true);
            Play(constructionAnim);
            break;
        case BuildingStateType::IDLE:
            if (coll_) coll_->setEnabled(true);
            Play(idleAnim);
            break;
        case BuildingStateType::SUGGEST:
            Play(suggestAnim);
            if (coll_) coll_->setEnabled(false);
            // A preview supplies no energy, so the amount announced by OnCreated is withdrawn.
            ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, 0);
            break;
        case BuildingStateType::DESTROY:
            Play(destroyAnim);
            // The collider goes off while the destroy animation still plays, so the wreck takes no
            // more contacts.
            if (coll_) coll_->setEnabled(false);
            break;
    }
}

void BuildingView::ReadBuildCells() { StartCoroutine(DelayedReadBuildCells(), "DelayedReadBuildCells"); }

engine::Routine BuildingView::DelayedReadBuildCells() {
    co_await engine::EndOfFrame{};
    // The building may have ended before the frame did.
    if (!model_) co_return;
    engine::Transform* space = nullptr;
    *model_->buildCells = GameExtension::ReadBuildCells(&transform(), space);
    // Kept for DelayedShowBuildCells, which does nothing while it is null.
    buildSpace_ = space;
}

void BuildingView::ShowBuildCells(bool show) { StartCoroutine(DelayedShowBuildCells(show), "DelayedShowBuildCells"); }

engine::Routine BuildingView::DelayedShowBuildCells(bool show) {
    co_await engine::EndOfFrame{};
    if (engine::Transform* space = buildSpace_.get()) space->gameObject().SetActive(show);
}

engine::Routine BuildingView::CheckEnergy() {
    if (!model_) co_return;
    // The sample is taken before the wait and judged after it, so ResampleEnergy can correct it in
    // between. A building created out of range and moved into range 0.4 s later is judged as
    // powered.
    model_->hasEnergy = GameExtension::IsInEnergyRange(transform().position());
    co_await engine::WaitForSeconds{1.f};
    if (!model_) co_return;
    // hadEnergy is the last state reported and hasEnergy the latest sample. When both are true
    // nothing has changed and no handler runs.
    const bool had = model_->hadEnergy, has = model_->hasEnergy;
    if (had && !has)
        OnLostEnergy();
    else if (!had && has && !IsSuggest())
        OnGainedEnergy();
    else if (!had && !has)
        OnNoEnergy();
    // Each round starts the next through the virtual method, so an override stays in charge. The
    // chain ends once the building is flagged dead or has no model.
    if (!flaggedDead) StartCoroutine(CheckEnergy(), "CheckEnergy");
}

void BuildingView::ResampleEnergy() {
    if (model_) model_->hasEnergy = GameExtension::IsInEnergyRange(transform().position());
}

void BuildingView::OnGainedEnergy() {
    if (!model_ || IsSuggest()) return;
    // reSubline holds the normal text that the energy message had replaced.
    model_->subline = model_->reSubline;
    BattleEvents::BUILDING_GAINED_ENERGY.Raise(model_);
    // Set after the event, so its handlers still see the former value. From the next check on, a
    // powered building is quiet.
    model_->hadEnergy = true;
    UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
    PlaySound(model_->buildingSound);
}

void BuildingView::OnLostEnergy() {
    if (!model_ || IsSuggest()) return;
    model_->subline = NoEnergyText();
    BattleEvents::BUILDING_LOST_ENERGY.Raise(model_);
    // Makes the next check without energy go to OnNoEnergy, so the loss is reported and voiced
    // once.
    model_->hadEnergy = false;
    UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
    PlaySound(Sounds::VOX_NO_ENERGY);
}

void BuildingView::OnNoEnergy() {
    if (!model_ || IsSuggest()) return;
    const std::string text = NoEnergyText();
    // This handler runs every second while there is no power; the comparison keeps the display
    // from being refreshed each time. A building that never had power gets its message here,
    // without a loss event.
    if (model_->subline == text) return;
    model_->subline = text;
    UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
}

engine::Routine BuildingView::PassiveBehaviour() {
    co_await engine::WaitForSeconds{1.f};
    // Previews and buildings under construction keep their state; others go idle after the first
    // second.
    if (model_ && model_->stateType != BuildingStateType::SUGGEST && model_->stateType != BuildingStateType::CONSTRUCTION)
        SwitchState(BuildingStateType::IDLE);
    for (;;) {
        if (!model_) co_return;
        if (lowHP && !flaggedDead) {
            Burn();
            // The stored handle limits a building to one smoulder effect, whereas Burn adds a new
            // effect every second. An amount of 0 means no smoulder at all.
            if (model_->destFXSmolderAmount > 0.f && !model_->destFXSmolder) {
                engine::GameObject* smolder = nullptr;
                if (smolderEffect) {
                    smolder = smolderEffect(transform(), model_->destFXSmolderAmount);
                } else if ((smolder = Model::Library::Library::Instantiate(TemplateId::DESTFX_SMOLDER, &transform()))) {
                    smolder->transform().setLocalPosition(engine::Vector3::zero());
                    smolder->transform().setRotation(engine::Quaternion::identity());
                    const float m = model_->destFXSmolderAmount;
                    smolder->transform().setLocalScale(engine::Vector3(m, m, m));
                }
                model_->destFXSmolder = smolder;
            }
        } else {
            // Reached when the building has recovered or is flagged dead; without a smoulder it
            // changes nothing.
            StopSmolder();
        }
        co_await engine::WaitForSeconds{1.f};
    }
}

void BuildingView::Burn() {
    float radius = 0.f;
    if (coll_) {
        const auto size = coll_->bounds().extents * 2.f;
        // The mean of the half width and half height. Extents of 0.5 and 0.3 give a size of 1.0 by
        // 0.6, and 1.6 * 0.25 = 0.4. Without a collider the radius stays 0 and the fire sits at
        // the centre.
        radius = (size.x + size.y) * 0.25f;
    }
    if (burnEffect) {
        burnEffect(transform(), radius, 1.f);
        return;
    }
    engine::GameObject* fx = Model::Library::Library::Instantiate(TemplateId::DESTFX_BURN, &transform());
    if (!fx) return;
    // Each axis gets its own distance and its own random sign, so the fires spread over a square
    // around the centre rather than a circle.
    const float x = engine::Random::value() * radius * (engine::Random::value() < 0.5f ? -1.f : 1.f);
    const float y = engine::Random::value() * radius * (engine::Random::value() < 0.5f ? -1.f : 1.f);
    fx->transform().setLocalPosition(engine::Vector3(x, y, 0.f));
    fx->transform().setLocalScale(engine::Vector3::one());
}

void BuildingView::StopSmolder() {
    if (!model_) return;
    if (engine::GameObject* smolder = model_->destFXSmolder.get()) world().Destroy(smolder);
    // Clearing the handle lets PassiveBehaviour create a new smoulder if hit points fall low
    // again.
    model_->destFXSmolder = nullptr;
}

// Ends at once; subclasses with work of their own override it.
engine::Routine BuildingView::ActiveBehaviour() { co_return; }

void BuildingView::OnTriggerEnter(engine::Collider& other) { OnContact(other); }

void BuildingView::OnContact(engine::Collider& other) {
    // Only material resources react to contact: they are removed silently on touching a building,
    // but not on touching a preview.
    if (IsSuggest() || !GameExtension::IsMaterialResource(&other)) return;
    if (auto* view = other.attachedObject().GetComponent<Generic::ObjectView>()) view->SilentTermination();
}

void BuildingView::Selected(bool silent) {
    ObjectView::Selected(silent);
    if (!model_) return;
    // Silent selection drops only the sound; the events below are still raised.
    if (!silent) PlaySound(model_->buildingSound);
    UIEvent::BUILDING_SELECTED.Raise(model_);
    // The flag is true only for an energy giver during a mission, so selecting another building
    // sends false.
    EnergyEvent::ENERGY_ACTION_INITIATED.Raise(model_->gainEnergy > 0 && GamePlayModel::MISSION != nullptr);
}

void BuildingView::UpdateDisplayObject() {
    if (model_) UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
}

void BuildingView::OnUpgradePerformed(std::shared_ptr<UpgradeModel> upgrade) {
    // Research for another building type is ignored, including its display refresh.
    if (!upgrade || !model_ || upgrade->buildingType != model_->buildingType) return;
    auto d = ModelExtension::GetSOFromBuilding(model_->buildingType);
    if (d) {
        switch (upgrade->upgradeCategory) {
            case UpgradeCategoryType::DEFENSE:
                // Computed from the design value and the current level, not from the present
                // maxHp, so upgrades do not compound. With a design value of 100, level 2 gives
                // the upgrade of 100 at level 2, whatever level 1 had produced. The other
                // categories work alike, and the levels must be raised before this event.
                model_->maxHp = GameExtension::Upgrade(UpgradeCategoryType::DEFENSE, d->maxHp, BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL);
                // Defence research also restores full hit points.
                model_->hp = model_->maxHp;
                model_->upgradeDefense = BuildingResearchModel::HQ_UPGRADE_DEFENSE_LEVEL;
                break;
            case UpgradeCategoryType::ENERGY:
                model_->gainEnergy = GameExtension::Upgrade(UpgradeCategoryType::ENERGY, d->gainEnergy, BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL);
                model_->upgradeEnergy = BuildingResearchModel::HQ_UPGRADE_ENERGY_LEVEL;
                // The new amount has to be announced, since the one reported at creation no longer
                // holds.
                ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, model_->gainEnergy);
                break;
            case UpgradeCategoryType::RESOURCE: {
                const int level = BuildingResearchModel::HQ_UPGRADE_RESOURCE_LEVEL;
                model_->gainCash = GameExtension::Upgrade(UpgradeCategoryType::RESOURCE, d->gainCash, level);
                model_->gainMaterials = GameExtension::Upgrade(UpgradeCategoryType::RESOURCE, d->gainMaterials, level);
                model_->gainExogas = GameExtension::Upgrade(UpgradeCategoryType::RESOURCE, d->gainExogas, level);
                model_->upgradeResource = level;
                break;
            }
            default:
                break;
        }
    }
    UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
}

void BuildingView::OnUnitUpdated(std::shared_ptr<Model::Basic::ObjectModel> m) {
    auto b = std::dynamic_pointer_cast<BuildingModel>(m);
    // Matched by id because the received model may be a different object. Turret models pass the
    // cast too, being building models.
    if (b && model_ && b->id == model_->id) model_ = b;
}

void BuildingView::OnUnitRemoved(std::shared_ptr<Model::Basic::ObjectModel> m) {
    auto b = std::dynamic_pointer_cast<BuildingModel>(m);
    if (!b || !model_ || b->id != model_->id || flaggedDead) return;
    // Set before the routine starts, so a repeated removal message cannot start a second ending.
    // It also stops the energy checks.
    flaggedDead = true;
    StartCoroutine(Terminate(false), "Terminate");
}

engine::Routine BuildingView::Terminate(bool silent) {
    if (terminating_) {
        // Already ending; a map clear meanwhile removes it at once, without a second report.
        if (silent) co_await StartCoroutine(ObjectView::Terminate(true));
        co_return;
    }
    // Set before the first wait, so a call arriving during the 1.2 s below takes the branch above.
    terminating_ = true;
    if (!model_) {
        co_await StartCoroutine(ObjectView::Terminate(silent));
        co_return;
    }
    // This copy keeps the model usable for the closing events after OnUnitUpdated or the reset
    // below has changed model_.
    auto m = model_;
    // Replaces the offset focus point with the building's real position before the effects and
    // events use it.
    m->position = transform().position();
    if (!silent) GameExtension::DestFX(*m);
    if (engine::GameObject* smolder = m->destFXSmolder.get()) {
        // The smoulder is handed to the effects container before this object goes. Clearing the
        // handle keeps StopSmolder from destroying it.
        GameExtension::UnlinkFX(smolder, SceneTransforms::FXCONTAINER(), 5.f);
        m->destFXSmolder = nullptr;
    }
    // A wind turbine reports 0 even if its gain is 0 at this moment.
    if (m->gainEnergy > 0 || m->buildingType == BuildingType::WIND_TURBINE) ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(m, 0);
    // A discarded preview is not a loss, so it raises no destruction event and plays no destroy
    // animation.
    if (m->stateType != BuildingStateType::SUGGEST) {
        BattleEvents::BUILDING_DESTROYED.Raise(m);
        InventoryEvent::UPDATED.Raise();
        SwitchState(BuildingStateType::DESTROY);
    }
    // Leaves time for the destroy animation; a silent ending skips the wait.
    if (!silent) co_await engine::WaitForSeconds{1.2f};
    UIEvent::SELECTED_OBJ_UPDATE.Raise(m);
    UnitEvent::UNIT_REMOVED.Raise(m);
    // Comes after the removal event and makes CheckEnergy and PassiveBehaviour stop at their next
    // test.
    model_.reset();
    co_await StartCoroutine(ObjectView::Terminate(silent));
}

// The qualified name bypasses virtual dispatch. A plain Terminate call would lead back into the
// subclass override that is waiting here, without end.
engine::Routine BuildingView::BaseTerminate(bool silent) { co_await StartCoroutine(BuildingView::Terminate(silent)); }

}  // namespace View::Buildings

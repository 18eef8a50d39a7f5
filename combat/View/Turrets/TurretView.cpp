/*
 * Runs a turret from its design data to its shots. FillConstructionDetails builds the model;
 * OnCreated then adds the weapons and starts a WeaponBehaviour coroutine for each, which picks
 * targets and fires. Update turns the head and barrels towards the shared target and writes
 * focusedTarget, which the coroutines wait for before they fire. Upgrades either refresh the
 * running weapons in place or request a successor and end this turret. Since it can end during a
 * wait, the coroutines ask Fights() again after each one.
 */
#include "combat/View/Turrets/TurretView.h"

#include <cmath>
#include <string>

#include "combat/Extension/BattleExtension.h"
#include "combat/Tool/SciFiArtillery.h"
#include "combat/Tool/SciFiTurret.h"
#include "combat/View/Weapons/IGunView.h"
#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretView, "TurretView");

using Extension::BattleExtension;
using Extension::GameExtension;
using Extension::ModelExtension;
using Extension::VexmoorExtension;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using Model::Basic::GamePlayModel;
using Model::Basic::ProjectileModel;
using Model::Basic::TurretModel;
using Model::Basic::UpgradeModel;
using Model::Enum::BuildingStateType;
using Model::Enum::TurretStateType;
using Model::Enum::TurretType;
using namespace Model::Event;

namespace {

// Goes by the name, so MINE and NUCLEAR_MINE both count, as does a type with MINE anywhere in its
// name.
bool IsMineType(TurretType t) { return Model::Enum::ToName(t).find("MINE") != std::string::npos; }

// The euler x angle of a transform's world rotation: what the aimer test compares.
float EulerX(const engine::Transform& t) { return t.rotation().eulerAngles().x; }

}  // namespace

void TurretView::ReadFields(const engine::FieldReader& fields) {
    BuildingView::ReadFields(fields);
    fields.Read("enablePitch", enablePitch);
    fields.Read("enableYaw", enableYaw);
    fields.Read("yawSpeed", yawSpeed);
    fields.Read("pitchSpeed", pitchSpeed);
    fields.Read("dampSpeed", dampSpeed);
}

// ---------------------------------------------------------------------------------------------
// Creation.

void TurretView::OnCreated() {
    BuildingView::OnCreated();
    DefineWeapons();
    // A suggested turret has its weapons in the model but gets no firing loop.
    if (!turret_ || IsSuggest()) return;
    // Each loop receives an index, not a weapon, because RederiveWeapons can change the list while
    // the loop waits.
    for (std::size_t i = 0; i < turret_->weapons.size(); ++i) StartCoroutine(WeaponBehaviour(i), "WeaponBehaviour");
}

void TurretView::GetElements() {
    specialGunFx_.clear();
    std::vector<Weapons::IGunView*> guns;
    gameObject().GetComponentsInChildren(guns, true);
    // The component is stored beside the raw view pointer because StopGuns and AttackBehaviour
    // test it before they use the pointer.
    for (auto* g : guns)
        if (auto* c = dynamic_cast<engine::Component*>(g)) specialGunFx_.push_back({c, g});
    body = VexmoorExtension::FindDeepChild(&transform(), "Body");
    head = VexmoorExtension::FindDeepChild(&transform(), "Head");
    aimer = VexmoorExtension::FindDeepChild(&transform(), "Aimer");
    delayedAimer = VexmoorExtension::FindDeepChild(&transform(), "DelayedAimer");
    rangeDisplay = VexmoorExtension::FindDeepChild(&transform(), "Range_Display");
    rangeAnimator = rangeDisplay ? rangeDisplay->gameObject().GetComponent<engine::Animator>() : nullptr;
    pitch.clear();
    if (head)
        for (engine::Transform* c : head->children()) pitch.emplace_back(c);
    std::vector<Tool::SciFiTurret*> drivers;
    gameObject().GetComponentsInChildren<Tool::SciFiTurret>(drivers, true);
    sciFiTurrets.clear();
    // Becomes true when a driver turns this very head; Update then only measures the aim and
    // leaves the rotation to the driver.
    headDriven_ = false;
    for (Tool::SciFiTurret* d : drivers) {
        sciFiTurrets.emplace_back(d);
        if (head && d->yaw.get() == head.get()) headDriven_ = true;
    }
    sciFiArtillery = GetComponentInChildren<Tool::SciFiArtillery>(true);
    barrelsDriven_ = false;
    // Just the artillery's first pitch transform is compared, and one match makes Update leave the
    // whole set of barrels alone.
    if (Tool::SciFiArtillery* a = sciFiArtillery.get(); a && !a->pitch.empty())
        for (auto& p : pitch)
            if (p && p.get() == a->pitch.front().get()) barrelsDriven_ = true;
}

void TurretView::FillTurretDetails(TurretType type) {
    initTurretType = type;
    // The qualified call avoids virtual dispatch: the subclasses' overrides call
    // FillTurretDetails, so a virtual call would recurse without end.
    TurretView::FillConstructionDetails();
}

void TurretView::FillConstructionDetails() {
    turret_ = InitAsTurret();
    // Both pointers name one object, so what the building code writes through model_ also shows in
    // turret_.
    model_ = turret_;
    turret_->buildingType = Model::Enum::BuildingType::NONE;
    turret_->buildingObject = &gameObject();
    turretSO_ = ModelExtension::GetSOFromTurret(initTurretType);
    // Goes out before the design data, radius and animations are filled in, so a listener must not
    // count on them yet.
    UnitEvent::UNIT_ADDED.Raise(model_);
    buildingSO_ = turretSO_;
    if (buildingSO_) {
        ModelExtension::AddBuildingSOData(model_, buildingSO_);
    } else {
        // A template without a real type: the turret stands, unarmed, typed as asked.
        engine::Debug::LogError("TurretView: no turret design data for " + Model::Enum::ToName(initTurretType) + " on " +
                                gameObject().name());
        turret_->objectType = Model::Enum::ObjectType::TURRET;
    }
    AddRadiusToModel();
    ReadTurretModelFromDesignData();
}

void TurretView::ReadTurretModelFromDesignData() {
    if (turretSO_)
        ModelExtension::AddTurretSOData(turret_, turretSO_);
    else
        turret_->turretType = initTurretType;
    // Uses the type held by the model, so it has to follow the step that sets it.
    AddAnimations(Model::Enum::ToName(turret_->turretType));
}

void TurretView::DefineWeapons() {
    if (!turret_ || !turretSO_) return;
    // Weapons and fire spots must both be in place before AssignFireSpots, which pairs them by
    // index.
    ModelExtension::AddTurretSOWeapons(turret_, turretSO_);
    fireSpots.clear();
    BattleExtension::ReadFirespots(fireSpots, &transform(), turret_.get());
    AssignFireSpots();
}

void TurretView::AssignFireSpots() {
    // Weapons beyond the template's fire spots (already reported) share the last one, or fire
    // from the turret itself, rather than stand idle.
    for (std::size_t i = 0; i < turret_->weapons.size(); ++i) {
        auto& w = turret_->weapons[i];
        if (!w) continue;
        // With three weapons and two spots, weapons 0 and 1 take their own and weapon 2 shares
        // spot 1; with no spots, all three use the turret's transform.
        engine::Transform* spot = i < fireSpots.size() ? fireSpots[i] : (fireSpots.empty() ? &transform() : fireSpots.back());
        w->fireSpot = spot;
        w->pitch = spot == &transform() ? nullptr : spot->parent();
    }
}

// Fixes the transform's z and puts the offset into the model alone: a transform at (10, 5) with
// offset (0.24, 0.17) gives a model position of (10.24, 5.17). Each call starts from the
// transform, so repeated calls do not add up.
void TurretView::PlaceFocus(engine::Vector2 offset) {
    Vector3 p = transform().position();
    transform().setPosition(Vector3(p.x, p.y, Model::Basic::GraphicsConfigModel::Z_TURRETS));
    if (model_) model_->position = transform().position() + Vector3(offset.x, offset.y, 0.f);
}

// ---------------------------------------------------------------------------------------------
// Listeners, selection, range.

void TurretView::UpdateListeners(bool toAdd) {
    BuildingView::UpdateListeners(toAdd);
    VexmoorExtension::UpdateListener(BattleEvents::TURRET_SELECTED, toAdd, this, &TurretView::OnShowRangeMode);
}

void TurretView::Selected(bool silent) {
    BuildingView::Selected(silent);
    if (objectType != Model::Enum::ObjectType::BUILDING) BattleEvents::TURRET_SELECTED.Raise(true);
}

// The event carries just a flag and no sender, so each listening turret switches its range
// display, not only the selected one.
void TurretView::OnShowRangeMode(bool show) {
    if (!turret_) return;
    if (engine::Transform* display = rangeDisplay.get()) {
        const float r = static_cast<float>(turret_->range);
        display->setLocalScale(Vector3(r, r, r));
    }
    if (engine::Animator* a = rangeAnimator.get())
        a->Play(show ? Model::Strings::AnimNames::TURRET_RANGE_ACTIVE : Model::Strings::AnimNames::TURRET_RANGE_PASSIVE);
}

// ---------------------------------------------------------------------------------------------
// Weapons.

bool TurretView::Fights() const { return turret_ && model_ && !flaggedDead && !terminating_ && !IsSuggest(); }

Vector3 TurretView::FirePosition() const {
    if (engine::Transform* h = head.get()) return h->position();
    return transform().position();
}

// Callers divide by this value, so a speed of zero or less counts as 1.
float TurretView::SpeedOrOne() const { return turret_ && turret_->speed > 0 ? static_cast<float>(turret_->speed) : 1.f; }

void TurretView::StopGuns() {
    for (auto& g : specialGunFx_)
        if (g.component) g.view->StopFire();
}

void TurretView::LookAt(engine::Transform* from, engine::Transform* at) {
    if (!from || !at) return;
    const Vector3 d = at->position() - from->position();
    // At zero distance there is no direction to look in, so the rotation is kept.
    if (d.sqrMagnitude() > 0.f) from->setRotation(Quaternion::LookRotation(d, Vector3::up()));
}

engine::Transform* TurretView::ClosestEnemy() const {
    // Only whether a minimum range exists is passed on, not its size. turret_ must be set, which
    // WeaponBehaviour ensures through Fights().
    return BattleExtension::GetClosestEnemy(FirePosition(), turret_->defenseType, turret_->minRange > 0,
                                            static_cast<float>(turret_->range));
}

// The result may fail the fire condition: an enemy that cannot be fired at is still returned when
// no portal qualifies, so the caller has to test again.
engine::Transform* TurretView::Candidate() const {
    if (!IsMineType(turret_->turretType)) {
        // Enemies come first; with none in reach, an enemy portal in reach is fired at.
        engine::Transform* enemy = ClosestEnemy();
        if (enemy && BattleExtension::HasFireCondition(*turret_, FirePosition(), enemy)) return enemy;
        if (engine::Transform* portal =
                BattleExtension::GetClosestPortal(FirePosition(), turret_->defenseType, static_cast<float>(turret_->range)))
            if (BattleExtension::HasFireCondition(*turret_, FirePosition(), portal)) return portal;
        return enemy;
    }
    // Mine types look for no enemy: they aim at a random material spot, or at a random terrain
    // wall if there is none.
    engine::GameObject* spot = GameExtension::GetRandomMaterialTransform();
    if (!spot) spot = GameExtension::GetRandomTerrainWall();
    return spot ? &spot->transform() : nullptr;
}

engine::Routine TurretView::WeaponBehaviour(std::size_t weaponIndex) {
    // One pass of the loop is one cycle; the model may take new weapon models between cycles.
    while (Fights() && weaponIndex < turret_->weapons.size()) {
        // The copied shared pointer keeps the weapon alive through the waits below, even if the
        // list is replaced meanwhile.
        const auto weapon = turret_->weapons[weaponIndex];
        if (!weapon) co_return;
        StopGuns();
        auto& m = *turret_;
        const Vector3 pos = FirePosition();
        engine::Transform* c = Candidate();
        if (c && BattleExtension::HasFireCondition(m, pos, c) && m.hasEnergy) {
            // One target serves the whole turret, so with several weapons the last loop to write
            // it decides where Update turns the head.
            target = c;
            m.lastEnemy = c;
            weapon->target = c;
            weapon->destination = c->position();
            TargetBehaviour(*weapon);
            engine::Transform* d = delayedAimer.get();
            engine::Transform* a = aimer.get();
            // The trailing aimer must be within 20 degrees of the aimer: at 350, anything from 330
            // through 0 to 10 passes. If either transform is absent, the weapon holds its fire.
            const bool aligned = d && a && AngleBetween(EulerX(*d), EulerX(*a) - 20.f, EulerX(*a) + 20.f);
            if (aligned && m.focusedTarget) {
                AttackBehaviour(weapon);
                float interval = m.fireInterval;
                // Written as a negation so that NaN is caught along with zero and negative values.
                if (!(interval > 0.f)) {
                    // A rate of zero would stop the turret for good; it fires as at rate 1.
                    if (!fireIntervalReported_)
                        engine::Debug::LogError("TurretView: " + m.name + " has fire interval " + std::to_string(interval) +
                                                "; firing at 1");
                    fireIntervalReported_ = true;
                    interval = 1.f;
                }
                // The field works as a rate: 4 gives a wait of 0.5 seconds, and the fallback of 1
                // gives 2 seconds.
                co_await engine::WaitForSeconds{2.f / interval};
            } else {
                // Not on target yet; Update goes on turning the head during this second.
                co_await engine::WaitForSeconds{1.f};
            }
        } else if (!m.hasEnergy) {
            co_await engine::WaitForSeconds{2.f};
        } else {
            // Standing down from an attack costs four seconds once; later idle passes skip it.
            if (m.turretState != TurretStateType::IDLE) {
                co_await engine::WaitForSeconds{4.f};
                if (!Fights()) co_return;
                m.turretState = TurretStateType::IDLE;
                m.focusedTarget = false;
            }
            engine::GameObject* deposit = GameExtension::GetRandomMaterialTransform();
            // An idle turret turns towards a random deposit. With none, the null target makes
            // Update clear focusedTarget.
            target = deposit ? &deposit->transform() : nullptr;
            LookAt(aimer.get(), target.get());
            // With a random value of 0.5 and speed 2 the pause is (3 + 1.5) / 2 = 2.25 seconds.
            co_await engine::WaitForSeconds{(3.f + 3.f * engine::Random::value()) / SpeedOrOne()};
            if (!Fights()) co_return;
            engine::Transform* e = ClosestEnemy();
            // Points the aimer back at the weapon's previous target; LookAt does nothing if there
            // is none.
            LookAt(aimer.get(), weapon->target.get());
            if (BattleExtension::HasFireCondition(*turret_, FirePosition(), e)) {
                // An enemy within reach skips the long pause, and the next pass picks it up a
                // frame later.
                co_await engine::NextFrame{};
            } else {
                const float r = engine::Random::value();
                // Without a target Update returns early, so the head rests during the pause: 3
                // seconds for r = 0.5 at speed 2.
                target = nullptr;
                co_await engine::WaitForSeconds{(2.f + 8.f * r) / SpeedOrOne()};
            }
        }
    }
}

void TurretView::TargetBehaviour(ProjectileModel& weapon) {
    turret_->turretState = TurretStateType::ATTACK;
    // Only the aimer snaps round; delayedAimer catches up in Update, and that lag is what the
    // alignment test in WeaponBehaviour measures.
    LookAt(aimer.get(), weapon.target.get());
}

void TurretView::AttackBehaviour(const std::shared_ptr<ProjectileModel>& weapon) {
    if (!turret_ || !turret_->hasEnergy || IsSuggest()) return;
    for (auto& g : specialGunFx_)
        if (g.component) g.view->StartFire(weapon);
    // Copied before Fire starts, so the coroutine is handed a weapon with the turret's current
    // offset.
    weapon->pitchOffset = turret_->pitchOffset;
    StartCoroutine(BattleExtension::Fire(weapon), "Fire");
    if (Tool::SciFiArtillery* artillery = sciFiArtillery.get()) artillery->angle = weapon->direction.eulerAngles().x;
}

// Tells whether angle lies on the arc running upwards from a to b, ends included. If a is not
// below b after wrapping, the arc crosses zero: from 350 to 30, an angle of 5 passes and 180
// fails. Equal ends accept every angle.
bool TurretView::AngleBetween(float angle, float a, float b) {
    // The second fmod, after 360 is added, brings negative angles into range: -10 becomes 350.
    const auto wrap = [](float v) { return std::fmod(std::fmod(v, 360.f) + 360.f, 360.f); };
    angle = wrap(angle);
    a = wrap(a);
    b = wrap(b);
    if (a < b) return a <= angle && angle <= b;
    return angle <= b || angle >= a;
}

// ---------------------------------------------------------------------------------------------
// Aiming, every frame.

void TurretView::Update() {
    if (!turret_ || !model_ || IsSuggest()) return;
    engine::Transform* t = target.get();
    engine::Transform* h = head.get();
    // With nothing to aim at or nothing to aim with, the turret counts as off target, which keeps
    // the weapon loops from firing.
    if (!t || !h || pitch.empty()) {
        turret_->focusedTarget = false;
        return;
    }
    const float speed = SpeedOrOne();
    // Covers a share of the remaining turn per frame, not per second: at speed 5 it is 5 percent,
    // and from speed 100 on the aimers match at once.
    if (engine::Transform* d = delayedAimer.get(); d && aimer)
        d->setRotation(Quaternion::Slerp(d->rotation(), aimer->rotation(), Mathf::Clamp01(speed * 0.01f)));
    for (auto& driver : sciFiTurrets)
        if (Tool::SciFiTurret* g = driver.get()) g->target = t;

    if (headDriven_) {
        // The driver turns the head: the view reads where the head's picture (its local y) points.
        const Vector3 to = t->position() - h->position();
        const Vector3 up = h->rotation() * Vector3::up();
        // A target straight above or below the head, or a head pointing along z, has no bearing in
        // the map plane; focusedTarget then keeps its last value.
        if (std::fabs(to.x) + std::fabs(to.y) > 1e-6f && std::fabs(up.x) + std::fabs(up.y) > 1e-6f) {
            // Zero is up the map and angles grow anticlockwise: a target at (-1, 0) from the head
            // gives 90, one at (1, 0) gives -90.
            const float wanted = std::atan2(-to.x, to.y) * Mathf::Rad2Deg;
            const float facing = std::atan2(-up.x, up.y) * Mathf::Rad2Deg;
            MeasureAim(std::fabs(Mathf::DeltaAngle(facing, wanted)));
        }
        // This also skips the barrel tilt below, whatever enablePitch says.
        return;
    }

    if (enableYaw) {
        // The head's picture points along its local y: the wanted angle is the bearing of the
        // target in the map plane, whatever the depth between the two.
        const Vector3 to = t->position() - h->position();
        if (std::fabs(to.x) + std::fabs(to.y) > 1e-6f) {
            const float wanted = std::atan2(-to.x, to.y) * Mathf::Rad2Deg;
            Vector3 local = h->localEulerAngles();
            // yawSpeed serves as the smoothing time, so a larger value turns the head more slowly:
            // 0.4 at speed 2 smooths over 0.2 seconds. yawVelocity must persist between frames for
            // the motion to stay smooth.
            const float turned = Mathf::SmoothDampAngle(local.z, wanted, yawVelocity, yawSpeed / speed);
            MeasureAim(std::fabs(Mathf::DeltaAngle(turned, wanted)));
            local.z = turned;
            h->setLocalEulerAngles(local);
        }
    }

    engine::Transform* first = pitch.front().get();
    // The first barrel alone is smoothed and the others copy its tilt, which is why one
    // pitchVelocity is enough.
    if (enablePitch && first && !barrelsDriven_) {
        // The barrels lean down towards a target below them (deeper in the map): the tilt about
        // their own x axis is the target's elevation seen from the head.
        const Vector3 local = Quaternion::Inverse(h->rotation()) * (t->position() - first->position());
        // Length within the head's own plane: for local (3, 4, 5) it is 5, which gives a tilt of
        // 45 degrees.
        const float planar = std::sqrt(local.x * local.x + local.y * local.y);
        const float wanted = std::atan2(local.z, planar) * Mathf::Rad2Deg;
        const Vector3 e = first->localEulerAngles();
        // Unlike the yaw, dampSpeed is the smoothing time here, and pitchSpeed times speed caps
        // the turn rate.
        const float x = Mathf::SmoothDampAngle(e.x, wanted, pitchVelocity, dampSpeed, pitchSpeed * speed);
        for (auto& p : pitch) {
            if (!p) continue;
            const Vector3 pe = p->localEulerAngles();
            // Limits the tilt to the arc from 330 through 0 to 40 degrees. Repeat turns -10 into
            // 350, which is kept, while 200 becomes 330 and 90 becomes 40.
            float px = Mathf::Repeat(x, 360.f);
            if (px > 180.f && px < 330.f) px = 330.f;
            else if (px > 40.f && px <= 180.f) px = 40.f;
            p->setLocalEulerAngles(Vector3(px, pe.y, pe.z));
        }
    }
}

// Two thresholds: at 20 degrees off, the weapons may fire but do not prefer a direct shot; below 7
// degrees they do both.
void TurretView::MeasureAim(float off) {
    turret_->focusedTarget = off < 30.f;
    for (auto& w : turret_->weapons)
        if (w) w->preferDirect = off < 7.f;
}

// ---------------------------------------------------------------------------------------------
// Research and level-ups.

void TurretView::RederiveWeapons() {
    // The old list is copied before the model is upgraded, because waiting WeaponBehaviour loops
    // still hold these weapon objects.
    const auto running = turret_->weapons;
    ModelExtension::UpgradeTurretModel(turret_, turretSO_);
    auto& fresh = turret_->weapons;
    for (std::size_t i = 0; i < fresh.size() && i < running.size(); ++i) {
        if (!fresh[i] || !running[i]) continue;
        ProjectileModel& r = *running[i];
        // New values are written into the old object, so a loop or shot holding it sees them. The
        // copy saves the spot, aim and identity that belong to the running weapon and would
        // otherwise be overwritten.
        const ProjectileModel keep = r;
        r = *fresh[i];
        r.fireSpot = keep.fireSpot;
        r.pitch = keep.pitch;
        r.target = keep.target;
        r.destination = keep.destination;
        r.direction = keep.direction;
        r.origin = keep.origin;
        r.pitchOffset = keep.pitchOffset;
        r.preferDirect = keep.preferDirect;
        r.id = keep.id;
        // Puts the old object back in the list, so the model and the running loops share one
        // weapon again.
        fresh[i] = running[i];
    }
    // Added weapons have no fire spot yet, so the whole list is paired again with the spots
    // already read.
    if (fresh.size() > running.size()) AssignFireSpots();
}

void TurretView::OnUpgradePerformed(std::shared_ptr<UpgradeModel> upgrade) {
    if (!upgrade || !turret_) return;
    // Applies to each upgrade with TURRET_ in its type name, even one for another turret; the id
    // test comes after it.
    if (Model::Enum::ToName(upgrade->upgradeType).find("TURRET_") != std::string::npos && turretSO_) RederiveWeapons();
    // An empty id is contained in every id: a turret that was never placed owns no upgrade.
    if (turret_->id.empty() || upgrade->id.find(turret_->id) == std::string::npos) return;
    // Ordinary research and mine-limit level-ups leave the turret standing; other level-ups
    // replace it.
    if (!upgrade->turretLevelup || GameExtension::IsMineIncreaseLvlUp(*upgrade)) {
        BuildingView::OnUpgradePerformed(upgrade);
        return;
    }
    if (terminating_) return;  // already replaced
    auto next = std::make_shared<TurretModel>();
    next->buildingType = Model::Enum::BuildingType::NONE;
    // Taken from the transform, because the model's position also contains the offset from
    // PlaceFocus.
    next->position = transform().position();
    next->turretType = upgrade->turretType;
    // The successor is requested before this turret starts to terminate, and carries only its type
    // and place over.
    ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT.Raise(next);
    StartCoroutine(Terminate(true), "Terminate");
}

// Raises the limit shared by all turrets when the upgrade's id contains the feature's id. With a
// step of 30, a limit of 100 becomes 130 and stays there on a repeat. An index past the end of the
// list or an empty feature id changes nothing.
void TurretView::IncreaseMaxMines(const UpgradeModel& upgrade, std::size_t feature, int step) {
    if (!turret_ || !turret_->featureModels || feature >= turret_->featureModels->size()) return;
    const auto& f = (*turret_->featureModels)[feature];
    if (!f || f->id.empty() || upgrade.id.find(f->id) == std::string::npos) return;
    // The same feature performed again does not raise the limit twice.
    if (!mineBonus_) GamePlayModel::MAXMINES += step;
    mineBonus_ = true;
    f->isResearched = true;
    f->upgradePerformed = true;
}

// Needs the same feature and step as IncreaseMaxMines, or the shared limit would not return to its
// former value.
void TurretView::ReleaseMaxMines(std::size_t feature, int step) {
    if (!mineBonus_ || !turret_ || !turret_->featureModels || feature >= turret_->featureModels->size()) return;
    const auto& f = (*turret_->featureModels)[feature];
    if (!f || !f->upgradePerformed) return;
    GamePlayModel::MAXMINES -= step;
    // Cleared so that a further call cannot subtract the step twice.
    mineBonus_ = false;
}

}  // namespace View::Turrets

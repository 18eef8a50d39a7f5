/*
 * Battle rules shared by turrets, enemy units, transporters and shots: choosing targets, deciding
 * whether a turret may fire, running a weapon's salvo, and deciding what a shot detonates on.
 * Target queries read the scene containers for enemies, buildings, materials and exogas, and take
 * each object's model from its view, so an object without a view or model drops out of the
 * closest-target searches. The shared state is a small cache of view lists per container, plus the
 * beacons, mission and mine counts in GamePlayModel. ReadFirespots has to pair weapons with fire
 * spots before Fire can shoot. Loading the program also hooks this code into the rule library.
 */
#include "combat/Extension/BattleExtension.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "building/View/BuildingView.h"
#include "building/View/Resources/ExogasView.h"
#include "building/View/Resources/MaterialView.h"
#include "building/View/Resources/RecycleableMaterialView.h"
#include "building/View/Resources/ResourceView.h"
#include "combat/View/Enemies/EnemyView.h"
#include "combat/View/Projectiles/DamageView.h"
#include "combat/View/Projectiles/ProjectileView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/GenericStrings.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Collider.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "world/View/Terrain/TerrainWallView.h"

namespace Extension {

using namespace Model::Enum;
using Model::Basic::BuildingModel;
using Model::Basic::EnemyModel;
using Model::Basic::GamePlayModel;
using Model::Basic::ProjectileModel;
using Model::Basic::TurretModel;
using Model::Strings::SceneTransforms;
using View::Generic::ObjectView;

namespace {

// Used as a random sign factor, multiplied with a separate Random::value() wherever a symmetric
// scatter is needed.
float Sign() { return VexmoorExtension::GetRandomPosNeg(1.f); }

// A substring test on the enum's name, so adding or renaming an EnemyType whose name contains the
// searched part changes its behaviour without any other edit.
bool NameHas(EnemyType t, std::string_view part) { return Model::Enum::ToName(t).find(part) != std::string::npos; }

ObjectView* ViewOf(engine::Transform* t) { return t ? t->gameObject().GetComponent<ObjectView>() : nullptr; }

// Every transform of the subtree: the container, each active object and every part of one.
void Subtree(engine::Transform* t, std::vector<engine::Transform*>& out) {
    // The root goes in without a check of its own, so the result holds at least one entry.
    // GetRandomTarget relies on that when it indexes the list.
    out.push_back(t);
    // A switched-off child ends the walk there: nothing below it is visited.
    for (engine::Transform* c : t->children())
        if (c->gameObject().activeInHierarchy()) Subtree(c, out);
}

// The origin and every object below it whose own switch and whose parents' switches are on.
void SwitchedOnSubtree(engine::Transform* t, std::vector<engine::Transform*>& out) {
    // The origin is taken whatever its own switch says. Unlike Subtree, this walk reads
    // activeSelf, which doesn't depend on the parents above the origin.
    out.push_back(t);
    for (engine::Transform* c : t->children())
        if (c->gameObject().activeSelf()) SwitchedOnSubtree(c, out);
}

// Map-object views of active objects under a container, in hierarchy order.
void CollectViews(engine::Transform* t, std::vector<ObjectView*>& out) {
    // An inactive container yields an empty list, since the check also applies to the root of the
    // walk.
    if (!t || !t->gameObject().activeInHierarchy()) return;
    // Views are collected even when they hold no model yet, which is why the loops over this list
    // test v->model first.
    if (auto* v = t->gameObject().GetComponent<ObjectView>()) out.push_back(v);
    for (engine::Transform* c : t->children()) CollectViews(c, out);
}

// The same list, walked again only when the container's subtree changed shape: the closest-target
// queries of every turret and unit ask for it many times a frame. One entry per container, so a
// query over one container inside a loop over another keeps the outer list intact.
const std::vector<ObjectView*>& ViewsUnder(engine::Transform* container) {
    // Returns a reference into a static cache. It stays meaningful until the same container is
    // asked for again after a shape change, which refills the vector in place, or until its slot
    // goes to another container. A caller whose loop may trigger either one has to copy the list,
    // as IsHQTargetOfAnyEnemy does.
    struct Entry {
        const engine::Transform* container = nullptr;
        std::uint64_t shape = 0;
        std::vector<ObjectView*> views;
    };
    static Entry entries[4];
    static std::size_t next = 0;
    static const std::vector<ObjectView*> none;
    if (!container) return none;
    for (Entry& e : entries)
        if (e.container == container) {
            // The shape version is the only sign that the list is stale. Changes that leave it
            // untouched, such as an object moving, don't cause a new walk, so positions must be
            // read from the views at query time.
            if (e.shape != container->shapeVersion()) {
                e.views.clear();
                CollectViews(container, e.views);
                e.shape = container->shapeVersion();
            }
            return e.views;
        }
    // Slots are handed out in turn: the first four containers take slots 0 to 3, and a fifth gives
    // 4 % 4 = 0 and replaces the first one's list.
    Entry& e = entries[next++ % std::size(entries)];
    e.container = container;
    e.views.clear();
    CollectViews(container, e.views);
    e.shape = container->shapeVersion();
    return e.views;
}

// Matches a defence type against the enemy's category. A defence type outside the three cases fits
// nothing, because control falls through to the final false.
bool Fits(DefenseType defType, const EnemyModel& e) {
    switch (defType) {
        case DefenseType::ANTI_ALL: return true;
        case DefenseType::ANTI_AIR: return e.enemyCategory == EnemyCategoryType::AIR;
        case DefenseType::ANTI_GROUND: return e.enemyCategory == EnemyCategoryType::GROUND;
    }
    return false;
}

// Sets the world position, not the local one, so a shot starts at its fire spot wherever the
// projectile container stands.
void PlaceAt(engine::Transform& t, const engine::Vector3& p) { t.setPosition(p); }

// The view classes behind the rule library's kind tests. Shots and blast radii share the
// damage view, so both count as projectiles.
bool CarriesView(const engine::GameObject& object, GameExtensionHooks::ViewKind kind) {
    using Kind = GameExtensionHooks::ViewKind;
    switch (kind) {
        case Kind::Resource: return object.GetComponent<View::Resources::ResourceView>() != nullptr;
        case Kind::Building: return object.GetComponent<View::Buildings::BuildingView>() != nullptr;
        case Kind::Material: return object.GetComponent<View::Resources::MaterialView>() != nullptr;
        case Kind::RecyclableMaterial: return object.GetComponent<View::Resources::RecycleableMaterialView>() != nullptr;
        case Kind::Exogas: return object.GetComponent<View::Resources::ExogasView>() != nullptr;
        case Kind::Projectile: return object.GetComponent<View::Projectiles::DamageView>() != nullptr;
        case Kind::Enemy: return object.GetComponent<View::Enemies::EnemyView>() != nullptr;
    }
    return false;
}

// The comma expression runs InstallHooks during static initialisation and then yields true. The
// order of static initialisers across source files isn't fixed by the language, so another file's
// static initialiser can't count on the hooks being set.
const bool hooksInstalled = (BattleExtension::InstallHooks(), true);

}  // namespace

// Calling this again is harmless to the state: it assigns the same two functions once more.
void BattleExtension::InstallHooks() {
    GameExtensionHooks::carriesView = CarriesView;
    // Asks GetHQ with forEnemy false, so neither the wreck mission nor a distraction beacon shifts
    // the anchor. Without a headquarters object the anchor is whatever random target GetHQ falls
    // back to.
    GameExtensionHooks::baseAnchor = []() -> engine::GameObject* {
        engine::Transform* t = GetHQ(false, EnemyType::NONE);
        return t ? &t->gameObject() : nullptr;
    };
}

// Climbs from the given transform towards the root, so a hit on a child part still finds its unit.
// The first view that holds a model decides: if that model isn't an enemy, the result is null and
// the climb doesn't go on. The pointer is borrowed from the view's model.
Model::Basic::EnemyModel* BattleExtension::EnemyModelOf(engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* v = ViewOf(t); v && v->model) return dynamic_cast<EnemyModel*>(v->model.get());
    return nullptr;
}

// Looks at the given transform alone and doesn't climb to parents, unlike EnemyModelOf. A child
// part of a building therefore gives null.
Model::Basic::BuildingModel* BattleExtension::BuildingModelOf(engine::Transform* t) {
    auto* v = ViewOf(t);
    return v && v->model ? dynamic_cast<BuildingModel*>(v->model.get()) : nullptr;
}

// One pass over the enemy views serves both modes. Closest mode ignores maxDistForFar. Farthest
// mode takes the greatest distance still below that limit: with enemies at 4, 9 and 15 and a limit
// of 12 it returns the one at 9. Stealth isn't considered here; HasFireCondition checks it later.
engine::Transform* BattleExtension::GetClosestEnemy(const engine::Vector3& from, DefenseType defType,
                                                    bool farestNotClosest, float maxDistForFar, engine::Transform*) {
    const std::vector<ObjectView*>& views = ViewsUnder(SceneTransforms::ENEMIES());
    engine::Transform* first = nullptr;
    engine::Transform* best = nullptr;
    float bestDist = farestNotClosest ? 0.f : 0.f;
    for (ObjectView* v : views) {
        auto* e = v->model ? dynamic_cast<EnemyModel*>(v->model.get()) : nullptr;
        if (!e || !Fits(defType, *e)) continue;
        engine::Transform* t = &v->transform();
        // Remembered for farthest mode, where every fitting enemy may lie beyond the limit.
        if (!first) first = t;
        const float d = engine::Vector3::Distance(from, t->position());
        if (!farestNotClosest) {
            // The strict comparison keeps the earlier enemy in hierarchy order when two are
            // equally far.
            if (!best || d < bestDist) best = t, bestDist = d;
        } else if (d < maxDistForFar && d > bestDist) {
            best = t, bestDist = d;
        }
    }
    // With enemies at 4, 9 and 15 and a limit of 3 nothing qualifies, so the first fitting enemy
    // is returned although it is out of that limit. Callers still have to check the range.
    if (farestNotClosest && !best) return first;
    return best;
}

// A portal flagged dead no longer counts, so targeting, range checks and detonation stop treating
// it as a foe while its object still exists.
bool BattleExtension::IsPortal(const engine::Transform* t) {
    const ObjectView* v = t ? t->gameObject().GetComponent<ObjectView>() : nullptr;
    const auto* b = v && v->model ? dynamic_cast<const BuildingModel*>(v->model.get()) : nullptr;
    return b && b->buildingType == BuildingType::PORTAL && !v->isFlaggedDead();
}

// Portals are building models, so GetClosestEnemy can't find them and they need this search. Only
// direct children of the building container are looked at, and anti-air weapons get null at once.
engine::Transform* BattleExtension::GetClosestPortal(const engine::Vector3& from, DefenseType defType, float range) {
    if (defType == DefenseType::ANTI_AIR) return nullptr;
    engine::Transform* container = SceneTransforms::BUILDINGS();
    if (!container) return nullptr;
    engine::Transform* best = nullptr;
    // Starting at the range makes it the cut-off as well as the first value to beat. Seen from (0,
    // 0), a portal at x 3, y 4 has distance 5 and is accepted with range 5, because the comparison
    // below includes equality.
    float bestDist = range;
    for (engine::Transform* c : container->children()) {
        if (!c->gameObject().activeInHierarchy() || c->gameObject().isDestroying() || !IsPortal(c)) continue;
        // A portal stands at building depth, far above a turret's head: only the map plane counts.
        const engine::Vector3 p = c->position();
        const float d = std::sqrt((p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y));
        if (d <= bestDist) best = c, bestDist = d;
    }
    return best;
}

// Steers away from the last target by moving the search point, not by excluding that enemy. From
// (10, 10) with amount 3, the second search starts at (7, 7) or (13, 13). If the last enemy is
// still the nearest from there, it is returned again, so callers can't assume a different one.
engine::Transform* BattleExtension::GetNextClosestEnemy(const engine::Vector3& from, DefenseType defType,
                                                        engine::Transform* lastEnemy, float amount) {
    engine::Transform* c = GetClosestEnemy(from, defType, false);
    engine::Vector3 p = from;
    if (c && c == lastEnemy) {
        if (engine::Random::value() > 0.5f)
            p = engine::Vector3(p.x - amount, p.y - amount, p.z);
        else
            p = engine::Vector3(p.x + amount, p.y + amount, p.z);
    }
    return GetClosestEnemy(p, defType, false);
}

// False for a transform with no enemy model, as in the two category tests below. "Not ground"
// therefore doesn't imply "air": a building or null answers false to both.
bool BattleExtension::IsStealth(engine::Transform* t) {
    auto* e = EnemyModelOf(t);
    return e && e->isStealh;
}
bool BattleExtension::IsGroundEnemy(engine::Transform* t) {
    auto* e = EnemyModelOf(t);
    return e && e->enemyCategory == EnemyCategoryType::GROUND;
}
bool BattleExtension::IsAirEnemy(engine::Transform* t) {
    auto* e = EnemyModelOf(t);
    return e && e->enemyCategory == EnemyCategoryType::AIR;
}

// False as well for a projectile view whose shot isn't set yet.
bool BattleExtension::isMine(const engine::GameObject* go) {
    if (!go) return false;
    auto* p = go->GetComponent<View::Projectiles::ProjectileView>();
    return p && p->shot && p->shot->isMine;
}

// A target without an enemy model passes. HasFireCondition needs this for portals, which have no
// air or ground category; anti-air turrets are kept from them earlier, in GetClosestPortal.
bool BattleExtension::HasFittingDefenseType(const TurretModel& model, engine::Transform* enemy) {
    auto* e = EnemyModelOf(enemy);
    if (!e || model.defenseType == DefenseType::ANTI_ALL) return true;
    return (model.defenseType == DefenseType::ANTI_AIR && e->enemyCategory == EnemyCategoryType::AIR) ||
           (model.defenseType == DefenseType::ANTI_GROUND && e->enemyCategory == EnemyCategoryType::GROUND);
}

// The last gate before a turret shoots. The checks run from special cases to distance, then state
// and defence type, and the first one that fails decides.
bool BattleExtension::HasFireCondition(const TurretModel& model, const engine::Vector3& origin,
                                       engine::Transform* enemy) {
    // Turret types with MINE in their name are judged by the mine limit alone: given a target,
    // neither range nor stealth nor defence type is looked at. With a limit of 5, a count of 4
    // allows another and a count of 5 doesn't.
    if (enemy && Model::Enum::ToName(model.turretType).find("MINE") != std::string::npos)
        return GamePlayModel::CURMINES < GamePlayModel::MAXMINES;
    if (!enemy) return false;
    // A stealth enemy can be shot at only while the player has a radar station.
    if (IsStealth(enemy) && !GameExtension::HasBuilding(BuildingType::RADAR_STATION)) return false;
    engine::Vector3 at = enemy->position();
    // A portal stands at building depth, far above the turrets: its reach counts on the map plane.
    if (IsPortal(enemy)) at.z = origin.z;
    const float d = engine::Vector3::Distance(origin, at);
    // The reach is one unit longer than the model's range and includes its edge: with range 10, a
    // target at 11 passes and one at 11.5 doesn't. The minimum range is inclusive too, so a target
    // exactly at minRange can be hit.
    if (d > static_cast<float>(model.range + 1)) return false;
    if (d < static_cast<float>(model.minRange)) return false;
    if (model.stateType == BuildingStateType::SUGGEST) return false;
    return HasFittingDefenseType(model, enemy);
}

// Runs one burst of a weapon as a coroutine. The shared pointer is taken by value so that the
// model outlives the waits even if its owner drops it. Direction and origin are written into this
// shared model for every shot, so two bursts of one weapon at the same time would overwrite each
// other's values.
engine::Routine BattleExtension::Fire(std::shared_ptr<ProjectileModel> weapon) {
    if (!weapon) co_return;
    // In multiplayer nothing is spawned here: the weapon takes its owner's id, if the owner still
    // exists, and is announced through the event.
    if (!GamePlayModel::SINGLEPLAYER) {
        if (auto owner = weapon->originModel.lock()) weapon->id = owner->id;
        Model::Event::MultiplayerEvent::UNIT_ADDED.Raise(weapon);
        co_return;
    }
    // A single delay before the burst, not between shots, which keeps units with the same interval
    // from firing in step.
    if (weapon->fireIntervalRandomization > 0.f)
        co_await engine::WaitForSeconds{engine::Random::value() * weapon->fireIntervalRandomization};
    for (int i = 0; i < weapon->salves; ++i) {
        // Read again for each shot, because the object may have gone during the wait at the end of
        // the loop.
        engine::Transform* spot = weapon->fireSpot.get();
        if (!spot) {
            // A weapon without a fire spot (a template with too few of them) cannot fire.
            engine::Debug::LogError("BattleExtension:Fire weapon " + weapon->name + " has no fire spot");
            co_return;
        }
        // Without a target the weapon keeps the direction it had, and the shot is still fired.
        if (engine::Transform* target = weapon->target.get()) {
            const engine::Vector3 direct = target->position() - spot->position() + weapon->pitchOffset;
            engine::Transform* pitch = weapon->pitch.get();
            const engine::Vector3 barrel =
                spot->position() - (pitch ? pitch->position() : spot->position()) + weapon->pitchOffset;
            // Enemy shots, and the player's preferDirect weapons that aren't mines, aim along the
            // line to the target; the rest follow the barrel, from pitch to fire spot. Without a
            // pitch the barrel vector shrinks to pitchOffset alone.
            engine::Vector3 aim = (weapon->shotByEnemy || (weapon->preferDirect && !weapon->isMine)) ? direct : barrel;
            for (int axis = 0; axis < 3; ++axis) {
                const float s = Sign();
                // With dispersion 0.2, a random value of 0.5 and a sign of -1, the axis shifts by
                // -0.1. The aim vector isn't normalised, so the same shift bends a long direct
                // line much less than a short barrel vector.
                const float spread = s * weapon->dispersion * engine::Random::value();
                if (axis == 0) aim.x += spread;
                else if (axis == 1) aim.y += spread;
                else aim.z += spread;
            }
            // A zero vector has no direction to look along, so the previous direction is kept.
            if (aim.sqrMagnitude() > 0.f) weapon->direction = engine::Quaternion::LookRotation(aim, engine::Vector3::up());
        }
        engine::GameObject* shot =
            Model::Library::Library::Instantiate(weapon->projectileTemplate, SceneTransforms::PROJECTILES());
        if (shot) {
            const float sx = Sign();
            const float ox = sx * weapon->spawnOffsetVariation.x * engine::Random::value();
            const float sy = Sign();
            const float oy = sy * weapon->spawnOffsetVariation.y * engine::Random::value();
            PlaceAt(shot->transform(), spot->position() + engine::Vector3(ox, oy, 0.f));
            // Has to come before Init, which receives the weapon model with its direction and
            // origin for this shot.
            weapon->origin = shot->transform().position();
            // A suicide unit's weapon is the blast itself, which is a damage view but no flying
            // shot: it must be started all the same, or the unit dies without harming anything.
            if (auto* view = shot->GetComponent<View::Projectiles::DamageView>())
                view->Init(*weapon);
            else
                engine::Debug::LogError("BattleExtension:Fire template without a projectile view: " + shot->name());
        }
        // Waits after the last shot too, so the routine ends one interval after it: 3 salves at
        // 0.2 seconds take at least 0.6 seconds, plus the random delay at the start.
        co_await engine::WaitForSeconds{weapon->salveInterval};
    }
}

bool BattleExtension::DetonateProjectile(const engine::Collider* other, ProjectileDamageType damageType,
                                         DefenseType defType) {
    // Tests the collider's own transform, so a collider on a child part is judged by that part and
    // not by its parent's view.
    return other && DetonateProjectile(&other->transform(), damageType, defType);
}

// Decides whether a shot goes off on the object it touched. The view is looked up on that object
// only, and a null object never detonates anything.
bool BattleExtension::DetonateProjectile(engine::Transform* other, ProjectileDamageType damageType,
                                         DefenseType defType) {
    if (!other) return false;
    const engine::GameObject* go = &other->gameObject();
    auto* view = go->GetComponent<ObjectView>();
    auto* enemy = view && view->model ? dynamic_cast<EnemyModel*>(view->model.get()) : nullptr;
    const bool E = enemy != nullptr;
    const bool F = E && Fits(defType, *enemy);
    // An enemy portal is a foe on the ground for the player's shots, or nothing could destroy it.
    const bool portal = !E && defType != DefenseType::ANTI_AIR && IsPortal(other);
    switch (damageType) {
        case ProjectileDamageType::USER_ONLY_NME: return (E && F) || portal;
        case ProjectileDamageType::USER_NME_RES: return (E && F) || portal || GameExtension::IsResource(go);
        // Accepts an object without any view, so enemy shots also go off on plain scenery.
        // Enemies, other projectiles and recyclable material are passed through.
        case ProjectileDamageType::NME_ALL:
            return !E && !GameExtension::IsProjectile(go) && !GameExtension::IsRecycleableMaterialResource(go);
        // Needs a view, unlike the case above, and lets through everything that has one, enemies
        // and buildings alike, except terrain walls.
        case ProjectileDamageType::USER_ALL: return view && !dynamic_cast<View::Terrain::TerrainWallView*>(view);
    }
    return false;
}

// Allows a jump while chainsDone is 0, 1 or 2 and refuses it at 3. The distance runs from the
// model's stored position, and the current target can't be chosen again straight away.
bool BattleExtension::HasElectricChainCondition(const ProjectileModel& model, float range,
                                                engine::Transform* nextTarget) {
    if (!nextTarget || nextTarget == model.target.get() || model.chainsDone > 2) return false;
    return engine::Vector3::Distance(nextTarget->position(), model.position) <= range;
}

engine::Transform* BattleExtension::GetTarget(EnemyTargetingType enemyTargeting, EnemyType enemyType,
                                              const engine::Vector3& from, DefenseType) {
    // Searches for the wanted kind first and, with fallback, for the closest powered building or
    // turret of any kind. FOCUS_CLOSEST_BUILDING_OR_TURRET passes false because its first search
    // is already that wide.
    auto closest = [&](BuildingCategoryType c, BuildingType b, bool fallback) -> engine::Transform* {
        engine::Transform* t = GetClosestTurretOrBuildingForEnemy(from, c, enemyType, b, TurretType::NONE);
        if (!t && fallback)
            t = GetClosestTurretOrBuildingForEnemy(from, BuildingCategoryType::ANY, enemyType, BuildingType::NONE,
                                                   TurretType::NONE);
        return t;
    };
    switch (enemyTargeting) {
        case EnemyTargetingType::NONE: return nullptr;
        case EnemyTargetingType::FOCUS_HQ: return GetHQ(true, enemyType);
        case EnemyTargetingType::FOCUS_CLOSEST_BUILDING: return closest(BuildingCategoryType::BUILDING, BuildingType::NONE, true);
        case EnemyTargetingType::FOCUS_CLOSEST_TURRET: return closest(BuildingCategoryType::TURRET, BuildingType::NONE, true);
        case EnemyTargetingType::FOCUS_CLOSEST_BUILDING_OR_TURRET: return closest(BuildingCategoryType::ANY, BuildingType::NONE, false);
        case EnemyTargetingType::FOCUS_WALL: return closest(BuildingCategoryType::BUILDING, BuildingType::WALL, true);
        case EnemyTargetingType::FOCUS_EXOGAS: return closest(BuildingCategoryType::BUILDING, BuildingType::COLLECTOR, true);
        case EnemyTargetingType::FOCUS_ENEMY: return GetClosestEnemy(from, DefenseType::ANTI_ALL, false);
        case EnemyTargetingType::FOCUS_ALL: return GetRandomTarget(true, true, true, true);
        case EnemyTargetingType::FOCUS_ENERGY: {
            // Prefers wind turbines, then power plants, then the headquarters. There is no wider
            // fallback: if none of the chosen type has energy, the result is null.
            BuildingType b = BuildingType::HEADQUARTERS;
            if (GameExtension::HasBuilding(BuildingType::WIND_TURBINE)) b = BuildingType::WIND_TURBINE;
            else if (GameExtension::HasBuilding(BuildingType::POWER_PLANT)) b = BuildingType::POWER_PLANT;
            return GetClosestTurretOrBuildingForEnemy(from, BuildingCategoryType::BUILDING, EnemyType::NONE, b,
                                                      TurretType::NONE);
        }
        case EnemyTargetingType::FOCUS_REPAIR: return closest(BuildingCategoryType::BUILDING, BuildingType::REPAIR_DEPOT, true);
    }
    return nullptr;
}

engine::Transform* BattleExtension::GetClosestTurretOrBuildingForEnemy(const engine::Vector3& from,
                                                                       BuildingCategoryType category, EnemyType enemyType,
                                                                       BuildingType buildingType, TurretType turretType) {
    // Tested before the beacons, so ships aren't drawn away by a distraction in this search.
    if (NameHas(enemyType, "SHIP")) return GetClosestBuilding(from, category, BuildingType::ANY, TurretType::NONE);
    // While any beacon exists the newest one overrides category and type. If its object is gone
    // the result is null, not the next best building.
    if (!GamePlayModel::DISTRACTION.empty()) {
        const auto& beacon = GamePlayModel::DISTRACTION.back();
        engine::GameObject* go = beacon ? beacon->buildingObject.get() : nullptr;
        return go ? &go->transform() : nullptr;
    }
    switch (category) {
        case BuildingCategoryType::ANY: return GetClosestBuilding(from, category, BuildingType::ANY, TurretType::NONE);
        case BuildingCategoryType::BUILDING: return GetClosestBuilding(from, category, buildingType, TurretType::NONE);
        case BuildingCategoryType::TURRET: return GetClosestBuilding(from, category, BuildingType::NONE, turretType);
    }
    return nullptr;
}

// Finds the closest building that has energy and isn't a portal; turrets count, since their model
// is a building model.
engine::Transform* BattleExtension::GetClosestBuilding(const engine::Vector3& from, BuildingCategoryType category,
                                                       BuildingType buildingType, TurretType turretType) {
    const std::vector<ObjectView*>& views = ViewsUnder(SceneTransforms::BUILDINGS());
    engine::Transform* best = nullptr;
    float bestDist = 0.f;
    for (ObjectView* v : views) {
        auto* b = v->model ? dynamic_cast<BuildingModel*>(v->model.get()) : nullptr;
        if (!b || b->buildingType == BuildingType::PORTAL || !b->hasEnergy) continue;
        auto* turret = dynamic_cast<TurretModel*>(b);
        bool pass;
        // The order of these branches matters. ANY with ANY accepts everything; a concrete
        // building type, such as WALL, must match exactly; a concrete turret type likewise. Only
        // when both types are NONE does the category decide, splitting turrets from other
        // buildings.
        if (buildingType == BuildingType::ANY && category == BuildingCategoryType::ANY) pass = true;
        else if (buildingType != BuildingType::NONE && turretType == TurretType::NONE) pass = b->buildingType == buildingType;
        else if (buildingType == BuildingType::NONE && turretType != TurretType::NONE) pass = turret && turret->turretType == turretType;
        else if (category == BuildingCategoryType::TURRET) pass = turret != nullptr;
        else if (category == BuildingCategoryType::BUILDING) pass = turret == nullptr;
        else pass = false;
        if (!pass) continue;
        const float d = engine::Vector3::Distance(from, v->transform().position());
        if (!best || d < bestDist) best = &v->transform(), bestDist = d;
    }
    return best;
}

// Later assignments override earlier ones: random pick, headquarters, then for enemies the wreck
// in a SAVE_THE_WRECK mission, and last the newest beacon if it has energy.
// TANK_BOSS_FINAL_DESTINATION ignores beacons. Each step replaces the target only when the
// building's object exists, so a missing one leaves the previous choice standing.
engine::Transform* BattleExtension::GetHQ(bool forEnemy, EnemyType enemyType) {
    engine::Transform* t = GetRandomTarget(false, true, true, true);
    auto objectOf = [](const std::shared_ptr<BuildingModel>& b) -> engine::Transform* {
        engine::GameObject* go = b ? b->buildingObject.get() : nullptr;
        return go ? &go->transform() : nullptr;
    };
    if (auto* hq = objectOf(GameExtension::GetBuilding(BuildingType::HEADQUARTERS))) t = hq;
    if (forEnemy) {
        if (GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == MissionType::SAVE_THE_WRECK)
            if (auto* wreck = objectOf(GameExtension::GetBuilding(BuildingType::WRECK))) t = wreck;
        if (!GamePlayModel::DISTRACTION.empty()) {
            const auto& beacon = GamePlayModel::DISTRACTION.back();
            if (beacon && beacon->hasEnergy && enemyType != EnemyType::TANK_BOSS_FINAL_DESTINATION)
                if (auto* bt = objectOf(beacon)) t = bt;
        }
    }
    return t ? t : GetRandomTarget(false, true, true, true);
}

bool BattleExtension::IsHQTargetOfAnyEnemy() {
    // A copy: GetHQ below may ask other queries.
    const std::vector<ObjectView*> views = ViewsUnder(SceneTransforms::ENEMIES());
    for (ObjectView* v : views) {
        auto* e = v->model ? dynamic_cast<EnemyModel*>(v->model.get()) : nullptr;
        // The target is tested first because GetHQ makes random draws and searches on every call.
        if (e && e->target.get() && e->target.get() == GetHQ(false, EnemyType::NONE)) return true;
    }
    return false;
}

// Draws in two stages, one object per container and then one container, so containers weigh the
// same whatever they hold: with buildings and materials flagged, a lone building isn't crowded out
// by fifty materials.
engine::Transform* BattleExtension::GetRandomTarget(bool enemies, bool buildings, bool materials, bool exogas) {
    engine::Transform* containers[] = {SceneTransforms::ENEMIES(), SceneTransforms::BUILDINGS(),
                                       SceneTransforms::MATERIALS(), SceneTransforms::EXOGAS()};
    const bool flags[] = {enemies, buildings, materials, exogas};
    engine::Transform* chosen = nullptr;
    // Bounded: a map whose every pick stands on a terrain wall would otherwise never return.
    for (int attempt = 0; attempt < kRandomTargetTries; ++attempt) {
        std::vector<engine::Transform*> picks;
        for (int i = 0; i < 4; ++i) {
            if (!containers[i]) continue;
            std::vector<engine::Transform*> all;
            Subtree(containers[i], all);
            // The draw happens even for containers whose flag is off, so the flags don't change
            // how many random numbers this stage uses.
            engine::Transform* pick = all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
            if (flags[i]) picks.push_back(pick);
        }
        if (picks.empty()) return nullptr;
        chosen = picks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(picks.size())))];
        if (!GameExtension::IsTerrainWall(chosen->position())) return chosen;
    }
    engine::Debug::LogWarning("BattleExtension:GetRandomTarget found only terrain walls; keeping the last pick");
    return chosen;
}

// Picks a point for a transporter to fly to and returns it as the transform of a newly created
// marker object. A deploying transporter stays where it is and gets null.
engine::Transform* BattleExtension::GetTarget(TransporterBehaviourType behaviour, TransporterStateType transporterState,
                                              const engine::Vector3& origin, float deployOffset,
                                              float deployDistanceTolerance) {
    using B = TransporterBehaviourType;
    if (transporterState == TransporterStateType::DEPLOYING) return nullptr;
    engine::Vector3 p;
    std::string name;
    if (transporterState == TransporterStateType::TRANSPORTING_IN) {
        name = Model::Strings::GenericStrings::DEPLOY_TARGET;
        if (behaviour == B::BASE_DEPLOY)
            p = GameExtension::GetRandomBasePosition(deployDistanceTolerance, 0.f);
        else if (behaviour == B::INLAND_DEPLOY)
            p = GameExtension::GetNearestBorderPosition(origin, engine::Vector2(deployOffset + 7.f, deployOffset + 7.f),
                                                        deployDistanceTolerance);
        else
            p = GameExtension::GetNearestBorderPosition(origin, engine::Vector2(7.f, 7.f), deployDistanceTolerance);
    } else {
        name = Model::Strings::GenericStrings::RETURN_TARGET;
        if (behaviour == B::COAST_STAY) {
            p = GameExtension::GetNearestBorderPosition(origin, engine::Vector2(8.f, 8.f), deployDistanceTolerance);
        } else {
            const float rx = engine::Random::value();
            const float ry = engine::Random::value();
            const float sx = Sign();
            const float sy = Sign();
            // Moves the return point outwards, away from the map's centre. For origin.x = 20, ox
            // is -3 and the result is 23 plus or minus up to 1; for origin.y = -5, oy is 3 and the
            // result is around -8.
            const float ox = origin.x > 0.f ? -3.f : 3.f;
            const float oy = origin.y > 0.f ? -3.f : 3.f;
            p = engine::Vector3(origin.x - (ox + sx * rx), origin.y - (oy + sy * ry), origin.z);
        }
    }
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    engine::GameObject* marker = world->CreateObject(name);
    marker->transform().setPosition(p);
    return &marker->transform();
}

// Offset pointing from the origin back towards the centre. With origin.x = 20, magnitude 5 and
// randomize 1, x lies between -6 and -4.
engine::Vector3 BattleExtension::GetDeployOffset(const engine::Vector3& origin, float magnitude, float randomize, float z,
                                                 bool local) {
    // The draws are separate statements because C++ doesn't fix the order in which function
    // arguments are evaluated; this keeps the random sequence the same everywhere.
    const float rx = engine::Random::value();
    const float ry = engine::Random::value();
    const float sx = Sign();
    const float sy = Sign();
    engine::Vector3 p((origin.x > 0.f ? -magnitude : magnitude) + sx * rx * randomize,
                      (origin.y > 0.f ? -magnitude : magnitude) + sy * ry * randomize, z);
    // Here local means the origin is added, giving a map position: x between 14 and 16 in the
    // example above. The z value is taken as given and not added to the origin's.
    if (local) p = engine::Vector3(p.x + origin.x, p.y + origin.y, z);
    return p;
}

engine::Vector3 BattleExtension::GetBehindPosition(const engine::Vector3& destination, const engine::Vector3& forward,
                                                   float distanceBehind) {
    // Normalising makes the length of forward irrelevant: destination (10, 0, 0), forward (2, 0,
    // 0) and distance 3 give (7, 0, 0).
    return destination - forward.normalized() * distanceBehind;
}

// Counts direct children of the container, whether or not they are active or carry an enemy model,
// so it can differ from what the target searches see.
int BattleExtension::EnemiesLeft() {
    engine::Transform* e = SceneTransforms::ENEMIES();
    return e ? e->childCount() : 0;
}

void BattleExtension::Burn(engine::Transform* position, float radius, float size) {
    engine::GameObject* fx = Model::Library::Library::Instantiate(TemplateId::DESTFX_BURN, SceneTransforms::FXCONTAINER());
    if (!fx) return;
    const float r1 = engine::Random::value();
    const float s1 = Sign();
    const float r2 = engine::Random::value();
    const float s2 = Sign();
    // Without a parent the effect stays in the effects container, at the place and size it was
    // created with.
    if (!position) return;
    fx->transform().SetParent(position, false);
    fx->transform().setLocalPosition(engine::Vector3(r1 * radius * s1, r2 * radius * s2, 0.f));
    fx->transform().setLocalScale(engine::Vector3(size, size, size));
}

engine::GameObject* BattleExtension::Smolder(engine::Transform* parent, float magnitude) {
    engine::GameObject* fx = Model::Library::Library::Instantiate(TemplateId::DESTFX_SMOLDER, parent);
    if (!fx) return nullptr;
    fx->transform().setLocalPosition(engine::Vector3::zero());
    // Sets the rotation itself, not a local one, so the smoke starts unrotated even on a turned
    // parent.
    fx->transform().setRotation(engine::Quaternion::identity());
    fx->transform().setLocalScale(engine::Vector3(magnitude, magnitude, magnitude));
    return fx;
}

// Collects the fire spots in hierarchy order and gives weapon i the spot at index i. The vector is
// appended to, not cleared, so it should come in empty or the pairing shifts. The spots are
// collected even when the model is neither a turret nor an enemy.
void BattleExtension::ReadFirespots(std::vector<engine::Transform*>& fireSpots, engine::Transform* origin,
                                    Model::Basic::ObjectModel* m) {
    if (!origin) return;
    // By the objects' own switches below the origin: a turret reads its spots while it is being
    // created, before its parts count as active in the hierarchy.
    std::vector<engine::Transform*> all;
    SwitchedOnSubtree(origin, all);
    for (engine::Transform* t : all)
        if (t->gameObject().name() == "Firespot") fireSpots.push_back(t);
    std::vector<std::shared_ptr<ProjectileModel>>* weapons = nullptr;
    auto* turret = dynamic_cast<TurretModel*>(m);
    if (auto* enemy = dynamic_cast<EnemyModel*>(m)) weapons = &enemy->weapons;
    if (turret) weapons = &turret->weapons;
    if (!weapons) return;
    for (std::size_t i = 0; i < weapons->size(); ++i) {
        auto& w = (*weapons)[i];
        // An empty weapon slot still uses up its index, so the weapons after it keep their own
        // spots.
        if (!w) continue;
        if (i >= fireSpots.size()) {
            // A template with fewer fire spots than weapons: the rest stay without one.
            engine::Debug::LogError("BattleExtension:ReadFirespots " + origin->gameObject().name() + " has " +
                                    std::to_string(fireSpots.size()) + " fire spots for " +
                                    std::to_string(weapons->size()) + " weapons");
            break;
        }
        w->fireSpot = fireSpots[i];
        // Only turrets get a pitch: the spot's parent, from which Fire derives the barrel
        // direction.
        if (turret) w->pitch = fireSpots[i]->parent();
    }
}

}  // namespace Extension

/*
 * Gathers the ground surfaces and one air surface of the scene and rebuilds their navigation
 * meshes on events. A completed map leads to CreateNavMesh, which also reports loading progress; a
 * placed building leads through RefreshNavMesh and RefreshTargetSurface to one ground surface.
 * FindSurfaces fills surface_ and surPos_ together, and the rest of the code relies on their
 * shared indexes. refreshing_ and pending_ decide whether a placement is built now or when the
 * window closes.
 */
#include "world/Controller/NavMeshController.h"

#include <algorithm>
#include <limits>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Controller {

using Model::Basic::GamePlayModel;
using Extension::VexmoorExtension;
using Model::Event::ConstructionEvent;
using Model::Event::InitEvent;
using Model::Event::LoadingEvent;
using Model::Strings::SceneTransforms;

VEXMOOR_REGISTER_COMPONENT(NavMeshController, "NavMeshController");

namespace {
// Goes depth first, an object's own surfaces before those of its children. This order sets the
// indexes used everywhere else, and so which surface wins a tie in distance.
void CollectSurfaces(engine::Transform* t, std::vector<engine::Ref<engine::NavMeshSurface>>& out) {
    std::vector<engine::NavMeshSurface*> own;
    t->gameObject().GetComponents(own);
    for (auto* s : own) out.emplace_back(s);
    for (engine::Transform* child : t->children()) CollectSurfaces(child, out);
}
}  // namespace

NavMeshController::NavMeshController() : loadingData_(std::make_shared<Model::Data::LoadingScreenData>(2)) {}

// The copy makes its own loading data; with a shared pointer two controllers would overwrite each
// other's currentStep.
NavMeshController::NavMeshController(const NavMeshController& other)
    : BaseController(other), refreshTime(other.refreshTime),
      loadingData_(std::make_shared<Model::Data::LoadingScreenData>(2)) {}

void NavMeshController::ReadFields(const engine::FieldReader& fields) { fields.Read("refreshTime", refreshTime); }

void NavMeshController::Awake() { FindSurfaces(); }
void NavMeshController::Start() { FindSurfaces(); }

void NavMeshController::FindSurfaces() {
    // The positions are taken once; a controller created before its scene's anchor exists
    // tries again on first use.
    if (found_) return;
    engine::Transform* objects = SceneTransforms::OBJECTS();
    if (!objects) return;
    // Set as soon as the anchor exists, so the search is not repeated even if no surface is found
    // below it.
    found_ = true;
    if (engine::Transform* ground = VexmoorExtension::FindDeepChild(objects, "GroundMesh")) CollectSurfaces(ground, surface_);
    // surPos_[i] must remain the position of surface_[i]: ChangedSurface searches the one and
    // Build uses the resulting index on the other.
    for (const auto& s : surface_) surPos_.push_back(s->transform().position());
    if (engine::Transform* airT = VexmoorExtension::FindDeepChild(objects, "AirMesh"))
        air_ = engine::Ref<engine::NavMeshSurface>(airT->gameObject().GetComponent<engine::NavMeshSurface>());
}

void NavMeshController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(InitEvent::FULL_MAP_SET_UP, toAdd, this, &NavMeshController::CreateNavMesh);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this, &NavMeshController::RefreshNavMesh);
}

void NavMeshController::Build(int index) {
    if (index < 0 || index >= static_cast<int>(surface_.size())) return;
    if (engine::NavMeshSurface* s = surface_[static_cast<std::size_t>(index)].get()) s->BuildNavMesh();
}

void NavMeshController::CreateNavMesh() {
    FindSurfaces();
    LoadingEvent::INIT.Raise(loadingData_);
    loadingData_->currentStep = 1;
    LoadingEvent::PROGRESS.Raise(loadingData_);
    // Only the builds are skipped for the menu; the loading events are still raised, so listeners
    // get their COMPLETE. Without a mission the surfaces are built.
    const auto& mission = GamePlayModel::MISSION;
    // The main menu's backdrop map is never walked on.
    if (!mission || mission->missionType != Model::Enum::MissionType::MAIN_MENU) {
        for (int i = 0; i < static_cast<int>(surface_.size()); ++i) Build(i);
        if (engine::NavMeshSurface* a = air_.get()) a->BuildNavMesh();
    }
    loadingData_->currentStep = 2;
    LoadingEvent::COMPLETE.Raise(loadingData_);
}

void NavMeshController::RefreshNavMesh(std::shared_ptr<Model::Basic::BuildingModel> building) {
    if (!building) return;
    engine::GameObject* object = building->buildingObject.get();
    // A building whose object is already gone changes no ground.
    if (!object) return;
    RefreshTargetSurface(object->transform().position());
}

// For example, a placement at 0 s near surface 2 builds it at once and opens the window. Two more
// near surface 0, at 1 s and 2 s, leave one entry in pending_, and surface 0 is built once at
// about 3 s.
void NavMeshController::RefreshTargetSurface(const engine::Vector3& position) {
    FindSurfaces();
    if (surface_.empty()) return;
    const int index = ChangedSurface(position);
    if (refreshing_) {
        // The surface built at the start of the window can be queued too, since its mesh does not
        // yet include the later building.
        if (std::find(pending_.begin(), pending_.end(), index) == pending_.end()) pending_.push_back(index);
        return;
    }
    refreshing_ = true;
    StartCoroutine(ResetRefreshing(), "ResetRefreshing");
    Build(index);
}

int NavMeshController::ChangedSurface(const engine::Vector3& position) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(surPos_.size()); ++i) {
        const float d = engine::Vector3::Distance(position, surPos_[static_cast<std::size_t>(i)]);
        // The first surface is taken whatever its distance, even an infinite one, so -1 comes back
        // only when there are no surfaces.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

engine::Routine NavMeshController::ResetRefreshing() {
    co_await engine::WaitForSeconds{REFRESH_WINDOW};
    refreshing_ = false;
    // Placements inside the window are built now, once each surface; the next placement opens
    // a new window as usual.
    std::vector<int> pending;
    // The swap empties pending_ before the builds start, so the loop runs over a list of its own
    // and later entries belong to the next window.
    pending.swap(pending_);
    for (int index : pending) Build(index);
}

// Never ends by itself. refreshTime is read anew each round, so a change counts from the next
// wait; the air surface is not rebuilt here.
engine::Routine NavMeshController::RefreshCycle() {
    for (;;) {
        co_await engine::WaitForSeconds{static_cast<float>(refreshTime)};
        for (int i = 0; i < static_cast<int>(surface_.size()); ++i) Build(i);
    }
}

}  // namespace Controller

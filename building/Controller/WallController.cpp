/*
 * Keeps the list of wall views in step with placing and destruction events, and closes gaps in a
 * line of walls. A wall placed without automatedBuild makes CheckForGaps look in four directions
 * and raise WALL_REQUESTED for missing cells; OnWallRequested, listening to that same event, drops
 * covered or pending cells and raises CONSTRUCTION_REQUEST_DIRECT for the rest. Those pieces carry
 * automatedBuild, so their own BLD_PLACED registers them without a new search. WALL_READY and a
 * destroyed wall start UpdateWalls, which refreshes the shapes over several frames.
 */
#include "building/Controller/WallController.h"

#include <algorithm>

#include "building/View/BuildingWallView.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(WallController, "WallController");

using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Enum::BuildingType;
using Model::Enum::WallDirectionType;
using View::Buildings::BuildingWallView;
using namespace Model::Event;

namespace {
BuildingWallView* WallViewOf(const BuildingModel& b) {
    engine::GameObject* go = b.buildingObject.get();
    return go ? go->GetComponent<BuildingWallView>() : nullptr;
}

// Compares squared lengths: 1e-10 is a distance of 0.00001, which absorbs rounding in positions
// but cannot join cells one unit apart.
bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
}  // namespace

void WallController::UpdateListeners(bool toAdd) {
    using Self = WallController;
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this, &Self::OnBuildingPlaced);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &Self::OnBuildingDestroyed);
    VexmoorExtension::UpdateListener(ConstructionEvent::WALL_READY, toAdd, this, &Self::OnWallReady);
    VexmoorExtension::UpdateListener(ConstructionEvent::WALL_REQUESTED, toAdd, this, &Self::OnWallRequested);
}

void WallController::OnBuildingPlaced(std::shared_ptr<BuildingModel> b) {
    if (!b || b->buildingType != BuildingType::WALL) return;
    BuildingWallView* view = WallViewOf(*b);
    if (!view) return;
    wallModel.insert(wallModel.begin(), engine::Ref<BuildingWallView>(view));
    const engine::Vector3 at = view->transform().position();
    // The cell now has its wall, so its pending request is settled; left in the list, it would
    // block a later request for the same cell.
    std::erase_if(requested_, [&](const engine::Vector3& p) { return Near(p, at); });
    if (b->automatedBuild) return;
    // A wall the player placed: every earlier request has been placed (or failed) by now.
    requested_.clear();
    for (WallDirectionType d : {WallDirectionType::WEST, WallDirectionType::EAST, WallDirectionType::SOUTH, WallDirectionType::NORTH})
        CheckForGaps(*view, d);
}

bool WallController::HasWallAt(const engine::Vector3& p, bool exact) const {
    for (const auto& w : wallModel) {
        const BuildingWallView* v = w.get();
        if (!v) continue;
        const engine::Vector3 at = v->transform().position();
        if (exact ? at == p : Near(at, p)) return true;
    }
    return false;
}

void WallController::CheckForGaps(BuildingWallView& view, WallDirectionType direction) {
    const engine::Vector3 p = view.transform().position();
    engine::Vector3 u;
    switch (direction) {
        case WallDirectionType::WEST: u = engine::Vector3(-1.f, 0.f, 0.f); break;
        case WallDirectionType::EAST: u = engine::Vector3(1.f, 0.f, 0.f); break;
        case WallDirectionType::SOUTH: u = engine::Vector3(0.f, -1.f, 0.f); break;
        case WallDirectionType::NORTH: u = engine::Vector3(0.f, 1.f, 0.f); break;
        default: return;
    }
    // Cells are one unit apart: from a wall at x = 5, EAST gives c(1) at x = 6 up to c(4) at x =
    // 9.
    const auto c = [&](int k) { return p + u * static_cast<float>(k); };
    const bool w1 = HasWallAt(c(1), true), w2 = HasWallAt(c(2), true), w3 = HasWallAt(c(3), true), w4 = HasWallAt(c(4), true);
    // There is nothing to fill without a wall within four cells, or when the adjacent cell already
    // has one.
    if ((!w1 && !w2 && !w3 && !w4) || w1) return;
    if (w2) ConstructionEvent::WALL_REQUESTED.Raise(c(1));
    // The branches can ask for a cell twice or for an occupied one; OnWallRequested drops those.
    // With walls at 2 and 4 only, c(1) is raised twice, then c(2), which is already a wall, and
    // c(3), so cells 1 and 3 are filled.
    if (!w2 || w3) {
        ConstructionEvent::WALL_REQUESTED.Raise(c(1));
        ConstructionEvent::WALL_REQUESTED.Raise(c(2));
    }
    if ((!w2 && !w3) || w4) {
        ConstructionEvent::WALL_REQUESTED.Raise(c(1));
        ConstructionEvent::WALL_REQUESTED.Raise(c(2));
        ConstructionEvent::WALL_REQUESTED.Raise(c(3));
    }
}

void WallController::OnWallRequested(engine::Vector3 origin) {
    auto model = ModelExtension::ToModel(BuildingType::WALL);
    if (!model) return;
    model->position = origin;
    model->automatedBuild = true;
    if (HasWallAt(origin, false)) return;
    if (std::any_of(requested_.begin(), requested_.end(), [&](const engine::Vector3& p) { return Near(p, origin); })) return;
    // Recorded before the raise, so a placing done inside it finds the entry to remove.
    requested_.push_back(origin);
    ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT.Raise(model);
}

void WallController::OnBuildingDestroyed(std::shared_ptr<BuildingModel> b) {
    if (!b || b->buildingType != BuildingType::WALL) return;
    if (BuildingWallView* view = WallViewOf(*b)) {
        // Removed before the loop below, so the wall is not told to forget itself.
        std::erase_if(wallModel, [&](const engine::Ref<BuildingWallView>& w) { return w.get() == view; });
        // Its neighbours let go of it now: their sensors may be between two pieces and miss it.
        for (const auto& w : wallModel)
            if (BuildingWallView* other = w.get()) other->ForgetNeighbour(&view->gameObject());
    }
    StartCoroutine(UpdateWalls(), "UpdateWalls");
}

void WallController::OnWallReady(std::shared_ptr<BuildingModel> b) {
    if (!b || b->buildingType != BuildingType::WALL) return;
    StartCoroutine(UpdateWalls(), "UpdateWalls");
}

// Takes one frame end to start and one more per wall: three walls are done at the fourth, and
// WALLS_UPDATED follows in the same step. An empty list raises it after the first.
engine::Routine WallController::UpdateWalls() {
    co_await engine::EndOfFrame{};
    for (std::size_t i = 0;; ++i) {
        // Walls come and go while the pass runs: the count is read anew at every step.
        if (i >= wallModel.size()) break;
        co_await engine::EndOfFrame{};
        // A wall may have been removed during the wait, so the index is checked again before use.
        if (i < wallModel.size())
            if (BuildingWallView* v = wallModel[i].get()) v->UpdateWalltype();
    }
    ConstructionEvent::WALLS_UPDATED.Raise();
}

}  // namespace Controller

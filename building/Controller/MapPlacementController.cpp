/*
 * Finds the construction controller and draws random cells until one is free. A derived controller
 * awaits GetPlacePosition, then reads foundValidPos and validPosition. The next search overwrites
 * both fields, so a result has to be used before another search starts.
 */
#include "building/Controller/MapPlacementController.h"

#include <cmath>

#include "building/Controller/ConstructionController.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace Controller {

using Extension::GameExtension;
using Model::Basic::GraphicsConfigModel;

void MapPlacementController::Awake() {
    BaseController::Awake();
    contrView();
}

ConstructionController* MapPlacementController::contrView() {
    // The lookup is repeated while the reference is empty, so a miss in Awake is not final;
    // callers must still expect null.
    if (!contrView_)
        if (engine::Transform* game = Model::Strings::SceneTransforms::GAME())
            contrView_ = game->gameObject().GetComponent<ConstructionController>();
    return contrView_.get();
}

engine::Routine MapPlacementController::GetPlacePosition() {
    const auto& map = GraphicsConfigModel::MAP;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const float r1 = engine::Random::value();
        const float r2 = engine::Random::value();
        // The map's corner is (x, y) with y running downwards, hence the minus. Rounding gives
        // whole cells: x = 0, width = 10 and r1 = 0.26 yield 2.6, so column 3.
        validPosition = engine::Vector3(std::nearbyint(map.x + r1 * map.width), std::nearbyint(map.y - r2 * map.height), -1.f);
        if (!GameExtension::IsTerrainWall(validPosition) && !GameExtension::IsWater(validPosition) &&
            !GameExtension::IsBuildingAt(validPosition)) {
            foundValidPos = true;
            co_return;
        }
        foundValidPos = false;
        co_await engine::EndOfFrame{};
    }
    engine::Debug::LogWarning("MapPlacementController: no free cell found in " + std::to_string(kMaxDraws) + " draws");
}

}  // namespace Controller

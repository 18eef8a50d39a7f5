/*
 * Sends enemies out of the portal for as long as it stands. Init hands over the strength and the
 * groups; ActiveBehaviour then loops between random waits and SpawnEnemy, and rests once counter
 * reaches kBurst. SpawnEnemy raises that counter only when an enemy was really created, so
 * attempts outside the wave phase do not use up the burst.
 */
#include "building/View/BuildingPortalView.h"

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingPortalView, "BuildingPortalView");

using Model::Basic::GamePlayModel;
using Model::Basic::GraphicsConfigModel;

void BuildingPortalView::FillConstructionDetails() {
    initBuildingType = Model::Enum::BuildingType::PORTAL;
    BuildingView::FillConstructionDetails();
}

void BuildingPortalView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(0.3f, 0.2f, 0.f);
}

void BuildingPortalView::Init(int aStrength, std::shared_ptr<const Groups> nme) {
    // A strength below 1 would make the pace endless or negative.
    strength = aStrength < 1 ? 1 : aStrength;
    enemies = std::move(nme);
}

engine::Routine BuildingPortalView::ActiveBehaviour() {
    while (!flaggedDead && model_) {
        if (counter >= kBurst) {
            co_await engine::WaitForSeconds{kRest};
            // The rest doubles from 120 to 240 seconds if enemies are still alive after the first
            // half.
            if (!Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies).empty())
                co_await engine::WaitForSeconds{kRest};
            counter = 0;
            // Goes back to the loop condition, since the portal may have died while resting.
            continue;
        }
        // Strength shortens the random part only, with 10 seconds as the fixed part: a random
        // value of 0.5 waits 60 seconds at strength 1 and 20 at strength 5.
        co_await engine::WaitForSeconds{engine::Random::value() * 100.f / static_cast<float>(strength) + 10.f};
        if (flaggedDead || !model_) break;
        SpawnEnemy();
    }
}

void BuildingPortalView::SpawnEnemy() {
    // The phase is tested at the moment of spawning, because it can change during the wait.
    if (!enemies || enemies->empty() || GamePlayModel::GAMEPHASE != Model::Enum::GamePhaseType::WAVE) return;
    const int n = static_cast<int>(enemies->size());
    // The last group handed over is never chosen (with one group, that one).
    const int index = engine::Random::Range(0, n - 1);
    const auto& group = (*enemies)[static_cast<std::size_t>(index)];
    if (!group || group->templates.empty()) {
        engine::Debug::LogError("BuildingPortalView: enemy group " + std::to_string(index) + " has no template; nothing spawned");
        return;
    }
    engine::GameObject* enemy = Model::Library::Library::Instantiate(group->templates[0], Model::Strings::SceneTransforms::ENEMIES());
    if (!enemy) return;
    const engine::Vector3 at = transform().position();
    // The enemy starts at the portal's x and y but on the enemies' own depth.
    enemy->transform().setPosition(engine::Vector3(at.x, at.y, GraphicsConfigModel::Z_ENEMIES));
    enemy->transform().setLocalScale(engine::Vector3::one());
    ++counter;
}

}  // namespace View::Buildings

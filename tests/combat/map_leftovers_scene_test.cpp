// What a map leaves behind, in the real game scene: the enemies of a lost mission end with its
// map, bubbles are no part of the exogas to harvest, and enemy shots fly over scrap.
#include <memory>
#include <vector>

#include "building/View/Resources/ExogasBubbleView.h"
#include "building/View/Resources/ExogasView.h"
#include "building/View/Resources/MaterialView.h"
#include "combat/Extension/BattleExtension.h"
#include "combat/View/Enemies/EnemyView.h"
#include "core/Controller/InitController.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Enum/DefenseType.h"
#include "core/Model/Enum/ProjectileDamageType.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::BattleExtension;
using Extension::GameExtension;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::UnitsModel;
using Model::Enum::DefenseType;
using Model::Enum::ProjectileDamageType;
using Model::Enum::ResourceType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

// Works on the real scene through StartFirstMission, so the containers under SceneTransforms hold
// what the mission itself put there. Tests therefore measure a starting amount or pick out their
// own object rather than expect an empty map.
class MapLeftoversSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    // Both are static state that would otherwise outlive the test: the start hook of
    // InitController and the list of constructed buildings.
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }

    // The enemies still on the map (not on their way out).
    static int EnemiesOnMap() {
        int n = 0;
        // Enemies marked for destruction can still hang under the container, so they are left out
        // by their flag. Children without an EnemyView do not count either.
        for (engine::Transform* child : SceneTransforms::ENEMIES()->children())
            if (!child->gameObject().isDestroying() && child->gameObject().GetComponent<View::Enemies::EnemyView>()) ++n;
        return n;
    }
};

TEST_F(MapLeftoversSceneTest, ARetriedMissionStartsWithoutTheLostMissionsEnemies) {
    ASSERT_TRUE(StartFirstMission());
    const engine::Vector3 hq = HeadquartersPosition();
    // Kept to compare addresses, never to be dereferenced later: the retry replaces this building,
    // and a different object in the first slot is the sign that the new mission stands.
    engine::GameObject* oldHq = ConstructionModel::constructedBuildings[0]->buildingObject.get();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* tank = Model::Library::Library::Instantiate(::TemplateId::ENEMY_TANK_RHINO, SceneTransforms::ENEMIES());
        ASSERT_NE(tank, nullptr);
        // Three tanks in a column 9 units beside the headquarters, at heights 0, 2 and 4 above it,
        // so that they do not overlap.
        tank->transform().setPosition(engine::Vector3(hq.x + 9.f, hq.y + 2.f * static_cast<float>(i), -5.4f));
    }
    Step(3);
    // Scene and model list are both checked, here and after the retry, because an enemy could
    // leave one and stay in the other.
    ASSERT_EQ(EnemiesOnMap(), 3);
    ASSERT_EQ(UnitsModel::Live(UnitsModel::enemies).size(), 3u);

    // The mission is lost; the player retries from the failure popup.
    MissionEvent::MISSION_FAILED.Raise(GamePlayModel::MISSION);
    Step();
    // Drops what was raised up to the defeat, so the count of ENEMY_DESTROYED at the end covers
    // the clearing of the map alone.
    ClearRaises();
    // The retry is started by answering the failure popup; with no popup open the wait below could
    // not succeed.
    ASSERT_GE(AnswerPopups(), 1);
    ASSERT_TRUE(StepUntil(
        [&] {
            // While the map is rebuilt the list may be empty, hold an entry without an object or
            // still show the old headquarters, so all three are ruled out before the retry counts
            // as ready.
            const auto& built = ConstructionModel::constructedBuildings;
            return !built.empty() && built[0]->buildingObject && built[0]->buildingObject.get() != oldHq;
        },
        600))
        << "the retried mission never stood";
    Step(2);
    EXPECT_EQ(EnemiesOnMap(), 0) << "the lost wave lives on into the retry";
    EXPECT_TRUE(UnitsModel::Live(UnitsModel::enemies).empty());
    // They left quietly: no bounty and no kill.
    EXPECT_EQ(CountOf("BattleEvents.ENEMY_DESTROYED"), 0);
}

TEST_F(MapLeftoversSceneTest, ExogasToHarvestCountsTheRiftsAndNotTheBubbles) {
    ASSERT_TRUE(StartFirstMission());
    int rifts = 0;
    // Adds up the hit points of the rifts by hand, as an independent figure to hold against
    // GetAllResourcesCount. Rifts without a model are skipped.
    for (engine::Transform* child : SceneTransforms::EXOGAS()->children())
        if (auto* rift = child->gameObject().GetComponent<View::Resources::ExogasView>(); rift && rift->model)
            rifts += rift->model->hp;
    EXPECT_EQ(GameExtension::GetAllResourcesCount(ResourceType::EXOGAS), rifts);

    engine::GameObject* bubble = Model::Library::Library::Instantiate(::TemplateId::RESOURCE_EXOGAS_BUBBLE, SceneTransforms::EXOGAS());
    ASSERT_NE(bubble, nullptr);
    auto* view = bubble->GetComponent<View::Resources::ExogasBubbleView>();
    ASSERT_NE(view, nullptr);
    view->Init(10, nullptr);
    ASSERT_TRUE(view->model);
    // The bubble must hold something, otherwise the unchanged total below would prove nothing. It
    // also hangs in the same container as the rifts, so only its kind can keep it out of the sum.
    ASSERT_GT(view->model->hp, 0);
    EXPECT_EQ(GameExtension::GetAllResourcesCount(ResourceType::EXOGAS), rifts);
}

TEST_F(MapLeftoversSceneTest, EnemyShotsDetonateOnBuildingsAndDepositsButNotOnScrap) {
    ASSERT_TRUE(StartFirstMission());
    const engine::Vector3 hq = HeadquartersPosition();
    // A bare model is enough, with no tank in the scene: the scrap is laid in answer to the
    // ENEMY_DESTROYED event, from the model's position and its drop flag.
    auto fallen = std::make_shared<Model::Basic::EnemyModel>();
    fallen->maxHp = 250;
    fallen->dropsRecyclableMaterial = true;
    fallen->position = engine::Vector3(hq.x + 4.f, hq.y - 3.f, -5.4f);
    BattleEvents::ENEMY_DESTROYED.Raise(fallen);
    engine::Transform* scraps = SceneTransforms::MATERIALS_RECYCLEABLE();
    ASSERT_GT(scraps->childCount(), 0);
    // New scrap is added at the end of the container, so the last child is taken as the piece just
    // dropped.
    engine::Transform* scrap = scraps->GetChild(static_cast<int>(scraps->childCount()) - 1);

    engine::Transform* deposit = nullptr;
    // Looks for a child that really is a deposit, since the container may hold others; with
    // several, the last one wins.
    for (engine::Transform* child : SceneTransforms::MATERIALS()->children())
        if (child->gameObject().GetComponent<View::Resources::MaterialView>()) deposit = child;
    ASSERT_NE(deposit, nullptr);

    // Damage type and defence type are the same for all three rows, so a different answer can come
    // only from the target.
    const struct {
        const char* what;
        engine::Transform* target;
        bool detonates;
    } cases[] = {{"scrap", scrap, false},
                 {"deposit", deposit, true},
                 {"headquarters", &ConstructionModel::constructedBuildings[0]->buildingObject->transform(), true}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleExtension::DetonateProjectile(c.target, ProjectileDamageType::NME_ALL, DefenseType::ANTI_ALL), c.detonates)
            << c.what;
}

}  // namespace

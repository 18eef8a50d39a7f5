// The scripted player's view of which stragglers its turrets cover, in the real game scene: only
// a powered turret that can hit the unit's kind, within the reach its fire condition measures.
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "core/Controller/InitController.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"

namespace {

using Autoplay::AutoPlayer;
using engine::Vector3;
using Model::Basic::ConstructionModel;
using Model::Basic::TurretModel;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

class HuntCoverageSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }

    std::shared_ptr<TurretModel> PlaceTurret(TurretType type, const Vector3& at) {
        auto m = std::make_shared<TurretModel>();
        m->buildingType = Model::Enum::BuildingType::NONE;
        m->turretType = type;
        m->position = at;
        ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT.Raise(m);
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (auto t = std::dynamic_pointer_cast<TurretModel>(b); t && t->turretType == type) return t;
        return nullptr;
    }

    engine::Transform* Spawn(::TemplateId id, const Vector3& at) {
        engine::GameObject* unit = Model::Library::Library::Instantiate(id, SceneTransforms::ENEMIES());
        if (!unit) return nullptr;
        unit->transform().setPosition(Vector3(at.x, at.y, -5.4f));
        return &unit->transform();
    }

    // Game time runs (the mission's popup answered as a player would) until the web powers the turrets.
    void RunFor(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            if (engine::Time::timeScale == 0.f) AnswerPopups();
            Step();
        }
    }
};

TEST_F(HuntCoverageSceneTest, OnlyPoweredTurretsThatCanHitTheStragglersKindInReachCoverIt) {
    ASSERT_TRUE(StartFirstMission());
    const Vector3 hq = HeadquartersPosition();
    auto railgun = PlaceTurret(TurretType::RAILGUN, Vector3(hq.x + 4.f, hq.y, 0.f));
    auto sam = PlaceTurret(TurretType::SAMSITE, Vector3(hq.x - 4.f, hq.y, 0.f));
    ASSERT_TRUE(railgun && sam);
    RunFor(1.5f);
    ASSERT_TRUE(railgun->hasEnergy && sam->hasEnergy);

    // The units are held where they appear.
    GameEvent::PAUSE.Raise();
    engine::Transform* plane = Spawn(::TemplateId::ENEMY_PLANE_INTERCEPTOR, Vector3(hq.x + 6.f, hq.y + 1.f, 0.f));
    engine::Transform* tank = Spawn(::TemplateId::ENEMY_TANK_RHINO, Vector3(hq.x + 6.f, hq.y - 1.f, 0.f));
    // Beyond the railgun's reach and the one unit of slack its fire condition gives.
    const float beyond = hq.x + 4.f + static_cast<float>(railgun->range) + 3.f;
    engine::Transform* farTank = Spawn(::TemplateId::ENEMY_TANK_RHINO, Vector3(beyond, hq.y, 0.f));
    ASSERT_TRUE(plane && tank && farTank);
    Step(2);

    const struct {
        const char* what;
        const TurretModel& turret;
        engine::Transform* unit;
        bool hits;
    } cases[] = {{"railgun at a tank", *railgun, tank, true},
                 {"railgun under a plane", *railgun, plane, false},
                 {"railgun at a tank out of reach", *railgun, farTank, false},
                 {"anti-air turret at a plane", *sam, plane, true},
                 {"anti-air turret at a tank", *sam, tank, false}};
    for (const auto& c : cases) EXPECT_EQ(AutoPlayer::CanHit(c.turret, c.unit), c.hits) << c.what;
    EXPECT_TRUE(AutoPlayer::Covered(tank));
    EXPECT_TRUE(AutoPlayer::Covered(plane));
    EXPECT_FALSE(AutoPlayer::Covered(farTank));
    EXPECT_FALSE(AutoPlayer::FitsKind(*railgun, plane)) << "a railgun is no hunter of planes";

    // With the anti-air turret cut off from the web, the railgun beside the plane covers nothing.
    sam->hasEnergy = false;
    EXPECT_FALSE(AutoPlayer::Covered(plane));
}

}  // namespace

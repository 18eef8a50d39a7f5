// The selection ring in the real game scene: a damaged building of any size, once selected, is
// ringed round its picture with the arc of its hit points on the ring's first child.
#include <cmath>
#include <memory>
#include <vector>

#include "core/Controller/InitController.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Mathf.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"
#include "ui/Controller/UIHUDController.h"
#include "ui/View/DrawCircleLineRenderer.h"

namespace {

using engine::Vector3;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Enum::BuildingType;
using Model::Enum::TurretType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

class SelectionRingSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    // The start override and the list of constructed buildings are static, so they would carry
    // over into the next test.
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }

    // Places a building at an offset from the headquarters through the direct construction request
    // and returns the entry the game added. Null when the list did not grow by exactly one, for
    // example because the request was refused. The steps give the request time to finish.
    std::shared_ptr<BuildingModel> Place(std::shared_ptr<BuildingModel> m, float dx, float dy) {
        const Vector3 hq = HeadquartersPosition();
        m->position = Vector3(hq.x + dx, hq.y + dy, 0.f);
        const std::size_t before = ConstructionModel::constructedBuildings.size();
        ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT.Raise(m);
        Step(5);
        if (ConstructionModel::constructedBuildings.size() != before + 1) return nullptr;
        // Returns the list's own entry, so that health set on it is the health the game sees.
        return ConstructionModel::constructedBuildings.back();
    }

    // Where the player sees the building: the middle of its first picture.
    static Vector3 PictureMiddle(const BuildingModel& b) {
        // The first picture found decides. With none, a default vector comes back.
        std::vector<engine::SpriteRenderer*> pictures;
        b.buildingObject->GetComponentsInChildren(pictures, false);
        return pictures.empty() ? Vector3() : pictures.front()->transform().position();
    }

    // Bearing of a ring point from the ring's middle, from up towards right, in [0, 360).
    static float Bearing(const Vector3& local) {
        // The arguments are swapped on purpose: atan2(x, y) measures from up and grows clockwise.
        // A point to the right, (1, 0), gives 90; one to the left gives -90, which Repeat turns
        // into 270.
        return engine::Mathf::Repeat(std::atan2(local.x, local.y) * engine::Mathf::Rad2Deg, 360.f);
    }
};

TEST_F(SelectionRingSceneTest, DamagedBuildingsOfEverySizeShowAQuarterArcRoundTheirPicture) {
    ASSERT_TRUE(StartFirstMission());
    // A turret is a building of type NONE with a turret type. The cast to the base pointer lets
    // turrets and buildings share one table.
    auto turret = [](TurretType t) {
        auto m = std::make_shared<Model::Basic::TurretModel>();
        m->buildingType = BuildingType::NONE;
        m->turretType = t;
        return std::static_pointer_cast<BuildingModel>(m);
    };
    auto building = [](BuildingType t) {
        auto m = std::make_shared<BuildingModel>();
        m->buildingType = t;
        return m;
    };
    // The offsets put each building on a different side of the headquarters. They stay standing
    // from case to case, so their cells must not overlap.
    const struct {
        const char* what;
        std::shared_ptr<BuildingModel> model;
        float dx, dy;
    } cases[] = {
        {"machine gun, 1 cell", turret(TurretType::MACHINEGUN), 4.f, 0.f},
        {"artillery, 2 x 2", turret(TurretType::ARTILLERY), -5.f, 0.f},
        {"power plant, 2 x 2", building(BuildingType::POWER_PLANT), 0.f, 5.f},
        {"radar station", building(BuildingType::RADAR_STATION), 0.f, -5.f},
    };
    auto* hud = SceneTransforms::MAINUI()->gameObject().GetComponent<Controller::UIHUDController>();
    ASSERT_NE(hud, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto placed = Place(c.model, c.dx, c.dy);
        ASSERT_NE(placed, nullptr);
        // 3 of 12 hit points is a quarter, which makes an arc of 90 degrees. The health must be
        // set before the selection is raised, because the ring is read right after it without a
        // step in between.
        placed->maxHp = 12;
        placed->hp = 3;
        UIEvent::BUILDING_SELECTED.Raise(placed);
        // Fetched anew for each case, as the selection decides which object the HUD holds.
        engine::GameObject* ring = hud->focusLineRendererObject.get();
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ring->GetComponent<View::UI::DrawCircleLineRenderer>(), nullptr);
        auto* line = ring->GetComponent<engine::LineRenderer>();
        // The arc is read from child 0, so there has to be one.
        ASSERT_GT(ring->transform().childCount(), 0);
        auto* arc = ring->transform().GetChild(0)->gameObject().GetComponent<engine::LineRenderer>();
        ASSERT_TRUE(line && arc);
        EXPECT_TRUE(line->enabled() && arc->enabled());

        // The ring's middle is the picture's, whatever the footprint.
        const Vector3 middle = PictureMiddle(*placed);
        EXPECT_NEAR(ring->transform().position().x, middle.x, 0.02f);
        EXPECT_NEAR(ring->transform().position().y, middle.y, 0.02f);

        // Full ring on the root, a quarter from 20 degrees clockwise on the child, same radius.
        ASSERT_EQ(line->positionCount(), arc->positionCount());
        // Index of the last point; half of it marks the middle of the line.
        const int last = arc->positionCount() - 1;
        ASSERT_GT(last, 8);
        // The points are relative to the ring's middle, so the length of any of them is the
        // radius.
        const float radius = line->GetPosition(0).magnitude();
        EXPECT_GT(radius, 0.3f);
        // Half way round from 20 degrees: 20 + 180.
        EXPECT_NEAR(Bearing(line->GetPosition(last / 2)), 200.f, 0.5f);
        EXPECT_NEAR(Bearing(arc->GetPosition(0)), 20.f, 0.5f);
        // Half of the quarter: 20 + 45. The end lies at 20 + 90 = 110.
        EXPECT_NEAR(Bearing(arc->GetPosition(last / 2)), 65.f, 0.5f);
        EXPECT_NEAR(Bearing(arc->GetPosition(last)), 110.f, 0.5f);
        // Checks every point, since an arc with the right ends could still leave the circle in
        // between.
        for (int i = 0; i <= last; ++i) EXPECT_NEAR(arc->GetPosition(i).magnitude(), radius, 1e-3f) << i;
    }
}

}  // namespace

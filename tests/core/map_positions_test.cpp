/*
 * Checks the GameExtension helpers that pick places on the map: border and corner points, landmark
 * corners, base positions, and the closest or a random material, wall or building. The tests build
 * small scenes, script the random draws where a helper uses them, and compare the result with a
 * position worked out by hand. Draws are consumed in order, so the number and sequence of draws
 * inside a helper is part of what is tested. The random script, the corner list and the
 * construction model's fields are static, so the order of set-up steps within a test matters.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Grid.h"
#include "engine/Random.h"
#include "engine/Tile.h"
#include "engine/Tilemap.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::GameExtension;
using Model::Strings::SceneTransforms;
using engine::Vector2;
using engine::Vector3;

class MapPositionsTest : public vexmoor::test::CoreTestFixture {
protected:
    // The script is static state in engine::Random, so it is emptied here even after a failed
    // test; draws left over would otherwise feed the next one.
    ~MapPositionsTest() override { engine::Random::ClearScript(); }

    engine::Transform* Marker(const std::string& name, Vector3 at, engine::Transform* parent = nullptr) {
        engine::GameObject* go = Create(name, parent);
        go->transform().setPosition(at);
        return &go->transform();
    }
    // The order is north-west, north-east, south-east, south-west, and LandmarkCorners reads the
    // entries back as CORNER1 to CORNER4. This appends, so the numbers match only if the list was
    // empty before.
    void Corners() {
        const Vector3 at[] = {{-18.f, 46.f, 0.f}, {58.f, 46.f, 0.f}, {58.f, -10.f, 0.f}, {-18.f, -10.f, 0.f}};
        for (int i = 0; i < 4; ++i) SceneTransforms::CORNERS.emplace_back(Marker("Corner" + std::to_string(i + 1), at[i]));
    }
};

// The first draw picks the kind of edge: above 0.5 a west or east one, otherwise north or south.
// The second picks the side: above 0.5 west or south, otherwise east or north. The third places
// the point along the edge, from 0 to its upper end. Corner mode skips the third draw and takes
// that end, which is why 0.7, 0.3 and 0.2, 0.3 both give (60, 50).
TEST_F(MapPositionsTest, BorderPositionsFromScriptedDraws) {
    struct Case {
        std::vector<float> draws;
        bool cornerOnly;
        // Moves the border inwards. With -3 the east edge goes from 60 out to 63 and the top from
        // 50 to 53, so a third draw of 0.5 gives y = 26.5; with 7 they come in to 53 and 43.
        Vector2 offset;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.7f, 0.8f}, true, {0.f, 0.f}, {-20.f, 50.f, -3.38f}},        // north-west
        {{0.2f, 0.9f}, true, {0.f, 0.f}, {60.f, -16.f, -3.38f}},        // south-east
        {{0.2f, 0.3f}, true, {0.f, 0.f}, {60.f, 50.f, -3.38f}},         // north-east
        {{0.7f, 0.3f}, true, {0.f, 0.f}, {60.f, 50.f, -3.38f}},         // north-east again
        {{0.7f, 0.2f, 0.5f}, false, {-3.f, -3.f}, {63.f, 26.5f, -3.38f}},
        {{0.2f, 0.9f, 0.25f}, false, {0.f, 0.f}, {15.f, -16.f, -3.38f}},
        {{0.5f, 0.5f, 1.f}, false, {7.f, 7.f}, {53.f, 43.f, -3.38f}},   // 0.5 is not above 0.5
    };
    for (const Case& c : cases) {
        ScriptRandom(c.draws);
        const Vector3 p = GameExtension::GetRandomBorderPosition(c.offset, c.cornerOnly);
        EXPECT_TRUE(Vector3::Approximately(p, c.expected)) << p.x << "," << p.y << "," << p.z;
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u) << "every scripted draw is used, no more";
    }
    // The default arguments mean no offset and no corner mode, so a third draw is taken: 0.5 * 60
    // puts x at 30 on the north edge.
    ScriptRandom({0.2f, 0.3f, 0.5f});
    EXPECT_TRUE(Vector3::Approximately(GameExtension::GetRandomBorderPosition(), Vector3(30.f, 50.f, -3.38f)));
}

TEST_F(MapPositionsTest, ToleranceSearchesRedrawUntilCloseEnough) {
    // The first corner (north-west) is 80 away from the north-east corner; the tolerance of 40
    // grows to 50 and the south-east corner (66 away) is too far too; then the north-east one.
    ScriptRandom({0.7f, 0.8f, 0.2f, 0.9f, 0.2f, 0.3f});
    const Vector3 p = GameExtension::GetNearestCornerPositionInTolerance(Vector3(60.f, 50.f, -3.38f), 0.f, 40.f);
    EXPECT_TRUE(Vector3::Approximately(p, Vector3(60.f, 50.f, -3.38f)));
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);

    // Border attempts take three draws each. 0.2 and 0.2 choose the north edge; the third gives x
    // = 0 * 60 = 0, which is 60 away against a tolerance of 1, then 1 * 60 = 60, an exact hit.
    ScriptRandom({0.2f, 0.2f, 0.f, 0.2f, 0.2f, 1.f});  // (0, 50), then (60, 50)
    const Vector3 q = GameExtension::GetNearestBorderPosition(Vector3(60.f, 50.f, -3.38f), Vector2(0.f, 0.f), 1.f);
    EXPECT_TRUE(Vector3::Approximately(q, Vector3(60.f, 50.f, -3.38f)));
}

TEST_F(MapPositionsTest, NearestInsetCornerOfTheBaseMap) {
    engine::GameObject* grid = Create("Grid");
    grid->AddComponent<engine::Grid>();
    auto* basemap = Create("Basemap", &grid->transform())->AddComponent<engine::Tilemap>();
    basemap->SetTile({0, 0, 0}, engine::Tile::Create("ground"));
    basemap->SetTile({9, 9, 0}, engine::Tile::Create("ground"));
    // Max is the centre of the cell one past the last: (10.5, 10.5); Min (0.5, 0.5). Inset 3
    // gives (7.5, 7.5), (7.5, 3.5), (3.5, 3.5), (3.5, 7.5).
    struct Case {
        Vector3 origin, expected;
    };
    // A later corner wins only when it is strictly nearer: (5.5, 5.5) is about 2.83 from all four.
    // In the last row the origin's z of 5 changes no ranking and does not reach the result, whose
    // z is 0.
    const Case cases[] = {
        {{7.5f, 6.5f, 0.f}, {7.5f, 7.5f, 0.f}},  // distances 1, 3, 5, 4.1
        {{5.5f, 5.5f, 0.f}, {7.5f, 7.5f, 0.f}},  // a tie keeps the first
        {{2.f, 2.f, 0.f}, {3.5f, 3.5f, 0.f}},
        {{3.f, 9.f, 5.f}, {3.5f, 7.5f, 0.f}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Vector3::Approximately(GameExtension::GetNearestCornerPosition(c.origin, 3.f), c.expected))
            << c.origin.x << "," << c.origin.y;
}

// From (50, 40) the corners are about 68.3, 10, 50.6 and 84.4 away, in list order. The random pick
// leaves out the nearest and the farthest, so it chooses between Corner1 and Corner3.
TEST_F(MapPositionsTest, LandmarkCorners) {
    const Vector3 origin(50.f, 40.f, 0.f);  // nearest Corner2, farthest Corner4
    EXPECT_EQ(GameExtension::GetNearestLandmarkCorner(origin), nullptr);
    EXPECT_EQ(GameExtension::GetFarestLandmarkCorner(origin), nullptr);
    Corners();
    EXPECT_EQ(GameExtension::GetNearestLandmarkCorner(origin), SceneTransforms::CORNER2());
    EXPECT_EQ(GameExtension::GetFarestLandmarkCorner(origin), SceneTransforms::CORNER4());
    // A draw above 0.5 gives Corner1; 0.1 and exactly 0.5 give Corner3.
    ScriptRandom({0.9f, 0.1f, 0.5f});
    EXPECT_EQ(GameExtension::GetRandomLandmarkCornerPosition(origin), SceneTransforms::CORNER1());
    EXPECT_EQ(GameExtension::GetRandomLandmarkCornerPosition(origin), SceneTransforms::CORNER3());
    EXPECT_EQ(GameExtension::GetRandomLandmarkCornerPosition(origin), SceneTransforms::CORNER3());
}

// Each axis takes two draws, a size and a sign. The size is scaled by the range, raised by the
// minimum and rounded, and two more units are added away from the headquarters. The result's z is
// 0 although the headquarters stands at -1.5.
TEST_F(MapPositionsTest, BasePositionKeepsTwoUnitsFromTheAnchor) {
    Model::Basic::ConstructionModel::mapCenter = Vector3(19.f, 18.f, 0.f);
    const auto before = engine::Random::DrawCount();
    EXPECT_TRUE(Vector3::Approximately(GameExtension::GetRandomBasePosition(10.f, 0.f), Vector3(19.f, 18.f, 0.f)))
        << "no base: the map centre";
    EXPECT_EQ(engine::Random::DrawCount(), before);

    auto hq = std::make_shared<Model::Basic::BuildingModel>();
    hq->buildingType = Model::Enum::BuildingType::HEADQUARTERS;
    hq->buildingObject = &Marker("HQ", Vector3(20.f, 17.f, -1.5f))->gameObject();
    Model::Basic::ConstructionModel::constructedBuildings.push_back(hq);
    // x: v = R(4.2) = 4, negative: -4 - 2. y: v = R(2.5) = 2 (halves to even), positive: 2 + 2.
    ScriptRandom({0.42f, 0.2f, 0.25f, 0.9f});
    // The anchor is now the headquarters at (20, 17), not the map centre: 20 - 4 - 2 = 14 and 17 +
    // 2 + 2 = 21.
    EXPECT_TRUE(Vector3::Approximately(GameExtension::GetRandomBasePosition(10.f, 0.f), Vector3(14.f, 21.f, 0.f)));
    // The minimum offset is added before rounding: v = R(3 + 2.5) = 6.
    ScriptRandom({0.25f, 0.9f, 0.f, 0.9f});
    EXPECT_FLOAT_EQ(GameExtension::GetRandomBasePosition(10.f, 3.f).x, 28.f);
    // A zero offset still moves two units away.
    ScriptRandom({0.f, 0.9f, 0.f, 0.1f});
    // A size of 0 has no sign, so it counts as not positive and goes down: 20 - 2 = 18 even though
    // the sign draw for x is 0.9, and 17 - 2 = 15.
    EXPECT_TRUE(Vector3::Approximately(GameExtension::GetRandomBasePosition(10.f, 0.f), Vector3(18.f, 15.f, 0.f)));
}

TEST_F(MapPositionsTest, DepositsWallsAndBuildingsOnTheMap) {
    // 46 - 40 = 6: the border measured here lies at y 46, not at the 50 where border positions are
    // placed.
    EXPECT_FLOAT_EQ(GameExtension::GetDistanceToMapNorthBorder(Vector3(3.f, 40.f, 0.f)), 6.f);
    engine::Transform* materials = &Create("Material")->transform();
    engine::Transform* environment = &Create("Environment")->transform();
    const auto before = engine::Random::DrawCount();
    EXPECT_EQ(GameExtension::GetRandomMaterialTransform(), nullptr);
    EXPECT_EQ(GameExtension::GetRandomTerrainWall(), nullptr);
    EXPECT_EQ(engine::Random::DrawCount(), before) << "nothing to pick, nothing drawn";
    EXPECT_EQ(GameExtension::GetClosestMaterial(Vector3()), nullptr);

    auto deposit = [&](const std::string& name, Vector3 at) {
        auto model = std::make_shared<Model::Basic::ResourceModel>();
        model->resourceType = Model::Enum::ResourceType::MATERIALS;
        engine::Transform* t = Marker(name, at, materials);
        t->gameObject().AddComponent<View::Generic::ObjectView>()->model = model;
        return &t->gameObject();
    };
    engine::GameObject* far = deposit("Far", Vector3(10.f, 0.f, 0.f));
    engine::GameObject* near = deposit("Near", Vector3(2.f, 0.f, 0.f));
    // At distance 1 this is the nearest of the three, but it is inactive, so the closest lookup
    // passes over it and returns Near at 2.
    deposit("Hidden", Vector3(1.f, 0.f, 0.f))->SetActive(false);
    EXPECT_EQ(GameExtension::GetClosestMaterial(Vector3()), near);
    ScriptRandom({0.f, 0.5f});
    EXPECT_EQ(GameExtension::GetRandomMaterialTransform(), far);
    EXPECT_EQ(GameExtension::GetRandomMaterialTransform(), near);
    Marker("Wall", Vector3(), environment);
    ScriptRandom({0.99f});
    EXPECT_EQ(GameExtension::GetRandomTerrainWall(), &environment->GetChild(0)->gameObject());

    using Model::Enum::BuildingType;
    engine::Transform* buildings = &Create("Building")->transform();
    auto place = [&](BuildingType type, Vector3 at) {
        auto model = std::make_shared<Model::Basic::BuildingModel>();
        model->buildingType = type;
        engine::Transform* t = Marker(Model::Enum::ToName(type), at, buildings);
        t->gameObject().AddComponent<View::Generic::ObjectView>()->model = model;
        return &t->gameObject();
    };
    engine::GameObject* plant = place(BuildingType::POWER_PLANT, Vector3(9.f, 0.f, 0.f));
    engine::GameObject* lab = place(BuildingType::RESEARCH_LAB, Vector3(1.f, 0.f, 0.f));
    // Asking for a power plant skips the nearer lab. ANY drops the type filter, so the lab at 1
    // then beats the plant at 9.
    EXPECT_EQ(GameExtension::GetClosestBuilding(Vector3(), BuildingType::POWER_PLANT), plant);
    EXPECT_EQ(GameExtension::GetClosestBuilding(Vector3(), BuildingType::ANY), lab);
    EXPECT_EQ(GameExtension::GetClosestBuilding(Vector3(), BuildingType::PORTAL), nullptr);
    EXPECT_TRUE(Logged("GetClosestBuilding: No building of type PORTAL found in map, returning null"));
}

}  // namespace

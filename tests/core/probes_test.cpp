/*
 * Checks the questions the game asks about a place on the map: which cell a point belongs to,
 * whether it is in bounds, what stands there, which tile lies there, and whether something may be
 * built. The tests build a small scene from box colliders and named tile layers, then ask the
 * static functions of GameExtension, which find colliders and layers in the world by themselves.
 * Objects and layers therefore count through their position, name and model, and a changed name
 * changes the answer. The last tests read build cells from a loaded template and check whether a
 * click is held back by the user interface.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/EventSystem.h"
#include "engine/Grid.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Tile.h"
#include "engine/Tilemap.h"
#include "harness/CoreTestFixture.h"

namespace {

using Extension::GameExtension;
using engine::Vector3;
using engine::Vector3Int;

class ProbesTest : public vexmoor::test::CoreTestFixture {
protected:
    // A map object: a unit box at the point, with a view holding the model when one is given.
    engine::GameObject* Solid(const std::string& name, Vector3 at, std::shared_ptr<Model::Basic::ObjectModel> model = nullptr,
                              float size = 0.8f) {
        engine::GameObject* go = Create(name);
        go->transform().setPosition(at);
        // At the default 0.8 the box reaches 0.4 to each side, so it covers the centre of its own
        // cell and stays clear of points one unit away. The neighbour tests depend on that gap.
        go->AddComponent<engine::BoxCollider>()->setSize(Vector3(size, size, size));
        // Without a model there is no view either, just a named collider. The tests use this for
        // walls, rocks and cell markers.
        if (model) go->AddComponent<View::Generic::ObjectView>()->model = std::move(model);
        return go;
    }
    // A tile layer under a grid of unit cells, as the scene's named layers are.
    engine::Tilemap* Layer(const std::string& name) {
        // The grid sits on a parent with a longer name, so the exact layer name belongs to the
        // tilemap alone and a search by name finds the right object.
        engine::GameObject* grid = Create(name + "Grid");
        grid->AddComponent<engine::Grid>();
        return Create(name, &grid->transform())->AddComponent<engine::Tilemap>();
    }
};

TEST_F(ProbesTest, CellAlignmentRoundsHalvesToEven) {
    struct Case {
        Vector3 in, cell, exo;
    };
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, and -1.5 becomes -2. The
    // depth is replaced by -1.5 whatever came in. The exogas position is the same cell moved by
    // 0.15 and 0.2, so (2, 4) turns into (2.15, 4.2).
    const Case cases[] = {
        {{2.5f, 3.5f, 7.f}, {2.f, 4.f, -1.5f}, {2.15f, 4.2f, -1.5f}},
        {{-0.5f, 0.49f, 0.f}, {0.f, 0.f, -1.5f}, {0.15f, 0.2f, -1.5f}},
        {{4.6f, 2.2f, 0.f}, {5.f, 2.f, -1.5f}, {5.15f, 2.2f, -1.5f}},
        {{-3.51f, -1.5f, 9.f}, {-4.f, -2.f, -1.5f}, {-3.85f, -1.8f, -1.5f}},
    };
    for (const Case& c : cases) {
        // Compared with a tolerance, because sums such as -4 + 0.15 are not exact in float.
        EXPECT_TRUE(Vector3::Approximately(GameExtension::WorldToCellAlign(c.in), c.cell)) << c.in.x << "," << c.in.y;
        EXPECT_TRUE(Vector3::Approximately(GameExtension::ExoSourceToBuildspaceCell(c.in), c.exo)) << c.in.x << "," << c.in.y;
    }
}

TEST_F(ProbesTest, GameBoundsAreStrictOnEveryAxis) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.f, -1.f}) {
            // The other two axes stay at 0, so the answer depends on the one under test. Exactly
            // 100 is still inside, on the negative side too.
            Vector3 edge, beyond;
            edge[axis] = 100.f * sign;
            beyond[axis] = 100.01f * sign;
            EXPECT_FALSE(GameExtension::IsOutOfGameBounds(edge)) << axis << " " << sign;
            EXPECT_TRUE(GameExtension::IsOutOfGameBounds(beyond)) << axis << " " << sign;
        }
}

TEST_F(ProbesTest, AnEnemyOverABuildingDoesNotFreeItsCell) {
    auto building = std::make_shared<Model::Basic::BuildingModel>();
    auto enemy = std::make_shared<Model::Basic::EnemyModel>();
    auto shot = std::make_shared<Model::Basic::ProjectileModel>();
    EXPECT_TRUE(GameExtension::IsNoBuildingRelevantColliderAt(Vector3(3.f, 3.f, 0.f))) << "open ground";

    // A smaller z is nearer to the probe: the shot at -7 comes first, then the enemy at -5.4, then
    // the building at -1.5. Enemies and projectiles are passed over, so the search has to go on
    // behind them and may not stop at the first hit.
    Solid("Enemy", Vector3(3.f, 3.f, -5.4f), enemy);
    Solid("Shot", Vector3(3.f, 3.f, -7.f), shot);
    EXPECT_TRUE(GameExtension::IsNoBuildingRelevantColliderAt(Vector3(3.f, 3.f, 0.f))) << "only passers-by";

    Solid("Building", Vector3(3.f, 3.f, -1.5f), building);
    // The nearest hit is the shot, yet the building behind it still holds the cell.
    EXPECT_FALSE(GameExtension::IsNoBuildingRelevantColliderAt(Vector3(3.f, 3.f, 0.f)));
    // GetColliderAt makes no such choice by kind and returns the nearest hit, here the shot.
    EXPECT_EQ(&GameExtension::GetColliderAt(Vector3(3.f, 3.f, 0.f))->attachedObject(), world().Find("Shot"));
    // The given depth does not matter: the probe starts in front of everything.
    EXPECT_FALSE(GameExtension::IsNoBuildingRelevantColliderAt(Vector3(3.f, 3.f, -50.f)));

    // Any other collider (a wall, a cell marker) also holds the cell.
    Solid("Rock", Vector3(6.f, 3.f, 0.f));
    // This collider has no view and so no model to judge by; such a hit counts as relevant.
    EXPECT_FALSE(GameExtension::IsNoBuildingRelevantColliderAt(Vector3(6.f, 3.f, 0.f)));
}

TEST_F(ProbesTest, TerrainWallReachesTheFourNeighboursOnly) {
    Solid("TERRAINWALL", Vector3(5.f, 5.f, 0.f));
    Solid("TERRAINWALL_OLD", Vector3(20.f, 5.f, 0.f));  // the name must match exactly
    struct Case {
        Vector3 at;
        bool wall;
    };
    // The wall at (5, 5) answers for its own cell and for one step along x or y. The diagonals (6,
    // 6) and (4, 4) and the cell two steps away at (7, 5) do not count.
    const Case cases[] = {
        {{5.f, 5.f, 0.f}, true},   {{6.f, 5.f, 0.f}, true},  {{4.f, 5.f, 0.f}, true},  {{5.f, 6.f, 0.f}, true},
        {{5.f, 4.f, 0.f}, true},   {{6.f, 6.f, 0.f}, false}, {{4.f, 4.f, 0.f}, false}, {{7.f, 5.f, 0.f}, false},
        {{20.f, 5.f, 0.f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(GameExtension::IsTerrainWall(c.at), c.wall) << c.at.x << "," << c.at.y;
}

TEST_F(ProbesTest, TileLayersAnswerByTileName) {
    // The cell is found by rounding down, so 3.7 belongs to cell 3. This differs from
    // WorldToCellAlign, which would make it 4.
    Vector3 p(2.2f, 3.7f, 0.f);  // cell (2, 3)
    // A missing layer means no, not an error, so the functions can be asked in a scene without
    // these maps.
    EXPECT_FALSE(GameExtension::IsWater(p)) << "no water layer";
    EXPECT_FALSE(GameExtension::IsInEnergyRange(p)) << "no energy layer";

    engine::Tilemap* water = Layer("BasemapWatermap");
    water->SetTile(Vector3Int(2, 3, 0), engine::Tile::Create("water"));
    // A tile on the water layer is not enough, its name decides. The edge tile below does the same
    // for the energy layer: a name that merely begins with energyweb is refused.
    water->SetTile(Vector3Int(4, 3, 0), engine::Tile::Create("sand"));
    engine::Tilemap* energy = Layer("Energymap");
    energy->SetTile(Vector3Int(2, 3, 0), engine::Tile::Create("energyweb"));
    energy->SetTile(Vector3Int(4, 3, 0), engine::Tile::Create("energyweb_edge"));

    EXPECT_TRUE(GameExtension::IsWater(p));
    EXPECT_TRUE(GameExtension::IsWater(Vector3(2.2f, 3.7f, -1.5f))) << "the depth does not matter";
    EXPECT_FALSE(GameExtension::IsWater(Vector3(4.f, 3.f, 0.f)));
    EXPECT_FALSE(GameExtension::IsWater(Vector3(9.f, 9.f, 0.f))) << "an empty cell";
    EXPECT_TRUE(GameExtension::IsInEnergyRange(p));
    // This overload takes the cell directly, without the step from a world point to a cell.
    EXPECT_TRUE(GameExtension::IsInEnergyRange(Vector3Int(2, 3, 0)));
    EXPECT_FALSE(GameExtension::IsInEnergyRange(Vector3Int(4, 3, 0)));
    EXPECT_FALSE(GameExtension::IsInEnergyRange(Vector3Int(9, 9, 0)));

    // A green cell needs the energy web and nothing standing on it.
    EXPECT_TRUE(GameExtension::IsGreenTileCondition(energy, Vector3Int(2, 3, 0)));
    // Placed at the centre of the cell so that its box covers the probed point. The energy tile is
    // unchanged, so the building alone turns the answer to false.
    Solid("Building", energy->GetCellCenterWorld(Vector3Int(2, 3, 0)), std::make_shared<Model::Basic::BuildingModel>());
    EXPECT_FALSE(GameExtension::IsGreenTileCondition(energy, Vector3Int(2, 3, 0)));
    EXPECT_TRUE(GameExtension::IsBuildingAt(energy, Vector3Int(2, 3, 0)));
    EXPECT_FALSE(GameExtension::IsBuildingAt(energy, Vector3Int(4, 3, 0)));
}

TEST_F(ProbesTest, PlacementNeedsEveryBuildCellGreen) {
    Model::Basic::BuildingModel model;
    engine::Tilemap* space = Layer("Buildingmap");
    space->SetTile(Vector3Int(1, 1, 0), engine::Tile::Create("tile_green"));
    space->SetTile(Vector3Int(2, 1, 0), engine::Tile::Create("tile_green"));
    space->SetTile(Vector3Int(3, 1, 0), engine::Tile::Create("tile_red"));
    // An empty list must give false. A plain check that no cell is bad would pass here and allow a
    // building whose cells were never read.
    EXPECT_FALSE(GameExtension::IsBuildingPlacementSpace(model)) << "cells not yet read";
    *model.buildCells = {{1.f, 1.f, -1.5f}, {2.f, 1.f, -1.5f}};
    EXPECT_TRUE(GameExtension::IsBuildingPlacementSpace(model));
    // Two green cells do not make up for a red one.
    model.buildCells->push_back({3.f, 1.f, -1.5f});
    EXPECT_FALSE(GameExtension::IsBuildingPlacementSpace(model));
    *model.buildCells = {{1.f, 1.f, -1.5f}, {5.f, 5.f, -1.5f}};  // no tile at all
    // A cell without a tile counts like a red one, so a building cannot reach beyond the painted
    // area.
    EXPECT_FALSE(GameExtension::IsBuildingPlacementSpace(model));
}

TEST_F(ProbesTest, ExogasSourcePlacementAndMarkers) {
    // The two markers and the wall stand ten units apart, so a probe at one of them cannot touch
    // another.
    Solid("ECell_0", Vector3(1.f, 1.f, 0.f));
    Solid("BCell_0", Vector3(10.f, 1.f, 0.f));
    Solid("TERRAINWALL", Vector3(20.f, 1.f, 0.f));
    EXPECT_TRUE(GameExtension::IsOnExogasSource(Vector3(1.f, 1.f, 0.f)));
    EXPECT_TRUE(GameExtension::IsBuildingAt(Vector3(10.f, 1.f, 0.f)));
    EXPECT_FALSE(GameExtension::IsExogasSourcePlacementSpace(Vector3(1.f, 1.f, 0.f)));
    EXPECT_FALSE(GameExtension::IsExogasSourcePlacementSpace(Vector3(10.f, 1.f, 0.f)));
    // One unit beside the wall at x 20: the place itself is empty, but the wall also blocks its
    // direct neighbours.
    EXPECT_FALSE(GameExtension::IsExogasSourcePlacementSpace(Vector3(21.f, 1.f, 0.f)));
    EXPECT_TRUE(GameExtension::IsExogasSourcePlacementSpace(Vector3(30.f, 1.f, 0.f)));
}

TEST_F(ProbesTest, KindTestsFollowTheViewsModel) {
    auto exo = std::make_shared<Model::Basic::ResourceModel>();
    exo->resourceType = Model::Enum::ResourceType::EXOGAS;
    auto material = std::make_shared<Model::Basic::ResourceModel>();
    material->resourceType = Model::Enum::ResourceType::MATERIALS;
    // All three objects share the origin. That does no harm, because these functions are given the
    // collider and do not search by position.
    auto* exoCollider = Solid("Rift", Vector3(), exo)->GetComponent<engine::BoxCollider>();
    auto* matCollider = Solid("Deposit", Vector3(), material)->GetComponent<engine::BoxCollider>();
    // This object has no view and no model, so the yes from IsUserBuilding further down has to
    // come from the object itself and not from a model.
    auto* turret = Solid("Turret_Flak", Vector3())->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(GameExtension::IsExogasResource(exoCollider));
    EXPECT_TRUE(GameExtension::IsResource(exoCollider));
    EXPECT_FALSE(GameExtension::IsMaterialResource(exoCollider));
    EXPECT_TRUE(GameExtension::IsMaterialResource(matCollider));
    EXPECT_FALSE(GameExtension::IsBuilding(matCollider));
    EXPECT_TRUE(GameExtension::IsExogasResource(exo.get()));
    // The cast picks the overload for models; a bare nullptr would fit the one for colliders as
    // well. Null must answer false in both forms.
    EXPECT_FALSE(GameExtension::IsExogasResource(static_cast<const Model::Basic::ObjectModel*>(nullptr)));
    EXPECT_FALSE(GameExtension::IsResource(static_cast<const engine::Collider*>(nullptr)));
    EXPECT_TRUE(GameExtension::IsUserBuilding(turret));
    EXPECT_FALSE(GameExtension::IsUserBuilding(matCollider));
}

TEST_F(ProbesTest, ReadBuildCellsTakesTheSpaceMarkersInOrder) {
    // The Space child lies two levels down, under Body, so looking at direct children would miss
    // it. The markers are listed with b before a on purpose: the result must keep the order of the
    // children and not sort by name.
    nlohmann::json templ = {{"name", "BUILDING_TEST"}, {"position", {10, 20, 0}}, {"children", {
        {{"name", "Body"}, {"children", {
            {{"name", "Space"}, {"children", {
                {{"name", "BCell_b"}, {"position", {1, 0, 0}}},
                {{"name", "BCell_a"}, {"position", {0, 1, 0}}},
            }}},
        }}},
    }}};
    LoadScene(nlohmann::json{{"objects", {templ}}}.dump());
    engine::Transform* space = nullptr;
    auto cells = GameExtension::ReadBuildCells(&world().Find("BUILDING_TEST")->transform(), space);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->gameObject().name(), "Space");
    ASSERT_EQ(cells.size(), 2u);
    // The cells are world positions: the template's (10, 20, 0) plus the marker's (1, 0, 0) gives
    // (11, 20, 0).
    EXPECT_TRUE(Vector3::Approximately(cells[0], Vector3(11.f, 20.f, 0.f)));
    EXPECT_TRUE(Vector3::Approximately(cells[1], Vector3(10.f, 21.f, 0.f)));

    // A template without the child gives nothing, with a message, and no crash.
    cells = GameExtension::ReadBuildCells(&Create("Plain")->transform(), space);
    EXPECT_TRUE(cells.empty());
    // The pointer still held the Space of the first template, so this shows that a failed read
    // clears it and leaves no old value behind.
    EXPECT_EQ(space, nullptr);
    EXPECT_TRUE(Logged("GameExtension:ReadBuildCells NO SPACE IN Plain"));
}

TEST_F(ProbesTest, ClicksOverTheUIDoNotReachTheMap) {
    EXPECT_TRUE(GameExtension::CanClickNonUI()) << "no UI at all";
    nlohmann::json ui = {{"name", "HUD"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}}, {"children", {
        {{"name", "Panel"}, {"components", {
            {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"anchoredPosition", {100, 100}}, {"sizeDelta", {200, 200}}},
            {{"type", "Image"}},
        }}},
    }}};
    LoadScene(nlohmann::json{{"objects", {ui}}}.dump());
    world().Service<engine::EventSystem>();
    // The mouse is put on the panel's own position; the later point (900, 500) is far outside its
    // 200 by 200 area. Injected input is given a frame before the question is asked.
    engine::Input::InjectMousePosition(engine::Vector2(100.f, 100.f));
    Step();
    EXPECT_FALSE(GameExtension::CanClickNonUI());
    engine::Input::InjectMousePosition(engine::Vector2(900.f, 500.f));
    Step();
    EXPECT_TRUE(GameExtension::CanClickNonUI());
    // The device decides, not the phone-layout switch: on a desktop, fingers are not counted.
    engine::Platform::setMobileLayout(true);
    engine::Touch first, second;
    first.position = engine::Vector2(900.f, 500.f);
    // The second finger needs an id of its own to be a separate touch. Both fingers are away from
    // the panel, so the panel cannot influence the answer.
    second.fingerId = 1;
    second.position = engine::Vector2(950.f, 500.f);
    engine::Input::InjectTouches({first, second});
    Step();
    EXPECT_TRUE(GameExtension::CanClickNonUI());
    // Layout and touches are static state that outlives this test, so both are put back.
    engine::Platform::ResetMobileLayout();
    engine::Input::InjectTouches({});
    // The rule library's test is the one the map-object views use.
    GameExtension::InstallViewHooks();
    // Asked through the static hook of the view, which InstallViewHooks has to fill first. The
    // mouse is still away from the panel, so the answer is yes.
    EXPECT_TRUE(View::Generic::ObjectView::canClickNonUI());
}

}  // namespace

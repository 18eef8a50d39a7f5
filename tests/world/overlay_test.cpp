/*
 * Tests the two tile layers a TilemapSuperController paints over the game map: the placement grid
 * of green and red cells, and the energy web. OverlayTest loads a trimmed copy of the default
 * scene, and the derived fixtures reuse that loading for a 30 x 24 map, with or without the map
 * layers. A test raises game events, steps frames so that deferred painting can run, then reads
 * back tiles, recorded events and the builder's state. The list of constructed buildings is static
 * and outlives a test, so the energy web fixture clears it around each run.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "harness/CoreTestFixture.h"
#include "world/Controller/TilemapSuperController.h"

namespace {

using Controller::TilemapSuperController;
using Model::Basic::BuildingModel;
using Model::Enum::BuildingType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;
using Cells = std::set<std::pair<int, int>>;

// The fine layers of the game scene under a builder of 4 x 3 main cells: 11 x 9 fine cells,
// the layer's parent moved to (-2.7, -2.025) by every paint.
class OverlayTest : public vexmoor::test::CoreTestFixture {
protected:
    // Builds a small scene out of the default one: Game stripped to its TilemapSuperController
    // with the given size, Grid_Building, and with `withMap` also Grid, Environment and Resource.
    // Call it before using builder_, space_ or energy_, which are null until then.
    void LoadLayers(int width = 4, int height = 3, bool withMap = false) {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            if (o["name"] == "Game") {
                // Each component is taken by copy, so the new size goes into the trimmed scene and
                // leaves `doc` as it was read.
                for (auto c : o["components"])
                    if (c["type"] == "TilemapSuperController") {
                        c["b_width"] = width;
                        c["b_height"] = height;
                        objects.push_back({{"name", "Game"}, {"components", nlohmann::json::array({c})}});
                    }
            } else if (o["name"] == "Grid_Building" || (withMap && (o["name"] == "Grid" || o["name"] == "Environment" || o["name"] == "Resource"))) {
                objects.push_back(o);
            }
        }
        // Two objects are Game and Grid_Building; the map adds three more. An object renamed in
        // the scene file shows up here as a wrong count.
        ASSERT_EQ(objects.size(), withMap ? 5u : 2u);
        LoadScene(nlohmann::json{{"objects", objects}}.dump());
        Step(1);
        builder_ = SceneTransforms::GAME()->gameObject().GetComponent<TilemapSuperController>();
        space_ = SceneTransforms::BUILDINGMAP()->gameObject().GetComponent<engine::Tilemap>();
        energy_ = SceneTransforms::ENERGYMAP()->gameObject().GetComponent<engine::Tilemap>();
        // Puts the parent where a paint would put it for four columns, so positions from Corner()
        // match the cells before anything is painted. Wider maps have another origin, so origin_
        // does not apply to them.
        if (width == 4) SceneTransforms::BUILDINGMAP()->parent()->setPosition(origin_);
        // Drops the events recorded while loading, so a test counts only what follows.
        ClearRaises();
    }

    // A fine cell is one world unit wide, so cell (2, 2) has its corner at (-0.7, -0.025). Valid
    // only while the layer's origin is origin_.
    engine::Vector3 Corner(int i, int j) const { return origin_ + engine::Vector3(static_cast<float>(i), static_cast<float>(j), 0.f); }

    // The collider is 0.4 wide against a cell spacing of 1, so a marker on one cell's corner does
    // not reach the corner of the next cell.
    void Marker(const std::string& name, engine::Vector3 at) {
        auto* go = Create(name);
        go->transform().setPosition(at);
        go->AddComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f, 1.f});
    }

    // The scene's layers anchor tiles at the cell corner, so a cell's corner and centre probes
    // meet at the same point. Web on columns 0 to 5; a building cell marker at (2, 2); exogas
    // markers at (4, 4) (inside the web) and (7, 4) (outside); water at (8, 1).
    void Furnish() {
        auto web = engine::Tile::Create("energyweb");
        for (int i = 0; i <= 5; ++i)
            for (int j = 0; j < 9; ++j) energy_->SetTile({i, j, 0}, web);
        Marker("BCell", Corner(2, 2));
        Marker("ECell", Corner(4, 4));
        Marker("ECell", Corner(7, 4));
        // The water map hangs under the same parent as the building layer, so the two stay aligned
        // when a paint moves that parent.
        auto* water = Create("BasemapWatermap", SceneTransforms::BUILDINGMAP()->parent());
        water->transform().setLocalPosition(engine::Vector3::zero());
        water->AddComponent<engine::Tilemap>()->SetTile({8, 1, 0}, engine::Tile::Create("water"));
    }

    // Collects the cells whose tile has this name; empty cells are skipped. The scan covers 11 x 9
    // cells, so it fits the 4 x 3 builder only.
    Cells Named(const std::string& name) const {
        Cells out;
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 9; ++j) {
                auto t = space_->GetTile({i, j, 0});
                if (t && t->name == name) out.insert({i, j});
            }
        return out;
    }
    // The complement within the same 11 x 9 cells: four red cells leave 95 others.
    static Cells AllBut(const Cells& red) {
        Cells out;
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 9; ++j)
                if (!red.count({i, j})) out.insert({i, j});
        return out;
    }
    // Only the type is set, so a difference between two painted grids comes from the type alone.
    static std::shared_ptr<BuildingModel> Building(BuildingType type) {
        auto b = std::make_shared<BuildingModel>();
        b->buildingType = type;
        return b;
    }
    // Reads the renderer's switch. It cannot tell a faded layer from a visible one, which is why
    // the animation test reads the layer's alpha instead.
    bool Shown() const { return space_->gameObject().GetComponent<engine::TilemapRenderer>()->enabled(); }

    const engine::Vector3 origin_{-2.7f, -2.025f, 0.f};
    TilemapSuperController* builder_ = nullptr;
    engine::Tilemap* space_ = nullptr;
    engine::Tilemap* energy_ = nullptr;
};

// Raises placement mode with one building type after another and compares the whole set of green
// cells, so a cell wrongly painted green fails as surely as a missing one.
TEST_F(OverlayTest, GridPaintsByTheRuleOfTheBuildingBeingPlaced) {
    LoadLayers();
    Furnish();
    // The web covers 6 x 9 = 54 cells; the building marker and the exogas marker inside it take
    // two, leaving 52.
    Cells webFree;
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j < 9; ++j)
            if (!(i == 2 && j == 2) && !(i == 4 && j == 4)) webFree.insert({i, j});
    struct Case {
        const char* what;
        std::shared_ptr<BuildingModel> building;
        Cells green;
    };
    const Case cases[] = {
        {"collector: exogas marker, inside the web, no building", Building(BuildingType::COLLECTOR), {{4, 4}}},
        {"wind turbine: free and dry, web or not", Building(BuildingType::WIND_TURBINE), AllBut({{2, 2}, {4, 4}, {7, 4}, {8, 1}})},
        {"anything else: free and inside the web", Building(BuildingType::RADAR_STATION), webFree},
        {"no building: the general rule", nullptr, webFree},
    };
    // The cases share one scene, so each paint must also overwrite what the case before it left
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConstructionEvent::MODE_CHANGED.Raise(true, c.building);
        Step(1);
        EXPECT_EQ(Named("tile_green"), c.green);
        // 11 x 9 = 99: green and red together fill the grid, with no cell left empty or given
        // another tile.
        EXPECT_EQ(Named("tile_green").size() + Named("tile_red").size(), 99u);
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(builder_->dirty);
    }
    // Ending placement hides the grid and paints it by the building given with the event.
    ConstructionEvent::MODE_CHANGED.Raise(false, Building(BuildingType::COLLECTOR));
    // The paint happens during the step, not while the event is being raised.
    Step(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Named("tile_green"), (Cells{{4, 4}}));
    // The painted fine cells run beyond the declared main-cell size; the layer grows to hold them.
    EXPECT_EQ(space_->size(), engine::Vector3Int(11, 9, 1));
}

// Painting is split in two: changes to the map set `dirty`, and the start of a placement paints
// only if it is set. The paint count tells a skipped paint from one that gave the same tiles.
TEST_F(OverlayTest, ChangesOnlyMarkTheGridAndPlacementStartRepaintsADirtyOne) {
    LoadLayers();
    ConstructionEvent::MODE_CHANGED.Raise(true, nullptr);
    Step(1);
    ASSERT_EQ(builder_->paintCount(), 1);
    UIEvent::PLACEMENT_INIT.Raise("b1");
    Step(1);
    EXPECT_EQ(builder_->paintCount(), 1) << "a clean grid is not painted again";

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"map updated", [] { InitEvent::MAP_UPDATED.Raise(); }},
        {"building placed", [] { ConstructionEvent::BLD_PLACED.Raise(std::make_shared<BuildingModel>()); }},
        {"resource removed", [] { ResourceEvent::RESOURCE_REMOVED.Raise(std::make_shared<Model::Basic::ResourceModel>()); }},
        {"walls updated", [] { ConstructionEvent::WALLS_UPDATED.Raise(); }},
    };
    int paints = 1;
    // Each round leaves the grid clean again, so the next change has to set the mark by itself.
    for (const auto& [what, raise] : changes) {
        SCOPED_TRACE(what);
        raise();
        Step(1);
        EXPECT_TRUE(builder_->dirty);
        EXPECT_EQ(builder_->paintCount(), paints) << "a change alone paints nothing";
        // Several requests in one frame paint at its end.
        UIEvent::PLACEMENT_INIT.Raise("b1");
        EXPECT_EQ(builder_->paintCount(), paints);
        Step(1);
        // The expected count moves on by one per change: 2, 3, 4 and finally 5.
        EXPECT_EQ(builder_->paintCount(), ++paints);
        EXPECT_FALSE(builder_->dirty);
    }
}

}  // namespace

namespace {

using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;

// The web of the scene's 30 x 24 map.
class EnergyWebTest : public OverlayTest {
protected:
    // Clears the static building list after loading, so turbines from elsewhere cannot add squares
    // to the web.
    void SetUp() override {
        LoadLayers(30, 24);
        ConstructionModel::constructedBuildings.clear();
    }
    void TearDown() override { ConstructionModel::constructedBuildings.clear(); }

    // Bounds and number of the web's cells. The inverted start values make the first cell set all
    // four bounds, and a default Box equals the result for an empty web. Comparing the count too
    // exposes holes that the bounds would hide.
    struct Box {
        int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20), count = 0;
        bool operator==(const Box&) const = default;
    };
    // Walks the stored cells instead of a fixed range, so a web tile painted outside the expected
    // area widens the bounds and fails the comparison.
    Box Web() const {
        Box b;
        for (const auto& [cell, tile] : energy_->orderedCells()) {
            if (!tile || tile->name != "energyweb") continue;
            b.minX = std::min(b.minX, cell.x);
            b.maxX = std::max(b.maxX, cell.x);
            b.minY = std::min(b.minY, cell.y);
            b.maxY = std::max(b.maxY, cell.y);
            ++b.count;
        }
        return b;
    }
    // Both ends are inclusive: Rect(29, 50, 27, 37) is 22 x 11 = 242 cells.
    static Box Rect(int x0, int x1, int y0, int y1) { return {x0, y0, x1, y1, (x1 - x0 + 1) * (y1 - y0 + 1)}; }
    // The totals carried by the recorded energy events, in the order they were raised.
    std::vector<int> EnergyChanges() const {
        std::vector<int> out;
        for (const auto& r : raises())
            if (r.event == "EnergyEvent.ENERGY_CHANGED") out.push_back(r.args[0].get<int>());
        return out;
    }
};

TEST_F(EnergyWebTest, RectangleGrowsWithTheTotalEnergy) {
    struct Case {
        int energy;
        Box web;
    };
    // Width rounds half to even: 7.5 -> 8 at energy 4, 22.5 -> 22 at energy 12.
    const Case cases[] = {{0, Box{}}, {1, Rect(37, 42, 31, 33)}, {4, Rect(29, 50, 27, 37)}, {12, Rect(10, 69, 16, 48)}};
    // One giver reports in every case, so its new value has to replace the old one: the last total
    // is 12, not 0 + 1 + 4 + 12 = 17.
    auto giver = std::make_shared<BuildingModel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        ClearRaises();
        ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(giver, c.energy);
        // The total is already stored when the raise returns; the web and the energy event are
        // checked after the step.
        EXPECT_EQ(GamePlayModel::ENERGY, c.energy);
        Step(1);
        EXPECT_EQ(Web(), c.web);
        EXPECT_EQ(EnergyChanges(), std::vector<int>{c.energy});
    }
    EXPECT_EQ(Controller::TilemapEnergyWebController::WebWidth(30, 24, 4), 8);
    EXPECT_EQ(Controller::TilemapEnergyWebController::WebWidth(30, 24, 12), 22);
}

// Follows the giver list through its edge cases: 3 + 2 = 5, then b's -4 replaces its 2 and gives 3
// - 4 = -1, while the stranger's -2 is ignored because it was never listed.
TEST_F(EnergyWebTest, GiversAreCountedWhileTheirReportIsNotZero) {
    auto a = std::make_shared<BuildingModel>();
    auto b = std::make_shared<BuildingModel>();
    auto stranger = std::make_shared<BuildingModel>();
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(a, 3);
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(b, 2);
    EXPECT_EQ(builder_->GetTotalEnergy(), 5);
    // A listed giver keeps a negative report; a new one with a negative or zero report is not listed.
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(b, -4);
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(stranger, -2);
    EXPECT_EQ(builder_->GetTotalEnergy(), -1);
    EXPECT_EQ(GamePlayModel::ENERGY, -1);
    ClearRaises();
    // The four reports above are answered only in this step, after the records were cleared. So
    // all four events carry the final -1 rather than the totals 3, 5, -1 and -1 that held when
    // each report came in.
    Step(1);
    EXPECT_EQ(Web(), Box{}) << "a negative total paints no rectangle";
    EXPECT_EQ(EnergyChanges(), (std::vector<int>(4, -1))) << "every report repaints and reports";
    // A zero report takes a listed giver off the list, and does no harm for one that is not on it.
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(a, 0);
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(b, 0);
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(stranger, 0);
    EXPECT_TRUE(builder_->EnergyGivers().empty());
    EXPECT_EQ(stranger->gainEnergy, 0);
}

// With the energy at 0 there is no rectangle, so the bounds measured are those of the turbine's
// square alone. The radar station at (10, 10) checks that other buildings add nothing.
TEST_F(EnergyWebTest, WindTurbinesAddSquaresByLevelOutsideTheRectangle) {
    GamePlayModel::ENERGY = 0;
    struct Case {
        int level;
        int side;
    };
    // The side grows from 5 to 7 to 9 over levels 0 to 2; level 3 falls back to 5.
    for (const Case c : {Case{0, 5}, Case{1, 7}, Case{2, 9}, Case{3, 5}}) {
        SCOPED_TRACE(c.level);
        ConstructionModel::constructedBuildings.clear();
        auto turbine = std::make_shared<BuildingModel>();
        turbine->buildingType = BuildingType::WIND_TURBINE;
        turbine->customLevel = c.level;
        turbine->position = engine::Vector3(0.4f, 0.5f, 0.f);  // rounds to (0, 0): halves go to even
        auto other = std::make_shared<BuildingModel>();
        other->buildingType = BuildingType::RADAR_STATION;
        other->position = engine::Vector3(10.f, 10.f, 0.f);
        ConstructionModel::constructedBuildings = {turbine, other};
        // Filling the list raises no event here, so the repaint is requested directly.
        builder_->UpdateEnergyWeb();
        Step(1);
        // The layer's origin sits at (-20.25, -16.2): world (0, 0) is fine cell (20, 16).
        const int k = c.side / 2;
        // For side 7, k is 3 and the square spans columns 17 to 23 and rows 13 to 19.
        EXPECT_EQ(Web(), Rect(20 - k, 20 + k, 16 - k, 16 + k));
    }
}

// The tutorial event arms a flag, hiding the web leaves it armed, and the first show answers with
// one reaction and clears it, so the second show stays silent.
TEST_F(EnergyWebTest, ShowingAfterTheEnergyTutorialReactsOnce) {
    TutorialEvent::TUT_ENERGY.Raise();
    EnergyEvent::ENERGY_ACTION_INITIATED.Raise(false);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 0);
    EnergyEvent::ENERGY_ACTION_INITIATED.Raise(true);
    EnergyEvent::ENERGY_ACTION_INITIATED.Raise(true);
    ASSERT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
    EXPECT_TRUE(builder_->tutorial == false);
}

}  // namespace

namespace {

class OverlayBuildTest : public OverlayTest {
protected:
    // Keeps the order of raising, so back() is the total reported last.
    static std::vector<int> EnergyChangesOf(const OverlayBuildTest& t) {
        std::vector<int> out;
        for (const auto& r : t.raises())
            if (r.event == "EnergyEvent.ENERGY_CHANGED") out.push_back(r.args[0].get<int>());
        return out;
    }
};

// Starts a new game over a builder that still lists a giver of 4, to separate what a build resets
// (the giver list) from what it keeps (the stored energy).
TEST_F(OverlayBuildTest, BuildMarksTheGridAndPaintsTheWebWithAFreshGiverList) {
    LoadLayers(30, 24, true);
    auto old = std::make_shared<BuildingModel>();
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(old, 4);
    EnergyEvent::ENERGY_ACTION_INITIATED.Raise(true);
    Step(1);
    // Without this, the energy event of the old giver could pass for one raised by the build.
    ClearRaises();
    auto data = std::make_shared<Model::Data::NewGameData>();
    data->seed = 5;
    GameEvent::GAME_NEW.Raise(data);
    // The build runs over many frames; 400 is the limit before the test gives up.
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 400));
    Step(1);
    EXPECT_TRUE(builder_->EnergyGivers().empty());
    // The rectangle keeps the energy the last map left until the first report; the event
    // carries the new list's total.
    EXPECT_EQ(Model::Basic::GamePlayModel::ENERGY, 4);
    ASSERT_FALSE(EnergyChangesOf(*this).empty());
    EXPECT_EQ(EnergyChangesOf(*this).back(), 0);
    int webCells = 0;
    for (const auto& [cell, tile] : energy_->orderedCells()) webCells += tile && tile->name == "energyweb";
    // The same 22 x 11 rectangle that energy 4 gives in the rectangle test.
    EXPECT_EQ(webCells, 22 * 11);
    // The grid waits, marked, for the first placement.
    EXPECT_TRUE(builder_->dirty);
    EXPECT_EQ(builder_->paintCount(), 0);
    EXPECT_EQ(space_->cellCount(), 0);
}

// With the scene's animators the layers fade between their display states instead of being
// switched off: the grid between shown and invisible, the web between full and faint.
TEST_F(OverlayBuildTest, LayersFadeThroughTheSceneAnimations) {
    LoadLayers(30, 24, true);
    auto data = std::make_shared<Model::Data::NewGameData>();
    data->seed = 3;
    GameEvent::GAME_NEW.Raise(data);
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 400));
    // Applies a change, waits for the fade to end and returns the layer's alpha. It also checks
    // that the renderer stays on, since here a layer is hidden by its alpha.
    auto alphaAfter = [&](const std::function<void()>& change, engine::Tilemap* layer) {
        change();
        Step(30);  // half a second: every fade has run its length
        EXPECT_TRUE(layer->gameObject().GetComponent<engine::TilemapRenderer>()->enabled());
        return layer->color.a;
    };
    // The order of these checks matters: each fade starts from the state the one before it left.
    EXPECT_FLOAT_EQ(alphaAfter([] {}, space_), 0.f) << "hidden until placement starts";
    EXPECT_FLOAT_EQ(alphaAfter([] { ConstructionEvent::MODE_CHANGED.Raise(true, nullptr); }, space_), 0.85f);
    EXPECT_FLOAT_EQ(alphaAfter([] { ConstructionEvent::MODE_CHANGED.Raise(false, nullptr); }, space_), 0.f);
    EXPECT_FLOAT_EQ(alphaAfter([] {}, energy_), 0.25f) << "faint after a build";
    EXPECT_FLOAT_EQ(alphaAfter([] { EnergyEvent::ENERGY_ACTION_INITIATED.Raise(true); }, energy_), 0.9f);
    EXPECT_FLOAT_EQ(alphaAfter([] { EnergyEvent::ENERGY_ACTION_INITIATED.Raise(false); }, energy_), 0.25f);
}

}  // namespace

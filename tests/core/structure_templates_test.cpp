/*
 * Creates templates in a test world and runs the game's own lookups on them, so a renamed part, a
 * shifted cell marker or a missing animator state fails here. The fixture sets up the building
 * layer that turns world points into cells. Most tests then take one template at a time through
 * Place, examine it and destroy it before the next. The wall test instead keeps several pieces
 * side by side and lets the physics report their contacts.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Library/Library.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Collider.h"
#include "engine/Debug.h"
#include "engine/Grid.h"
#include "engine/Tilemap.h"
#include "harness/CoreTestFixture.h"

// The structure templates against the code that reads them: the cell probes and the building
// grid, the collector's rift test, the parts the turret and wall views look up, and the states
// their animators are asked to play.
namespace {

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Library::Library;
using engine::Vector3;
using engine::Vector3Int;

using Cell = std::pair<int, int>;

class StructureTemplatesTest : public vexmoor::test::CoreTestFixture {
protected:
    // The grid's offset keeps whole world coordinates away from cell edges. With one-unit cells, x
    // = 3 lies 23.25 from the grid's origin, a quarter into cell 23, and y = 4 lies 20.2 from it,
    // in cell 20. A small rounding error therefore can't push such a point into the neighbouring
    // cell.
    StructureTemplatesTest() {
        // The building-space layer where the game scene puts it.
        engine::GameObject* grid = Create("Grid_Building");
        grid->transform().setPosition(Vector3(-20.25f, -16.2f, 0.f));
        grid->AddComponent<engine::Grid>();
        layer_ = Create("Buildingmap", &grid->transform())->AddComponent<engine::Tilemap>();
        layer_->tileAnchor = Vector3(0.f, 0.f, 0.f);
    }

    // Selects by the enum name's prefix and in the enum's order, so a new template with a matching
    // name joins the loops without a change here.
    static std::vector<TemplateId> Named(std::string_view prefix) {
        std::vector<TemplateId> ids;
        for (const auto& m : Model::Enum::EnumInfo<TemplateId>::members)
            if (std::string_view(m.name).substr(0, prefix.size()) == prefix) ids.push_back(m.value);
        return ids;
    }

    // A copy at the point, its cell markers shown as a placement preview shows them.
    engine::GameObject* Place(TemplateId id, const Vector3& at, bool showCells = true) {
        engine::GameObject* go = Library::Instantiate(id);
        // The fatal ASSERT macros can't be used in a function that returns a value, so the failure
        // is recorded here and null is handed to the caller.
        EXPECT_NE(go, nullptr) << Model::Enum::ToName(id);
        if (!go) return nullptr;
        go->transform().setPosition(at);
        if (engine::Transform* space = VexmoorExtension::FindDeepChild(&go->transform(), "Space"))
            space->gameObject().SetActive(showCells);
        return go;
    }

    std::vector<Vector3> CellsOf(engine::GameObject* go) {
        // ReadBuildCells needs this second argument; the tests have no use for it and drop it.
        engine::Transform* space = nullptr;
        return GameExtension::ReadBuildCells(&go->transform(), space);
    }
    // Leaves out z, so templates standing at different depths can be compared by cell.
    Cell CellAt(const Vector3& p) const {
        const Vector3Int c = layer_->WorldToCell(p);
        return {c.x, c.y};
    }
    // The grid probes a cell at its lower-left corner.
    Vector3 Corner(Cell c) const { return layer_->CellToWorld(Vector3Int(c.first, c.second, 0)); }

    engine::Tilemap* layer_ = nullptr;
};

// Counts the starting object too. An inactive object isn't counted, but its children are still
// visited and judged by their own active flag.
int CountNamed(engine::Transform* t, const std::string& name) {
    int n = t->gameObject().activeSelf() && t->gameObject().name() == name ? 1 : 0;
    for (engine::Transform* c : t->children()) n += CountNamed(c, name);
    return n;
}

// Walks the transform tree, parent before children, so animators on inactive objects are collected
// as well.
void CollectAnimators(engine::Transform* t, std::vector<engine::Animator*>& out) {
    if (auto* a = t->gameObject().GetComponent<engine::Animator>()) out.push_back(a);
    for (engine::Transform* c : t->children()) CollectAnimators(c, out);
}

// Probes the footprint's bounding rectangle plus a border one cell wide. For cells x 2 to 3 and y
// 5 to 6 the loops run x 1 to 4 and y 4 to 7: 16 probes, of which 4 must hit this template and 12
// must hit nothing. A collider that is too small fails the first group, one that spills over fails
// the second.
TEST_F(StructureTemplatesTest, FootprintsHoldTheProbesOfTheirOwnCellsAndNoneOfTheirNeighbours) {
    std::vector<TemplateId> ids = Named("BUILDING_");
    for (TemplateId id : Named("TURRET_")) ids.push_back(id);
    // Fixes the number of templates, so a prefix that stops matching can't quietly shrink the
    // loop. Adding or removing a building or turret template means changing it.
    ASSERT_EQ(ids.size(), 47u);
    for (TemplateId id : ids) {
        SCOPED_TRACE(Model::Enum::ToName(id));
        // A search from the end that may start no later than position 0 is a starts-with test.
        const bool turret = Model::Enum::ToName(id).rfind("TURRET_", 0) == 0;
        // Placed as construction snaps it, at the depth its kind stands at.
        engine::GameObject* go = Place(id, Vector3(3.f, 4.f, turret ? -8.5f : -1.5f));
        ASSERT_NE(go, nullptr);
        std::set<Cell> own;
        for (const Vector3& p : CellsOf(go)) {
            // The template stands at a whole position, so this holds its cell markers to whole
            // offsets from the root.
            EXPECT_FLOAT_EQ(p.x, std::round(p.x));
            EXPECT_FLOAT_EQ(p.y, std::round(p.y));
            own.insert(CellAt(p));
        }
        // Needed before begin() is read below.
        ASSERT_FALSE(own.empty());
        EXPECT_TRUE(own.count(CellAt(go->transform().position()))) << "the origin's cell is part of the footprint";
        int minX = own.begin()->first, maxX = minX, minY = own.begin()->second, maxY = minY;
        for (const Cell& c : own) {
            minX = std::min(minX, c.first), maxX = std::max(maxX, c.first);
            minY = std::min(minY, c.second), maxY = std::max(maxY, c.second);
        }
        // The set merges doubled cells, so its size equals the area of the bounding box only if
        // there are no gaps. For x 22 to 23 and y 20 to 22 that is 2 * 3 = 6 cells.
        EXPECT_EQ(own.size(), static_cast<std::size_t>((maxX - minX + 1) * (maxY - minY + 1))) << "a filled rectangle";
        for (int x = minX - 1; x <= maxX + 1; ++x)
            for (int y = minY - 1; y <= maxY + 1; ++y) {
                engine::Collider* hit = GameExtension::GetColliderAt(Corner({x, y}));
                if (own.count({x, y}))
                    EXPECT_TRUE(hit && &hit->attachedObject() == go) << "own cell " << x << "," << y;
                else
                    EXPECT_EQ(hit, nullptr) << "neighbour cell " << x << "," << y;
            }
        world().Destroy(go);
        // Lets the destruction finish before the next template is placed on the same spot, where a
        // leftover collider could be hit by its probes.
        Step();
    }
}

TEST_F(StructureTemplatesTest, ACollectorFitsTheRiftTheMapBuilderPlaces) {
    // Where the ground-cover builder puts a rift for a main cell's corner.
    const Vector3 at = GameExtension::ExoSourceToBuildspaceCell(Vector3(5.4f, 6.3f, 0.f));
    engine::GameObject* rift = Place(TemplateId::RESOURCE_EXOGAS, at);
    ASSERT_NE(rift, nullptr);
    const std::vector<Vector3> riftCells = CellsOf(rift);
    ASSERT_EQ(riftCells.size(), 4u);
    for (const Vector3& p : riftCells) {
        const Vector3 corner = Corner(CellAt(p));
        // With its markers shown, the rift must count as an exogas source but not as a building at
        // each of its cells, or no collector could be put there.
        EXPECT_TRUE(GameExtension::IsOnExogasSource(corner)) << p.x << "," << p.y;
        EXPECT_FALSE(GameExtension::IsBuildingAt(corner));
    }
    // With its markers hidden, as outside placement mode, the rift still keeps other buildings off.
    VexmoorExtension::FindDeepChild(&rift->transform(), "Space")->gameObject().SetActive(false);
    for (const Vector3& p : riftCells) {
        const Vector3 corner = Corner(CellAt(p));
        EXPECT_FALSE(GameExtension::IsOnExogasSource(corner));
        // Mind the negation in the name: false means that a collider which matters for building is
        // still found here.
        EXPECT_FALSE(GameExtension::IsNoBuildingRelevantColliderAt(corner));
    }

    Model::Basic::ResourceModel source;
    source.resourceCells = std::make_shared<std::vector<Vector3>>(riftCells);
    struct Case {
        Vector3 collector;
        bool harvests;
    };
    // The first two positions differ by one in both x and y and still harvest, so a collector
    // needn't sit at one exact point. The third is one further in x than the second and gets
    // nothing.
    const Case cases[] = {{{5.f, 6.f, -1.5f}, true}, {{6.f, 7.f, -1.5f}, true}, {{7.f, 6.f, -1.5f}, false}};
    for (const Case& c : cases) {
        // The markers are hidden, and the cells are read from them all the same: reading a
        // footprint doesn't depend on the markers being active.
        engine::GameObject* collector = Place(TemplateId::BUILDING_COLLECTOR, c.collector, false);
        ASSERT_NE(collector, nullptr);
        Model::Basic::BuildingModel building;
        *building.buildCells = CellsOf(collector);
        EXPECT_EQ(GameExtension::HasHarvester(source, building), c.harvests) << c.collector.x << "," << c.collector.y;
        world().Destroy(collector);
    }
}

// Parts are mostly looked up by name at any depth, so they can be regrouped inside a template as
// long as their names stay. The fire spots are stricter and have a fixed place below the head.
TEST_F(StructureTemplatesTest, TurretsCarryThePartsTheirViewLooksUp) {
    for (TemplateId id : Named("TURRET_")) {
        const std::string name = Model::Enum::ToName(id);
        SCOPED_TRACE(name);
        engine::GameObject* go = Place(id, Vector3(0.f, 0.f, -8.5f), false);
        ASSERT_NE(go, nullptr);
        engine::Transform* root = &go->transform();
        engine::Transform* head = VexmoorExtension::FindDeepChild(root, "Head");
        ASSERT_NE(head, nullptr);
        for (const char* part : {"Body", "Aimer", "DelayedAimer", "Indicator"})
            EXPECT_NE(VexmoorExtension::FindDeepChild(root, part), nullptr) << part;
        engine::Transform* range = VexmoorExtension::FindDeepChild(root, "Range_Display");
        ASSERT_NE(range, nullptr);
        auto* rangeAnimator = range->gameObject().GetComponent<engine::Animator>();
        ASSERT_NE(rangeAnimator, nullptr);
        EXPECT_TRUE(rangeAnimator->HasState("Turret_Range_Display_Animation_Active"));
        EXPECT_TRUE(rangeAnimator->HasState("Turret_Range_Display_Animation_Passive"));

        // One fire spot per weapon, each on a tilting part: a direct child of the head.
        auto type = Model::Enum::ParseName<Model::Enum::TurretType>(name.substr(7));
        // The parsed text is the name without its first 7 characters, so TURRET_CANNON is read as
        // CANNON. Template ids and turret types therefore have to share the name after the prefix.
        ASSERT_TRUE(type.has_value());
        auto so = Extension::ModelExtension::GetSOFromTurret(*type);
        ASSERT_NE(so, nullptr);
        // More fire spots than weapons are allowed, fewer are not.
        EXPECT_GE(CountNamed(root, "Firespot"), static_cast<int>(so->weapons.size()));
        // Equal counts below the root and below the head mean that no active fire spot lies
        // outside the head.
        EXPECT_EQ(CountNamed(root, "Firespot"), CountNamed(head, "Firespot"));
        // Applies to each direct child of the head, so a part without a fire spot must not be
        // attached straight to the head.
        for (engine::Transform* barrel : head->children())
            EXPECT_NE(barrel->Find("Firespot"), nullptr) << barrel->gameObject().name();
        world().Destroy(go);
    }
}

TEST_F(StructureTemplatesTest, EveryAnimatorStateFindsItsTargets) {
    std::vector<TemplateId> ids = Named("BUILDING_");
    for (const char* prefix : {"TURRET_", "RESOURCE_"})
        for (TemplateId id : Named(prefix)) ids.push_back(id);
    // Messages from before the loop must not count towards the check at its end.
    engine::Debug::ClearEntries();
    int played = 0;
    for (TemplateId id : ids) {
        engine::GameObject* go = Place(id, Vector3(0.f, 0.f, -1.5f), false);
        ASSERT_NE(go, nullptr);
        std::vector<engine::Animator*> animators;
        CollectAnimators(&go->transform(), animators);
        for (engine::Animator* a : animators) {
            ASSERT_NE(a->controller(), nullptr) << Model::Enum::ToName(id);
            for (const auto& state : a->controller()->states) {
                // Starts each state from its beginning and moves it half a second on, so that its
                // animation is really applied to the template. A problem on the way is expected to
                // show up as a log entry containing "Animator".
                a->Play(state.name, -1, 0.f);
                a->Advance(0.5f);
                ++played;
            }
        }
        world().Destroy(go);
    }
    // Without this the log check would also pass if no animator had been found at all.
    EXPECT_GT(played, 0);
    EXPECT_EQ(LogCount("Animator"), 0) << testing::PrintToString(Errors());

    // Buildings and turrets share controllers whose states the building view names by its
    // "GENERIC" prefix.
    for (TemplateId id : {TemplateId::BUILDING_HEADQUARTERS, TemplateId::BUILDING_WALL, TemplateId::TURRET_CANNON}) {
        engine::GameObject* go = Place(id, Vector3(0.f, 0.f, -1.5f), false);
        // Read from the template's root object, not searched for among its children.
        auto* a = go->GetComponent<engine::Animator>();
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a->controllerName().find("GENERIC"), std::string::npos);
        for (const char* s : {"_Construction_Animation", "_Suggest_Animation", "_Idle_Animation", "_Destroy_Animation"})
            EXPECT_TRUE(a->HasState(std::string("GENERIC") + s)) << s;
        world().Destroy(go);
    }
}

TEST_F(StructureTemplatesTest, RangeRingShowsOnlyWhileActive) {
    engine::GameObject* go = Place(TemplateId::TURRET_CANNON, Vector3(0.f, 0.f, -8.5f), false);
    ASSERT_NE(go, nullptr);
    engine::Transform* range = VexmoorExtension::FindDeepChild(&go->transform(), "Range_Display");
    engine::Transform* ring = range->Find("Range_Ring");
    ASSERT_NE(ring, nullptr);
    auto* animator = range->gameObject().GetComponent<engine::Animator>();
    // Nothing has been played yet, so this shows that the ring is hidden from the start.
    Step(2);
    EXPECT_FLOAT_EQ(ring->localScale().x, 0.f);
    animator->Play("Turret_Range_Display_Animation_Active");
    // 30 frames are half a second at 60 frames a second, enough for the ring to reach its full
    // size.
    Step(30);
    EXPECT_FLOAT_EQ(ring->localScale().x, 1.f);
    animator->Play("Turret_Range_Display_Animation_Passive");
    Step(2);
    EXPECT_FLOAT_EQ(ring->localScale().x, 0.f);
}

// Records the wall pieces whose connectors enter a sensor.
class SensorLog : public engine::Component {
public:
    // Gets one entry for each contact, so a piece that enters twice would appear twice and fail
    // the exact comparisons below.
    std::vector<std::string> seen;
    // The connector is a part inside a wall piece, so the name is taken from the root, where the
    // test has put it. Contacts with other parts are ignored.
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().name().find("Connector_") != std::string::npos)
            seen.push_back(other.transform().root()->gameObject().name());
    }
};

TEST_F(StructureTemplatesTest, WallSensorsMeetTheConnectorsOfSideNeighboursOnly) {
    // Pieces stand in the middles of their wall's cells, as the wall's holder puts them.
    auto piece = [&](TemplateId id, float x, float y, const std::string& name) {
        engine::GameObject* go = Library::Instantiate(id);
        go->setName(name);
        // The added 0.25 and 0.3 follow from the grid's offset. With one-unit cells, cell 20 in x
        // runs from -0.25 to 0.75 and has its middle at 0.25; cell 16 in y runs from -0.2 to 0.8
        // and has its middle at 0.3.
        go->transform().setPosition(Vector3(x + 0.25f, y + 0.3f, -1.5f));
        return go;
    };
    engine::GameObject* centre = piece(TemplateId::WALLCROSS, 0.f, 0.f, "centre");
    piece(TemplateId::WALLSTRAIGHTWE, 1.f, 0.f, "east");
    piece(TemplateId::WALLSTRAIGHTSN, 0.f, 1.f, "north");
    piece(TemplateId::WALLCORNERNE, 1.f, 1.f, "diagonal");
    std::vector<std::pair<std::string, SensorLog*>> logs;
    for (const char* s : {"Sensor_North", "Sensor_South", "Sensor_East", "Sensor_West"}) {
        engine::Transform* sensor = VexmoorExtension::FindDeepChild(&centre->transform(), s);
        ASSERT_NE(sensor, nullptr) << s;
        // Attached before the first frame runs, so the logs are in place when the contacts are
        // reported.
        logs.emplace_back(s, sensor->gameObject().AddComponent<SensorLog>());
    }
    Step(3);
    const std::vector<std::string> none;
    // The entries follow the order of the sensor list: 0 north, 1 south, 2 east, 3 west. Comparing
    // whole lists also rules out the diagonal piece, which would appear as a second name.
    EXPECT_EQ(logs[0].second->seen, std::vector<std::string>{"north"});
    EXPECT_EQ(logs[1].second->seen, none);
    EXPECT_EQ(logs[2].second->seen, std::vector<std::string>{"east"});
    EXPECT_EQ(logs[3].second->seen, none);
}

}  // namespace

// Navigation: surfaces built from walkable pieces minus obstacles, agents walking on them.
#include <cmath>
#include <string>
#include <vector>

#include "engine/DataError.h"
#include "engine/NavMeshAgent.h"
#include "engine/NavMeshObstacle.h"
#include "engine/NavMeshSurface.h"
#include "engine/NavMeshWalkable.h"
#include "engine/NavigationService.h"
#include "engine/Time.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// Leaves z out because agents stand at z = -1 while goals lie at z = 0: a full 3D distance could
// never drop below 1, and arrival checks such as "within 0.2" would fail forever.
float Dist2D(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The helpers place objects in the harness world but build nothing. A test puts down its ground
// and walls first, then calls BuildNavMesh, since a mesh reflects the pieces as they were at its
// build.
class NavigationTest : public vexmoor::test::Harness {
protected:
    // Sets up a surface without building it. The agent type goes into the object's name, which
    // keeps surfaces for different types apart in log messages.
    NavMeshSurface* Surface(int agentType = 0, float radius = 0.5f) {
        auto* s = CreateWith<NavMeshSurface>("Surface" + std::to_string(agentType));
        s->setAgentTypeID(agentType);
        s->setAgentRadius(radius);
        return s;
    }
    // Walkable ground from min to max on the map plane.
    NavMeshWalkable* Ground(Vector2 min, Vector2 max, int layer = 0) {
        auto* w = CreateWith<NavMeshWalkable>("Ground");
        // Turns two corners into a centre and a size: {0, 0} to {20, 10} becomes a piece of 20 x
        // 10 at (10, 5).
        w->transform().setPosition({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, 0.0f});
        w->setSize({max.x - min.x, max.y - min.y, 1.0f});
        w->setLayer(layer);
        return w;
    }
    // A unit box scaled to the wall's size, so the cut follows the object's scale.
    NavMeshObstacle* Wall(Vector2 center, Vector2 size) {
        auto* o = CreateWith<NavMeshObstacle>("Wall");
        o->transform().setPosition({center.x, center.y, 5.0f});
        o->transform().setLocalScale({size.x, size.y, 10.0f});
        return o;
    }
    // The position is set before the component is added, so the agent starts where the test wants
    // it. Its type comes after that, so the setter has to move the agent to the mesh of the new
    // type, or off the mesh where that type has no surface.
    NavMeshAgent* Agent(Vector2 at, int agentType = 0) {
        GameObject* o = Create("Agent");
        o->transform().setPosition({at.x, at.y, -1.0f});
        auto* a = o->AddComponent<NavMeshAgent>();
        a->setAgentTypeID(agentType);
        // 4 units a second: at 60 steps a second, Step(30) covers 2 units at most. The step counts
        // and distance limits in the tests build on this.
        a->setSpeed(4.0f);
        return a;
    }
    NavigationService& nav() { return world().Service<NavigationService>(); }
    // True if the mesh of this agent type has a point within the given reach of p. The reach is
    // kept small so that a probe just outside an edge isn't counted as walkable by snapping onto
    // it.
    bool Walkable(Vector2 p, int agentType = 0, float within = 0.05f) {
        Vector3 hit;
        return nav().SamplePosition({p.x, p.y, 0.0f}, within, agentType, hit);
    }
};

// Ground 20 x 10 with a wall at x = 10 from the bottom edge up to y = 7.
class AroundWallTest : public NavigationTest {
protected:
    // The wall covers x 9.5 to 10.5 and y 0 to 7. Grown by the agent radius 0.5 it blocks x 9 to
    // 11 up to y = 7.5, and the ground's own edge takes another 0.5, so the two halves join
    // through a passage from y = 7.5 to 9.5. The mesh is built here so that agents added in a test
    // body find it at once. EXPECT is used since ASSERT can't return from a constructor.
    AroundWallTest() {
        Ground({0, 0}, {20, 10});
        Wall({10, 3.5f}, {1, 7});
        surface = Surface();
        EXPECT_TRUE(surface->BuildNavMesh());
    }
    // Kept for tests that rebuild the mesh after changing the scene.
    NavMeshSurface* surface = nullptr;
};

}  // namespace

TEST_F(AroundWallTest, AgentWalksAroundTheWallToItsGoal) {
    NavMeshAgent* agent = Agent({3, 2});
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 goal(17, 2, 0);
    // The shortest way goes by the corners (9, 7.5) and (11, 7.5): about 8.1 + 2 + 8.1 = 18.3
    // units, against 14 straight through the wall.
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_TRUE(agent->hasPath());
    // Around the wall's top end, not through it: well over the 14 units as the crow flies.
    EXPECT_GT(agent->remainingDistance(), 17.0f);
    EXPECT_NEAR(agent->destination().x, 17.0f, 1e-3f);
    EXPECT_NEAR(agent->destination().y, 2.0f, 1e-3f);

    bool crossedBelowTop = false;
    // The predicate also records: whenever it runs, it notes whether the agent is inside the
    // wall's width and below its top, so a short cut through the wall is caught even if the agent
    // still arrives. 1200 steps are 20 seconds for a walk of about 5.
    bool arrived = StepUntil(
        [&] {
            Vector3 p = agent->transform().position();
            if (std::fabs(p.x - 10.0f) < 0.5f && p.y < 7.0f) crossedBelowTop = true;
            return Dist2D(p, goal) < 0.2f;
        },
        1200);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(crossedBelowTop);
    EXPECT_FLOAT_EQ(agent->transform().position().z, -1.0f) << "depth is not the agent's business";
    EXPECT_LT(agent->remainingDistance(), 0.2f);
}

TEST_F(AroundWallTest, AgentTurnsItsForwardToTheDirectionOfTravelWithUpTowardTheCamera) {
    NavMeshAgent* agent = Agent({3, 2});
    // Fast enough that the turn is over well within the 30 steps; at a low rate the forward would
    // still be swinging round when it is checked.
    agent->setAngularSpeed(10000.0f);
    ASSERT_TRUE(agent->SetDestination({8, 2, 0}));
    // Half a second covers at most 2 of the 5 units, so the agent is still walking along +x and
    // has a direction of travel to face.
    Step(30);
    Vector3 forward = agent->transform().forward();
    Vector3 up = agent->transform().up();
    EXPECT_NEAR(forward.x, 1.0f, 0.05f);
    EXPECT_NEAR(up.z, -1.0f, 0.05f);
}

TEST_F(AroundWallTest, PausedGameMovesNoAgent) {
    NavMeshAgent* agent = Agent({3, 2});
    ASSERT_TRUE(agent->SetDestination({17, 2, 0}));
    // The time scale is global, so it has to go back to 1 before the test ends. The check in
    // between is an EXPECT, which lets the test run on to that line even when it fails.
    Time::timeScale = 0.0f;
    Step(60);
    EXPECT_LT(Dist2D(agent->transform().position(), {3, 2, 0}), 1e-4f);
    Time::timeScale = 1.0f;
    // The path set before the pause must still be in force: no new destination is given, yet the
    // agent has to set off. Full speed would give 2 units; 0.5 leaves room for speeding up.
    Step(30);
    EXPECT_GT(Dist2D(agent->transform().position(), {3, 2, 0}), 0.5f);
}

TEST_F(AroundWallTest, StoppingDistanceHoldsTheAgentShortOfTheGoal) {
    NavMeshAgent* agent = Agent({2, 8});
    agent->setStoppingDistance(2.0f);
    ASSERT_TRUE(agent->SetDestination({8, 8, 0}));
    // Four seconds for 4 units of walking, so the agent has come to rest near x = 6 when the
    // distance left is measured.
    Step(240);
    float left = Dist2D(agent->transform().position(), {8, 8, 0});
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(left, 2.3f);
    EXPECT_LT(agent->velocity().magnitude(), 0.1f);
    // Halting at the stopping distance isn't the end of the path; the agent keeps it.
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(AroundWallTest, WarpMovesTheAgentAtOnceAndKeepsItsPath) {
    NavMeshAgent* agent = Agent({3, 2});
    ASSERT_TRUE(agent->SetDestination({17, 2, 0}));
    ASSERT_TRUE(agent->Warp({15, 8, -1}));
    EXPECT_LT(Dist2D(agent->transform().position(), {15, 8, 0}), 1e-3f);
    // The agent's simulated position has to jump along with the object, or the next step would
    // pull the object back.
    EXPECT_LT(Dist2D(agent->nextPosition(), {15, 8, 0}), 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    // From (15, 8) to (17, 2) is about 6.3 units. The plan from the old place would still be some
    // 18 long, so the limit of 7 tells the two apart.
    EXPECT_LT(agent->remainingDistance(), 7.0f) << "replanned from the new position";

    // Far from any mesh the warp fails and the agent stays.
    EXPECT_FALSE(agent->Warp({60, 60, -1}));
    EXPECT_LT(Dist2D(agent->transform().position(), {15, 8, 0}), 1e-3f);
    // The refused warp must leave the path intact as well: the agent walks on to the first goal
    // without a new SetDestination.
    EXPECT_TRUE(StepUntil([&] { return Dist2D(agent->transform().position(), {17, 2, 0}) < 0.2f; }, 600));
}

TEST_F(AroundWallTest, MovingTheObjectByHandMovesTheAgent) {
    NavMeshAgent* agent = Agent({3, 2});
    agent->transform().setPosition({15, 8, -1});
    // A write to the transform doesn't go through the agent, which picks it up during the step.
    // Warp, by contrast, takes effect at once.
    Step();
    EXPECT_LT(Dist2D(agent->nextPosition(), {15, 8, 0}), 1e-3f);
    ASSERT_TRUE(agent->SetDestination({17, 8, 0}));
    // Planned from x = 15 the way is 2 units; planned from the old place at x = 3 it would be at
    // least 14.
    EXPECT_LT(agent->remainingDistance(), 2.1f);
}

TEST_F(AroundWallTest, RebuildMakesThePathStaleUntilANewDestinationIsSet) {
    NavMeshAgent* agent = Agent({3, 2});
    ASSERT_TRUE(agent->SetDestination({17, 2, 0}));
    Step(10);
    // Baseline: walking along a path doesn't make it stale, so the flag seen below comes from the
    // rebuild.
    EXPECT_FALSE(agent->isPathStale());

    // A new wall seals the way over the old one.
    Wall({10, 8.5f}, {1, 3});
    // The second wall covers y 7 to 10 and joins the first, so x = 10 is closed from edge to edge.
    // No step runs between the build and the checks: re-attaching and replanning have to happen
    // within BuildNavMesh.
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->isPathStale());
    EXPECT_TRUE(agent->isOnNavMesh()) << "re-attached to the new mesh";
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial) << "replanned on the new mesh";
    // Neither the replanning nor further steps clear the flag. It tells that the mesh changed
    // since the destination was set, even though the agent already follows a new path.
    Step(10);
    EXPECT_TRUE(agent->isPathStale());

    // This goal lies on the agent's own side of the closed wall, so a complete path exists again.
    ASSERT_TRUE(agent->SetDestination({5, 8, 0}));
    EXPECT_FALSE(agent->isPathStale());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
}

TEST_F(AroundWallTest, ResetPathStopsTheAgent) {
    NavMeshAgent* agent = Agent({3, 2});
    ASSERT_TRUE(agent->SetDestination({17, 2, 0}));
    // Gets the agent moving first, so that the reset has a speed to take away.
    Step(20);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    // Time to brake: the reference position is taken once the agent has come to rest, not at the
    // moment of the reset.
    Step(60);
    Vector3 at = agent->transform().position();
    Step(30);
    EXPECT_LT(Dist2D(agent->transform().position(), at), 1e-3f);
}

TEST_F(AroundWallTest, WrittenVelocityPushesTheAgentThenFadesOut) {
    NavMeshAgent* agent = Agent({3, 5});
    // There is no path here, so any movement comes from the written velocity. One step at 5 units
    // a second is about 0.083 along each axis; the limit of 0.01 leaves room for damping in that
    // first step.
    agent->setVelocity({5, 5, 5});
    Step();
    Vector3 p = agent->transform().position();
    EXPECT_GT(p.x, 3.01f);
    EXPECT_GT(p.y, 5.01f);
    // With no destination nothing keeps the speed up, and two seconds are enough for it to die
    // away.
    Step(120);
    EXPECT_LT(agent->velocity().magnitude(), 0.05f);
}

TEST_F(AroundWallTest, StoppedAgentHoldsItsPathAndGoesOnWhenReleased) {
    NavMeshAgent* agent = Agent({3, 8});
    ASSERT_TRUE(agent->SetDestination({17, 8, 0}));
    Step(20);
    agent->setIsStopped(true);
    // A second for braking before the position is noted, as in the reset test; here the path has
    // to survive the halt.
    Step(60);
    Vector3 at = agent->transform().position();
    Step(30);
    EXPECT_LT(Dist2D(agent->transform().position(), at), 1e-2f);
    EXPECT_TRUE(agent->hasPath());
    agent->setIsStopped(false);
    EXPECT_TRUE(StepUntil([&] { return Dist2D(agent->transform().position(), {17, 8, 0}) < 0.2f; }, 600));
}

TEST_F(AroundWallTest, AgentSwitchedOffIsOffTheMeshAndPlacedWhenSwitchedOn) {
    NavMeshAgent* agent = Agent({3, 2});
    agent->setEnabled(false);
    // Switching the component takes effect without a step, both off and on, and a destination is
    // refused while the agent is off the mesh.
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({17, 2, 0}));
    agent->setEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({17, 2, 0}));
}

TEST_F(AroundWallTest, AgentOnAChildMovesItsOwnObject) {
    GameObject* unit = Create("Unit");
    // The parent stands at the start of the walk and must stay there. An agent that moved the root
    // object instead of its own would shift the unit from x = 3.
    unit->transform().setPosition({3, 2, 0});
    GameObject* child = Create("Agent", &unit->transform());
    auto* agent = child->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({6, 2, 0}));
    Step(30);
    EXPECT_GT(child->transform().position().x, 3.5f);
    EXPECT_FLOAT_EQ(unit->transform().position().x, 3.0f);
}

TEST_F(AroundWallTest, WithoutUpdatePositionTheObjectStaysAndNextPositionMoves) {
    NavMeshAgent* agent = Agent({3, 2});
    agent->setUpdatePosition(false);
    ASSERT_TRUE(agent->SetDestination({8, 2, 0}));
    // The simulation and the object drift apart on purpose. The gap must not be taken for a move
    // by hand, which would put the agent back at x = 3 in each step.
    Step(30);
    EXPECT_FLOAT_EQ(agent->transform().position().x, 3.0f);
    EXPECT_GT(agent->nextPosition().x, 3.5f);
}

TEST_F(AroundWallTest, DestinationInsideAnObstacleIsTheNearestMeshPoint) {
    NavMeshAgent* agent = Agent({3, 2});
    // The goal is replaced by a mesh point before planning, so the path counts as complete and
    // destination() returns the replaced point rather than (10, 2).
    ASSERT_TRUE(agent->SetDestination({10, 2, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    // Either face of the wall: its half-width 0.5 plus the agent radius 0.5 from the target.
    EXPECT_NEAR(std::fabs(agent->destination().x - 10.0f), 1.0f, 0.3f);
    EXPECT_NEAR(agent->destination().y, 2.0f, 0.3f);
    // Nothing walkable anywhere near: no path.
    EXPECT_FALSE(agent->SetDestination({500, 500, 0}));
    // A refused destination also drops the path that was there before; the agent doesn't go on to
    // the old goal.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Invalid);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(AroundWallTest, CrowdGrowsPastItsFirstCapacity) {
    std::vector<NavMeshAgent*> agents;
    // A grid of 10 x 10 with 0.8 between agents, from 1.0 to 8.2 on both axes. That keeps all of
    // them on the mesh left of the wall, which ends at x = 9.
    for (int i = 0; i < 100; ++i) agents.push_back(Agent({1.0f + (i % 10) * 0.8f, 1.0f + (i / 10) * 0.8f}));
    // Runs after all hundred exist, so agents added before the crowd grew are checked too, not
    // just the latest ones.
    for (NavMeshAgent* a : agents) {
        ASSERT_TRUE(a->isOnNavMesh());
        ASSERT_TRUE(a->SetDestination({17, 5, 0}));
    }
    Step(120);
    float meanX = 0.0f;
    for (NavMeshAgent* a : agents) {
        EXPECT_TRUE(a->hasPath());
        // Adds up each agent's share of the mean. The grid starts with a mean of 1 + 4.5 * 0.8 =
        // 4.6, so passing 6 takes an average advance of 1.4 units.
        meanX += a->transform().position().x / static_cast<float>(agents.size());
    }
    EXPECT_GT(meanX, 6.0f) << "the crowd is under way";
}

TEST_F(NavigationTest, SlowGroupWalksThroughAGapAtItsOwnPace) {
    // Infantry pace (a fifth of a unit a second) in a tight group: pushing each other apart must
    // not outweigh walking on, or the group shuffles about in front of the gap.
    Ground({0, 0}, {20, 12});
    // The walls end at y = 4.5 and begin again at y = 7.5. Less the surface radius of 0.4 on both
    // sides, the gap of 3 leaves a passage 2.2 wide.
    Wall({10, 2.25f}, {1, 4.5f});
    Wall({10, 9.75f}, {1, 4.5f});
    ASSERT_TRUE(Surface(0, 0.4f)->BuildNavMesh());
    std::vector<NavMeshAgent*> group;
    for (int i = 0; i < 8; ++i) {
        // Two rows of four, 0.7 apart. With a radius of 0.3 set below, neighbours have just 0.1
        // between them, so they press on each other from the start.
        NavMeshAgent* a = Agent({6.0f + (i % 4) * 0.7f, 5.0f + (i / 4) * 0.7f});
        a->setRadius(0.3f);
        a->setSpeed(0.2f);
        // The goals are spread wider than the starting places, so that agents don't have to fight
        // over them at the end.
        ASSERT_TRUE(a->SetDestination({13.5f + (i % 4) * 0.9f, 5.0f + (i / 4) * 1.5f, 0}));
        group.push_back(a);
    }
    // About 8 units each: 40 s at full pace; a minute leaves room for queueing at the gap.
    int slow = 0;
    // One sample per second of game time. Those past x = 10 aren't counted, which keeps agents
    // resting at their goals out of the tally; below 0.1 is under half the pace of 0.2.
    for (int second = 0; second < 60; ++second) {
        Step(60);
        for (NavMeshAgent* a : group)
            if (a->transform().position().x < 10.0f && a->velocity().magnitude() < 0.1f) ++slow;
    }
    for (NavMeshAgent* a : group) EXPECT_GT(a->transform().position().x, 11.0f) << "left in front of the gap";
    // Eight agents over 60 samples could give up to 480, so the limit allows each about 7.5 slow
    // seconds on average.
    EXPECT_LT(slow, 60) << "seconds spent below half pace on the way to the gap, over the group";
}

TEST_F(NavigationTest, GoalBehindAClosedWallGivesAPartialPathAsNearAsPossible) {
    Ground({0, 0}, {20, 10});
    // Reaches from y = -1 to 11, past both edges of the ground, so no strip is left to slip
    // through.
    Wall({10, 5}, {1, 12});
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshAgent* agent = Agent({3, 5});
    // A goal that can't be reached is still accepted; the return value alone doesn't tell a full
    // path from a partial one, the status does.
    ASSERT_TRUE(agent->SetDestination({17, 5, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    Step(400);
    Vector3 p = agent->transform().position();
    // The mesh ends 9.0 (wall face 9.5 less the radius); steering keeps a little off its edge.
    EXPECT_GT(p.x, 8.5f);
    EXPECT_LT(p.x, 9.05f);
    EXPECT_NEAR(p.y, 5.0f, 0.5f);

    NavMeshPath path;
    // The service follows the same rule: true for a partial path, whose last corner lies on the
    // near side of the wall.
    EXPECT_TRUE(nav().CalculatePath({3, 5, 0}, {17, 5, 0}, 0, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
    ASSERT_FALSE(path.corners().empty());
    EXPECT_LT(path.corners().back().x, 9.5f);
}

TEST_F(NavigationTest, PathOverMorePolygonsThanOneCorridorHoldsStillReachesItsGoal) {
    // A strip 260 long full of small posts: the path crosses over 400 polygons, more than the
    // crowd keeps at once, so it is handed over in pieces.
    Ground({0, 0}, {260, 6});
    // 1075 posts at a pitch of 1.2, odd rows shifted by 0.5. They break the strip into many small
    // polygons up to x = 258.5, short of the goal.
    for (int x = 0; x < 215; ++x)
        for (int y = 0; y < 5; ++y) {
            auto* o = CreateWith<NavMeshObstacle>("Post");
            o->transform().setPosition({1.0f + x * 1.2f + (y % 2) * 0.5f, 1.0f + y * 1.2f, 0});
            o->setSize({0.4f, 0.4f, 1});
        }
    NavMeshSurface* surface = Surface(0, 0.2f);
    // Between posts 0.4 wide there is 0.8 of space, and the radius of 0.2 on both sides leaves
    // lanes of 0.4. Cells of 0.1 put four across a lane; coarse ones could close it.
    surface->setCellSize(0.1f);
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = Agent({0.3f, 0.3f});
    agent->setRadius(0.2f);
    agent->setSpeed(20.0f);
    const Vector3 goal(259.5f, 5.5f, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    // The straight line is already about 259 units, so this shows that the distance covers the
    // whole way and not just the piece the crowd holds at the moment.
    EXPECT_GT(agent->remainingDistance(), 255.0f);
    // 2400 steps are 40 seconds; at 20 units a second the strip takes about 13.
    EXPECT_TRUE(StepUntil([&] { return Dist2D(agent->transform().position(), goal) < 0.3f; }, 2400));
}

TEST_F(NavigationTest, BuildWithoutWalkableGroundLeavesAgentsOffTheMesh) {
    struct Case {
        const char* name;
        bool ground;
        const char* message;
    };
    const Case cases[] = {
        {"no walkable piece", false, "no walkable area"},
        {"ground all covered by an obstacle", true, "nothing walkable is left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that a message logged earlier can't satisfy the check below.
        Debug::ClearEntries();
        // Each case gets a world of its own. The fixture's helpers create objects in the harness
        // world, so everything here is made by hand on the fresh one.
        World fresh;
        fresh.MakeCurrent();
        if (c.ground) {
            auto* w = fresh.CreateObject("Ground")->AddComponent<NavMeshWalkable>();
            w->transform().setPosition({5, 5, 0});
            w->setSize({10, 10, 1});
            // 12 x 12 over ground of 10 x 10: the cover sticks out by 1 on each side and leaves no
            // rim.
            auto* o = fresh.CreateObject("Cover")->AddComponent<NavMeshObstacle>();
            o->transform().setPosition({5, 5, 0});
            o->setSize({12, 12, 1});
        }
        auto* surface = fresh.CreateObject("Surface")->AddComponent<NavMeshSurface>();
        GameObject* o = fresh.CreateObject("Agent");
        o->transform().setPosition({5, 5, 0});
        auto* agent = o->AddComponent<NavMeshAgent>();

        // A failed build returns false and logs the reason under the object's name. The agent was
        // there before the build and has to stay off the mesh.
        EXPECT_FALSE(surface->BuildNavMesh());
        EXPECT_FALSE(surface->hasMesh());
        EXPECT_TRUE(Logged(std::string("NavMeshSurface Surface: ") + c.message));
        EXPECT_FALSE(agent->isOnNavMesh());
        EXPECT_FALSE(agent->SetDestination({8, 8, 0}));
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Invalid);
        EXPECT_FALSE(agent->Warp({6, 6, 0}));
        NavMeshPath path;
        EXPECT_FALSE(agent->CalculatePath({8, 8, 0}, path));
        // Stepping must cope with an agent that has no mesh and leave it at rest.
        for (int i = 0; i < 10; ++i) fresh.Step(1.f / 60.f);
        EXPECT_FLOAT_EQ(agent->velocity().magnitude(), 0.0f);
        EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    }
    // The fresh worlds end with their pass through the loop, so the harness world is made current
    // again before the test is over.
    world().MakeCurrent();
}

TEST_F(NavigationTest, AgentLosesAndRegainsTheMeshWithTheBuilds) {
    NavMeshWalkable* ground = Ground({0, 0}, {10, 10});
    NavMeshSurface* surface = Surface();
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = Agent({5, 5});
    ASSERT_TRUE(agent->SetDestination({8, 8, 0}));

    // A disabled piece isn't collected, so this build finds no ground. It also removes the mesh
    // from the build before, and the agent loses its place and its path at once.
    ground->setEnabled(false);
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    Step(5);

    ground->setEnabled(true);
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh()) << "a waiting agent gets onto the new mesh";
    // The path went with the old mesh, so the agent is given its destination again.
    EXPECT_TRUE(agent->SetDestination({8, 8, 0}));
}

TEST_F(NavigationTest, TwoGroundSurfacesWithDifferentRadiiAreIndependent) {
    Ground({0, 0}, {20, 10});
    // A wall across the map with a gap of 2 between y = 4 and y = 6.
    Wall({10, 2}, {1, 4});
    Wall({10, 8}, {1, 4});
    // The gap of 2 loses the radius on both sides: 0.5 leaves a passage 1 wide, while 1.5 would
    // need a gap of more than 3.
    NavMeshSurface* small = Surface(0, 0.5f);
    NavMeshSurface* large = Surface(1, 1.5f);
    ASSERT_TRUE(small->BuildNavMesh());
    ASSERT_TRUE(large->BuildNavMesh());
    EXPECT_TRUE(Walkable({10, 5}, 0));
    EXPECT_FALSE(Walkable({10, 5}, 1)) << "the large agents do not fit through the gap";
    EXPECT_TRUE(Walkable({2, 2}, 1));
    EXPECT_FALSE(Walkable({1, 1}, 1)) << "1.5 from the map edge";

    // Both start on the same spot with the same goal, so the difference in their paths comes from
    // the surface of their type.
    NavMeshAgent* tank = Agent({3, 5}, 1);
    NavMeshAgent* soldier = Agent({3, 5}, 0);
    ASSERT_TRUE(tank->SetDestination({17, 5, 0}));
    ASSERT_TRUE(soldier->SetDestination({17, 5, 0}));
    EXPECT_EQ(tank->pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_EQ(soldier->pathStatus(), NavMeshPathStatus::Complete);

    EXPECT_TRUE(StepUntil([&] { return Dist2D(soldier->transform().position(), {17, 5, 0}) < 0.2f; }, 900))
        << "through the gap";
    // The large mesh ends at x = 8, the wall face at 9.5 less 1.5; the limit allows a little over
    // that.
    EXPECT_LT(tank->transform().position().x, 8.6f);

    ASSERT_TRUE(small->BuildNavMesh());
    EXPECT_TRUE(soldier->isPathStale());
    EXPECT_FALSE(tank->isPathStale()) << "only the rebuilt surface changes";

    // An agent type without a surface stays off the mesh.
    NavMeshAgent* stray = Agent({3, 5}, 7);
    EXPECT_FALSE(stray->isOnNavMesh());
}

TEST_F(NavigationTest, ObstacleCutOutFollowsObjectPositionAndScale) {
    Ground({0, 0}, {20, 10});
    // A unit box on an object scaled to 4 x 2 at (10, 5): cut from x 8 to 12 and y 4 to 6.
    auto* o = CreateWith<NavMeshObstacle>("Building");
    // The box is 1 deep and lies at z = 3, clear of the ground plane, and still has to cut: depth
    // plays no part in what an obstacle carves.
    o->transform().setPosition({10, 5, 3});
    o->transform().setLocalScale({4, 2, 1});
    // This one and the next stand on open ground and must leave no hole, one because it is
    // disabled, the other because carving is off.
    auto* off = CreateWith<NavMeshObstacle>("Disabled");
    off->transform().setPosition({3, 3, 0});
    off->setEnabled(false);
    auto* soft = CreateWith<NavMeshObstacle>("NotCarving");
    soft->transform().setPosition({16, 3, 0});
    soft->setCarve(false);
    ASSERT_TRUE(Surface(0, 0.5f)->BuildNavMesh());

    struct Probe {
        Vector2 at;
        bool walkable;
    };
    // The cut grows by the radius of 0.5 to x 7.5 to 12.5 and y 3.5 to 6.5. The probes nearest its
    // edges keep about 0.2 away, such as 6.3 inside and 6.7 outside, which leaves room for the
    // cell size and the sampling reach.
    const Probe probes[] = {
        {{10, 5}, false},   {{8.2f, 5}, false}, {{11.8f, 5}, false}, {{10, 4.2f}, false}, {{10, 6.3f}, false},
        {{7.3f, 5}, true},  {{12.7f, 5}, true}, {{10, 3.3f}, true},  {{10, 6.7f}, true},  {{3, 3}, true},
        {{16, 3}, true},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Walkable(p.at), p.walkable) << "at " << p.at.x << ", " << p.at.y;

    // Moving the object changes nothing until the next build.
    o->transform().setPosition({4, 5, 3});
    EXPECT_FALSE(Walkable({10, 5}));
    // The same surface is built again: the old hole closes and a new one opens round (4, 5).
    ASSERT_TRUE(world().FindObjectOfType<NavMeshSurface>()->BuildNavMesh());
    EXPECT_TRUE(Walkable({10, 5}));
    EXPECT_FALSE(Walkable({4, 5}));
}

TEST_F(NavigationTest, AirSurfaceCoversItsVolumeAndOnlyAirObstacles) {
    Ground({0, 0}, {5, 5});  // ground pieces do not matter to a volume surface
    Wall({10, 5}, {2, 2});
    NavMeshObstacle* tower = Wall({15, 5}, {2, 2});
    // The two flags are independent. The tower blocks the air alone, the wall above keeps its
    // defaults and blocks the ground alone.
    tower->setAffectsAir(true);
    tower->setAffectsGround(false);
    NavMeshSurface* air = Surface(2, 0.5f);
    air->setAir(true);
    // In this mode the surface's own box is the walkable area: 20 x 10 round (10, 5), so (18, 8)
    // is covered although the one ground piece ends at x = 5.
    air->setCollect(NavMeshSurface::CollectMode::Volume);
    air->transform().setPosition({10, 5, 0});
    air->setSize({20, 10, 1});
    ASSERT_TRUE(air->BuildNavMesh());

    EXPECT_TRUE(Walkable({10, 5}, 2)) << "ground obstacles are no obstacle in the air";
    EXPECT_FALSE(Walkable({15, 5}, 2));
    EXPECT_TRUE(Walkable({18, 8}, 2));

    NavMeshSurface* ground = Surface(0, 0.5f);
    ground->setSize({20, 10, 1});
    ground->transform().setPosition({10, 5, 0});
    // Added after the air build to put ground under both obstacles, so that the ground probes tell
    // whether each one cuts.
    Ground({5, 0}, {20, 10});
    ASSERT_TRUE(ground->BuildNavMesh());
    EXPECT_FALSE(Walkable({10, 5}, 0));
    EXPECT_TRUE(Walkable({15, 5}, 0));
}

TEST_F(NavigationTest, SurfaceLayerMaskPicksItsWalkablePieces) {
    Ground({0, 0}, {10, 10}, 0);   // land
    Ground({10, 0}, {20, 10}, 1);  // water
    NavMeshSurface* land = Surface(0);
    // Bit n of the mask picks layer n. The two pieces touch at x = 10, but each surface takes one
    // of them, so neither mesh reaches across.
    land->setLayerMask(1 << 0);
    NavMeshSurface* water = Surface(3);
    water->setLayerMask(1 << 1);
    ASSERT_TRUE(land->BuildNavMesh());
    ASSERT_TRUE(water->BuildNavMesh());
    EXPECT_TRUE(Walkable({5, 5}, 0));
    EXPECT_FALSE(Walkable({15, 5}, 0));
    EXPECT_TRUE(Walkable({15, 5}, 3));
    EXPECT_FALSE(Walkable({5, 5}, 3));
}

TEST_F(NavigationTest, DisabledSurfaceTakesItsAgentsOffTheMesh) {
    Ground({0, 0}, {10, 10});
    NavMeshSurface* surface = Surface();
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = Agent({5, 5});
    ASSERT_TRUE(agent->isOnNavMesh());
    surface->setEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    // The surface keeps its mesh while disabled: switching it on puts the agent back without
    // another build.
    surface->setEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    Destroy(surface);
    // The destroyed surface is checked after a step, which gives the removal time to go through.
    Step();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({8, 8, 0}));
}

TEST_F(NavigationTest, SceneFieldsSetUpSurfaceAndAgent) {
    // The layer mask 4 is 1 << 2 and so picks the ground's layer 2. The rock with the radius of 1
    // blocks y 3 to 7 round x = 10, which leaves lanes 2 wide above and below it on the way to x =
    // 18.
    LoadScene(R"({"objects": [
        {"name": "Ground", "position": [10, 5, 0],
         "components": [{"type": "NavMeshWalkable", "size": [20, 10, 1], "layer": 2}]},
        {"name": "Rock", "position": [10, 5, 0],
         "components": [{"type": "NavMeshObstacle", "size": [2, 2, 1], "affectsAir": true}]},
        {"name": "GroundMesh", "components": [{"type": "NavMeshSurface", "agentTypeID": 4, "agentRadius": 1,
                                               "layerMask": 4, "cellSize": 0.5}]},
        {"name": "Unit", "position": [2, 5, 0],
         "components": [{"type": "NavMeshAgent", "agentTypeID": 4, "speed": 2.5, "radius": 0.8,
                         "stoppingDistance": 1, "obstacleAvoidanceType": "High", "updateRotation": false}]}
    ]})");
    auto* surface = world().FindObjectOfType<NavMeshSurface>();
    auto* agent = world().FindObjectOfType<NavMeshAgent>();
    ASSERT_TRUE(surface && agent);
    EXPECT_EQ(surface->agentTypeID(), 4);
    EXPECT_FLOAT_EQ(surface->cellSize(), 0.5f);
    EXPECT_FLOAT_EQ(agent->speed(), 2.5f);
    EXPECT_FLOAT_EQ(agent->radius(), 0.8f);
    EXPECT_EQ(agent->obstacleAvoidanceType(), ObstacleAvoidanceType::High);
    EXPECT_FALSE(agent->updateRotation());
    // Loading a scene doesn't build the mesh. The agent was loaded before there was one, so the
    // build has to pick it up.
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_FALSE(Walkable({10, 5}, 4));
    EXPECT_TRUE(Walkable({5, 5}, 4));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({18, 5, 0}));
}

TEST_F(NavigationTest, BadSceneFieldsAreReportedByName) {
    // Each scene is sound but for one field: a negative radius, an unknown name for an enum value,
    // a cell size of zero and a layer number out of range.
    const char* bad[] = {
        R"({"objects": [{"name": "A", "components": [{"type": "NavMeshAgent", "radius": -1}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "NavMeshAgent", "obstacleAvoidanceType": "Best"}]}]})",
        R"({"objects": [{"name": "S", "components": [{"type": "NavMeshSurface", "cellSize": 0}]}]})",
        R"({"objects": [{"name": "W", "components": [{"type": "NavMeshWalkable", "layer": 40}]}]})",
    };
    for (const char* json : bad) {
        // Puts the scene text into a failure message, which tells the rows apart.
        SCOPED_TRACE(json);
        EXPECT_THROW(LoadScene(json), DataError);
    }
}

/*
 * Checks the scripted player's placement planning and its run report on plain values, with no
 * scene loaded. The planner tests pass in points and radii and look at the order of the returned
 * cells, since the front one is the first choice. The report tests feed in frames, launches and
 * enemies, then compare the computed figures and the parsed JSON with sums worked out by hand.
 */
#include <cmath>
#include <set>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/AutoplayReport.h"
#include "autoplay/PlacementPlanner.h"

namespace {

using Autoplay::AutoplayReport;
using Autoplay::PlacementPlanner;
using engine::Vector2;
using engine::Vector3;

// Distance in the map plane: z is left out, so a centre at depth -1.5 measures the same as one at
// 0.
float Radius(const Vector3& p, const Vector3& c) { return std::hypot(p.x - c.x, p.y - c.y); }

TEST(PlacementPlanner, RingStaysBetweenItsRadiiOnWholeCellsWithNoRepeats) {
    const Vector3 centre(10.f, -4.f, -1.5f);
    const auto ring = PlacementPlanner::Ring(centre, 3.f, 6.f, 4.f, std::nullopt, {}, 0.f);
    ASSERT_FALSE(ring.empty());
    std::set<std::pair<int, int>> seen;
    for (const auto& p : ring) {
        EXPECT_GE(Radius(p, centre), 3.f);
        EXPECT_LE(Radius(p, centre), 6.f);
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        // insert reports false in second when the cell is already in the set, so a repeated cell
        // fails here.
        EXPECT_TRUE(seen.insert({static_cast<int>(p.x), static_cast<int>(p.y)}).second);
    }
    // The first choice lies on the preferred radius.
    EXPECT_NEAR(Radius(ring.front(), centre), 4.f, 0.5f);
}

TEST(PlacementPlanner, RingPrefersTheEnemiesSideAndKeepsClearOfTurrets) {
    const Vector3 centre(0.f, 0.f, 0.f);
    const auto east = PlacementPlanner::Ring(centre, 3.f, 8.f, 5.f, Vector2(1.f, 0.f), {}, 0.f);
    ASSERT_FALSE(east.empty());
    EXPECT_GT(east.front().x, 4.f);
    EXPECT_NEAR(east.front().y, 0.f, 1.f);
    // A turret standing on the best spot pushes the next choice away from it.
    const auto spaced = PlacementPlanner::Ring(centre, 3.f, 8.f, 5.f, Vector2(1.f, 0.f), {east.front()}, 2.f);
    EXPECT_GE(Radius(spaced.front(), east.front()), 2.f);
}

TEST(PlacementPlanner, TowardStepsFromTheFurthestReachableCell) {
    const auto steps = PlacementPlanner::Toward(Vector3(0.f, 0.f, 0.f), Vector3(20.f, 0.f, 0.f), 5.f);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().x, 5.f);
    EXPECT_EQ(steps.front().y, 0.f);
    // The bound grants half a cell beyond the reach of 5.
    for (const auto& p : steps) EXPECT_LE(Radius(p, Vector3()), 5.5f);
    // A target within reach is stepped onto, not past.
    const auto close = PlacementPlanner::Toward(Vector3(0.f, 0.f, 0.f), Vector3(2.f, 0.f, 0.f), 5.f);
    EXPECT_EQ(close.front().x, 2.f);
}

TEST(PlacementPlanner, FirstFittingTestsTheTranslatedCellsInOrder) {
    const std::vector<Vector3> candidates = {Vector3(0.f, 0.f, 0.f), Vector3(5.f, 5.f, 0.f), Vector3(9.f, 9.f, 0.f)};
    // Relative to the anchor (3, 3) the two cells lie at x 0 and 1. The candidate at 0 therefore
    // covers x 0 and 1, and the one at 5 covers 5 and 6.
    const std::vector<Vector3> offsets = PlacementPlanner::Offsets({Vector3(3.f, 3.f, -1.5f), Vector3(4.f, 3.f, -1.5f)}, Vector3(3.f, 3.f, -1.5f));
    // Green only from x = 4 on: the first candidate's cells fail, the second's all pass.
    const auto fits = [](const std::vector<Vector3>& cells) {
        for (const auto& c : cells)
            if (c.x < 4.f) return false;
        return true;
    };
    const auto chosen = PlacementPlanner::FirstFitting(candidates, offsets, fits);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->x, 5.f);
    // Nothing green, or no cells to test: no place.
    EXPECT_FALSE(PlacementPlanner::FirstFitting(candidates, offsets, [](const auto&) { return false; }));
    EXPECT_FALSE(PlacementPlanner::FirstFitting(candidates, {}, fits));
    // A limit of 1 ends the search after the first candidate, which does not fit, so the fitting
    // second one is not reached.
    EXPECT_FALSE(PlacementPlanner::FirstFitting(candidates, offsets, fits, 1));
}

TEST(AutoplayReport, FrameFiguresAndJson) {
    AutoplayReport report;
    for (int i = 0; i < 98; ++i) report.AddFrame(2.0);
    report.AddFrame(20.0);
    report.AddFrame(500.0);  // beyond the histogram: still counted, still the maximum
    EXPECT_NEAR(report.MeanFrameMs(), (98 * 2.0 + 20.0 + 500.0) / 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(report.MaxFrameMs(), 500.0);
    // Two of the 100 frames, 20 and 500 ms, exceed the budget, hence 0.02. In sorted order the
    // 99th value is the 20 ms frame; the tolerance below accepts 19.99 to 20.21.
    EXPECT_DOUBLE_EQ(report.FramesOverBudget(), 0.02);
    EXPECT_NEAR(report.Percentile99Ms(), 20.1, 0.11);
    report.outcome = "won";
    report.AddMemorySample(1000);
    const auto j = nlohmann::json::parse(report.ToJson());
    EXPECT_EQ(j["outcome"], "won");
    EXPECT_EQ(j["frames"], 100);
    EXPECT_EQ(j["memoryKb"].size(), 1u);
    // A path whose folder is missing has to give false, not an exception.
    EXPECT_FALSE(report.Write("/nonexistent-folder/report.json"));
}

TEST(AutoplayReport, WavesAreTalliedByLevelInOrder) {
    AutoplayReport report;
    report.CountLaunch(1);
    report.CountEnemy(1, 100);
    report.CountEnemy(1, 50);
    report.CountLaunch(2);
    report.CountLaunch(2);
    // The enemy itself still counts: level 2 ends with two enemies but 300 hitpoints, not 295.
    report.CountEnemy(2, -5);  // broken data adds no negative strength
    report.CountEnemy(2, 300);
    const auto& w = report.waves();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].level, 1);
    EXPECT_EQ(w[0].launches, 1);
    EXPECT_EQ(w[0].enemies, 2);
    EXPECT_EQ(w[0].hitpoints, 150);
    EXPECT_EQ(w[1].launches, 2);
    EXPECT_EQ(w[1].enemies, 2);
    EXPECT_EQ(w[1].hitpoints, 300);
    const auto j = nlohmann::json::parse(report.ToJson());
    ASSERT_EQ(j["waves"].size(), 2u);
    EXPECT_EQ(j["waves"][1]["hitpoints"], 300);
}

TEST(AutoplayReport, NoFramesGiveZeroes) {
    AutoplayReport report;
    // Dividing by a frame count of zero would give NaN, which equals nothing and would fail these
    // comparisons.
    EXPECT_EQ(report.MeanFrameMs(), 0.0);
    EXPECT_EQ(report.Percentile99Ms(), 0.0);
    EXPECT_EQ(report.FramesOverBudget(), 0.0);
}

}  // namespace

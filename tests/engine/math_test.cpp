/*
 * Pins down the numeric behaviour of the engine's value types: scalar helpers, vectors,
 * quaternions, colours, rectangles and boxes. Most tests run a table of inputs and expected
 * results, with a trace naming the failing row. The damping tests instead run a loop of frames and
 * carry the velocity from one call to the next. Rotations are compared by their effect through
 * SameRotation, and rounded vectors by distance through Near. No world is needed; the one state
 * shared with other tests is the Debug log, which the index test clears and puts back to echoing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector2Int.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// One frame at 60 per second, so a loop of 20 * 60 frames stands for 20 seconds.
constexpr float kDt = 1.0f / 60.0f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // The tolerance bounds the whole distance, not each axis. A NaN makes the comparison false and
    // so ends as a failure.
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation, judged by what it does to two independent directions.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b) {
    // A quaternion and its negation turn everything alike, so comparing components would reject
    // equal rotations. One probe is not enough, since a turn about the probe's own axis leaves it
    // in place.
    for (Vector3 probe : {Vector3(0.3f, -0.5f, 0.8f), Vector3(-0.9f, 0.2f, 0.1f)}) {
        if (Vector3::Distance(a * probe, b * probe) > 1e-4f)
            return ::testing::AssertionFailure() << "rotations differ by " << Quaternion::Angle(a, b) << " degrees";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---- Mathf -------------------------------------------------------------------------------

TEST(Mathf, RoundingGoesHalfToEvenOnTheFloatValue) {
    // The products are formed in float at run time: 0.03f * 150 is exactly 4.5f and 0.03f * 250
    // exactly 7.5f in float, although in double they fall just below the half.
    volatile float step = 0.03f;
    const float p150 = step * 150;
    const float p250 = step * 250;
    // The two table rows built from these products mean something only if they sit exactly on a
    // half, so that is settled first.
    ASSERT_EQ(p150, 4.5f);
    ASSERT_EQ(p250, 7.5f);

    // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4, p150 = 4.5 to 4 and p250 = 7.5 to 8.
    // Rounding away from zero would give 3 and 5 for the first and third.
    struct Case {
        float in;
        int out;
    } cases[] = {{2.5f, 2},  {3.5f, 4},  {-2.5f, -2}, {0.5f, 0},  {1.5f, 2},    {-0.5f, 0},  {-3.5f, -4},
                 {2.49f, 2}, {2.51f, 3}, {-2.51f, -3}, {p150, 4}, {p250, 8}, {0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out);
        // For -0.5 the result may be negative zero, which compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out));
    }
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
    // Floor goes towards minus infinity, where a plain cast would cut -0.5 to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.01f), 3);
    // Out of range and NaN would be undefined behaviour in a plain cast. Volatile, so that the
    // compiler cannot fold the cast and hide what the hardware would do.
    volatile float huge = 1e30f, nan = kNaN, lowest = -2147483648.0f, inf = Mathf::Infinity;
    EXPECT_EQ(Mathf::RoundToInt(huge), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-huge), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(inf), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
    // This value is exactly INT_MIN and fits a float exactly, so it is the last input that is
    // still in range.
    EXPECT_EQ(Mathf::FloorToInt(lowest), INT_MIN);
}

TEST(Mathf, DeltaAngleIsShortestSignedTurn) {
    // Results lie above -180 and up to 180. Half a turn is therefore +180 whichever way it is
    // asked, while 0 to 181 is shorter backwards: -179. Whole turns drop out, as 540 leaves 180.
    struct Case {
        float from, to, delta;
    } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180},  {0, -180, 180},
                 {0, 540, 180}, {-720, 30, 30}, {90, 90, 0},   {0, 179, 179}, {0, 181, -179}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.delta);
    }
}

TEST(Mathf, RepeatAndPingPongWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    // The result stays within 0 and the length even for negative input, where fmod would give -1.
    // The length itself wraps to 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3, 3), 0);
    // The wave has a period of twice the length: 3 is one past the peak at 2 and reads 4 - 3 = 1,
    // 5 wraps to 1, and -1 wraps to 3 and again reads 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2, 2), 2);
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Zero of either sign counts as positive, so Sign does not return 0.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // Equal ends leave no span to divide by, and the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    // The step of 3 is larger than the remaining 1, so the move stops on the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // The short way from 350 to 10 is +20, so a step of 5 gives 355. A step of 30 covers it all
    // and returns the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the size of the values: half a unit is close at a million, yet 1e-7
    // is not close to 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootWithinMaxSpeed) {
    // Travel up, travel down, travel under a speed limit, and a start that is almost at the
    // target.
    struct Case {
        float from, to, maxSpeed;
    } cases[] = {{0, 10, Mathf::Infinity}, {10, -4, Mathf::Infinity}, {0, 10, 2.0f}, {5, 5.001f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " max " << c.maxSpeed);
        float current = c.from;
        float velocity = 0;
        // Multiplying by the direction lets the same two comparisons serve rising and falling
        // runs.
        float dir = c.to > c.from ? 1.0f : -1.0f;
        // Long enough for the limited case too: 10 units at speed 2 take at least 5 seconds, and
        // the approach slows near the end.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            // The velocity is passed by reference and is the spring's memory, so it must live
            // outside the loop.
            float next = Mathf::SmoothDamp(current, c.to, velocity, 0.3f, c.maxSpeed, kDt);
            ASSERT_GE((next - current) * dir, 0) << "turned back at frame " << frame;
            ASSERT_LE((next - c.to) * dir, 0) << "overshot at frame " << frame;
            // The factor leaves room for float rounding. With an infinite limit the bound is
            // infinite and the check always holds.
            ASSERT_LE(std::fabs(next - current), c.maxSpeed * kDt * 1.0001f) << "too fast at frame " << frame;
            current = next;
        }
        EXPECT_NEAR(current, c.to, 1e-3f);
    }
}

TEST(Mathf, SmoothDampStopsAtTargetWhenCarriedPastIt) {
    float velocity = 500;  // far more than one frame needs
    // At 500 units a second one frame covers about 8.3, with the target 1 away. The result is
    // clamped to the target, and the velocity is cleared so that the next frame does not fly on.
    float out = Mathf::SmoothDamp(0, 1, velocity, 0.3f, Mathf::Infinity, kDt);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(velocity, 0);
}

TEST(Mathf, SmoothDampWithoutTimePassingIsANoOp) {
    // A paused frame must not divide by zero and poison the velocity, nor may a negative step
    // run the spring backwards.
    for (float dt : {0.0f, -0.1f}) {
        SCOPED_TRACE(dt);
        float velocity = 3;
        EXPECT_EQ(Mathf::SmoothDamp(2, 10, velocity, 0.3f, Mathf::Infinity, dt), 2);
        EXPECT_EQ(velocity, 3);
        // Already at the target with no time passing, a velocity worked out as distance over time
        // would be 0 / 0, hence the NaN check after it.
        EXPECT_EQ(Mathf::SmoothDamp(2, 2, velocity, 0.3f, Mathf::Infinity, dt), 2);
        EXPECT_FALSE(std::isnan(velocity));
    }
}

TEST(Mathf, SmoothDampAngleTakesTheShortWayThrough360) {
    float angle = 350;
    float velocity = 0;
    bool crossed = false;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        // The angle is not wrapped on the way: it climbs from 350 past 360 towards 370, which is
        // the same direction as 10. That is why the end is judged with DeltaAngle.
        float next = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, kDt);
        ASSERT_GE(next, angle) << "went the long way at frame " << frame;
        crossed = crossed || next > 360;
        angle = next;
    }
    EXPECT_TRUE(crossed);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0, 1e-3f);
    EXPECT_LE(angle, 370.0f);
}

TEST(Mathf, PerlinNoiseIsAStableSmoothFieldInUnitRange) {
    // Each bound starts at the opposite end of the range, so the first sample already moves both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // Steps that are not whole numbers spread the samples across the cells. x runs from
            // -17 to about 17.4, so negative coordinates are covered as well.
            float x = i * 0.173f - 17.0f, y = j * 0.291f + 3.0f;
            float v = Mathf::PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::fmin(lo, v);
            hi = std::fmax(hi, v);
            // Continuous, and the table repeats every 256 cells.
            ASSERT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), v, 0.01f);
            ASSERT_NEAR(Mathf::PerlinNoise(x + 256.0f, y), v, 1e-4f);
        }
    }
    // A constant 0.5 would pass all the checks inside the loop, so the field must also use most of
    // its range.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
    // Gradient noise is zero on the lattice, which maps to the middle of the range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(-12, 40), 0.5f);
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(1.5f, 0.5f));
    // Inputs that cannot index the table fall back to the middle.
    EXPECT_EQ(Mathf::PerlinNoise(kNaN, 1), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1, Mathf::Infinity), 0.5f);
    // Three thousand million does not fit an int, so a plain conversion of the cell index would
    // overflow. Only the range of the result is promised here.
    float far = Mathf::PerlinNoise(3e9f, -3e9f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

// ---- Vectors -----------------------------------------------------------------------------

TEST(Vector3, BasicsAndConstants) {
    // Fixes the order of the axes: x cross y is z.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3(1, 2, 3) + Vector3(1, 1, 1) * 2, Vector3(3, 4, 5));
    EXPECT_EQ(-Vector3(1, -2, 3) / 2, Vector3(-0.5f, 1, -1.5f));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).sqrMagnitude(), 49);
    EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f), 1e-6f));
    // A zero vector has no direction; it stays zero and is not divided by its length.
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5);
    EXPECT_TRUE(Vector3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_FALSE(Vector3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.01f)));

    Vector3 fromFlat(Vector2(1, 2));
    // Going up to three dimensions fills z with 0, and going back drops z.
    EXPECT_EQ(fromFlat, Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(4, 5, 6)), Vector2(4, 5));
}

TEST(Vector3, IndexOutOfRangeLogsAndLeavesTheVectorAlone) {
    // The errors below are provoked on purpose, so they are kept off the output, and the log is
    // emptied to let the count start at 0.
    Debug::SetEcho(false);
    Debug::ClearEntries();
    Vector3 v(1, 2, 3);
    v[1] = 7;
    EXPECT_EQ(v[1], 7);
    EXPECT_EQ(v[2], 3);
    // The write goes through the returned reference, so a bad index must refer to something other
    // than x, y or z.
    v[3] = 9;
    v[-1] = 9;
    EXPECT_EQ(v, Vector3(1, 7, 3));
    EXPECT_EQ(static_cast<const Vector3&>(v)[5], 0);
    // One entry each for v[3], v[-1] and the read of [5] through the const overload, which gives
    // 0.
    EXPECT_EQ(Debug::Count("out of range"), 3);

    Vector2 w(1, 2);
    w[2] = 5;
    EXPECT_EQ(w, Vector2(1, 2));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Vector2 index 2"));
    Debug::ClearEntries();
    // Echo is a global setting, and later tests expect to see their errors printed.
    Debug::SetEcho(true);
}

TEST(Vector3, AngleInDegrees) {
    // The row with 1e-3 is a thousandth of a radian, or 0.0572958 degrees. Its cosine is only some
    // eight float steps below 1, too coarse for an arc cosine to meet the tolerance. A zero vector
    // has no direction and gives 0.
    struct Case {
        Vector3 a, b;
        float degrees;
    } cases[] = {{Vector3::right(), Vector3::up(), 90},
                 {Vector3::right(), Vector3::left(), 180},
                 {Vector3(2, 0, 0), Vector3(5, 0, 0), 0},
                 {Vector3(1, 0, 0), Vector3(1, 1, 0), 45},
                 {Vector3(1, 0, 0), Vector3(1, 1e-3f, 0), 0.0572958f},
                 {Vector3::zero(), Vector3::up(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(1, 0), Vector2(-1, 1)), 135);
    EXPECT_EQ(Vector2::Angle(Vector2(1, 0), Vector2()), 0);
}

TEST(Vector3, LerpMoveTowardsAndClampMagnitude) {
    Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 0, 0));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30), b);
    // The length 5 is cut to 1 along the same direction: 3 / 5 and 4 / 5. A limit of 6 is above
    // the length and changes nothing.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 1), Vector3(0.6f, 0.8f, 0), 1e-6f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 6), Vector3(3, 4, 0));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(4, 8), -1), Vector2(0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 8), 2), Vector2(0, 2));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(0, 8), 2), Vector2(0, 2));
}

TEST(Vector3, SmoothDampLimitsSpeedOnTheMagnitude) {
    // Diagonal travel: a per-axis limit would let it move sqrt(2) times too fast.
    Vector3 target(10, 10, 0);
    Vector3 pos, velocity;
    // The distance is about 14.1 and the speed limit 1, so 40 seconds leave ample time to arrive
    // and settle.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        Vector3 next = Vector3::SmoothDamp(pos, target, velocity, 0.3f, 1.0f, kDt);
        ASSERT_LE(Vector3::Distance(next, pos), 1.0f * kDt * 1.0001f) << "frame " << frame;
        // The small allowance absorbs rounding once the position has nearly reached the target.
        ASSERT_LE(Vector3::Distance(next, target), Vector3::Distance(pos, target) + 1e-5f) << "frame " << frame;
        ASSERT_LE(next.x, target.x) << "overshot at frame " << frame;
        ASSERT_LE(next.y, target.y) << "overshot at frame " << frame;
        pos = next;
    }
    EXPECT_TRUE(Near(pos, target, 1e-3f));

    Vector3 v(0, 0, 0);
    // With no time or negative time the position comes back unchanged and the velocity stays as it
    // was.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::one(), target, v, 0.3f, 1.0f, 0.0f), Vector3::one());
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::one(), target, v, 0.3f, 1.0f, -0.1f), Vector3::one());
    EXPECT_EQ(v, Vector3::zero());
}

TEST(Vector3, SmoothDampStopsAtTargetWhenCarriedPastIt) {
    Vector3 velocity(0, 500, 0);
    Vector3 out = Vector3::SmoothDamp(Vector3::zero(), Vector3::up(), velocity, 0.3f, Mathf::Infinity, kDt);
    EXPECT_EQ(out, Vector3::up());
    // All of the velocity is cleared on arrival, as in the scalar version.
    EXPECT_EQ(velocity, Vector3::zero());
}

TEST(VectorInt, ArithmeticConversionAndRounding) {
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int(1, 1, 1) * 2, Vector3Int(3, 4, 5));
    EXPECT_EQ(-Vector2Int(1, -2) - Vector2Int(1, 1), Vector2Int(-2, 1));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(2, 1));
    EXPECT_EQ(static_cast<Vector3>(Vector3Int(1, -2, 3)), Vector3(1, -2, 3));
    EXPECT_EQ(static_cast<Vector2>(Vector2Int(4, 5)), Vector2(4, 5));
    // Each component is floored by itself, so -0.5 becomes -1 and not 0.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.9f, 2.0f)), Vector3Int(-1, 1, 2));
    // Halves go to the even neighbour here too: 2.5 to 2, 3.5 to 4, -2.5 to -2.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, 3.5f, -2.5f)), Vector3Int(2, 4, -2));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 1.1f, 2.0f)), Vector3Int(0, 2, 2));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-1.5f, 1.5f)), Vector2Int(-2, 1));
}

TEST(VectorInt, WorkAsMapKeys) {
    std::unordered_map<Vector3Int, int> cells;
    std::unordered_set<std::size_t> hashes3;
    std::unordered_set<std::size_t> hashes2;
    for (int x = -8; x < 8; ++x)
        for (int y = -8; y < 8; ++y)
            for (int z = -8; z < 8; ++z) {
                // The value encodes its key, so a mix-up of cells would show: (3, -2, 7) holds
                // 30000 - 200 + 7 = 29807.
                cells[Vector3Int(x, y, z)] = x * 10000 + y * 100 + z;
                hashes3.insert(std::hash<Vector3Int>{}(Vector3Int(x, y, z)));
            }
    for (int x = -32; x < 32; ++x)
        for (int y = -32; y < 32; ++y) hashes2.insert(std::hash<Vector2Int>{}(Vector2Int(x, y)));
    EXPECT_EQ(cells.size(), 16u * 16u * 16u);
    EXPECT_EQ(cells[Vector3Int(3, -2, 7)], 30000 - 200 + 7);
    // A weak hash (xor of coordinates, say) collides heavily on a grid.
    EXPECT_EQ(hashes3.size(), 16u * 16u * 16u);
    // Hash maps would work with some collisions; asking for none at all on these small grids is a
    // stricter demand on the quality of the hash.
    EXPECT_EQ(hashes2.size(), 64u * 64u);

    // Ordered by x, then y, then z.
    std::set<Vector3Int> ordered = {{1, 0, 0}, {0, 5, 0}, {0, 0, 9}, {0, 5, -1}};
    // The three keys with x = 0 come first; among them y = 0 goes before y = 5, and for equal y
    // the z of -1 goes before 0.
    std::vector<Vector3Int> expected = {{0, 0, 9}, {0, 5, -1}, {0, 5, 0}, {1, 0, 0}};
    EXPECT_EQ(std::vector<Vector3Int>(ordered.begin(), ordered.end()), expected);
    std::map<Vector2Int, int> grid = {{{2, 0}, 1}, {{0, 3}, 2}, {{0, -3}, 3}};
    EXPECT_EQ(grid.begin()->first, Vector2Int(0, -3));
    EXPECT_TRUE(Vector2Int(0, 9) < Vector2Int(1, 0));
}

// ---- Quaternion --------------------------------------------------------------------------

TEST(Quaternion, EulerFollowsZThenXThenY) {
    // Fixes the signs: a positive turn about y takes forward to the right, a positive turn about x
    // tips the nose down, and one about z lifts right towards up.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    const Vector3 cases[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {30, 200, -45}, {-80, 10, 170}, {400, -30, 15}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(::testing::Message() << e.x << ", " << e.y << ", " << e.z);
        // In a product the rightmost factor acts first, so this turns about z, then x, then y.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                              Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), composed));
    }
}

TEST(Quaternion, EulerAnglesReadBackInto0To360) {
    // Negative angles come back with 360 added: -45 reads 315. A pitch of 120 is past the pole and
    // is read as (60, 180, 180), another set of angles for the same rotation.
    struct Case {
        Vector3 in, out;
    } cases[] = {{{-90, 0, 0}, {270, 0, 0}},    {{90, 0, 0}, {90, 0, 0}},         {{0, 0, 0}, {0, 0, 0}},
                 {{30, 200, -45}, {30, 200, 315}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
                 {{120, 0, 0}, {60, 180, 180}}, {{0, -1e-4f, 0}, {0, 359.9999f, 0}},
                 // Too small to lift below 360 in float: must wrap to 0, not read 360.
                 {{0, -1e-6f, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Near(e, c.out, 2e-3f));
    }
}

TEST(Quaternion, EulerAnglesRebuildTheSameRotationEverywhere) {
    // Includes the poles, where y and z turn about one axis and only their sum is kept.
    for (float x : {-90.0f, -89.99f, -60.0f, 0.0f, 45.0f, 89.9f, 90.0f, 135.0f}) {
        for (float y : {0.0f, 33.0f, -170.0f}) {
            for (float z : {0.0f, 40.0f, 250.0f}) {
                SCOPED_TRACE(::testing::Message() << x << ", " << y << ", " << z);
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                for (float a : {e.x, e.y, e.z}) {
                    EXPECT_GE(a, 0.0f);
                    // 360 itself is excluded, since it would be a second name for 0.
                    EXPECT_LT(a, 360.0f);
                }
                EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
            }
        }
    }
}

TEST(Quaternion, LookRotationPointsForwardWithTopUp) {
    // Several directions are not of unit length, and the last two point straight up and down,
    // where the default up gives no help.
    const Vector3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {3, 4, 5}, {-2, -1, 0.5f}, {0, 1, 0}, {0, -7, 0}};
    for (Vector3 d : directions) {
        SCOPED_TRACE(::testing::Message() << d.x << ", " << d.y << ", " << d.z);
        Quaternion q = Quaternion::LookRotation(d);
        // The product of a quaternion with itself is its squared length, so this checks that the
        // result is a unit rotation.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized()));
        Vector3 right = q * Vector3::right();
        // Level right vector whenever forward leaves room for one.
        if (std::fabs(d.normalized().y) < 0.99f) {
            EXPECT_NEAR(right.y, 0.0f, 1e-5f);
            EXPECT_GT((q * Vector3::up()).y, 0.0f);
        }
    }
    // Straight up or down leaves up no use: pitch only, so right stays right instead of rolling.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::right(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(0, -3, 0)) * Vector3::right(), Vector3::right()));
    Quaternion tilted = Quaternion::LookRotation(Vector3::forward(), Vector3(1, 1, 0));
    // The given up is already at right angles to forward, so it can be met exactly, with the roll
    // it implies.
    EXPECT_TRUE(Near(tilted * Vector3::up(), Vector3(1, 1, 0).normalized()));
    // Without a direction there is nothing to look along, and the answer is no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, SlerpTakesTheShortArcAndClampsT) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    // Without the clamp, t = 2 goes twice as far: 2 * 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    Quaternion flipped(-b.x, -b.y, -b.z, -b.w);  // same rotation, other hemisphere
    // The dot product of the two is negative, so one has to be negated before blending, or halfway
    // would lie on the long arc.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, flipped, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, flipped, 1.0f), b));
    // Equal ends have an angle of 0 between them, where dividing by its sine would fail.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(b, b, 0.5f), b));
}

TEST(Quaternion, AngleInverseAndComposition) {
    Quaternion a = Quaternion::Euler(10, 20, 30);
    Quaternion b = Quaternion::Euler(-40, 100, 5);
    Vector3 v(1, 2, 3);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(180, 0, 0)), 180, 1e-3f);
    // Half of 0.01 degrees has a cosine that rounds to 1 in float, so an arc cosine of the dot
    // product would report 0.
    EXPECT_NEAR(Quaternion::Angle(a, a * Quaternion::Euler(0, 0, 0.01f)), 0.01f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion(-a.x, -a.y, -a.z, -a.w)), 0, 1e-4f);
    // Equality treats a quaternion and its negation as the same rotation.
    EXPECT_TRUE(a == Quaternion(-a.x, -a.y, -a.z, -a.w));
    EXPECT_FALSE(a == b);

    // Turning by a product equals turning by the right factor first and the left one after it.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(a.Inverse() * (a * v), v));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
    // Non-unit quaternions still invert.
    Quaternion scaled(a.x * 2, a.y * 2, a.z * 2, a.w * 2);
    EXPECT_TRUE(SameRotation((scaled * scaled.Inverse()).normalized(), Quaternion::identity()));
    // A zero quaternion can be neither inverted nor scaled to unit length; both give the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Inverse(), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 3).normalized(), Quaternion::identity()));
}

TEST(Quaternion, AngleAxisAndRotateTowards) {
    // The axis need not be of unit length: (0, 5, 0) turns like up.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());

    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    // The third argument is the largest turn in degrees, so 30 of the 90 are covered. With 200 the
    // rotation stops at the target.
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200), to));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
    // Opposite directions have a zero cross product, which gives no axis. Any axis at right angles
    // will do, so only the final direction is checked.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back()));
}

// ---- Colors ------------------------------------------------------------------------------

TEST(Color, ConvertsBetweenFloatAndBytes) {
    Color c = Color32(255, 0, 51, 128);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    // Bytes are divided by 255, so 51 becomes 0.2.
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    // Every byte survives a round trip.
    for (int i = 0; i < 256; ++i) {
        // The loop counter is an int because a byte would wrap from 255 to 0 and the loop would
        // not end.
        auto v = static_cast<std::uint8_t>(i);
        ASSERT_EQ(Color32(Color(Color32(v, v, v, v))), Color32(v, v, v, v)) << i;
    }
    // Channels are clamped before conversion: 1.5 gives 255, -0.2 gives 0 and NaN gives 0. The
    // middle one is 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.5f, kNaN)), Color32(255, 0, 128, 0));
    // The values are rounded, not cut: 25.5 to 26, 254.49 to 254 and 0.48 to 0.
    EXPECT_EQ(Color32(Color(0.1f, 0.998f, 0.0019f, 1)), Color32(26, 254, 0, 255));
}

TEST(Color, LerpAndConstants) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), -1), Color::clear());
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(128, 128, 128, 128));
    EXPECT_EQ(Color::white() * Color::gray(), Color::gray());
    // Addition covers alpha as well and does not clamp, so two opaque colours give an alpha of 2.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color::magenta(), Color(1, 0, 1, 1));
    EXPECT_NE(Color::red(), Color::green());
}

// ---- Rect and Bounds ---------------------------------------------------------------------

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r(1, 2, 4, 3);
    EXPECT_EQ(r, Rect::MinMaxRect(1, 2, 5, 5));
    EXPECT_EQ(r.center(), Vector2(3, 3.5f));
    EXPECT_EQ(r.size(), Vector2(4, 3));
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.yMax(), 5);
    // The lower edges belong to the rectangle and the upper ones do not, so a point on a shared
    // edge falls in just one of two neighbours.
    struct Case {
        Vector2 p;
        bool inside;
    } points[] = {{{1, 2}, true}, {{3, 3}, true}, {{5, 3}, false}, {{3, 5}, false}, {{0.99f, 3}, false}, {{4.99f, 4.99f}, true}};
    for (const Case& c : points) {
        SCOPED_TRACE(::testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(r.Contains(c.p), c.inside);
    }
    EXPECT_TRUE(r.Overlaps(Rect(4, 4, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 3, 1, 1)));  // inside
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // touching edge
    EXPECT_FALSE(r.Overlaps(Rect(-3, 2, 1, 1)));
}

TEST(Bounds, ShapeContainmentAndGrowth) {
    // Built from centre and full size, but stored as half sizes: a height of 4 around y = 1 spans
    // -1 to 3.
    Bounds b(Vector3(0, 1, 0), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -3));
    EXPECT_EQ(b.max(), Vector3(1, 3, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    EXPECT_TRUE(b.Contains(Vector3(1, 3, -3)));  // corner
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // Here x runs from 1 to 3 and meets the box at x = 1. Touching counts for Bounds, whereas it
    // does not for Rect.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching face
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3, 0, 0), Vector3(2, 2, 2))));

    EXPECT_EQ(b.ClosestPoint(Vector3(0, 0, 0)), Vector3(0, 0, 0));
    // Each axis is limited by itself: 5 to 1, -5 to -1, while 1 is already inside.
    EXPECT_EQ(b.ClosestPoint(Vector3(5, -5, 1)), Vector3(1, -1, 1));

    Bounds grow(Vector3::zero(), Vector3::zero());
    // A box of zero size still holds its centre, so the origin stays inside after growing.
    grow.Encapsulate(Vector3(2, -1, 0));
    EXPECT_EQ(grow.min(), Vector3(0, -1, 0));
    EXPECT_EQ(grow.max(), Vector3(2, 0, 0));
    grow.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
    // The added box spans -1 to 1 in x and y and 4 to 6 in z; the result covers it and everything
    // held before.
    EXPECT_EQ(grow.min(), Vector3(-1, -1, 0));
    EXPECT_EQ(grow.max(), Vector3(2, 1, 6));
    grow.Expand(2);
    // The amount is added to the full size, half on each side: (3, 2, 6) becomes (5, 4, 8).
    EXPECT_EQ(grow.size(), Vector3(5, 4, 8));
    grow.SetMinMax(Vector3(1, 1, 1), Vector3(3, 5, 7));
    EXPECT_EQ(grow.center, Vector3(2, 3, 4));
    EXPECT_EQ(grow.extents, Vector3(1, 2, 3));
}

TEST(Bounds, IntersectRaySlabTest) {
    Bounds box(Vector3::zero(), Vector3(2, 2, 2));
    // The distance is measured in world units whatever the length of the direction: a dir of 10
    // still gives 4. The diagonal enters at (-1, -1), two units along each axis from its origin,
    // hence the root of 8. An origin inside hits at 0; a zero direction or a NaN is a miss.
    struct Case {
        const char* name;
        Vector3 origin, dir;
        bool hit;
        float distance;
    } cases[] = {
        {"head on", {0, 0, -5}, {0, 0, 1}, true, 4},
        {"unnormalised direction", {0, 0, -5}, {0, 0, 10}, true, 4},
        {"diagonal", {-3, -3, 0}, {1, 1, 0}, true, std::sqrt(8.0f)},
        {"from inside", {0.5f, 0, 0}, {1, 0, 0}, true, 0},
        {"pointing away", {0, 0, -5}, {0, 0, -1}, false, 0},
        {"parallel inside slab", {0.5f, 0.5f, -5}, {0, 0, 1}, true, 4},
        {"parallel outside slab", {2, 0, -5}, {0, 0, 1}, false, 0},
        {"passes beside", {-3, 2, 0}, {1, 1, 0}, false, 0},
        {"zero direction outside", {0, 0, -5}, {0, 0, 0}, false, 0},
        {"zero direction inside", {0, 0, 0}, {0, 0, 0}, false, 0},
        {"nan origin across the ray", {kNaN, 0, -5}, {0, 0, 1}, false, 0},
        {"nan origin along the ray", {0, 0, kNaN}, {0, 0, 1}, false, 0},
        {"nan direction", {0, 0, -5}, {kNaN, 0, 1}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no row expects, so a miss has to write its 0 and cannot merely leave
        // the variable alone.
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.origin, c.dir, distance), c.hit);
        EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
}

// Routine rules: start, waits, pause, stop, failure and ownership.
#include <stdexcept>

#include "engine/Time.h"
#include "harness/Harness.h"

using namespace engine;

namespace {
class Host : public Component {};
class RoutineTest : public vexmoor::test::Harness {
protected:
    Host* host = nullptr;
    RoutineTest() { host = CreateWith<Host>("host"); }
};
}  // namespace

TEST_F(RoutineTest, FirstPartRunsInsideTheStartCall) {
    int step = 0;
    // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame, so
    // the closure must outlive every resume. That is why it is a named local.
    auto body = [&]() -> Routine {
        step = 1;
        co_await NextFrame{};
        step = 2;
    };
    host->StartCoroutine(body());
    EXPECT_EQ(step, 1);
    Step();
    EXPECT_EQ(step, 2);
}

// A default Step lasts 1/60 s, so 59 frames make about 0.983 s and the wait still holds; the 60th
// completes the second.
TEST_F(RoutineTest, SecondsWaitResumesOnFirstFrameWithEnoughElapsedTime) {
    int resumedAt = -1;
    auto body = [&]() -> Routine {
        co_await WaitForSeconds{1.f};
        resumedAt = Time::frameCount;
    };
    host->StartCoroutine(body());
    Step(59);
    EXPECT_EQ(resumedAt, -1);
    Step();
    EXPECT_EQ(resumedAt, 60);
}

TEST_F(RoutineTest, PauseFreezesSecondsButConditionsAndRealTimeGoOn) {
    bool secondsDone = false, realDone = false;
    int checks = 0;
    bool flag = false;
    auto seconds = [&]() -> Routine {
        co_await WaitForSeconds{1.f};
        secondsDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        realDone = true;
    };
    auto until = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return flag;
        }};
    };
    // Set before the starts, so the scaled wait gains nothing from the 120 frames below, while the
    // real-time wait passes its 0.5 s after about 30 of them.
    Time::timeScale = 0.f;
    host->StartCoroutine(seconds());
    host->StartCoroutine(real());
    RoutineHandle u = host->StartCoroutine(until());
    EXPECT_EQ(checks, 1);  // tested on arrival
    Step(120);
    EXPECT_FALSE(secondsDone);
    EXPECT_TRUE(realDone);
    // One test inside the start call plus one in each of the 120 frames.
    EXPECT_EQ(checks, 121);  // once a frame while paused
    flag = true;
    Step();
    EXPECT_FALSE(u.running());
    Time::timeScale = 1.f;
    Step(60);
    EXPECT_TRUE(secondsDone);
}

TEST_F(RoutineTest, ConditionThatAlreadyHoldsCostsNoFrame) {
    bool after = false;
    auto body = [&]() -> Routine {
        // The condition is tested before control goes back to the caller, so a true one lets the
        // body finish inside StartCoroutine.
        co_await WaitUntil{[] { return true; }};
        after = true;
    };
    host->StartCoroutine(body());
    EXPECT_TRUE(after);
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesWhenItEnds) {
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await WaitForSeconds{0.5f};
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        // Starting inner runs it up to its first wait before outer suspends on the returned
        // handle. The 0.5 s take 30 frames, so 40 leave some slack.
        co_await host->StartCoroutine(inner());
        log.push_back("outer end");
    };
    host->StartCoroutine(outer());
    Step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopOneAndStopAll) {
    int a = 0, b = 0;
    auto loop = [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await NextFrame{};
        }
    };
    // Each loop counts once in the start call and once per frame: a ends at 1 + 2 = 3, b at 1 + 2
    // + 2 = 5.
    RoutineHandle ha = host->StartCoroutine(loop(a));
    host->StartCoroutine(loop(b));
    Step(2);
    host->StopCoroutine(ha);
    Step(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host->StopAllCoroutines();
    Step(2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, RoutineThatStopsAllOfItsComponentFinishesItsCurrentStep) {
    bool finishedStep = false, resumedLater = false;
    int other = 0;
    auto loop = [&]() -> Routine {
        while (true) {
            ++other;
            co_await NextFrame{};
        }
    };
    auto stopper = [&]() -> Routine {
        co_await NextFrame{};
        // The caller is itself one of the routines being stopped. It can't be torn down while it
        // runs, so it goes on to its next co_await and is not resumed from there.
        host->StopAllCoroutines();
        finishedStep = true;
        co_await NextFrame{};
        resumedLater = true;
    };
    host->StartCoroutine(loop());
    host->StartCoroutine(stopper());
    Step(3);
    EXPECT_TRUE(finishedStep);
    EXPECT_FALSE(resumedLater);
    EXPECT_LE(other, 2);
    EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, FailureIsLoggedAndEndsOnlyThatRoutine) {
    int survivor = 0;
    auto bad = []() -> Routine {
        co_await NextFrame{};
        // Thrown on the first resume. The log gets both the message and the name passed to
        // StartCoroutine, and the other routine keeps its turn each frame.
        throw std::runtime_error("boom");
    };
    auto good = [&]() -> Routine {
        while (true) {
            ++survivor;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(bad(), "Bad");
    host->StartCoroutine(good());
    Step(3);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_TRUE(Logged("Bad"));
    EXPECT_EQ(survivor, 4);
    EXPECT_EQ(host->RunningRoutineCount(), 1);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    bool released = false;
    auto body = [&]() -> Routine {
        // The loop has no end, so the guard's destructor can run only when the suspended coroutine
        // frame itself is destroyed.
        Guard g{&released};
        while (true) co_await NextFrame{};
    };
    host->StartCoroutine(body());
    Destroy(&host->gameObject());
    Step();
    EXPECT_TRUE(released);
    EXPECT_EQ(world().runningRoutines(), 0u);
}

TEST_F(RoutineTest, EndOfFrameWaitRunsAfterLateUpdateOfTheSameFrame) {
    int frameSeen = -1;
    auto body = [&]() -> Routine {
        co_await EndOfFrame{};
        frameSeen = Time::frameCount;
    };
    struct Starter : Component {
        std::function<Routine()> make;
        bool once = false;
        void Update() override {
            if (!once) {
                once = true;
                StartCoroutine(make());
            }
        }
    };
    auto* s = CreateWith<Starter>("s");
    // Must be set before the first Step, because Update calls make and an empty std::function
    // throws when called.
    s->make = body;
    Step(1);
    EXPECT_EQ(frameSeen, 1);  // started in frame 1's Update, resumed at the end of that frame
}

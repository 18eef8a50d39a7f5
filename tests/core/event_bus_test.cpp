/*
 * Pins down the order and lifetime rules of the event class and of the controllers that subscribe
 * to it. Receivers write their tags to a log, so the order of calls can be compared as a list. The
 * first group raises one event directly, the second goes through UpdateListeners as controllers
 * are enabled and disabled, and the last test works on the handler entries themselves. A raise
 * works on the list as it stood at its start, skips receivers that have been destroyed, and calls
 * the rest in the order they were added.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Event/Event.h"
#include "harness/Harness.h"

namespace {

using Extension::VexmoorExtension;
using Model::Event::Event;

using Log = std::vector<std::string>;

// A receiver that writes its tag into a shared log; its callbacks are set per test.
struct Receiver {
    // Must point to a log before a handler runs, as the handlers write through it unchecked.
    Log* log = nullptr;
    std::string tag;
    std::function<void()> onCall;
    void Handle() {
        // The tag is written before onCall runs, so a receiver that throws or raises another event
        // still appears first in the log.
        log->push_back(tag);
        if (onCall) onCall();
    }
    void Other() { log->push_back(tag + "'"); }
    void Take(int v) { log->push_back(tag + std::to_string(v)); }
};

// Three receivers share one log, so the log shows the order across receivers and not just who was
// called.
class EventBusTest : public vexmoor::test::Harness {
protected:
    Log log;
    Event<> ev;
    Receiver a{&log, "A", {}}, b{&log, "B", {}}, c{&log, "C", {}};

    void Add(Receiver& r) { VexmoorExtension::UpdateListener(ev, true, &r, &Receiver::Handle); }
    void Remove(Receiver& r) { VexmoorExtension::UpdateListener(ev, false, &r, &Receiver::Handle); }
    // Clears the log first, so the returned copy holds the calls of this one raise only.
    Log RaiseAndTake() {
        log.clear();
        ev.Raise();
        return log;
    }
};

// A handler is identified by receiver and method together. Removing B, which was never added, or
// another method of A must leave A's entry in place.
TEST_F(EventBusTest, EmptyEventRaisesNothingAndRemovalOfAStrangerChangesNothing) {
    EXPECT_TRUE(RaiseAndTake().empty());
    Add(a);
    Remove(b);
    VexmoorExtension::UpdateListener(ev, false, &a, &Receiver::Other);  // same receiver, other method
    EXPECT_EQ(RaiseAndTake(), (Log{"A"}));
    Remove(a);
    EXPECT_EQ(ev.Count(), 0u);
    EXPECT_TRUE(RaiseAndTake().empty());
}

// The order shows which entry went: from A, B, A the removal leaves A, B, whereas taking the first
// A would have left B, A.
TEST_F(EventBusTest, DuplicatesAreCalledEachAndRemovalTakesTheLastEqualEntry) {
    Add(a);
    Add(b);
    Add(a);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B", "A"}));
    Remove(a);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B"}));
    Remove(a);
    EXPECT_EQ(RaiseAndTake(), (Log{"B"}));
}

TEST_F(EventBusTest, ARaiseCallsTheListOfItsStart) {
    // A adds C and removes B while the raise runs: B is still called, C only from the next raise.
    a.onCall = [&] {
        Add(c);
        Remove(b);
    };
    Add(a);
    Add(b);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "B"}));
    // Without this, A would add C a second time during the next raise.
    a.onCall = nullptr;
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "C"}));
}

// The payload 7 is appended to the tag, which gives x7 and B7. Both stand between A and C because
// the inner raise runs inside A's handler.
TEST_F(EventBusTest, ANestedRaiseRunsCompletelyBeforeTheOuterGoesOn) {
    Event<int> inner;
    Receiver x{&log, "x", {}};
    VexmoorExtension::UpdateListener(inner, true, &x, &Receiver::Take);
    VexmoorExtension::UpdateListener(inner, true, &b, &Receiver::Take);
    a.onCall = [&] { inner.Raise(7); };
    Add(a);
    Add(c);
    EXPECT_EQ(RaiseAndTake(), (Log{"A", "x7", "B7", "C"}));
}

// The action keeps its own list: A is still called although it was removed afterwards, and C is
// not called although it was added.
TEST_F(EventBusTest, AHandedOverEventRunsTheHandlersOfTheHandOver) {
    EXPECT_FALSE(static_cast<bool>(ev.AsAction())) << "an empty event hands over nothing to run";
    Add(a);
    Add(b);
    auto action = ev.AsAction();
    Add(c);
    Remove(a);
    log.clear();
    action();
    EXPECT_EQ(log, (Log{"A", "B"}));
}

// The exception passes through Raise to the caller, so B, which stands behind the failing handler,
// is not reached.
TEST_F(EventBusTest, AFailingHandlerEndsTheRaise) {
    a.onCall = [] { throw std::runtime_error("handler failed"); };
    Add(a);
    Add(b);
    log.clear();
    EXPECT_THROW(ev.Raise(), std::runtime_error);
    EXPECT_EQ(log, (Log{"A"}));
}

// One handler takes the pointer by value and the other by const reference. Both see the same
// model, so a change made by an earlier handler is visible to later ones.
TEST_F(EventBusTest, HandlersShareTheOnePayloadObject) {
    Event<std::shared_ptr<Model::Basic::BuildingModel>> placed;
    struct Namer {
        std::string seen;
        void First(std::shared_ptr<Model::Basic::BuildingModel> m) { m->name = "renamed"; }
        void Second(const std::shared_ptr<Model::Basic::BuildingModel>& m) { seen = m->name; }
    } n;
    VexmoorExtension::UpdateListener(placed, true, &n, &Namer::First);
    VexmoorExtension::UpdateListener(placed, true, &n, &Namer::Second);
    placed.Raise(std::make_shared<Model::Basic::BuildingModel>());
    EXPECT_EQ(n.seen, "renamed");
}

// Controllers: the enable and disable steps subscribe and unsubscribe every handler.
Log g_log;
Event<> g_first;
Event<> g_second;

// Subscribes the same handler to both events, so a test can see that each event keeps its own
// list.
class Base : public Controller::BaseController {
public:
    void OnBase() { g_log.push_back(tag + ":base"); }
    std::string tag;

protected:
    void UpdateListeners(bool toAdd) override {
        VexmoorExtension::UpdateListener(g_first, toAdd, this, &Base::OnBase);
        VexmoorExtension::UpdateListener(g_second, toAdd, this, &Base::OnBase);
    }
};

// Extends the base's subscriptions before its own, or after them.
template <bool baseFirst>
class Sub : public Base {
public:
    void OnSub() { g_log.push_back(tag + ":sub"); }

protected:
    // The order inside this override decides the order of calls, because handlers are appended as
    // they are added. Both events follow the same pattern for adding and for removing.
    void UpdateListeners(bool toAdd) override {
        if constexpr (baseFirst) Base::UpdateListeners(toAdd);
        VexmoorExtension::UpdateListener(g_first, toAdd, this, &Sub::OnSub);
        VexmoorExtension::UpdateListener(g_second, toAdd, this, &Sub::OnSub);
        if constexpr (!baseFirst) Base::UpdateListeners(toAdd);
    }
};

class ControllerListenerTest : public vexmoor::test::Harness {
protected:
    Log RaiseBoth() {
        g_log.clear();
        g_first.Raise();
        g_second.Raise();
        return g_log;
    }
};

TEST_F(ControllerListenerTest, BaseHandlersStandBeforeOrAfterTheSubclassesByTheOverride) {
    auto* first = CreateWith<Sub<true>>("First");
    // The tag can be set after the controller has subscribed, as the handlers read it only when
    // they are called.
    first->tag = "f";
    auto* last = CreateWith<Sub<false>>("Last");
    last->tag = "l";
    EXPECT_EQ(RaiseBoth(), (Log{"f:base", "f:sub", "l:sub", "l:base", "f:base", "f:sub", "l:sub", "l:base"}));
}

// Enabling again does not restore the old place: x was created before y, but its handlers now
// stand behind y's.
TEST_F(ControllerListenerTest, DisablingRemovesEveryHandlerAndEnablingAppendsThemAgain) {
    auto* x = CreateWith<Sub<true>>("X");
    x->tag = "x";
    auto* y = CreateWith<Base>("Y");
    y->tag = "y";
    x->setEnabled(false);
    EXPECT_EQ(g_first.Count(), 1u);
    EXPECT_EQ(g_second.Count(), 1u);
    EXPECT_EQ(RaiseBoth(), (Log{"y:base", "y:base"}));
    x->setEnabled(true);
    EXPECT_EQ(RaiseBoth(), (Log{"y:base", "x:base", "x:sub", "y:base", "x:base", "x:sub"}));
}

// The switcher is created first and therefore runs first. The victim's handler is already part of
// the running raise, so it is called once more although the controller is disabled. A handler must
// be ready for such a late call.
TEST_F(ControllerListenerTest, AHandlerThatDisablesAnotherStillReachesItInThatRaiseOnly) {
    struct Switcher : Controller::BaseController {
        Controller::BaseController* victim = nullptr;
        void OnFirst() {
            g_log.push_back("switch");
            victim->setEnabled(false);
        }
        void UpdateListeners(bool toAdd) override { VexmoorExtension::UpdateListener(g_first, toAdd, this, &Switcher::OnFirst); }
    };
    auto* s = CreateWith<Switcher>("S");
    auto* v = CreateWith<Base>("V");
    v->tag = "v";
    s->victim = v;
    g_log.clear();
    g_first.Raise();
    EXPECT_EQ(g_log, (Log{"switch", "v:base"}));
    g_log.clear();
    g_first.Raise();
    EXPECT_EQ(g_log, (Log{"switch"}));
}

// A receiver that never leaves its events: once destroyed it must not be called, neither by a
// raise nor by an action handed over while it lived.
class Forgetful : public engine::Component {
public:
    void Awake() override { VexmoorExtension::UpdateListener(g_first, true, this, &Forgetful::OnFirst); }
    void OnFirst() { g_log.push_back("forgetful"); }
};

TEST_F(ControllerListenerTest, AHandlerOfADestroyedReceiverIsSkipped) {
    auto* f = CreateWith<Forgetful>("F");
    auto* y = CreateWith<Base>("Y");
    y->tag = "y";
    // Taken while the receiver lives, so the action's list holds its entry. The call at the end
    // shows that life is checked when the action runs, not when it is made.
    auto action = g_first.AsAction();
    EXPECT_EQ(RaiseBoth(), (Log{"forgetful", "y:base", "y:base"}));
    world().Destroy(&f->gameObject());
    Step();
    EXPECT_EQ(RaiseBoth(), (Log{"y:base", "y:base"}));
    EXPECT_EQ(g_first.Count(), 1u);
    g_log.clear();
    action();
    EXPECT_EQ(g_log, (Log{"y:base"}));
}

// Entries of destroyed receivers may stay in the list for a while: they never count, never
// run and are never taken out in place of a living receiver's equal entry.
TEST_F(EventBusTest, EntriesOfGoneReceiversAreNeverMistakenForLivingOnes) {
    using H = Event<>::Handler;
    // Builds life tokens by hand, so a receiver can be declared gone without destroying the object
    // its entry points to.
    auto life = [](bool alive) {
        auto t = std::make_shared<engine::LifeToken>();
        t->alive = alive;
        return t;
    };
    // One receiver address, first living, then a gone one listed after it (as when a new
    // receiver took the address of a destroyed one).
    H living = Event<>::MakeHandler(&a, &Receiver::Handle);
    living.life = life(true);
    H gone = Event<>::MakeHandler(&a, &Receiver::Handle);
    auto goneLife = life(true);
    gone.life = goneLife;
    ev.Add(living);
    ev.Add(gone);
    // Marked as gone only after both entries are in the list, so the event has to look at the
    // token each time.
    goneLife->alive = false;
    EXPECT_EQ(ev.Count(), 1u);
    EXPECT_EQ(RaiseAndTake(), (Log{"A"}));
    // The gone entry is equal in receiver and method and stands last, so a removal that ignored
    // life would take it and leave the living one behind.
    EXPECT_TRUE(ev.Remove(living));
    EXPECT_EQ(ev.Count(), 0u);
    EXPECT_FALSE(ev.Contains(living));
    EXPECT_FALSE(ev.Remove(living));
    EXPECT_TRUE(RaiseAndTake().empty());

    // Many short-lived receivers come and go; the living keep their order.
    std::vector<std::shared_ptr<engine::LifeToken>> lives;
    // Every 50th entry belongs to B and stays alive, which makes four, at 0, 50, 100 and 150. The
    // other 196 belong to C, and as soon as more than three of them live, the oldest is marked as
    // gone.
    for (int i = 0; i < 200; ++i) {
        H h = Event<>::MakeHandler(i % 50 == 0 ? &b : &c, &Receiver::Handle);
        h.life = life(true);
        if (i % 50 != 0) lives.push_back(h.life);
        ev.Add(h);
        if (lives.size() > 3) {
            lives.front()->alive = false;
            lives.erase(lives.begin());
        }
    }
    // Three C entries are left alive, so the count is 4 + 3 = 7. They were added last, after the B
    // at 150, which is why the expected list has all B before all C.
    EXPECT_EQ(ev.Count(), 4u + lives.size());
    Log expected{"B", "B", "B", "B"};
    for (std::size_t i = 0; i < lives.size(); ++i) expected.push_back("C");
    EXPECT_EQ(RaiseAndTake(), expected);
}

}  // namespace

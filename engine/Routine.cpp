/*
 * Turns a co_await inside a routine into a wait that can be tested later. An await_transform
 * overload stores the target in the routine's entry, then Arm stamps the wait's kind and frame and
 * makes the coroutine suspend. A wait that is already over returns a ready awaiter and leaves the
 * entry untouched.
 */
#include "engine/Routine.h"

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

bool RoutineHandle::running() const {
    World* w = World::CurrentOrNull();
    return id_ != 0 && w && w->IsRoutineRunning(id_);
}

namespace {
using Awaiter = Routine::promise_type::Awaiter;
Awaiter Arm(RoutineEntry* e, WaitKind kind) {
    if (e) {
        e->wait = kind;
        e->armedFrame = Time::frameCount;
    }
    return {false};
}
}  // namespace

Awaiter Routine::promise_type::await_transform(NextFrame) { return Arm(entry, WaitKind::Frame); }
Awaiter Routine::promise_type::await_transform(EndOfFrame) { return Arm(entry, WaitKind::EndOfFrame); }

Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // The target is absolute: 2 seconds awaited at game time 10 stores 12. Zero seconds still
    // suspends.
    if (entry) entry->until = World::Current().gameTime() + w.seconds;
    return Arm(entry, WaitKind::Seconds);
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    if (entry) entry->until = World::Current().realTime() + w.seconds;
    return Arm(entry, WaitKind::RealSeconds);
}

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    // Tested on arrival: a condition that already holds does not cost a frame.
    if (!w.predicate || w.predicate()) return {true};
    if (entry) entry->predicate = std::move(w.predicate);
    return Arm(entry, WaitKind::Until);
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    if (!w.predicate || !w.predicate()) return {true};
    // Stored negated, so WaitKind::Until serves both predicate waits.
    if (entry) entry->predicate = [p = std::move(w.predicate)] { return !p(); };
    return Arm(entry, WaitKind::Until);
}

Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    // A routine awaiting itself could never end, so its own handle counts as ready.
    if (!h.running() || !entry || h.id() == entry->id) return {true};
    entry->awaited = h.id();
    World::Current().AddRoutineWaiter(h.id(), entry->id);
    return Arm(entry, WaitKind::Routine);
}

}  // namespace engine

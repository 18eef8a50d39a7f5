#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Component;
struct RoutineEntry;

// Waits a routine can co_await.
struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Identifies a started routine; awaiting it waits for that routine to end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;
    // True while the routine has neither finished nor been stopped.
    bool running() const;

private:
    std::uint64_t id_ = 0;
};

enum class WaitKind { None, Frame, EndOfFrame, Seconds, RealSeconds, Until, Routine };

// A routine: a C++20 coroutine owned by a component and driven by the world's frame loop.
class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(WaitForSeconds);
        Awaiter await_transform(WaitForSecondsRealtime);
        Awaiter await_transform(WaitUntil);
        Awaiter await_transform(WaitWhile);
        Awaiter await_transform(RoutineHandle);
        // "co_await nullptr" waits one frame, as a shorthand.
        Awaiter await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Scheduler bookkeeping of one running routine.
struct RoutineEntry {
    std::uint64_t id = 0;
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    std::string name;
    WaitKind wait = WaitKind::None;
    double until = 0.0;                   // game or real time target
    std::function<bool()> predicate;      // for Until (negated WaitWhile folded in)
    std::uint64_t awaited = 0;            // routine id for Routine waits
    int armedFrame = -1;                  // frame in which the current wait began
    bool running = false;                 // inside resume right now
    bool stopped = false;
    bool done = false;
};

}  // namespace engine

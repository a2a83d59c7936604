#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the frame loop.
//
//     engine::Routine Blink() {
//         co_await engine::WaitForSeconds{0.5};
//         ...
//     }
//     StartCoroutine(Blink());
//
// When a routine resumes (all times on the engine's fake clock, see engine/loop/Engine.h):
// - StartCoroutine runs the body at once, inside the caller, up to its first wait.
// - WaitForSeconds{s}: in the timed phase (after Update) of the first frame whose scaled time
//   has reached the time of the wait plus s. WaitForSecondsRealtime: the same on unscaled time.
// - WaitForFrames{n}: in the timed phase of the n-th frame after the frame it waited in
//   (n below 1 counts as 1, so WaitForFrames{} is "the next frame").
// - WaitForEndOfFrame{}: in the end-of-frame phase of the same frame when it waited before that
//   phase, else of the next frame.
// - WaitUntil{pred} / WaitWhile{pred}: the predicate is asked in the timed phase of every later
//   frame; the routine resumes in the first one where it holds (Until) or fails (While).
// - Every wait but WaitForEndOfFrame lasts at least until the next frame, so a wait of zero
//   seconds is one frame.
// - co_await of a nested Routine runs it at once; the caller resumes as soon as it ends, in the
//   same phase. A routine that throws is logged and ends, with every routine awaiting it.
// A routine is destroyed (never resumed again) when it is stopped or its owner is disabled or
// destroyed; its locals are destroyed then.
//
// Keep awaiters plain: do not write a capturing lambda inside a co_await expression (GCC 12
// can free its captures twice). Build the predicate first:
//     std::function<bool()> opened = [this] { return open_; };
//     co_await engine::WaitUntil{opened};

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;
struct FrameClock;

enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, Frames, EndOfFrame, Until, While };

// The scheduler's record of a started routine; it lives in the outermost routine's frame.
struct RoutineState {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    const FrameClock* clock = nullptr;
    std::coroutine_handle<> leaf;  // the innermost routine, which the next resume continues
    WaitKind wait = WaitKind::None;
    double due = 0;          // seconds waits: the clock value to reach
    std::int64_t frame = 0;  // the frame it waited in, or the frame it is due (frames, end)
    const std::function<bool()>* predicate = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    bool failed = false;
};

// Names a started routine; empty when StartCoroutine refused to start it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    using RoutineWait = void;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

template <class A>
concept RoutineAwaitable = requires {
    typename std::remove_cvref_t<A>::RoutineWait;
};

struct Routine::promise_type {
    RoutineState own;            // used when this routine is the outermost one
    RoutineState* state = &own;  // the outermost routine's record
    std::coroutine_handle<> continuation;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    // Only the engine's waits and nested routines may be awaited: anything else could leave
    // the routine suspended with nothing to resume it.
    template <RoutineAwaitable A>
    A&& await_transform(A&& awaitable) const noexcept {
        return std::forward<A>(awaitable);
    }
};

namespace detail {
void SuspendFor(Routine::Handle routine, WaitKind kind, double amount);
void SuspendOn(Routine::Handle routine, WaitKind kind, const std::function<bool()>* predicate);
}  // namespace detail

struct WaitForSeconds {
    using RoutineWait = void;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::SuspendFor(routine, WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    using RoutineWait = void;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::SuspendFor(routine, WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForFrames {
    using RoutineWait = void;
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::SuspendFor(routine, WaitKind::Frames, frames);
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    using RoutineWait = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::SuspendFor(routine, WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    using RoutineWait = void;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::SuspendOn(routine, WaitKind::Until, &predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    using RoutineWait = void;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::SuspendOn(routine, WaitKind::While, &predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine

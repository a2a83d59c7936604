#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->leaf = handle_;
    return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    Handle self) const noexcept {
    promise_type& promise = self.promise();
    RoutineState& record = *promise.state;
    if (promise.continuation && !record.failed) {
        record.leaf = promise.continuation;
        return promise.continuation;
    }
    if (!promise.continuation) record.finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    state->failed = true;
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    const std::string where = state->owner != nullptr ? state->owner->gameObject().Path() : "";
    log::Write({log::Level::Exception,
                "Exception in a routine of " + where + ": " + what,
                state->owner != nullptr ? state->owner->Name() : "",
                {}});
}

namespace detail {

void SuspendFor(Routine::Handle routine, WaitKind kind, double amount) {
    RoutineState& state = *routine.promise().state;
    const FrameClock& clock = *state.clock;
    state.leaf = routine;
    state.wait = kind;
    state.frame = clock.frameCount;
    switch (kind) {
        case WaitKind::Seconds:
            state.due = clock.time + amount;
            break;
        case WaitKind::RealSeconds:
            state.due = clock.unscaledTime + amount;
            break;
        case WaitKind::Frames:
            state.frame =
                clock.frameCount + std::max<std::int64_t>(1, static_cast<std::int64_t>(amount));
            break;
        case WaitKind::EndOfFrame:
            if (!clock.InFrame() || clock.phase >= FramePhase::EndOfFrame) ++state.frame;
            break;
        default:
            break;
    }
}

void SuspendOn(Routine::Handle routine, WaitKind kind, const std::function<bool()>* predicate) {
    RoutineState& state = *routine.promise().state;
    state.leaf = routine;
    state.wait = kind;
    state.frame = state.clock->frameCount;
    state.predicate = predicate;
}

}  // namespace detail
}  // namespace engine

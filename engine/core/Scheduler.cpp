/*
 * Steps coroutine routines and delayed calls for their owning behaviours, walking both lists by
 * index because user code may add to them meanwhile. Start runs a routine's first leg at once;
 * after that RunTimed or RunEndOfFrame resumes it when its wait is over. What ends is only marked,
 * with an empty handle for a routine and live = false for a call, and Collect removes it later, so
 * indexes hold during a walk. Owners carry counts of their unretired routines and live calls,
 * which must change in step with these lists.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

void LogFailure(const Behaviour& owner, std::string_view where, std::string_view what) {
    log::Write({log::Level::Exception,
                "Exception in " + std::string(where) + " of " + owner.gameObject().Path() + ": " +
                    std::string(what),
                owner.Name(),
                {}});
}

// Keeps an exception in one call or wait condition from cutting short the phase for the others: it
// is logged against the owner and turned into false.
template <class F>
bool Guarded(const Behaviour& owner, std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& error) {
        LogFailure(owner, where, error.what());
    } catch (...) {
        LogFailure(owner, where, "unknown exception");
    }
    return false;
}

}  // namespace

// Clear writes to the owners' counts, so the owner of anything still listed must be alive here.
Scheduler::~Scheduler() {
    Clear();
}

// An invalid routine gives the empty handle. The id is copied out before Resume because a routine
// that ends in its first leg is destroyed there, state included; the returned handle then matches
// nothing.
RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) return {};
    const Routine::Handle handle = routine.Release();
    RoutineState& state = handle.promise().own;
    state.id = ++nextId_;
    state.owner = &owner;
    state.clock = &clock_;
    state.leaf = handle;
    routines_.push_back(handle);
    ++owner.routineCount_;
    const RoutineHandle started{state.id};
    Resume(routines_.size() - 1);
    return started;
}

// The old wait is cleared first, so the only wait on record afterwards is one set during this leg.
// The handle is copied from its slot because a nested Start may reallocate routines_; the
// coroutine frame, and so state, does not move.
void Scheduler::Resume(std::size_t index) {
    const Routine::Handle handle = routines_[index];
    RoutineState& state = handle.promise().own;
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.finished || state.failed || state.stopRequested) Retire(index);
}

void Scheduler::Retire(std::size_t index) {
    const Routine::Handle handle = routines_[index];
    if (!handle) return;
    // The slot is emptied and the count lowered before destroy, because destructors of the
    // routine's locals may call back into the scheduler and must not find this routine again.
    routines_[index] = {};
    routineGaps_ = true;
    --handle.promise().own.owner->routineCount_;
    handle.destroy();
}

// A coroutine may be destroyed only while suspended, so one that stops itself, directly or through
// code it calls, is flagged here and retired by Resume.
void Scheduler::RequestStop(std::size_t index) {
    RoutineState& state = routines_[index].promise().own;
    if (state.running) {
        state.stopRequested = true;  // destroyed as soon as it suspends
    } else {
        Retire(index);
    }
}

void Scheduler::Stop(const Behaviour& owner, RoutineHandle handle) {
    if (!handle) return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i]) continue;
        const RoutineState& state = routines_[i].promise().own;
        if (state.id == handle.id && state.owner == &owner) {
            RequestStop(i);
            return;
        }
    }
}

void Scheduler::StopRoutinesFor(const Behaviour& owner) {
    // The count ends the walk early, at once for an owner without routines. A running routine
    // stays counted until Resume retires it.
    for (std::size_t i = 0; owner.routineCount_ > 0 && i < routines_.size(); ++i) {
        if (routines_[i] && routines_[i].promise().own.owner == &owner) RequestStop(i);
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    return std::any_of(routines_.begin(), routines_.end(), [handle](Routine::Handle h) {
        return h && h.promise().own.id == handle.id && !h.promise().own.stopRequested;
    });
}

// Unlike IsRunning, this still counts a routine that was asked to stop but has not yet suspended.
std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](Routine::Handle h) { return bool(h); }));
}

void Scheduler::Schedule(Behaviour& owner, std::string name, std::function<void(Behaviour&)> target,
                         double delay, double period) {
    // A negative delay counts as 0. The frame stamp holds the call back to a later frame: with
    // delay 0 in frame 10 it is first considered in frame 11.
    calls_.push_back({&owner, std::move(name), std::move(target),
                      clock_.time + std::max(delay, 0.0), period, clock_.frameCount, true});
    ++owner.callCount_;
}

void Scheduler::Drop(DelayedCall& call) {
    // Dropping twice must not lower the owner's count twice.
    if (!call.live) return;
    call.live = false;
    --call.owner->callCount_;
    callGaps_ = true;
}

void Scheduler::CancelCalls(const Behaviour& owner, std::string_view name) {
    for (auto& call : calls_) {
        if (call.live && call.owner == &owner && call.name == name) Drop(call);
    }
}

void Scheduler::CancelAllCalls(const Behaviour& owner) {
    for (std::size_t i = 0; owner.callCount_ > 0 && i < calls_.size(); ++i) {
        if (calls_[i].owner == &owner) Drop(calls_[i]);
    }
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return call.live && call.owner == &owner && call.name == name;
    });
}

void Scheduler::StopAllFor(Behaviour& owner) {
    StopRoutinesFor(owner);
    CancelAllCalls(owner);
}

void Scheduler::Fire(DelayedCall& call) {
    Behaviour& owner = *call.owner;
    if (call.target) {
        Guarded(owner, call.name, [&] { call.target(owner); });
    } else {
        owner.ReceiveMessage(call.name, nullptr);
    }
}

// state.frame has two meanings: for Frames it is the first frame in which the routine may go on,
// for time and condition waits a frame that must already have passed.
bool Scheduler::Ready(RoutineState& state) {
    const std::int64_t frame = clock_.frameCount;
    switch (state.wait) {
        case WaitKind::Seconds:
            return frame > state.frame && clock_.time + kTimeTolerance >= state.due;
        case WaitKind::RealSeconds:
            return frame > state.frame && clock_.unscaledTime + kTimeTolerance >= state.due;
        case WaitKind::Frames:
            return frame >= state.frame;
        case WaitKind::Until:
        case WaitKind::While: {
            if (frame <= state.frame) return false;
            bool holds = false;
            if (!Guarded(*state.owner, "a routine's wait condition",
                         [&] { holds = (*state.predicate)(); })) {
                state.failed = true;
                return false;
            }
            return state.wait == WaitKind::Until ? holds : !holds;
        }
        // EndOfFrame waits land here and are left to RunEndOfFrame.
        default:
            return false;
    }
}

void Scheduler::RunTimed() {
    const std::int64_t frame = clock_.frameCount;
    // The size is read anew each turn, so calls added by a handler are visited too, but their
    // frame stamp makes this pass skip them.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        DelayedCall& call = calls_[i];
        if (!call.live || call.frame >= frame) continue;
        while (call.live && clock_.time + kTimeTolerance >= call.due) {
            // The call is moved on or dropped before it fires, so its handler can cancel it or
            // schedule the same name afresh. With due 1.0, period 0.5 and time 2.1 it fires for
            // 1.0, 1.5 and 2.0 and is left due at 2.5.
            if (call.period > 0) {
                call.due += call.period;
            } else {
                Drop(call);
            }
            Fire(call);
        }
    }
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const Routine::Handle handle = routines_[i];
        if (!handle) continue;
        RoutineState& state = handle.promise().own;
        if (state.running) continue;
        const bool ready = Ready(state);
        // Checked before ready, since a condition that threw also reports not ready and would
        // otherwise stay in the list.
        if (state.failed) {
            Retire(i);
        } else if (ready) {
            Resume(i);
        }
    }
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const Routine::Handle handle = routines_[i];
        if (!handle) continue;
        const RoutineState& state = handle.promise().own;
        if (!state.running && state.wait == WaitKind::EndOfFrame &&
            clock_.frameCount >= state.frame) {
            Resume(i);
        }
    }
}

void Scheduler::Collect() {
    if (routineGaps_) {
        std::erase(routines_, Routine::Handle{});
        routineGaps_ = false;
    }
    if (callGaps_) {
        std::erase_if(calls_, [](const DelayedCall& call) { return !call.live; });
        callGaps_ = false;
    }
}

void Scheduler::Clear() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]) RequestStop(i);
    }
    for (auto& call : calls_) Drop(call);
    Collect();
}

}  // namespace engine

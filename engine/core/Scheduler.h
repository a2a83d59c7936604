#pragma once
// Runs the routines and the delayed named calls of every behaviour of one engine.
// Steady state allocates nothing: both lists are walked in place and keep their capacity.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    const FrameClock& Clock() const { return clock_; }

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const Behaviour& owner, RoutineHandle handle);
    void StopRoutinesFor(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // period 0: once; otherwise every period seconds after the first call.
    void Schedule(Behaviour& owner, std::string name, std::function<void(Behaviour&)> target,
                  double delay, double period);
    void CancelCalls(const Behaviour& owner, std::string_view name);
    void CancelAllCalls(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;

    // Routines and calls both.
    void StopAllFor(Behaviour& owner);

    // The timed phase: due delayed calls (in the order scheduled; a repeating call that fell
    // behind runs once per period missed), then due waits (in the order the routines started).
    void RunTimed();
    void RunEndOfFrame();
    // Compacts the lists; only while no routine or call is running.
    void Collect();
    void Clear();

private:
    struct DelayedCall {
        Behaviour* owner = nullptr;
        std::string name;
        std::function<void(Behaviour&)> target;  // empty: the owner's handler of that name
        double due = 0;
        double period = 0;
        std::int64_t frame = 0;  // scheduled in this frame: never runs in it
        bool live = true;
    };

    bool Ready(RoutineState& state);
    void Resume(std::size_t index);
    void Retire(std::size_t index);
    void RequestStop(std::size_t index);
    void Fire(DelayedCall& call);
    void Drop(DelayedCall& call);

    const FrameClock& clock_;
    std::vector<Routine::Handle> routines_;  // empty slots until Collect
    std::deque<DelayedCall> calls_;          // a deque keeps a call in place while its handler runs
    std::uint64_t nextId_ = 0;
    bool routineGaps_ = false;
    bool callGaps_ = false;
};

}  // namespace engine

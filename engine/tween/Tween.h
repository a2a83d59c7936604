#pragma once
// The game's value and motion tweens: values, moves, spline paths and shakes over time, alone or
// chained into sequences. A tween may belong to a target object: it stops (without its
// callbacks) once the target is destroyed, and KillTweensOf stops every tween of a target.
//
// Tweens advance once a frame, in the update phase, on scaled time (or unscaled time with
// ignoreTimeScale). A tween begins at once when it has no delay: it takes its start values and
// calls onStart before the call that makes it returns; a tween of zero length with no delay
// also ends there (onUpdate with the end value, then onComplete). Callbacks may start and kill
// tweens, the running one included.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Transform.h"

namespace engine::tween {

using ui::Vec3;

// 0 is never a tween's id.
using TweenId = std::uint64_t;

struct Timing {
    double duration = 1;
    double delay = 0;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
};

struct ValueTween {
    float from = 0;
    float to = 1;
    Timing timing;
    std::function<void()> onStart{};
    std::function<void(float)> onUpdate{};
    std::function<void()> onComplete{};
};

// To a position, local or in the world, from wherever the target is when the move begins.
struct MoveTween {
    Vec3 to;
    bool local = true;
    Timing timing;
    std::function<void()> onComplete{};
};

// Through every point in order (a smooth curve through them), local or in the world; the first
// point is where the move starts.
struct PathTween {
    std::vector<Vec3> points{};
    bool local = false;
    Timing timing;
    std::function<void()> onComplete{};
};

// Shakes about where the target is when the shake begins: each of `iterations` knocks, of
// `iterationTime` seconds, goes to a random offset within `magnitude` and back. It ends where
// it began.
struct ShakeTween {
    enum class Kind { Position, Rotation };
    Kind kind = Kind::Position;
    Vec3 magnitude{1, 1, 0};
    int iterations = 4;
    double iterationTime = 0.1;
    double delay = 0;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete{};
};

TweenId Value(Ref<Object> target, ValueTween tween);
TweenId Move(Ref<ui::Transform> target, MoveTween tween);
TweenId MovePath(Ref<ui::Transform> target, PathTween tween);
TweenId Shake(Ref<ui::Transform> target, ShakeTween tween);

// Steps that run one after another; each one's delay counts from the end of the one before.
class Sequence {
public:
    Sequence& Append(ValueTween tween);
    Sequence& Append(Ref<ui::Transform> target, MoveTween tween);
    // Called with the step's index when a step completes, after the step's own onComplete.
    Sequence& OnStepComplete(std::function<void(std::size_t)> callback);
    Sequence& OnComplete(std::function<void()> callback);
    std::size_t StepCount() const;

    // Starts the steps as one tween (an empty sequence completes at once).
    TweenId Play(Ref<Object> target = nullptr);

    struct Step;

private:
    std::vector<Step> steps_;
    std::function<void(std::size_t)> onStepComplete_;
    std::function<void()> onComplete_;
};

// Stops a tween where it is, without its callbacks (false when it was not running).
bool Kill(TweenId id);
// Stops every tween that belongs to the target; how many there were.
std::size_t KillTweensOf(const Object& target);
void KillAll();
bool IsTweening(TweenId id);
bool IsTweening(const Object& target);
std::size_t RunningCount();

// One step of a sequence: begin takes the start values, apply puts the eased share on the
// target.
struct Sequence::Step {
    Timing timing;
    Ref<Object> target;  // empty: none
    bool hasTarget = false;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete{};
};

}  // namespace engine::tween

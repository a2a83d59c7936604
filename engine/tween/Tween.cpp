/*
 * Runs tweens as jobs, each a list of steps worked through in order. The making functions pack
 * their settings into begin and apply closures, and Start hands the job to the runner, which is
 * created on first use. Each frame the runner adds the elapsed time to every live job, eases the
 * progress and calls apply, then the completion callbacks. Callbacks may start or kill tweens in
 * the middle of this, so jobs are marked done first and erased once no Advance is on the stack.
 * The control functions look up an existing runner and never create one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"

namespace engine::tween {

using Step = Sequence::Step;

namespace {

struct Job {
    TweenId id = 0;
    Ref<Object> target;
    // Tells a job that never had a target, which runs on regardless, from one whose target has
    // gone, which is stopped.
    bool hasTarget = false;
    std::vector<Step> steps;
    // Equal to steps.size() once the last step is over; the job then still has its onComplete to
    // run.
    std::size_t current = 0;
    double elapsed = 0;  // within the current step, its delay included
    bool begun = false;  // the current step took its start values
    bool done = false;
    std::function<void(std::size_t)> onStepComplete;
    std::function<void()> onComplete;
};

// Owns the running tweens and advances them each frame, from a hidden object kept across scene
// loads; one per engine.
class TweenRunner final : public Behaviour {
public:
    TweenId Add(Job job);
    bool Kill(TweenId id);
    std::size_t KillOf(const Object& target);
    void KillAll();
    bool Has(TweenId id) const;
    bool HasFor(const Object& target) const;
    std::size_t Count() const;

protected:
    void Update() override;

private:
    // Advances one job; false once it is finished or stopped.
    void Advance(std::size_t index, double scaled, double unscaled);
    Job* Find(TweenId id);
    void Compact();

    std::vector<Job> jobs_;
    // Raised before use, so the first id is 1 and 0 stays free to mean that no tween was started.
    TweenId lastId_ = 0;
    // How many Advance calls are on the stack. It exceeds 1 when a callback starts a tween, since
    // Add advances the new job at once. While it is above 0, jobs_ must not shrink, or the indexes
    // held by Update would point at other jobs.
    int depth_ = 0;
};

struct RunnerState {
    Ref<TweenRunner> runner;
};

// Creates the runner when there is none or its Ref has become empty. Gives null when there is no
// static state, and Start then returns id 0.
TweenRunner* Runner() {
    auto* state = StaticState<RunnerState>();
    if (state == nullptr) return nullptr;
    if (!state->runner) {
        GameObject& object = GameObject::Create("~Tweens");
        DontDestroyOnLoad(object);
        state->runner = &object.AddComponent<TweenRunner>();
    }
    return state->runner.Get();
}

TweenRunner* ExistingRunner() {
    auto* state = StaticState<RunnerState>();
    return state != nullptr ? state->runner.Get() : nullptr;
}

bool TargetGone(const Job& job) {
    return job.hasTarget && !job.target;
}

TweenId Start(Job job) {
    TweenRunner* runner = Runner();
    return runner != nullptr ? runner->Add(std::move(job)) : 0;
}

// The step's onComplete becomes the job's, so it runs after the job is marked done and
// IsTweening(id) is already false inside it. The step's copy is cleared explicitly because a
// moved-from std::function is not guaranteed to be empty, and the callback could run twice.
Job SingleStep(Ref<Object> target, Step step) {
    Job job;
    job.hasTarget = target != nullptr;
    job.target = std::move(target);
    step.hasTarget = job.hasTarget;
    step.target = job.target;
    job.onComplete = std::move(step.onComplete);
    step.onComplete = nullptr;
    job.steps.push_back(std::move(step));
    return job;
}

// Not clamped, so curves that overshoot carry the value past a or b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    const auto axis = [u](float a, float b, float c, float d) {
        return 0.5F * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u * u +
                       (3 * b - a - 3 * c + d) * u * u * u);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y),
            axis(p0.z, p1.z, p2.z, p3.z)};
}

// Passes through every point, the first and last included. With 3 points and share 0.75, at is
// 1.5: segment 1 at u = 0.5, between points[1] and points[2]. The list must not be empty; MovePath
// checks that. The share is clamped, so an overshooting ease rests at the end of the path.
Vec3 PathPoint(const std::vector<Vec3>& points, float share) {
    if (points.size() == 1) return points.front();
    const std::size_t segments = points.size() - 1;
    const float at = std::clamp(share, 0.0F, 1.0F) * static_cast<float>(segments);
    const std::size_t segment = std::min(static_cast<std::size_t>(at), segments - 1);
    const float u = at - static_cast<float>(segment);
    // The spline needs a neighbour on both sides of a segment. The first and last segments lack
    // one, so it is made by mirroring the adjacent point through the end. Indexes are signed
    // because s - 1 is -1 on the first segment.
    const auto point = [&points](std::ptrdiff_t i) {
        const auto last = static_cast<std::ptrdiff_t>(points.size()) - 1;
        // Beyond the ends the path runs on straight.
        if (i < 0) return points[0] - (points[1] - points[0]);
        if (i > last) {
            return points[static_cast<std::size_t>(last)] +
                   (points[static_cast<std::size_t>(last)] -
                    points[static_cast<std::size_t>(last - 1)]);
        }
        return points[static_cast<std::size_t>(i)];
    };
    const auto s = static_cast<std::ptrdiff_t>(segment);
    return CatmullRom(point(s - 1), point(s), point(s + 1), point(s + 2), u);
}

Vec3 Get(const ui::Transform& transform, bool local) {
    return local ? transform.localPosition() : transform.position();
}

void Set(ui::Transform& transform, bool local, Vec3 position) {
    if (local) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

// The start position is read in begin, not here, so a move later in a sequence sets off from
// wherever the earlier steps left the target. begin and apply are separate closures and share that
// value through the pointer.
Step MoveStep(Ref<ui::Transform> target, MoveTween tween) {
    auto start = std::make_shared<Vec3>();
    Step step;
    step.timing = tween.timing;
    step.onComplete = std::move(tween.onComplete);
    step.begin = [target, start, local = tween.local] {
        if (target) *start = Get(*target, local);
    };
    step.apply = [target, start, to = tween.to, local = tween.local](float share) {
        if (target) Set(*target, local, ui::Lerp(*start, to, share));
    };
    // Lets a sequence stop when this step's own target is gone, even if the sequence was played
    // for another object or for none.
    step.hasTarget = true;
    step.target = Ref<Object>(target);
    return step;
}

}  // namespace

// --- the runner ---

TweenId TweenRunner::Add(Job job) {
    job.id = ++lastId_;
    const TweenId id = job.id;
    jobs_.push_back(std::move(job));
    // A tween with no delay begins at once; one of no length also ends at once.
    Advance(jobs_.size() - 1, 0, 0);
    if (depth_ == 0) Compact();
    return id;
}

void TweenRunner::Update() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // The count is taken before the loop, so jobs started by callbacks are not given this frame's
    // time; Add has already advanced them by zero.
    const std::size_t count = jobs_.size();
    for (std::size_t i = 0; i < count; ++i) Advance(i, scaled, unscaled);
    if (depth_ == 0) Compact();
}

void TweenRunner::Advance(std::size_t index, double scaled, double unscaled) {
    if (jobs_[index].done) return;
    // A job whose target has gone ends silently, without its completion callbacks.
    if (TargetGone(jobs_[index])) {
        jobs_[index].done = true;
        return;
    }
    ++depth_;
    const TweenId id = jobs_[index].id;
    // The clock is chosen by the step that is current when the frame starts. Time left over from
    // it passes to the next step even if that one uses the other clock. The bounds check covers a
    // sequence without steps.
    const double dt = jobs_[index].current < jobs_[index].steps.size() &&
                              jobs_[index].steps[jobs_[index].current].timing.ignoreTimeScale
                          ? unscaled
                          : scaled;
    jobs_[index].elapsed += dt;
    // Callbacks may add jobs (moving the list) or kill this one: look it up again after each.
    while (Job* job = Find(id)) {
        if (job->done) break;
        if (job->current >= job->steps.size()) {
            // Marked done before the callback, so the job no longer counts as running inside it.
            // The callback is moved out first because starting a tween there can relocate the job.
            job->done = true;
            auto onComplete = std::move(job->onComplete);
            if (onComplete) onComplete();
            break;
        }
        Step& step = job->steps[job->current];
        if (step.hasTarget && !step.target) {
            job->done = true;
            break;
        }
        const double intoStep = job->elapsed - step.timing.delay;
        // Still in the delay. The tolerance lets a step begin a hair early, which is why intoStep
        // is held at 0 or more when t is computed below.
        if (intoStep + kTimeTolerance < 0) break;
        if (!job->begun) {
            job->begun = true;
            if (step.begin) step.begin();
            // begin may have killed this job or started others, so job is fetched again before
            // running is bound.
            job = Find(id);
            if (job == nullptr || job->done) break;
        }
        Step& running = job->steps[job->current];
        const double length = running.timing.duration;
        // A length of zero or less finishes at once, which also avoids dividing by it. The
        // finishing call uses exactly 1, so the last apply gets the curve's end value whatever the
        // frame length.
        const bool finished = length <= 0 || intoStep + kTimeTolerance >= length;
        const float t = finished ? 1.0F : static_cast<float>(std::max(intoStep, 0.0) / length);
        if (running.apply) running.apply(Evaluate(running.timing.ease, t));
        if (!finished) break;
        job = Find(id);
        if (job == nullptr || job->done) break;
        const std::size_t completed = job->current;
        // Carries the unused time into the next step, so a sequence does not lose time at each
        // boundary. With a 0.5 s step without delay and 0.75 s elapsed, 0.25 s remains; a next
        // step with 0.1 s delay is then 0.15 s in. The loop goes on, so one long frame can finish
        // several steps.
        job->elapsed = std::max(0.0, intoStep - std::max(length, 0.0));
        job->begun = false;
        ++job->current;
        // The job is already moved on to the next step, and both callbacks are copied, since the
        // first may relocate the job. The step's own callback runs before the sequence's, and
        // killing the tween in the first does not hold back the second.
        auto stepComplete = job->steps[completed].onComplete;
        auto sequenceStep = job->onStepComplete;
        if (stepComplete) stepComplete();
        if (sequenceStep) sequenceStep(completed);
    }
    --depth_;
}

Job* TweenRunner::Find(TweenId id) {
    for (Job& job : jobs_) {
        if (job.id == id) return &job;
    }
    return nullptr;
}

void TweenRunner::Compact() {
    std::erase_if(jobs_, [](const Job& job) { return job.done; });
}

// Stops the tween where it is: the target keeps the last applied value and no completion callback
// runs. Gives false for an id that is unknown or already done.
bool TweenRunner::Kill(TweenId id) {
    Job* job = Find(id);
    if (job == nullptr || job->done) return false;
    job->done = true;
    if (depth_ == 0) Compact();
    return true;
}

// Compares the job's own target, which for a sequence is the object given to Play. Targets of
// single moves inside a sequence are not looked at.
std::size_t TweenRunner::KillOf(const Object& target) {
    std::size_t killed = 0;
    for (Job& job : jobs_) {
        if (!job.done && job.hasTarget && job.target.Get() == &target) {
            job.done = true;
            ++killed;
        }
    }
    if (depth_ == 0) Compact();
    return killed;
}

void TweenRunner::KillAll() {
    for (Job& job : jobs_) job.done = true;
    if (depth_ == 0) Compact();
}

bool TweenRunner::Has(TweenId id) const {
    // A job whose target has gone stays in the list until the next Advance notices it, so it is
    // ruled out here as well.
    return std::any_of(jobs_.begin(), jobs_.end(), [id](const Job& job) {
        return job.id == id && !job.done && !TargetGone(job);
    });
}

bool TweenRunner::HasFor(const Object& target) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [&target](const Job& job) {
        return !job.done && job.hasTarget && job.target.Get() == &target;
    });
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(
        jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.done && !TargetGone(job); }));
}

// --- making tweens ---

TweenId Value(Ref<Object> target, ValueTween tween) {
    Step step;
    step.timing = tween.timing;
    step.begin = std::move(tween.onStart);
    step.apply = [update = std::move(tween.onUpdate), from = tween.from, to = tween.to](float s) {
        if (update) update(Lerp(from, to, s));
    };
    step.onComplete = std::move(tween.onComplete);
    return Start(SingleStep(std::move(target), std::move(step)));
}

TweenId Move(Ref<ui::Transform> target, MoveTween tween) {
    // Copied before target is moved into the step; the order in which the arguments below are
    // evaluated is not fixed.
    Ref<Object> owner(target);
    return Start(SingleStep(owner, MoveStep(std::move(target), std::move(tween))));
}

// Nothing is started for an empty path and the id is 0. There is no begin step: when the delay is
// over the target is placed on the path itself, wherever it was before.
TweenId MovePath(Ref<ui::Transform> target, PathTween tween) {
    if (tween.points.empty()) return 0;
    Step step;
    step.timing = tween.timing;
    step.onComplete = std::move(tween.onComplete);
    step.apply = [target, points = std::move(tween.points), local = tween.local](float share) {
        if (target) Set(*target, local, PathPoint(points, share));
    };
    return Start(SingleStep(Ref<Object>(target), std::move(step)));
}

// Each iteration draws a random offset and swings out to it and back along half a sine wave. With
// 4 iterations and share 0.625, at is 2.5: iteration 2, at its peak swing of 1. The value is
// always built from the stored origin, so offsets do not add up, but a shake killed midway leaves
// the target displaced.
TweenId Shake(Ref<ui::Transform> target, ShakeTween tween) {
    struct State {
        Vec3 origin;
        Vec3 offset;
        // Matches no real iteration, so the first apply draws an offset.
        int iteration = -1;
    };
    auto state = std::make_shared<State>();
    const bool rotation = tween.kind == ShakeTween::Kind::Rotation;
    // At least one iteration, which keeps the index iterations - 1 from going negative.
    const int iterations = std::max(tween.iterations, 1);
    Step step;
    step.timing = {tween.iterationTime * iterations, tween.delay, Ease::Linear,
                   tween.ignoreTimeScale};
    step.onComplete = std::move(tween.onComplete);
    step.begin = [target, state, rotation] {
        if (target) state->origin = rotation ? target->localEulerAngles() : target->localPosition();
    };
    step.apply = [target, state, rotation, iterations, magnitude = tween.magnitude](float share) {
        if (!target) return;
        const float at = share * static_cast<float>(iterations);
        const int iteration = std::min(static_cast<int>(at), iterations - 1);
        if (iteration != state->iteration) {
            state->iteration = iteration;
            // Maps a random value of 0 to -size, 0.5 to 0 and 1 to +size.
            const auto knock = [](float size) { return size * (Random::value() * 2 - 1); };
            state->offset = {knock(magnitude.x), knock(magnitude.y), knock(magnitude.z)};
        }
        const float swing =
            share >= 1 ? 0.0F
                       : std::sin((at - static_cast<float>(iteration)) * std::numbers::pi_v<float>);
        const Vec3 value = state->origin + state->offset * swing;
        if (rotation) {
            target->SetLocalEulerAngles(value);
        } else {
            target->SetLocalPosition(value);
        }
    };
    return Start(SingleStep(Ref<Object>(target), std::move(step)));
}

// --- sequences ---

Sequence& Sequence::Append(ValueTween tween) {
    Step step;
    step.timing = tween.timing;
    step.begin = std::move(tween.onStart);
    step.apply = [update = std::move(tween.onUpdate), from = tween.from, to = tween.to](float s) {
        if (update) update(Lerp(from, to, s));
    };
    step.onComplete = std::move(tween.onComplete);
    steps_.push_back(std::move(step));
    return *this;
}

Sequence& Sequence::Append(Ref<ui::Transform> target, MoveTween tween) {
    steps_.push_back(MoveStep(std::move(target), std::move(tween)));
    return *this;
}

Sequence& Sequence::OnStepComplete(std::function<void(std::size_t)> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

std::size_t Sequence::StepCount() const {
    return steps_.size();
}

// Copies the steps and callbacks, so changing the sequence afterwards does not alter the running
// tween. A sequence without steps completes inside this call, its onComplete included.
TweenId Sequence::Play(Ref<Object> target) {
    Job job;
    job.hasTarget = target != nullptr;
    job.target = std::move(target);
    job.steps = steps_;
    job.onStepComplete = onStepComplete_;
    job.onComplete = onComplete_;
    return Start(std::move(job));
}

// --- control ---

bool Kill(TweenId id) {
    TweenRunner* runner = ExistingRunner();
    return runner != nullptr && runner->Kill(id);
}

std::size_t KillTweensOf(const Object& target) {
    TweenRunner* runner = ExistingRunner();
    return runner != nullptr ? runner->KillOf(target) : 0;
}

void KillAll() {
    if (TweenRunner* runner = ExistingRunner()) runner->KillAll();
}

bool IsTweening(TweenId id) {
    const TweenRunner* runner = ExistingRunner();
    return runner != nullptr && runner->Has(id);
}

bool IsTweening(const Object& target) {
    const TweenRunner* runner = ExistingRunner();
    return runner != nullptr && runner->HasFor(target);
}

std::size_t RunningCount() {
    const TweenRunner* runner = ExistingRunner();
    return runner != nullptr ? runner->Count() : 0;
}

}  // namespace engine::tween

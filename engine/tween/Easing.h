#pragma once
// Easing curves: a run's progress t (0 to 1) to the share of the way covered. Every curve gives
// 0 at t = 0 and 1 at t = 1, except Punch, which goes out past the end and comes back to the
// start (a knock: 0 at both ends). t outside 0-1 is clamped.

namespace engine::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Punch,
};

float Evaluate(Ease ease, float t);

}  // namespace engine::tween

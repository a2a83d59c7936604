/*
 * Turns a progress value into an eased share: Evaluate clamps t, then picks one formula per curve.
 * The power curves share In, Out and InOut, which differ just in the exponent passed. Bounce and
 * elastic are written once in their Out form; the In form is that curve turned round, 1 - f(1 -
 * t), and the InOut form joins both at half size. Nothing is stored between calls, so equal input
 * gives equal output.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158F;

// Four parabolas with the same steepness n, each shifted to its own low point. The constants make
// neighbours meet at 1: at t = 1 / d the first gives 7.5625 / 2.75² = 1, and the second gives
// 7.5625 * (0.5 / 2.75)² + 0.75 = 1. Changing n, d or an offset alone breaks these joins.
float OutBounce(float t) {
    constexpr float n = 7.5625F;
    constexpr float d = 2.75F;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5F / d;
        return n * t * t + 0.75F;
    }
    if (t < 2.5F / d) {
        t -= 2.25F / d;
        return n * t * t + 0.9375F;
    }
    t -= 2.625F / d;
    return n * t * t + 0.984375F;
}

float Power(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

float In(int power, float t) {
    return Power(t, power);
}
float Out(int power, float t) {
    return 1 - Power(1 - t, power);
}
// Both halves meet at 0.5. With power 2, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOut(int power, float t) {
    return t < 0.5F ? Power(2 * t, power) / 2 : 1 - Power(2 - 2 * t, power) / 2;
}

float OutElastic(float t) {
    // The ends are returned directly because the formula misses 1: at t = 1 it still adds about
    // 0.0005.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0F, -10 * t) * std::sin((t * 10 - 0.75F) * (2 * kPi / 3)) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The circle curves rely on this clamp too: beyond 1, 1 - t * t would be negative and its root
    // NaN.
    t = std::clamp(t, 0.0F, 1.0F);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(2, t);
        case Ease::OutQuad:
            return Out(2, t);
        case Ease::InOutQuad:
            return InOut(2, t);
        case Ease::InCubic:
            return In(3, t);
        case Ease::OutCubic:
            return Out(3, t);
        case Ease::InOutCubic:
            return InOut(3, t);
        case Ease::InQuart:
            return In(4, t);
        case Ease::OutQuart:
            return Out(4, t);
        case Ease::InOutQuart:
            return InOut(4, t);
        case Ease::InQuint:
            return In(5, t);
        case Ease::OutQuint:
            return Out(5, t);
        case Ease::InOutQuint:
            return InOut(5, t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InExpo:
            // Without the test, t = 0 would give 2^-10, about 0.001, instead of 0. OutExpo has the
            // same gap at t = 1.
            return t <= 0 ? 0 : std::pow(2.0F, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0F, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5F ? std::pow(2.0F, 20 * t - 10) / 2
                            : (2 - std::pow(2.0F, 10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5F ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InBack:
            // Goes below 0 until t reaches kBack / (kBack + 1), about 0.63; at t = 0.5 it is about
            // -0.088. Callers must accept shares outside 0 to 1.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack: {
            constexpr float s = kBack * 1.525F;
            return t < 0.5F ? (4 * t * t * ((s + 1) * 2 * t - s)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((s + 1) * (2 * t - 2) + s) + 2) / 2;
        }
        case Ease::InElastic:
            return 1 - OutElastic(1 - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5F ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5F ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Punch:
            // A quick swing past the end that rings down to the start.
            return std::sin(t * 5 * kPi) * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace engine::tween

#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/FrameClock.h"
#include "engine/loop/Time.h"
#include "engine/service/Service.h"

namespace engine::ui {

namespace {

float BounceLogic(float value) {
    if (value < 0.363636F) return 7.5685F * value * value;
    if (value < 0.727272F) {
        value -= 0.545454F;
        return 7.5625F * value * value + 0.75F;
    }
    if (value < 0.909090F) {
        value -= 0.818181F;
        return 7.5625F * value * value + 0.9375F;
    }
    value -= 0.9545454F;
    return 7.5625F * value * value + 0.984375F;
}

constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

UITweener::UITweener(const UITweener& other)
    : Behaviour(other),
      method(other.method),
      style(other.style),
      steeperCurves(other.steeperCurves),
      delay(other.delay),
      duration(other.duration),
      ignoreTimeScale(other.ignoreTimeScale),
      tweenGroup(other.tweenGroup),
      eventReceiver(other.eventReceiver),
      callWhenFinished(other.callWhenFinished),
      factor_(other.factor_),
      sign_(other.sign_) {}

UITweener* UITweener::current() {
    return engine::CurrentScope<UITweener>::Get();
}

float UITweener::amountPerDelta() const {
    return sign_ * (duration > 0 ? 1.0F / duration : 1000.0F);
}

void UITweener::SetTweenFactor(float factor) {
    factor_ = std::clamp(factor, 0.0F, 1.0F);
}

void UITweener::Play(bool forward) {
    sign_ = forward ? 1.0F : -1.0F;
    SetEnabled(true);
    Sample(factor_, false);
}

void UITweener::Toggle() {
    Play(amountPerDelta() < 0);
}

void UITweener::Reset() {
    started_ = false;
    factor_ = amountPerDelta() < 0 ? 1.0F : 0.0F;
    Sample(factor_, false);
}

void UITweener::ApplyBegin(float seconds) {
    started_ = false;
    duration = seconds;
    factor_ = 0;
    sign_ = 1;
    style = Style::Once;
    eventReceiver.Reset();
    callWhenFinished.clear();
    onFinished.Clear();
    SetEnabled(true);
}

void UITweener::EndAtOnceIfInstant(float seconds) {
    if (seconds > 0) return;
    Sample(1, true);
    SetEnabled(false);
}

float UITweener::EasedFactor(float factor) const {
    float value = std::clamp(factor, 0.0F, 1.0F);
    switch (method) {
        case Method::Linear:
            break;
        case Method::EaseIn:
            value = 1 - std::sin(0.5F * kPi * (1 - value));
            if (steeperCurves) value *= value;
            break;
        case Method::EaseOut:
            value = std::sin(0.5F * kPi * value);
            if (steeperCurves) {
                value = 1 - value;
                value = 1 - value * value;
            }
            break;
        case Method::EaseInOut:
            value = value - std::sin(value * 2 * kPi) / (2 * kPi);
            if (steeperCurves) {
                value = value * 2 - 1;
                const float sign = value < 0 ? -1.0F : 1.0F;
                value = 1 - std::fabs(value);
                value = 1 - value * value;
                value = sign * value * 0.5F + 0.5F;
            }
            break;
        case Method::BounceIn:
            value = BounceLogic(value);
            break;
        case Method::BounceOut:
            value = 1 - BounceLogic(1 - value);
            break;
    }
    return value;
}

void UITweener::Sample(float factor, bool isFinished) {
    OnUpdate(EasedFactor(factor), isFinished);
}

void UITweener::Update() {
    const double delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!started_) {
        // It began with this frame, whose time has already passed.
        started_ = true;
        startTime_ = now - delta + delay;
    }
    if (now + kTimeTolerance < startTime_) return;
    const double running = std::clamp(now - startTime_, 0.0, delta);
    if (duration > 0) {
        factor_ += amountPerDelta() * static_cast<float>(running);
    } else {
        factor_ = sign_ > 0 ? 1.0F : 0.0F;  // no length: straight to the end
    }
    if (style == Style::Loop) {
        if (factor_ > 1) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            factor_ = 1 - (factor_ - std::floor(factor_));
            sign_ = -sign_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            sign_ = -sign_;
        }
    }
    if (style == Style::Once && (duration == 0 || factor_ > 1 || factor_ < 0)) {
        factor_ = std::clamp(factor_, 0.0F, 1.0F);
        Finish();
    } else {
        Sample(factor_, false);
    }
}

void UITweener::Finish() {
    Sample(factor_, true);
    if (duration == 0 || (factor_ == 1 && sign_ > 0) || (factor_ == 0 && sign_ < 0)) {
        SetEnabled(false);
    }
    const engine::CurrentScope<UITweener> scope(this);
    Ref<Behaviour> self(this);
    onFinished(*this);
    if (self && eventReceiver && !callWhenFinished.empty()) {
        eventReceiver->SendMessage(callWhenFinished, SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace engine::ui

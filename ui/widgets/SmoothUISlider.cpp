/*
 * Animates a slider towards a value, optionally filling it to the top several times first, and
 * runs a particle effect meanwhile. A new value goes through StartSlider, which either builds a
 * tween chain or jumps straight to the value. The chain's callbacks write mSliderTween_ and the
 * slider, notify a receiver and finally settle in SetSlider. chain_ holds the id of the running
 * chain, with 0 for none. TweenSlider is a plain one-shot tween without that state.
 */
#include "ui/widgets/SmoothUISlider.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/UISlider.h"

namespace zentorra {

namespace tween = engine::tween;

std::array<engine::ui::UITweener*, 3> SliderParticleEffect::Tweens() const {
    return {energyOrbsScale.Get(), energyOrbsAlpha.Get(), energyOrbsColor.Get()};
}

void SliderParticleEffect::StartEffect() {
    if (energyOrbs) energyOrbs->Play();
    for (engine::ui::UITweener* tween : Tweens()) {
        if (tween == nullptr) continue;
        // Rewinds first, so that an effect started again while still running plays from its
        // beginning. StopEffect does not rewind.
        tween->Reset();
        tween->PlayForward();
    }
}

void SliderParticleEffect::StopEffect() {
    if (energyOrbs) energyOrbs->Stop();
    for (engine::ui::UITweener* tween : Tweens()) {
        if (tween != nullptr) tween->PlayReverse();
    }
}

void SmoothUISlider::sliderValue(float value) {
    mSliderValue_ = value;
    StartSlider();
}

void SmoothUISlider::SetSliderValue(float toValue, std::int32_t maxUp,
                                    engine::GameObject* receiver) {
    // Both fields are set before the value, because setting the value starts the slider at once. A
    // null receiver keeps the earlier one.
    maxUpTimes = maxUp;
    if (receiver != nullptr) sendMaxUpCallBackTo = receiver;
    sliderValue(toValue);
}

bool SmoothUISlider::IsRunning() const {
    return chain_ != 0 && tween::IsTweening(chain_);
}

void SmoothUISlider::Show(float value) {
    if (auto* slider = GetComponent<engine::ui::UISlider>())
        slider->SetValue(std::max(value, kLeast));
}

void SmoothUISlider::SetSlider(float value) {
    Show(value);
    StopEffect();
    previousSliderValue = value;
    mSliderTween_ = value;
}

void SmoothUISlider::StartSlider() {
    // Only a rise or a pending fill is animated. A fall, an unchanged value or an inactive object
    // jumps to the value without a tween.
    if (gameObject().ActiveInHierarchy() &&
        (mSliderValue_ > previousSliderValue || maxUpTimes > 0)) {
        BuildChain();
    } else {
        SetSlider(mSliderValue_);
    }
}

void SmoothUISlider::BuildChain() {
    // The old chain has to go first, or both would write to the slider. mSliderTween_ keeps the
    // last value written, so the new chain carries on from there.
    if (chain_ != 0) tween::Kill(chain_);
    if (debug) {
        engine::log::Error(
            fmt::format("StartTweeningSlider ---------> slider up (toValue: {}, maxUpTimes: {})",
                        mSliderValue_, maxUpTimes));
    }
    const engine::Ref<SmoothUISlider> self(this);
    const auto begin = [self] {
        if (self) self->StartEffect();
    };
    const auto update = [self](float value) {
        if (!self) return;
        self->mSliderTween_ = value;
        self->Show(value);
    };
    tween::Sequence chain;
    const float target = mSliderValue_;
    // Each pass fills to 1. With maxUpTimes 2, a shown value of 0.6 and a target of 0.3, the chain
    // runs 0.6 to 1, 0 to 1, then 0 to 0.3.
    for (std::int32_t i = 0; i < maxUpTimes; ++i) {
        tween::ValueTween wrap;
        wrap.from = i == 0 ? mSliderTween_ : 0.0F;
        wrap.to = 1;
        wrap.timing.duration =
            i == 0 ? std::max(std::fabs(1 - target) * sliderTime, minimumTime) : sliderTime;
        wrap.timing.ease = easeType;
        wrap.onStart = begin;
        wrap.onUpdate = update;
        wrap.onComplete = [self] {
            if (self) self->OnMaxUpReached();
        };
        chain.Append(std::move(wrap));
    }
    tween::ValueTween last;
    last.from = maxUpTimes > 0 ? 0.0F : mSliderTween_;
    last.to = target;
    // minimumTime keeps a tiny change from finishing instantly.
    last.timing.duration =
        std::max(std::fabs(target - previousSliderValue) * sliderTime, minimumTime);
    last.timing.ease = easeType;
    last.onStart = begin;
    last.onUpdate = update;
    chain.Append(std::move(last));
    chain.OnComplete([self] {
        if (self) self->OnTweenComplete();
    });
    // The fills are now in the chain; clearing the count keeps the next value from repeating them.
    maxUpTimes = 0;
    chain_ = chain.Play(engine::Ref<engine::Object>(this));
}

void SmoothUISlider::Tell(const char* message) const {
    // The own object is skipped: OnMaxUpReached is both a message sent here and the name of the
    // method sending it.
    if (!sendMaxUpCallBackTo || sendMaxUpCallBackTo.Get() == &gameObject() ||
        !sendMaxUpCallBackTo->ActiveInHierarchy()) {
        return;
    }
    sendMaxUpCallBackTo->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
}

void SmoothUISlider::StartEffect() const {
    if (sliderParticleEffect) sliderParticleEffect->StartEffect();
}

void SmoothUISlider::StopEffect() const {
    if (sliderParticleEffect) sliderParticleEffect->StopEffect();
}

void SmoothUISlider::OnMaxUpReached() {
    if (debug) engine::log::Error("OnMaxUpReached!");
    Tell("OnMaxUpReached");
    StopEffect();
    // The bar starts again from empty after a fill, and the next tween in the chain turns the
    // effect back on through its onStart.
    previousSliderValue = 0;
    mSliderTween_ = 0;
}

void SmoothUISlider::OnTweenComplete() {
    // Cleared before the receiver is told, so that IsRunning is already false and a chain the
    // receiver starts keeps its id.
    chain_ = 0;
    if (debug) {
        engine::log::Error(
            fmt::format("OnTweenComplete - final tween complete... mSliderValue: {} / {}\n{}",
                        mSliderTween_, mSliderValue_, gameObject().Path()));
    }
    SetSlider(mSliderValue_);
    Tell("OnProgressTweenComplete");
}

void SmoothUISlider::OnDisable() {
    // Finds the chain through the owner passed to Play. The target is not applied here.
    tween::KillTweensOf(*this);
    chain_ = 0;
}

void TweenSlider::DoTweenSlider(float start, float final, float time) {
    auto* slider = GetComponent<engine::ui::UISlider>();
    if (slider == nullptr) return;
    tween::ValueTween value;
    value.from = start;
    value.to = final;
    value.timing.duration = time;
    value.timing.ease = easeType;
    value.timing.ignoreTimeScale = ignoreTimeScale;
    const engine::Ref<engine::ui::UISlider> target(slider);
    value.onUpdate = [target](float v) {
        // Writes to the slider directly, with the same lower bound as SmoothUISlider.
        if (target) target->SetValue(std::max(v, SmoothUISlider::kLeast));
    };
    value.onComplete = [self = engine::Ref<TweenSlider>(this)] {
        if (self) engine::tween::KillTweensOf(*self);
    };
    tween::Value(engine::Ref<engine::Object>(this), std::move(value));
}

}  // namespace zentorra

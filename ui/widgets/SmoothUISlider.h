#pragma once
// Bars that fill smoothly: SmoothUISlider runs up to its target (wrapping round full bars
// first when asked, each wrap reported to a receiver), TweenSlider tweens a value once, and
// SliderParticleEffect is the sparkle that plays while a bar moves. A bar never shows quite
// empty (0.01 at least).

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweens.h"

namespace engine::ui {
class UISlider;
}

namespace zentorra {

class SliderParticleEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ui::ParticleSystem> energyOrbs;
    engine::Ref<engine::ui::TweenScale> energyOrbsScale;
    engine::Ref<engine::ui::TweenAlpha> energyOrbsAlpha;
    engine::Ref<engine::ui::TweenColor> energyOrbsColor;

    void StartEffect();
    void StopEffect();

private:
    std::array<engine::ui::UITweener*, 3> Tweens() const;
};

class SmoothUISlider : public engine::Behaviour {
public:
    static constexpr float kLeast = 0.01F;

    float previousSliderValue = 0;
    float sliderTime = 2;
    float minimumTime = 1;
    engine::tween::Ease easeType = engine::tween::Ease::Linear;
    engine::Ref<SliderParticleEffect> sliderParticleEffect;
    std::int32_t maxUpTimes = 0;
    engine::Ref<engine::GameObject> sendMaxUpCallBackTo;
    bool debug = false;

    float sliderValue() const { return mSliderValue_; }
    void sliderValue(float value);
    float sliderTween() const { return mSliderTween_; }
    void SetSliderValue(float toValue, std::int32_t maxUp, engine::GameObject* receiver);
    // Shows the value at once.
    void SetSlider(float value);
    bool IsRunning() const;

protected:
    void OnDisable() override;

private:
    void StartSlider();
    void BuildChain();
    void Show(float value);
    void OnMaxUpReached();
    void OnTweenComplete();
    void Tell(const char* message) const;
    void StartEffect() const;
    void StopEffect() const;

    float mSliderValue_ = 0;
    float mSliderTween_ = 0;
    engine::tween::TweenId chain_ = 0;
};

class TweenSlider : public engine::Behaviour {
public:
    engine::tween::Ease easeType = engine::tween::Ease::InExpo;
    bool ignoreTimeScale = false;

    void DoTweenSlider(float start, float final, float time);
};

}  // namespace zentorra

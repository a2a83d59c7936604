#pragma once
// One pointer group of the tutorial: a star that flies to the lifted control, a speech window
// whose tail points at it, and a colour pulse. Forward plays use the tweens' own timing; the
// backward play (the close) runs quicker.

#include "engine/core/Behaviour.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIWidget.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace zentorra {

class TutorialAnimationHandle : public engine::Behaviour {
public:
    static constexpr float kTailLeft = 41;
    static constexpr float kTailRight = 325;

    engine::Ref<engine::ui::TweenPosition> starPosition;
    engine::Ref<engine::ui::TweenScale> windowScale;
    engine::Ref<engine::ui::TweenColor> starColor;
    engine::Ref<engine::GameObject> pointA;
    engine::Ref<engine::GameObject> windowTail;
    engine::Ref<engine::GameObject> windowCenterNode;
    engine::Ref<engine::GameObject> baseLineTop;
    engine::Ref<engine::GameObject> baseLineBottom;
    engine::Ref<engine::ui::UIWidget> background;
    float xOffset = -20;

    void PlayAll(bool forward);
    void PlayStarPosition(bool forward);
    void PlayWindowScale(bool forward);
    void PlayStarColor(bool forward);
    void HideUI(bool isActive) { gameObject().SetActive(isActive); }
    // Recomputes where the star starts and lands.
    void HandleOnLayoutChanged();
    float yOffset() const { return yOffset_; }

protected:
    void Awake() override;
    void Start() override {
        listener_.Register(*this, [this] { HandleOnLayoutChanged(); });
    }
    void OnEnable() override { HandleOnLayoutChanged(); }
    void OnDestroy() override { listener_.Unregister(); }
    void LateUpdate() override;

private:
    LayoutListener listener_;
    float starPosDelay_ = 0;
    float starPosDuration_ = 0;
    float windowScaleDelay_ = 0;
    float windowScaleDuration_ = 0;
    float starColorDelay_ = 0;
    float yOffset_ = 0;
};

}  // namespace zentorra

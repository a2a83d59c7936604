#pragma once
// The tiles' companions on a UICarousel: arrows that step, tiles that pass presses and drags to
// the wheel, and the per-physics-step fade, darkening and tilt by a tile's distance from the
// centre line.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class UIWidget;
}

namespace zentorra {

class UICarousel;

class UICarouselArrowSpin : public engine::Behaviour {
public:
    engine::Ref<UICarousel> carousel;
    bool isCounterClockWise = false;
    void OnClick();

protected:
    void Awake() override { Answers("OnClick", &UICarouselArrowSpin::OnClick); }
};

class UICarouselDraggableItem : public engine::Behaviour {
public:
    engine::Ref<UICarousel> carousel;

protected:
    void Start() override;
};

// Alpha (or, for additive art, a blend from black) by v = transparency - |offset / (radius -
// focus)|, the offset being the tile's distance from the wheel's centre line in world x; the
// targets' depths go up 2 near the centre and down 2 far from it.
class UICarouselItemFade : public engine::Behaviour {
public:
    engine::Ref<UICarousel> carousel;
    std::vector<engine::Ref<engine::ui::UIWidget>> targets;
    float transparency = 1;
    float focus = 0;

    // The fade of the tile now (transparency at the centre line).
    float Visibility() const;

protected:
    void Start() override;
    void FixedUpdate() override;
    virtual void ApplyTo(engine::ui::UIWidget& target, std::size_t index, float v) = 0;
    virtual const char* EmptyWarning() const = 0;

private:
    std::vector<int> depths_;
};

class UICarouselItemAlpha : public UICarouselItemFade {
protected:
    void ApplyTo(engine::ui::UIWidget& target, std::size_t index, float v) override;
    const char* EmptyWarning() const override;
};

class UICarouselItemAdditiveFade : public UICarouselItemFade {
protected:
    void Start() override;
    void ApplyTo(engine::ui::UIWidget& target, std::size_t index, float v) override;
    const char* EmptyWarning() const override;

private:
    std::vector<engine::ui::Color> colors_;
};

class UICarouselItemTiltAngle : public engine::Behaviour {
public:
    engine::Ref<UICarousel> carousel;
    engine::Ref<engine::GameObject> rotationalTarget;
    float tiltAngle = 30;

protected:
    void Start() override;
    void FixedUpdate() override;
};

// How far the object stands from its parent's centre line, in world x (parent x - own x).
float OffsetFromCentre(const engine::GameObject& tile);

}  // namespace zentorra

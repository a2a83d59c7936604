#pragma once
// One payline on screen: a vector line through its waypoints (in its parent's plane, pixels),
// fading in and out by its own tweened opacity, its width following the screen's height, and
// an optional light that starts at one end of the line when the line shows.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fx/VectorLine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"

namespace zentorra {

class LineMaker : public engine::Behaviour {
public:
    bool activeOnStart = false;
    std::vector<engine::ui::Vec2> points;
    engine::ui::Color color{0, 1, 0, 1};
    float thickness = 2;
    float fadeDuration = 2;
    engine::Ref<engine::ui::ParticleSystem> lineDotHighlight;
    bool useEndPoint = false;

    // A line's width in pixels on a screen of that height: thickness x (height / 129), the
    // division whole.
    static float LineWidth(float thickness, int screenHeight);

    // Draws the line anew through `points`; the earlier one is replaced.
    void MakeLine();
    // Fades in from 0 (when hidden) or out, then hides (when shown); else nothing.
    void LineActive(bool show);
    void InstantLineActive(bool show);
    // The line's colour at that share of its own opacity (a see-through colour stays so).
    void UpdateAlpha(float a);
    float alphaValue() const { return alphaValue_; }
    engine::fx::VectorLine* line() const { return myLine_.Get(); }
    engine::ui::Vec2 lineStartingDot() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Fade(float to, bool hideAtEnd);
    void StartLineLight();
    void ApplyWidth();

    engine::Ref<engine::fx::VectorLine> myLine_;
    engine::tween::TweenId fade_ = 0;
    float alphaValue_ = 0;
    int screenHeight_ = -1;
};

}  // namespace zentorra

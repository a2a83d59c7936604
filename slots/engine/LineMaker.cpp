/*
 * Draws one line through a set of points as a child object and fades it in and out, with a
 * particle light at one end. Start or MakeLine builds the line; LineActive then fades it and
 * InstantLineActive switches it without a fade. Both act on this object's own active flag, so a
 * hidden line gets no updates. The running fade is held in fade_, and alphaValue_ follows its
 * progress.
 */
#include "slots/engine/LineMaker.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"

namespace zentorra {

namespace {

// The wait lets the position and colour set by StartLineLight stand before the particles play; the
// light may be destroyed meanwhile, hence the check.
engine::Routine PlayNextFrame(engine::Ref<engine::ui::ParticleSystem> light) {
    co_await engine::WaitForFrames{1};
    if (light) light->Play();
}

}  // namespace

// The integer division makes width grow in jumps: heights 1032 to 1160 all give 8 x thickness, and
// below 129 the width is 0.
float LineMaker::LineWidth(float thickness, int screenHeight) {
    const int steps = screenHeight / 129;  // whole steps by design
    return thickness * static_cast<float>(steps);
}

// A maker whose line was drawn before it first woke keeps it, and the state it was given.
void LineMaker::Start() {
    if (myLine_) return;
    MakeLine();
    if (!activeOnStart) gameObject().SetActive(false);
}

// Replaces an existing line. With no points the old line is still removed and none takes its
// place.
void LineMaker::MakeLine() {
    if (myLine_) {
        engine::GameObject& old = myLine_->gameObject();
        old.Detach();
        engine::Destroy(old);
        myLine_ = {};
    }
    if (points.empty()) return;
    engine::GameObject& object = engine::GameObject::Create("Vector MyLine");
    object.SetParent(&gameObject());
    auto& vector = object.AddComponent<engine::fx::VectorLine>();
    vector.SetPoints(points);
    myLine_ = engine::Ref<engine::fx::VectorLine>(&vector);
    UpdateAlpha(alphaValue_);
    // No real height equals -1, so ApplyWidth cannot skip the new line, which has no width yet.
    screenHeight_ = -1;
    ApplyWidth();
}

void LineMaker::ApplyWidth() {
    const int height = engine::ui::Screen::height();
    if (height == screenHeight_ || !myLine_) return;
    screenHeight_ = height;
    myLine_->SetWidth(LineWidth(thickness, height));
}

void LineMaker::Update() {
    ApplyWidth();
}

// Scales the colour's own alpha: a = 0.5 with color.a = 0.8 draws at 0.4.
void LineMaker::UpdateAlpha(float a) {
    if (myLine_) myLine_->SetColor({color.r, color.g, color.b, a * color.a});
}

engine::ui::Vec2 LineMaker::lineStartingDot() const {
    if (points.empty()) return {};
    return useEndPoint ? points.back() : points.front();
}

void LineMaker::LineActive(bool show) {
    const bool active = gameObject().ActiveSelf();
    if (show == active) return;
    if (show) {
        UpdateAlpha(0);
        gameObject().SetActive(true);
    }
    // The object's own flag may be on while a parent is off, and then no fade is started.
    if (!gameObject().ActiveInHierarchy()) {
        engine::log::Warning(
            fmt::format("LineMaker: cannot run the fade to {} on {}: not active "
                        "in the scene",
                        show ? "shown" : "hidden", gameObject().Name()));
        return;
    }
    if (show) StartLineLight();
    Fade(show ? 1.0f : 0.0f, !show);
}

void LineMaker::InstantLineActive(bool show) {
    // A fade under way would undo the change when it ends.
    engine::tween::Kill(fade_);
    fade_ = 0;
    gameObject().SetActive(show);
    UpdateAlpha(show ? 1.0f : 0.0f);
    if (show) StartLineLight();
}

// Starts from alphaValue_, so hiding a line whose fade-in has reached 0.4 goes on from 0.4 without
// a jump. The object is deactivated in onComplete, as doing it earlier would cut the fade short.
void LineMaker::Fade(float to, bool hideAtEnd) {
    engine::tween::Kill(fade_);
    const engine::Ref<LineMaker> self(this);
    engine::tween::ValueTween tween;
    tween.from = alphaValue_;
    tween.to = to;
    tween.timing.duration = fadeDuration;
    tween.onUpdate = [self](float value) {
        if (!self) return;
        self->alphaValue_ = value;
        self->UpdateAlpha(value);
    };
    tween.onComplete = [self, hideAtEnd] {
        if (!self) return;
        self->fade_ = 0;
        if (hideAtEnd) self->gameObject().SetActive(false);
    };
    fade_ = engine::tween::Value(self, std::move(tween));
}

void LineMaker::StartLineLight() {
    if (!lineDotHighlight) return;
    if (!gameObject().ActiveInHierarchy()) {
        engine::log::Warning(
            fmt::format("LineMaker: cannot start the line light on {}: not "
                        "active in the scene",
                        gameObject().Name()));
        return;
    }
    const engine::ui::Vec2 dot = lineStartingDot();
    engine::ui::Transform& place = engine::ui::Transform::Of(lineDotHighlight->gameObject());
    // A unit nearer the camera than the line, however often it shows.
    place.SetLocalPosition({dot.x, dot.y, -1});
    lineDotHighlight->startColor = color;
    StartCoroutine(PlayNextFrame(lineDotHighlight));
}

}  // namespace zentorra

/*
 * Drives tweens on one UI object through a headless world and checks the widget and transform
 * values they produce. The fixture owns the world, the object and its sprite; a typical test
 * starts a tween with Begin, steps frames of kDt seconds and reads the result, so the expected
 * numbers follow from the frame count. Further tests cover finish callbacks, delays, playback
 * styles, easing, a paused clock and a destroyed target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using engine::ui::TweenAlpha;
using engine::ui::TweenColor;
using engine::ui::TweenPosition;
using engine::ui::TweenRotation;
using engine::ui::TweenScale;
using engine::ui::UISprite;
using engine::ui::UITweener;
using engine::ui::Vec3;

// dt = 0.1 s, so a 1-second tween moves a tenth a frame.
constexpr double kDt = 0.1;

// Counts calls that arrive by name. The text registered in Awake has to equal the one a test puts
// in callWhenFinished, or the count stays at 0.
class Receiver : public engine::Behaviour {
public:
    int finished = 0;

protected:
    void Awake() override { Answers("OnFaded", &Receiver::OnFaded); }

private:
    void OnFaded() { ++finished; }
};

class UITweenTest : public testing::Test {
protected:
    // Members are initialised in declaration order: the world, then the object, then the sprite
    // added to it. With the world declared lower, the object would be created before its world.
    UITweenTest() : object(GameObject::Create("Item")), sprite(object.AddComponent<UISprite>()) {}

    HeadlessWorld world;
    GameObject& object;
    UISprite& sprite;
};

TEST_F(UITweenTest, AlphaRunsFromItsStartToItsEndAndStops) {
    auto& tween = TweenAlpha::Begin(object, 1, 0);
    world.StepFrames(6, kDt);  // each frame it is enabled in counts
    EXPECT_NEAR(sprite.alpha(), 0.4F, 1e-4F);
    world.StepFrames(10, kDt);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0);
    EXPECT_FALSE(tween.Enabled());
}

TEST_F(UITweenTest, AlphaOfAPanelWinsOverItsWidget) {
    auto& panel = object.AddComponent<engine::ui::UIPanel>();
    TweenAlpha::Begin(object, 0, 0.25F);
    // A length of 0 applies the end value inside Begin, so no frame is needed before this check.
    EXPECT_FLOAT_EQ(panel.alpha(), 0.25F);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
}

TEST_F(UITweenTest, ZeroLengthFinishesAtOnceAndCallsItsReceiver) {
    auto& receiver = object.AddComponent<Receiver>();
    auto& tween = TweenAlpha::Begin(object, 0, 1);
    tween.eventReceiver = &object;
    tween.callWhenFinished = "OnFaded";
    sprite.SetAlpha(0.3F);
    tween.from = 0.3F;
    tween.to = 0.9F;
    tween.SetEnabled(true);
    world.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.9F);
    EXPECT_EQ(receiver.finished, 1);
    EXPECT_FALSE(tween.Enabled());
    // Begin with no time shows the end at once, before any frame.
    TweenAlpha::Begin(object, 0, 0.1F);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.1F);
}

TEST_F(UITweenTest, FinishCallsListenersThenTheReceiverOnce) {
    auto& receiver = object.AddComponent<Receiver>();
    auto& tween = TweenAlpha::Begin(object, 0.5F, 0);
    tween.eventReceiver = &object;
    tween.callWhenFinished = "OnFaded";
    std::vector<const UITweener*> seen;
    // Stores the tween if UITweener::current() names it during the call and nullptr otherwise, so
    // the check on seen[0] covers both.
    tween.onFinished.Add(
        [&seen](UITweener& t) { seen.push_back(UITweener::current() == &t ? &t : nullptr); });
    world.StepFrames(20, kDt);
    EXPECT_EQ(receiver.finished, 1);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0], &tween);
}

TEST_F(UITweenTest, DelayHoldsTheStartValue) {
    auto& tween = TweenPosition::Begin(object, 1, {100, 0, 0});
    // Set before the first frame, so the whole wait lies ahead: five frames use up 0.5 s with x at
    // 0, and the next five cover half the run, 0.5 * 100 = 50.
    tween.delay = 0.5F;
    world.StepFrames(5, kDt);
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(object).localPosition().x, 0);
    world.StepFrames(5, kDt);
    EXPECT_NEAR(engine::ui::Transform::Of(object).localPosition().x, 50, 1e-3F);
}

TEST_F(UITweenTest, ReverseAndResetReturnToTheStart) {
    auto& tween = TweenScale::Begin(object, 1, {3, 3, 1});
    world.StepFrames(21, kDt);
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(object).localScale().x, 3);
    // Runs from 3 back towards the initial scale of 1, so five frames give 3 - 0.5 * 2 = 2.
    tween.PlayReverse();
    world.StepFrames(5, kDt);
    EXPECT_NEAR(engine::ui::Transform::Of(object).localScale().x, 2, 1e-3F);
    EXPECT_EQ(tween.direction(), UITweener::Direction::Reverse);
    tween.Reset();  // the start of a reverse run is its end
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(object).localScale().x, 3);
}

struct StyleCase {
    UITweener::Style style;
    int frames;
    float expected;
};

class StyleTest : public UITweenTest, public testing::WithParamInterface<StyleCase> {};

// With the end at x = 10, 14 frames are a factor of 1.4. Once clamps it to 1 and gives 10; Loop
// keeps the fraction 0.4 and gives 4; PingPong is on its way back at 2 - 1.4 = 0.6 and gives 6.
// After 24 frames PingPong runs forward again at 0.4, giving 4.
TEST_P(StyleTest, LoopStartsOverAndPingPongTurnsRound) {
    auto& tween = TweenPosition::Begin(object, 1, {10, 0, 0});
    tween.style = GetParam().style;
    world.StepFrames(GetParam().frames, kDt);
    EXPECT_NEAR(engine::ui::Transform::Of(object).localPosition().x, GetParam().expected, 1e-3F);
    EXPECT_EQ(tween.Enabled(), GetParam().style != UITweener::Style::Once);
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleTest,
                         testing::Values(StyleCase{UITweener::Style::Once, 14, 10},
                                         StyleCase{UITweener::Style::Loop, 14, 4},
                                         StyleCase{UITweener::Style::PingPong, 14, 6},
                                         StyleCase{UITweener::Style::PingPong, 24, 4}));

struct CurveCase {
    UITweener::Method method;
    float factor;
    float expected;
};

class CurveTest : public UITweenTest, public testing::WithParamInterface<CurveCase> {};

TEST_P(CurveTest, EasingAtKnownPoints) {
    auto& tween = object.AddComponent<TweenAlpha>();
    tween.method = GetParam().method;
    EXPECT_NEAR(tween.EasedFactor(GetParam().factor), GetParam().expected, 1e-4F);
}

// The EaseIn and EaseOut rows agree with a quarter sine wave: sin 45 degrees is sqrt(0.5), about
// 0.707, and EaseIn mirrors it at about 0.293. EaseInOut agrees with f - sin(2 pi f) / (2 pi),
// about 0.091 at a quarter. The last row shows a factor above 1 being clamped.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTest,
    testing::Values(CurveCase{UITweener::Method::Linear, 0.3F, 0.3F},
                    CurveCase{UITweener::Method::EaseIn, 0.5F, 1 - std::sqrt(0.5F)},
                    CurveCase{UITweener::Method::EaseOut, 0.5F, std::sqrt(0.5F)},
                    CurveCase{UITweener::Method::EaseInOut, 0.5F, 0.5F},
                    CurveCase{UITweener::Method::EaseInOut, 0.25F, 0.25F - 1 / (2 * 3.14159265F)},
                    CurveCase{UITweener::Method::BounceOut, 1, 1},
                    CurveCase{UITweener::Method::BounceIn, 1, 1},
                    CurveCase{UITweener::Method::Linear, 1.7F, 1}));

TEST_F(UITweenTest, ColourTweenBlendsTheWidgetColour) {
    TweenColor::Begin(object, 1, {0, 0, 1, 1});
    world.StepFrames(5, kDt);
    // The sprite starts white, so red is halfway from 1 to 0 while blue is 1 at both ends.
    EXPECT_NEAR(sprite.color().r, 0.5F, 1e-4F);
    EXPECT_NEAR(sprite.color().b, 1, 1e-4F);
}

TEST_F(UITweenTest, RotationTakesTheShortWayRound) {
    engine::ui::Transform::Of(object).SetLocalEulerAngles({0, 0, 350});
    TweenRotation::Begin(object, 1, {0, 0, 10});
    world.StepFrames(5, kDt);
    // The short way from 350 to 10 is +20 degrees, with its middle at 360; blending the plain
    // numbers would give 180. The angle is read back as 360, not wrapped to 0.
    EXPECT_NEAR(engine::ui::Transform::Of(object).localEulerAngles().z, 360, 1e-3F);
}

TEST_F(UITweenTest, ADestroyedTargetStopsItsTween) {
    auto& tween = TweenAlpha::Begin(object, 1, 0);
    world.StepFrames(3, kDt);
    // The fixture's sprite reference is dead from here on, so the rest of the test may read the
    // tween alone.
    engine::DestroyImmediate(sprite);
    world.StepFrames(20, kDt);  // nothing to fade, nothing dangling
    EXPECT_FLOAT_EQ(tween.value(), 0);
}

TEST_F(UITweenTest, IgnoreTimeScaleRunsThroughAPause) {
    auto& tween = TweenAlpha::Begin(object, 1, 0);
    // The flag is on by default, so five frames still fade by half at scale 0. Once it is off, six
    // more frames change nothing.
    world.GetEngine().SetTimeScale(0);
    world.StepFrames(5, kDt);
    EXPECT_NEAR(sprite.alpha(), 0.5F, 1e-4F);
    tween.ignoreTimeScale = false;
    world.StepFrames(6, kDt);
    EXPECT_NEAR(sprite.alpha(), 0.5F, 1e-4F);
}

}  // namespace

namespace {

TEST_F(UITweenTest, AZeroLengthTweenStillWaitsForItsDelay) {
    auto& tween = TweenAlpha::Begin(object, 0, 0);
    // Begin has already put the alpha at 0, so it goes back to 1; otherwise the first check could
    // not tell waiting from finished.
    sprite.SetAlpha(1);
    tween.from = 1;
    tween.to = 0;
    tween.delay = 0.3F;
    tween.SetEnabled(true);
    tween.Reset();
    world.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
    world.StepFrames(1, kDt);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0);
}

}  // namespace

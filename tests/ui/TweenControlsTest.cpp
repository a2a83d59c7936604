/*
 * Checks the small components that start, reverse, reset or hide objects according to their
 * tweens, by advancing a simulated clock and looking just before and just after each expected
 * moment. Objects are mostly built inactive, given their tweens and then the component under test,
 * and switched on last, so that timing begins at activation. Expected times come from delay plus
 * duration, taken over the longest tween that counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "ui/tweens/TweenControls.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::TweenAlpha;

class TweenControls : public testing::AppFixture {
protected:
    // Echoing of log lines is a global setting, so the destructor turns it back on for the tests
    // that follow.
    TweenControls() { engine::log::SetEcho(false); }
    ~TweenControls() override { engine::log::SetEcho(true); }
    void Run(double seconds) { world.RunFor(seconds, 0.05); }

    // Tweens added under an inactive object do not run, which makes the later SetActive(true) the
    // zero point for a test's times.
    static GameObject& Inactive(const std::string& name) {
        auto& object = GameObject::Create(name);
        object.SetActive(false);
        return object;
    }
    // Builds a child with a sprite whose alpha goes from 0 to 1. The group number defaults to 0;
    // tests pass another one to see whether a component tells groups apart.
    static TweenAlpha& AlphaTween(GameObject& parent, const std::string& name, float delay,
                                  float duration, int group = 0) {
        auto& child = GameObject::Create(name);
        child.SetParent(&parent);
        child.AddComponent<engine::ui::UISprite>();
        auto& tween = child.AddComponent<TweenAlpha>();
        tween.from = 0;
        tween.to = 1;
        tween.delay = delay;
        tween.duration = duration;
        tween.tweenGroup = group;
        return tween;
    }
};

TEST_F(TweenControls, AReversedPopUpHidesWhenItsLongestTweenIsBack) {
    auto& popup = Inactive("Popup");
    // A needs 0.2 + 0.5 = 0.7 s and B 0.3 s, so A decides when the popup hides. Other would take 3
    // s, but it is in group 1 and must not count. The checks fall at 0.65 s and 0.75 s after the
    // 1.5 s stay.
    AlphaTween(popup, "A", 0.2F, 0.5F);
    AlphaTween(popup, "B", 0, 0.3F);
    AlphaTween(popup, "Other", 0, 3, 1);
    popup.AddComponent<ReversePlayTweensAfterDelay>();
    popup.SetActive(true);
    Run(1.5);  // the stay
    Run(0.65);
    EXPECT_TRUE(popup.ActiveSelf());
    Run(0.1);
    EXPECT_FALSE(popup.ActiveSelf());  // 0.7 s after the reversal began
}

TEST_F(TweenControls, ATapReversesAtOnce) {
    auto& popup = Inactive("Popup");
    AlphaTween(popup, "A", 0, 0.3F);
    popup.AddComponent<ReversePlayTweensAfterDelay>();
    popup.SetActive(true);
    // The tween is done after 0.3 s, and 0.5 s is still well inside the 1.5 s stay. The tap must
    // cut the stay short, so the popup is gone 0.35 s later.
    Run(0.5);
    popup.SendMessage("OnClick");
    Run(0.35);
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(TweenControls, HideSelfAfterTweensWaitsForTheLongestChild) {
    auto& object = Inactive("Banner");
    // Delay and duration add up to 3 s, tested at 2.95 s and 3.05 s. The second round shows that
    // the wait starts afresh on each activation.
    AlphaTween(object, "Child", 1, 2);
    object.AddComponent<HideSelfAfterTweens>();
    for (int shown = 0; shown < 2; ++shown) {
        object.SetActive(true);
        Run(2.95);
        EXPECT_TRUE(object.ActiveSelf());
        Run(0.1);
        EXPECT_FALSE(object.ActiveSelf());
    }
}

TEST_F(TweenControls, AResetKeepsTheIgnoredEnableGroupOffButNeverGroupZero) {
    auto& object = Inactive("Panel");
    auto& three = AlphaTween(object, "Three", 0, 1, 3);
    auto& zero = AlphaTween(object, "Zero", 0, 1, 0);
    auto& reset = object.AddComponent<OnDisableResetTweensAdvanced>();
    // On disable the reset leaves tweens switched on, ready for the next show, except those of
    // this group. A value of 0 excludes nothing, so group 0 stays enabled in the second half.
    reset.ignoreEnableTweenGroup = 3;
    object.SetActive(true);
    Run(0.5);
    object.SetActive(false);
    EXPECT_FALSE(three.Enabled());
    EXPECT_TRUE(zero.Enabled());
    reset.ignoreEnableTweenGroup = 0;
    object.SetActive(true);
    object.SetActive(false);
    EXPECT_TRUE(zero.Enabled());
}

TEST_F(TweenControls, APrewarmedResetShowsTheStartDuringTheDelay) {
    auto& object = Inactive("Coin");
    auto& tween = object.AddComponent<engine::ui::TweenPosition>();
    tween.from = {-50, 0, 0};
    tween.to = {50, 0, 0};
    tween.delay = 1;
    auto& reset = object.AddComponent<OnDisableResetTweensAdvanced>();
    // Without prewarming, a tween with a delay would leave the object at its old place until the
    // delay ran out. Here the start value, -50, is applied as soon as the object is disabled, and
    // the direction returns to forward although the tween was last reversed.
    reset.prewarmStartValues = true;
    reset.resetTo = OnDisableResetTweensAdvanced::ResetTo::FORWARD;
    object.SetActive(true);
    Run(2.5);
    tween.PlayReverse();
    object.SetActive(false);
    EXPECT_FLOAT_EQ(Transform::Of(object).localPosition().x, -50);
    EXPECT_EQ(tween.direction(), engine::ui::UITweener::Direction::Forward);
}

TEST_F(TweenControls, FadeInStartsFromNothingWithOrWithoutADelay) {
    for (const float delay : {0.0F, 0.5F}) {
        auto& object = Inactive("Fade");
        auto& sprite = object.AddComponent<engine::ui::UISprite>();
        // An alpha of 0.8 shows that the fade does not start from the sprite's present value: it
        // drops to 0 on activation, even when a delay follows.
        sprite.SetAlpha(0.8F);
        auto& fade = object.AddComponent<FadeInOnActivate>();
        fade.delay = delay;
        object.SetActive(true);
        EXPECT_FLOAT_EQ(sprite.alpha(), 0) << delay;
        Run(delay + 0.5);
        // The fade takes one second, so half a second after the delay alpha is near 0.5. The
        // tolerance covers one 0.05 step.
        EXPECT_NEAR(sprite.alpha(), 0.5F, 0.06F) << delay;
        Run(0.6);
        EXPECT_FLOAT_EQ(sprite.alpha(), 1) << delay;
    }
}

TEST_F(TweenControls, FadeOutHidesWhenDoneOrComesBackIn) {
    auto& object = GameObject::Create("Message");
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    auto& fade = object.AddComponent<FadeOutWhenTriggered>();
    fade.delay = 0.5F;
    fade.FadeOut();
    // Stops just short of the 0.5 s delay, during which the sprite must stay fully visible.
    Run(0.45);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
    Run(1.2);
    EXPECT_FALSE(object.ActiveSelf());

    auto& back = GameObject::Create("BackIn");
    auto& backSprite = back.AddComponent<engine::ui::UISprite>();
    auto& fadeBack = back.AddComponent<FadeOutWhenTriggered>();
    // Hiding is turned off because the object has to stay active to fade back in. The two runs of
    // 1.05 s cover one fade each.
    fadeBack.disableWhenComplete = false;
    fadeBack.fadeOutThenFadeBackIn = true;
    fadeBack.FadeOut();
    Run(1.05);
    Run(1.05);
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_FLOAT_EQ(backSprite.alpha(), 1);
}

TEST_F(TweenControls, ToggleAlphaTweensShowsInOrderHidesInReverseAndCutsAnUnfinishedShow) {
    auto& button = GameObject::Create("Toggle");
    auto& collider = button.AddComponent<engine::ui::BoxCollider>();
    auto& list = GameObject::Create("Items");
    auto& toggle = button.AddComponent<ToggleAlphaTweens>();
    toggle.buttonCollider = &collider;
    for (int i = 0; i < 3; ++i) {
        auto& tween =
            AlphaTween(list, "Item" + std::to_string(i), 0.2F * static_cast<float>(i), 0.2F);
        tween.SetValue(0);
        tween.SetEnabled(false);
        toggle.alphaTweens.emplace_back(&tween);
    }
    world.StepFrames(1);
    button.SendMessage("OnClick");
    EXPECT_FALSE(collider.Enabled());
    // After 0.25 s only the first item has arrived, so the second tap counts as an interruption:
    // the items go straight to 0 instead of playing a hide.
    Run(0.25);
    button.SendMessage("OnClick");  // before the last two have arrived
    for (const auto& tween : toggle.alphaTweens) {
        EXPECT_FLOAT_EQ(tween->value(), 0);
        EXPECT_FALSE(tween->Enabled());
    }
    // A tap disables the button's collider, and ActivateCollider makes it tappable again. The
    // test's own taps are messages and reach the button either way.
    toggle.ActivateCollider();
    EXPECT_TRUE(collider.Enabled());
    button.SendMessage("OnClick");
    Run(0.7);
    for (const auto& tween : toggle.alphaTweens) EXPECT_FLOAT_EQ(tween->value(), 1);
    button.SendMessage("OnClick");
    Run(0.25);
    // Hiding runs the other way: the last item goes first.
    EXPECT_FLOAT_EQ(toggle.alphaTweens[2]->value(), 0);
    EXPECT_FLOAT_EQ(toggle.alphaTweens[0]->value(), 1);
    Run(0.5);
    EXPECT_FLOAT_EQ(toggle.alphaTweens[0]->value(), 0);
}

TEST_F(TweenControls, SpecialRotationTurnsPastHalfATurn) {
    auto& object = GameObject::Create("Wheel");
    auto& tween = object.AddComponent<SpecialTweenRotation>();
    tween.from = {0, 0, 0};
    // A turn of 270 degrees must go the long way through 135 at half time; a shortest-path
    // rotation would go 90 degrees backwards instead.
    tween.to = {0, 0, 270};
    tween.duration = 1;
    Run(0.5);
    EXPECT_NEAR(tween.rotation().z, 135, 9);
    Run(0.6);
    EXPECT_FLOAT_EQ(tween.rotation().z, 270);
}

TEST_F(TweenControls, ResetTweensAfterDisablePlaysAgainOnlyAfterAReturn) {
    auto& object = Inactive("Glow");
    auto& tween = AlphaTween(object, "Light", 0, 0.5F);
    object.AddComponent<ResetUITweensAfterDisable>();
    object.SetActive(true);
    Run(1);
    EXPECT_FLOAT_EQ(tween.value(), 1);
    object.SetActive(false);
    object.SetActive(true);
    // A replay from the start reaches about 0.1 / 0.5 = 0.2 by now, whereas a tween left at its
    // end would still read 1.
    Run(0.1);
    EXPECT_LT(tween.value(), 0.5F);
}

}  // namespace
}  // namespace zentorra

/*
 * Checks how the Tessel1 machine screen enters and leaves its full-screen view: the reels shrink,
 * the spin controls move away, the help appears if asked for, and marked sprites fade. Whether the
 * view is on is kept in a static flag that is shared by all cases, so each case that enters the
 * view also leaves it before it ends.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;

class FullScreenViewTest : public testing::MachineScreenFixture {
protected:
    FullScreenViewTest() {
        UseTessel1();
        BuildScreen();
    }
    // Needs a manager in the scene, so the case that destroys it asks Instance() afterwards
    // instead.
    FullScreenManager& view() { return *engine::FindObjectOfType<FullScreenManager>(); }
    GameObject& Screen() { return *engine::Find("MachineScreen"); }
    // Where the spin controls' motion stands: 1 shown, 0 hidden.
    float SpinControlsShown() { return hud().hideSpinControlsTweens[1]->tween->tweenFactor(); }
};

TEST_F(FullScreenViewTest, TheHelpToggleEntersWithTheHelpAndLeavesWithout) {
    // Copied before the toggle: entering halves the scale, and leaving has to come back to exactly
    // this value.
    const engine::ui::Vec3 reels = engine::ui::Transform::Of(*view().reelScale).localScale();
    view().ToggleFullScreen(true);
    // Half a second lets the scale and the controls finish their motion before the end values are
    // compared.
    world.RunFor(0.5);
    EXPECT_TRUE(FullScreenManager::isFullScreenView);
    EXPECT_TRUE(view().fullScreenHelpRoot->ActiveSelf());
    EXPECT_TRUE(view().fullScreenHelpControls->ActiveSelf()) << "the help's own buttons";
    EXPECT_NEAR(engine::ui::Transform::Of(*view().reelScale).localScale().x, reels.x * 0.5f, 1e-4);
    EXPECT_EQ(SpinControlsShown(), 0.0f);
    view().ToggleFullScreen(true);
    world.RunFor(0.5);
    EXPECT_FALSE(FullScreenManager::isFullScreenView);
    EXPECT_FALSE(view().fullScreenHelpRoot->ActiveSelf());
    EXPECT_FALSE(view().fullScreenHelpControls->ActiveSelf());
    EXPECT_NEAR(engine::ui::Transform::Of(*view().reelScale).localScale().x, reels.x, 1e-4);
    EXPECT_EQ(SpinControlsShown(), 1.0f);

    // Entering this way resizes for a game and not for the help, so the help root has to stay off.
    view().GoFullScreen(true, false);
    EXPECT_FALSE(view().fullScreenHelpRoot->ActiveSelf())
        << "a game taking the reels shows no help";
    view().GoFullScreen(false, false);
}

TEST_F(FullScreenViewTest, FiringTheViewOnlySetsTheFlagAndLeavingShowsTheControls) {
    hud().HideSpinControls();
    world.RunFor(0.5);
    // Only the flag changes here; the controls were already hidden by the call above, so it is the
    // toggle below that has to bring them back.
    FullScreenManager::FireFullScreen();
    EXPECT_TRUE(FullScreenManager::isFullScreenView);
    EXPECT_EQ(SpinControlsShown(), 0.0f);
    view().ToggleFullScreen(false);
    world.RunFor(0.5);
    EXPECT_FALSE(FullScreenManager::isFullScreenView);
    EXPECT_EQ(SpinControlsShown(), 1.0f);
}

TEST_F(FullScreenViewTest, FadingSkipsTheIgnoredSubtree) {
    GameObject& group = windows::AddChild(Screen(), "Faded");
    // Kept off until the component has its settings, so that they are in place when it is enabled.
    group.SetActive(false);
    auto& top = windows::AddSprite(group, "Top", {}, {10, 10});
    GameObject& ignored = windows::AddChild(group, "Ignored");
    auto& kept = windows::AddSprite(ignored, "Kept", {}, {10, 10});
    auto& sibling = windows::AddSprite(group, "Sibling", {}, {10, 10});
    auto& fade = group.AddComponent<SetAlphaOnFullScreen>();
    fade.doRecursively = true;
    fade.tween = false;
    // Leaving out this object covers its child too, so Kept stays opaque. Sibling comes after it
    // and must still fade: skipping one branch may not end the walk.
    fade.ignoreHierarchy = {engine::Ref<GameObject>(&ignored)};
    group.SetActive(true);
    view().GoFullScreen(true, false);
    // Tweening is off, so the alpha has its final value as soon as the call returns.
    EXPECT_EQ(top.alpha(), 0.0f);
    EXPECT_EQ(sibling.alpha(), 0.0f);
    EXPECT_EQ(kept.alpha(), 1.0f);
    view().GoFullScreen(false, false);
    EXPECT_EQ(sibling.alpha(), 1.0f);
}

TEST_F(FullScreenViewTest, AHelpPressDuringAutoSpinOnlyStopsAutoSpin) {
    auto& help = *engine::FindObjectOfType<ButtonFullScreenHelpToggle>();
    autoSpin().autoSpinActive = true;
    // The first press is used up by stopping auto-spin and leaves the view alone; the second finds
    // auto-spin off and enters.
    help.OnClick();
    EXPECT_FALSE(autoSpin().autoSpinActive);
    EXPECT_FALSE(FullScreenManager::isFullScreenView);
    help.OnClick();
    EXPECT_TRUE(FullScreenManager::isFullScreenView);
    view().ToggleFullScreen(true);
}

TEST_F(FullScreenViewTest, AMissingManagerIsAWarningNotAnError) {
    engine::Destroy(view().gameObject());
    // Destroy takes effect with the frame, so one is stepped before the manager is looked for.
    world.StepFrames(1);
    // Starts after the destruction, so that only what the lookup itself logs is counted.
    engine::log::Capture log;
    EXPECT_EQ(FullScreenManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("FullScreenManager is null in"));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0u);
}

}  // namespace
}  // namespace zentorra

/*
 * Tests the spin button, the hold for auto-spin, the bet buttons and the auto-spin checkbox on a
 * built machine screen, with real reels turning as the world runs. Some tests call the controls'
 * handlers directly, and one goes through the pointer, where press, hold and release reach them as
 * they would from a finger. Effects are read from the reels' state, the player's balance and
 * lifetime plays, and the counts of posted auto-spin notifications.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "slots/screen/HoldForAutoButton.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/SpinButton.h"

namespace zentorra {
namespace {

using engine::Decimal;
using State = ReelsManager::SpinState;

class SpinControlsTest : public testing::MachineScreenFixture {
protected:
    // The machine is chosen first, so that the screen is built for Tessel1.
    SpinControlsTest() {
        UseTessel1();
        BuildScreen();
    }

    SpinButton& spinButton() { return *engine::FindObjectOfType<SpinButton>(); }
    HoldForAutoButton& hold() { return *engine::FindObjectOfType<HoldForAutoButton>(); }
    bool Enabled() { return spinButton().button->isEnabled(); }
    std::string Caption() { return spinButton().spinLabel->text(); }
};

TEST_F(SpinControlsTest, TheButtonFollowsTheReelsSpinState) {
    struct Case {
        State state;
        bool tumbler;
        bool respinNext;
        bool enabled;
        const char* caption;
    };
    // The order of the rows matters, since the button keeps its state from one to the next: Windup
    // shows "STOP" only because Spin came before it. Staggered reels can be stopped, tumbling ones
    // cannot, and a respin waiting next disables the button even when idle.
    const std::vector<Case> cases = {
        {State::Spin, false, false, true, "STOP"},
        {State::Windup, false, false, false, "STOP"},  // keeps its caption
        {State::EndOfSpin, false, false, true, "STOP"},
        {State::Idle, false, false, true, "SPIN!"},
        {State::Spin, true, false, false, "SPIN!"},
        {State::EndOfSpin, true, false, false, "SPIN!"},
        {State::Idle, true, false, true, "SPIN!"},
        {State::Idle, false, true, false, "SPIN!"},
    };
    for (const Case& c : cases) {
        reels().spinStyle =
            c.tumbler ? ReelsManager::SpinStyle::Tumbler : ReelsManager::SpinStyle::Staggered;
        // Style and tokens are set before the state changes, because the button works out its look
        // at that change. A token left over from an earlier row would disable it.
        machine().ClearTokens();
        if (c.respinNext) machine().InsertToken(SpinType::RESPIN, 1, 1);
        reels().ChangeSpinState(c.state);
        EXPECT_EQ(Enabled(), c.enabled) << static_cast<int>(c.state) << " tumbler " << c.tumbler;
        EXPECT_EQ(Caption(), c.caption) << static_cast<int>(c.state) << " tumbler " << c.tumbler;
    }
    machine().ClearTokens();
}

TEST_F(SpinControlsTest, AClickSpinsButAFreeSpinQueuedNextIsLeftToItsFlow) {
    const Decimal balance = App::Player()->credits();
    spinButton().OnClick();
    EXPECT_NE(reels().GetSpinState(), State::Idle);
    EXPECT_LT(App::Player()->credits(), balance);
    world.RunUntil([this] { return reels().GetSpinState() == State::Idle; }, 600);
    world.RunFor(0.5);

    // A queued free spin starts by itself, so a click must not start it as well; the click is
    // refused with a log line and the reels stay idle.
    machine().InsertToken(SpinType::FREESPIN, 1, 1);
    engine::log::Capture log;
    spinButton().OnClick();
    EXPECT_EQ(reels().GetSpinState(), State::Idle);
    EXPECT_TRUE(log.Contains("Not allowing Spin (PRESSED WHEN NEXT TOKEN IS FREESPIN).. FREESPIN"));
    machine().ClearTokens();
}

// At time scale 8 a hold is still measured in real seconds.
TEST_F(SpinControlsTest, HoldingTwoSecondsStartsAutoSpinOnceBeforeTheReleaseWhichIsSwallowed) {
    engine::Time::SetTimeScale(8);
    world.StepFrames(60);  // the checkbox's first second
    // 114 frames at 60 a second, just short of the two seconds. Measured in scaled time, a hold
    // would be complete after only 15 frames.
    const int frames19 = static_cast<int>(1.9 * 60);
    hold().OnPress(true);
    world.StepFrames(frames19);
    hold().OnPress(false);
    EXPECT_FALSE(autoSpin().autoSpinActive) << "1.9 s does nothing";
    EXPECT_EQ(posts->autoSpinStarts, 0);

    hold().OnPress(true);
    world.StepFrames(120);
    EXPECT_TRUE(autoSpin().autoSpinActive) << "on while the finger is still down";
    EXPECT_EQ(posts->autoSpinStarts, 1);
    // A further second of holding must not start auto-spin again.
    world.StepFrames(60);
    EXPECT_EQ(posts->autoSpinStarts, 1) << "once";
    hold().OnPress(false);
    const int spinsBefore = App::Player()->LifetimePlays();
    // Letting go of the button also produces a click. If it counted, it would act on the spin that
    // auto-spin has just begun.
    spinButton().OnClick();
    EXPECT_EQ(App::Player()->LifetimePlays(), spinsBefore) << "the release's click is swallowed";
    EXPECT_TRUE(autoSpin().autoSpinActive);
    // The time scale is a global setting, so it is put back to normal here.
    engine::Time::SetTimeScale(1);
    autoSpin().CancelAutoSpin();
}

// Through the pointer: a tap spins; a finger held on the button starts auto-spin, and its
// release neither spins again nor stops the reels.
TEST_F(SpinControlsTest, ThePointerTapsToSpinAndHoldsForAutoSpin) {
    const engine::ui::Vec2 at = testing::WindowPointOf(spinButton().gameObject());
    const int plays = App::Player()->LifetimePlays();
    engine::ui::UIInput::Tap(at);
    EXPECT_EQ(App::Player()->LifetimePlays(), plays + 1);
    world.RunUntil([this] { return reels().GetSpinState() == State::Idle; }, 600);
    world.RunFor(0.5);

    engine::ui::UIInput::PointerDown(at);
    // Two seconds are 120 frames; the extra one makes sure the limit has been reached.
    world.StepFrames(121);
    EXPECT_TRUE(autoSpin().autoSpinActive);
    const int started = App::Player()->LifetimePlays();
    // One play from the tap and one from auto-spin.
    EXPECT_EQ(started, plays + 2) << "auto-spin asked for its first spin";
    engine::ui::UIInput::PointerUp(at);
    EXPECT_EQ(App::Player()->LifetimePlays(), started);
    EXPECT_NE(reels().GetSpinState(), State::Idle) << "the release did not stop the reels";
    autoSpin().CancelAutoSpin();
}

TEST_F(SpinControlsTest, TheBetButtonsRestWhileTheReelsTurn) {
    engine::ui::UIButton& plus =
        *engine::Find("BetPlus")->FindChild("Background")->GetComponent<engine::ui::UIButton>();
    EXPECT_TRUE(plus.isEnabled());
    spinButton().OnClick();
    // Gives the bet buttons time to follow the reels; they are not checked in the same frame as
    // the click.
    world.StepFrames(2);
    EXPECT_FALSE(plus.isEnabled());
    world.RunUntil([this] { return reels().GetSpinState() == State::Idle; }, 600);
    world.RunFor(0.5);
    EXPECT_TRUE(plus.isEnabled());
}

TEST_F(SpinControlsTest, TheCheckboxTogglesAutoSpinAndComesOnASecondAfterTheStart) {
    // The collider is what lets the checkbox receive touches. It starts disabled, so an early
    // touch cannot switch auto-spin on.
    auto* collider = autoSpin().GetComponent<engine::ui::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->Enabled());
    world.RunFor(1.0);
    EXPECT_TRUE(collider->Enabled());
    // Calls the handler directly. The checkbox, the engine's AUTOSPIN flag and the on and off
    // pictures must all agree after each toggle.
    autoSpin().onClicked();
    EXPECT_TRUE(autoSpin().autoSpinActive);
    EXPECT_TRUE(slots().HasState(SlotsEngine::AUTOSPIN));
    EXPECT_TRUE(autoSpin().showWhenOn->ActiveSelf());
    EXPECT_FALSE(autoSpin().showWhenOff->ActiveSelf());
    autoSpin().onClicked();
    EXPECT_FALSE(autoSpin().autoSpinActive);
    EXPECT_FALSE(slots().HasState(SlotsEngine::AUTOSPIN));
    EXPECT_EQ(posts->autoSpinEnds, 1);
    EXPECT_FALSE(autoSpin().showWhenOn->ActiveSelf());
}

}  // namespace
}  // namespace zentorra

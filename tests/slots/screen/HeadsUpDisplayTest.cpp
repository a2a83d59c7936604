/*
 * Checks the heads-up display of a Tessel1 machine screen: the last win, the double-up button, the
 * betting tip, the power meter, the reel glow, bonus-spin mode, and sound and saving. The cases
 * set state on the machine, the engine or the player, post the notification of a spin's start or
 * end or call the display directly, and then read what it shows. Some hang objects of their own on
 * the display's fields to watch a single effect. The double-up amount and the tip flag are static,
 * so the cases that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "ui/WindowBuilder.h"
#include "ui/tutorial/UITutorialManager.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;

class HeadsUpDisplayTest : public testing::MachineScreenFixture {
protected:
    HeadsUpDisplayTest() {
        UseTessel1();
        BuildScreen();
    }
    GameObject& Screen() { return *engine::Find("MachineScreen"); }
    // Many checks follow a post with no frame between, so they rely on observers having run by the
    // time it returns.
    void Post(NotificationName name) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
    }
};

TEST_F(HeadsUpDisplayTest, AWinShowsInTheHighlightHoldsAndFadesBack) {
    hud().UpdateLastWin(Decimal(1234567));
    engine::ui::UILabel& label = *hud().lastWinLabel;
    EXPECT_EQ(label.text(), "1,234,567");
    // Only the blue channel is compared, which works as long as the two colours differ in it; the
    // assertion below makes sure of that.
    const float highlight = hud().winFontHighlightColor.b;
    const float normal = hud().winFontNormalColor.b;
    ASSERT_NE(highlight, normal);
    // The checks fall at 2.4, 5.0 and 7.6 s: within the hold of 2.5 s, in the middle of the fade,
    // and just after hold and a 5 s fade have ended at 7.5 s.
    world.RunFor(2.4);
    EXPECT_NEAR(label.color().b, highlight, 1e-4) << "held 2.5 s";
    world.RunFor(2.6);
    EXPECT_GT(std::abs(label.color().b - highlight), 1e-3) << "fading";
    world.RunFor(2.6);
    EXPECT_NEAR(label.color().b, normal, 1e-4) << "back after 5 s";
}

TEST_F(HeadsUpDisplayTest, TheDoubleUpButtonShowsAfterAWinWithNothingQueued) {
    GameObject& doubleUp = windows::AddChild(Screen(), "DoubleUp");
    hud().doubleUpButton = &doubleUp;
    struct Case {
        int lastAwarded;
        bool queued;
        bool shown;
    };
    for (const Case c : {Case{500, false, true}, Case{500, true, false}, Case{0, false, false}}) {
        doubleUp.SetActive(false);
        BrevantoGame::DubZilch::last_awarded_amount = c.lastAwarded;
        // A queued respin means that the round goes on, so the button stays away although 500 was
        // won.
        if (c.queued) machine().InsertToken(SpinType::RESPIN, 1, 1);
        Post(notification::OnSpinEnded);
        EXPECT_EQ(doubleUp.ActiveSelf(), c.shown) << c.lastAwarded << " queued " << c.queued;
        Post(notification::OnSpinStarted);
        EXPECT_FALSE(doubleUp.ActiveSelf()) << "gone when the next spin starts";
        // Removes the queued respin, so that the last case is decided by its award of 0 alone.
        machine().ClearTokens();
    }
    BrevantoGame::DubZilch::last_awarded_amount = Decimal();
}

// Spins at or below the third rung count toward the tip; a higher bet starts the count again.
TEST_F(HeadsUpDisplayTest, TenLowBetSpinsQueueTheMaxBetTipOncePerRun) {
    // The tip is shown once per run of the game; a flag left set by an earlier case would suppress
    // it here.
    GameControlUI::bettingTipShownThisSession = false;
    // The machine screen places its own tutorials.
    ASSERT_NE(UITutorialManager::Instance(), nullptr);
    UITutorialManager& tutorials = *UITutorialManager::Instance();
    // The third rung of this ladder is 50, so bets of 50 and 20 count and a bet of 100 does not.
    BrevantoConstants::UseLadder({10, 20, 50, 100, 200});
    for (int i = 0; i < 9; ++i) hud().bettingTipSpinTracker(50);
    hud().showBettingTip();
    EXPECT_EQ(tutorials.QueuedTutorial(), UITutorialManager::E_TYPE::NONE) << "9 is not enough";
    // The check with a higher bet sets the count back to 0, whereas the tracker, given 100 further
    // down, merely leaves it at 10.
    hud().bettingTipCheck(100);
    EXPECT_EQ(hud().lowBetCount, 0);
    for (int i = 0; i < 10; ++i) hud().bettingTipSpinTracker(20);
    hud().bettingTipSpinTracker(100);
    EXPECT_EQ(hud().lowBetCount, 10) << "a higher bet is not counted";
    hud().showBettingTip();
    EXPECT_EQ(tutorials.QueuedTutorial(), UITutorialManager::E_TYPE::MAXBET);
    EXPECT_TRUE(GameControlUI::bettingTipShownThisSession);
    GameControlUI::bettingTipShownThisSession = false;
}

TEST_F(HeadsUpDisplayTest, TheMeterFollowsTheChargeAndAFullOneOffersThePowerSpins) {
    GameObject& meter = windows::AddChild(Screen(), "Meter");
    auto& slider = meter.AddComponent<engine::ui::UISlider>();
    GameObject& panel = windows::AddChild(Screen(), "PowerSpinChoice");
    panel.SetActive(false);
    hud().powerUpSlider = &slider;
    hud().powerUpActivate = &panel;
    autoSpin().autoSpinActive = true;
    // A full charge is 100, so 99 reads as 0.99 on the slider and is not yet enough for the offer.
    slots().power_up_charge = 99;
    Post(notification::OnSpinEnded);
    EXPECT_NEAR(slider.value(), 0.99f, 1e-5);
    EXPECT_FALSE(panel.ActiveSelf());
    machine().spinType = SpinType::FREESPIN;
    slots().power_up_charge = 100;
    // The meter is full now, but the machine is in free spins with one still to come, so the offer
    // has to wait. The same post after the reset to normal spins opens the panel.
    machine().InsertToken(SpinType::FREESPIN, 1, 1);
    Post(notification::OnSpinEnded);
    EXPECT_FALSE(panel.ActiveSelf()) << "not during free spins";
    machine().ClearTokens();
    machine().spinType = SpinType::NORMAL;
    Post(notification::OnSpinEnded);
    EXPECT_EQ(slider.value(), 1.0f);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(autoSpin().autoSpinActive) << "a full meter stops auto-spin";
    slots().power_up_charge = 0;
}

// Tessel1 as a machine with power spins: a full meter that the player leaves unspent is offered
// once; the auto-spins started after closing the choice run on.
TEST_F(HeadsUpDisplayTest, AFullMeterLeftUnspentIsOfferedOnceAndAutoSpinsRunOn) {
    level.hasPowerSpins = true;
    slots().hasPowerSpins = true;
    GameObject& choice = *hud().powerUpActivate;
    slots().power_up_charge = 100;
    int spinsEnded = 0;
    const auto spinEnds = [&] {
        // The target grows by one with each call, so each call waits for one further spin to end.
        const int target = ++spinsEnded;
        ASSERT_TRUE(world.RunUntil([&] { return posts->spinEnds >= target; }, 900));
    };
    reels().SpinButtonPressed();
    spinEnds();
    EXPECT_TRUE(choice.ActiveSelf());
    choice.SetActive(false);
    // The choice was closed with the charge still at 100, so each of these spins ends with a full
    // meter that was already offered.
    autoSpin().StartAutoSpin();
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        spinEnds();
        EXPECT_FALSE(choice.ActiveSelf());
        EXPECT_TRUE(autoSpin().autoSpinActive) << "a meter already offered stops no auto-spin";
    }
    autoSpin().CancelAutoSpin();
    // The charge is changed only after the reels have stopped, so no spin end gets in between the
    // two updates below.
    world.RunUntil([this] { return reels().GetSpinState() == ReelsManager::SpinState::Idle; }, 900);
    // Seeing the meter below full makes the offer available again; going straight to 100 would
    // count as the one already made.
    slots().power_up_charge = 40;
    hud().UpdatePowerUp();
    slots().power_up_charge = 100;
    hud().UpdatePowerUp();
    EXPECT_TRUE(choice.ActiveSelf()) << "a meter filled again is offered again";
    slots().power_up_charge = 0;
    slots().hasPowerSpins = false;
}

TEST_F(HeadsUpDisplayTest, TheReelGlowSwitchesOnceAndOnlyGlowingMachinesGlowForAMultiplier) {
    GameObject& glow = windows::AddChild(Screen(), "Glow");
    glow.SetActive(false);
    auto& sparks = windows::AddChild(Screen(), "Sparks").AddComponent<engine::ui::ParticleSystem>();
    hud().powerUpReelGlowEffect = {engine::Ref<GameObject>(&glow)};
    hud().powerUpSpinEffect = {engine::Ref<engine::ui::ParticleSystem>(&sparks)};
    EXPECT_FALSE(hud().useReelGlow()) << "Tessel1 does not glow";
    machine().creditWinningsMult = 3;
    // The multiplier of 3 would call for the glow, but the display asks useReelGlow first, and
    // that is false on this machine.
    hud().ShowMultiplier();
    EXPECT_FALSE(glow.ActiveSelf());
    // Switched on twice and off once: the glow is a switch and keeps no count, so a single off
    // must end it. The direct call works on a machine that does not glow by itself.
    hud().PlayReelGlowEffect(true);
    hud().PlayReelGlowEffect(true);
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_TRUE(sparks.isPlaying());
    hud().PlayReelGlowEffect(false);
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(HeadsUpDisplayTest, BonusSpinModeLastsUntilTheLastBonusSpinEnds) {
    GameObject& hidden = windows::AddChild(Screen(), "HiddenDuringBonus");
    hud().hideDuringBonusSpins = {engine::Ref<GameObject>(&hidden)};
    machine().InsertToken(SpinType::BONUS, 1, 2);
    hud().BonusSpinMode(true, 0);
    world.StepFrames(2);
    EXPECT_TRUE(hud().bonusSpinCount->ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_EQ(hud().bonusSpinsRemainingLabel->text(), "2");
    machine().spinType = SpinType::BONUS;
    // Two tokens are replaced by one, as if the first of the two bonus spins had been taken.
    machine().ClearTokens();
    machine().InsertToken(SpinType::BONUS, 1, 1);
    Post(notification::OnSpinStarted);
    EXPECT_EQ(hud().bonusSpinsRemainingLabel->text(), "1");
    Post(notification::OnSpinEnded);
    world.StepFrames(2);
    EXPECT_TRUE(hud().bonusSpinCount->ActiveSelf()) << "one is left";
    // With no bonus token left, it is the end of the running spin that closes the mode and brings
    // back the hidden objects.
    machine().ClearTokens();
    Post(notification::OnSpinEnded);
    world.StepFrames(2);
    EXPECT_FALSE(hud().bonusSpinCount->ActiveSelf()) << "the last one has ended";
    EXPECT_TRUE(hidden.ActiveSelf());
    machine().spinType = SpinType::NORMAL;
}

TEST_F(HeadsUpDisplayTest, ThePowerSpinPanelClosesOnItsCloseButtonAndActivatesNothing) {
    slots().power_up_charge = 100;
    hud().UpdatePowerUp();
    GameObject& panel = *hud().powerUpActivate;
    ASSERT_TRUE(panel.ActiveSelf());
    engine::ui::UIButton* close =
        panel.FindChild("Close")->GetComponentInChildren<engine::ui::UIButton>();
    ASSERT_NE(close, nullptr);
    // Runs the button's own handler, so the case also covers that the panel's close button is
    // wired up.
    close->onClick();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(slots().power_up_active);
    slots().power_up_charge = 0;
}

TEST_F(HeadsUpDisplayTest, TheEntryFlagLastsSixTenthsOfASecondAfterTheReelsAreReady) {
    Post(notification::OnReelsInitialized);
    EXPECT_TRUE(hud().firstEntryToGame);
    // The flag is read at 0.55 s and at 0.65 s, on either side of the 0.6 s.
    world.RunFor(0.55);
    EXPECT_TRUE(hud().firstEntryToGame);
    world.RunFor(0.1);
    EXPECT_FALSE(hud().firstEntryToGame);
}

TEST_F(HeadsUpDisplayTest, QuittingSavesThePlayerFirst) {
    App::Player()->SetCredits(4242);
    // The stored value has to differ beforehand; otherwise the check after quitting would pass
    // without any save.
    ASSERT_NE(prefs().GetString("player_credits"), "4242") << "not saved yet";
    hud().OnQuitGamePressed();
    EXPECT_EQ(prefs().GetString("player_credits"), "4242");
    EXPECT_TRUE(engine::Application::QuitRequested()) << "the game's loop ends";
}

using HeadsUpDisplayWakeTest = testing::MachineScreenFixture;

TEST_F(HeadsUpDisplayWakeTest, SoundSwitchedOffSilencesTheMachine) {
    for (const bool enabled : {true, false}) {
        // The volume is raised before each display is created, so a volume of 0 can come only from
        // the display reading the setting.
        engine::audio::SoundManager::Instance().SetListenerVolume(1);
        // Written before the display is spawned, because the setting is applied as it wakes.
        prefs().SetInt(GameControlUI::kAudioPlaybackKey, enabled ? 1 : 0);
        auto& hudObject = world.Spawn<GameControlUI>("GameControlUI");
        EXPECT_EQ(engine::audio::SoundManager::Instance().listenerVolume(), enabled ? 1.0f : 0.0f);
        // The old display has to be gone before the next one wakes, so a frame is stepped after
        // Destroy.
        engine::Destroy(hudObject.gameObject());
        world.StepFrames(1);
    }
}

}  // namespace
}  // namespace zentorra

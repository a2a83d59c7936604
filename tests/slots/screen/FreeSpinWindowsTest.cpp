/*
 * Exercises the free-spin windows on a complete machine screen with no display: tokens and payouts
 * are put on a fixture machine, the controller is told that a run begins or ends, and simulated
 * time is advanced until the window, label or tween under test should have reached its state. The
 * live window queue is used, so the start window and the pick screen have to wait behind other
 * windows. Cases that need a run under way call Won and then StartRunWithoutSpinning; the second
 * call also clears the tokens which the first inserted. Two small machine subclasses supply the
 * run multiplier and the streak that some windows react to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/Time.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/WidgetBounds.h"
#include "slots/SlotTestSupport.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/ReelFeatureMachines.h"
#include "slots/screen/ChooseABonus.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/CurrencyStatView.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/WinMessages.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/OtherWindowsManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;

// A FiveStar machine whose run pays three times its total.
class TripleRunMachine : public testing::FixtureMachine, public RunMultiplierMachine {
public:
    // The type is written after the base has filled in its data, so the base cannot overwrite it.
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        type = MachineType::FiveStar;
    }
    // A run total of 1250 is therefore handed on as 3750, and 3 is also the number that the picked
    // button has to reveal.
    int freespinTotalMult() const override { return 3; }
};

// A Casino machine whose winning streak a case sets.
class StreakMachine : public testing::FixtureMachine, public StreakWildReels {
public:
    // Changed between posted spin ends; 0 means that no streak is running.
    int streak = 0;

    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        type = MachineType::Casino;
    }
    int winningStreak() const override { return streak; }
};

// Counts the announcements that a run starts, so that a case can tell one from two. The count is
// not reset here: a case that loops sets starts back to 0 itself.
class FreeSpinStartCounter : public engine::Behaviour {
public:
    int starts = 0;

protected:
    void Awake() override {
        ObserveNotification(*this, notification::OnFreeSpinsStart, &FreeSpinStartCounter::Started);
    }

private:
    void Started() { ++starts; }
};

// The controller on a fixture machine (of the type a case asks for), with the live queue.
class FreeSpinWindows : public testing::MachineScreenFixture {
protected:
    // The machine is set before BuildScreen, so the screen's objects find one when they are
    // created. The counter is spawned last, so it counts nothing that is posted while the screen
    // is being set up.
    FreeSpinWindows() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        queue = OtherWindowsManager::Instance();
        slots().SetMachine(SlotMachine::Make<testing::FixtureMachine>(), 1);
        BuildScreen();
        counter = &world.Spawn<FreeSpinStartCounter>("Starts");
    }

    // Looked up afresh on each call and dereferenced unchecked, so it may not be used after a case
    // has destroyed the controller.
    FreeSpinUI& ui() { return *FreeSpinUI::Instance(); }
    bool StartShown() { return ui().freeSpinStartBar->gameObject().ActiveSelf(); }
    // The machine as a spin that won ten free spins leaves it.
    void Won(MachineType type, int payout) {
        machine().type = type;
        machine().finalCreditPayout = payout;
        // Tokens add up with those already on the machine, so a case that wins repeatedly has to
        // clear them in between.
        machine().InsertToken(SpinType::FREESPIN, 1, 10);
    }
    // Seconds from now until the start window shows; none within 10 s.
    std::optional<double> SecondsUntilStartShows() {
        const double from = engine::Time::time();
        // The limit is in frames: 600 of them at sixty a second are the 10 s.
        if (!world.RunUntil([this] { return StartShown(); }, 600)) return std::nullopt;
        return engine::Time::time() - from;
    }
    // The start window's press, with the engine held so that no spin starts.
    void StartRunWithoutSpinning() {
        ui().freeSpinStartBar->gameObject().SetActive(false);
        // The overlay goes up before the run starts, so the engine is blocked when the first free
        // spin is asked for. CancelInvoke drops what was scheduled on the engine before the
        // overlay comes off; in the other order a spin could still begin. The tokens go last, so
        // that the ten spins from Won do not leak into the next pass of a loop.
        slots().AddOverlay();
        ui().StartFreeSpin();
        slots().CancelInvoke();
        slots().RemoveOverlay();
        slots().state = SlotsEngine::IDLE;
        machine().ClearTokens();
    }
    // Shows a window of the queue's own kind, so that whatever is queued after it has to wait. The
    // object is inactive while QueuedWindow is added, which leaves showing it to the queue, and
    // the two frames give the queue time for that. The caller frees the queue again by
    // deactivating the returned window.
    engine::GameObject& BlockingWindow() {
        engine::GameObject& window = windows::AddChild(queue->gameObject(), "Blocking");
        window.SetActive(false);
        window.AddComponent<QueuedWindow>();
        queue->ShowWindow(window, 1);
        world.StepFrames(2);
        return window;
    }
    // Time advances in whole frames, so a delay can be met only to within a few of them;
    // tolerances are given in this unit.
    static constexpr double kFrame = engine::HeadlessWorld::kFrameTime;

    OtherWindowsManager* queue = nullptr;
    FreeSpinStartCounter* counter = nullptr;
};

TEST_F(FreeSpinWindows, TheStartWindowWaitsByMachineAndForAnEmptyQueueAndIsAnnouncedOnce) {
    struct Case {
        const char* name;
        MachineType type;
        int payout;
        // Seconds from the first ShowFreeSpinWindow call until the window is up.
        double delay;
    };
    // The payout counts for the prize machines only: Knight with 5 paid waits 2.5 s and Pyramid
    // with nothing paid 1.5 s, while ReelsOne waits just 0.2 s although it was paid 5 as well.
    const Case cases[] = {{"prize machine, paid", MachineType::Knight, 5, 2.5},
                          {"prize machine, unpaid", MachineType::Pyramid, 0, 1.5},
                          {"any other machine", MachineType::ReelsOne, 5, 0.2}};
    for (const Case& c : cases) {
        Won(c.type, c.payout);
        ui().ShowFreeSpinWindow();
        ui().ShowFreeSpinWindow();  // a prize machine calls it again after the pick
        const std::optional<double> shown = SecondsUntilStartShows();
        ASSERT_TRUE(shown) << c.name;
        EXPECT_NEAR(*shown, c.delay, 3 * kFrame) << c.name;
        EXPECT_EQ(counter->starts, 1) << c.name;
        // Three more seconds outlast the longest delay of 2.5 s, so a second window from the
        // repeated call would be in the queue by now.
        world.RunFor(3);
        EXPECT_EQ(queue->DebugGetQueuedWindowsCount(), 0) << c.name << ": queued once";
        // Takes the window down again; otherwise the next case would find it already up and
        // measure a delay of 0 s.
        StartRunWithoutSpinning();
        counter->starts = 0;
    }

    // A window up holds the start window back, however long.
    engine::GameObject& blocking = BlockingWindow();
    Won(MachineType::ReelsOne, 0);
    ui().ShowFreeSpinWindow();
    // With an empty queue this machine needs 0.2 s, so after 5 s only the blocking window can be
    // the cause. The announcement is held back too, because it belongs to the showing of the
    // window and not to the request.
    world.RunFor(5);
    EXPECT_FALSE(StartShown());
    EXPECT_EQ(counter->starts, 0);
    blocking.SetActive(false);
    EXPECT_TRUE(SecondsUntilStartShows());
    EXPECT_EQ(counter->starts, 1);
}

// The marks build on each other: 3 lights both, 2 lights only the first and 1 lights neither. The
// cases run downwards, so each one also proves that a mark lit by the case before it is switched
// off.
TEST_F(FreeSpinWindows, TheTriggersMultiplierSwitchesTheTwoAndThreeTimesMarks) {
    struct Case {
        int multiplier;
        bool twice;
        bool thrice;
    };
    for (const Case& c : {Case{3, true, true}, Case{2, true, false}, Case{1, false, false}}) {
        Won(MachineType::ReelsOne, 0);
        machine().creditWinningsMult = c.multiplier;
        ui().ShowFreeSpinWindow();
        // Read without stepping a frame: the marks change inside the call, ahead of the delayed
        // window.
        EXPECT_EQ(ui().freeSpinStatusBar->freeSpin2XLabel->ActiveSelf(), c.twice) << c.multiplier;
        EXPECT_EQ(ui().freeSpinStatusBar->freeSpin3XLabel->ActiveSelf(), c.thrice) << c.multiplier;
        // The window must have come up before the run is started, or its pending showing would
        // fall into the next pass.
        ASSERT_TRUE(SecondsUntilStartShows());
        StartRunWithoutSpinning();
    }
}

TEST_F(FreeSpinWindows, WithoutAStartWindowTheRunStartsAtOnce) {
    Won(MachineType::ReelsOne, 0);
    // An empty reference stands for a screen that has no start window. With nothing to press, the
    // controller has to start the run itself; 0.3 s leaves room for the 0.2 s that this machine
    // type waits for its window.
    ui().freeSpinStartBar = {};
    ui().ShowFreeSpinWindow();
    world.RunFor(0.3);
    EXPECT_EQ(counter->starts, 1);
    EXPECT_TRUE(slots().isFreeSpining);
    EXPECT_TRUE(ui().freeSpinStatusBar->gameObject().ActiveSelf());
    // A run started this way holds the credit counter just as one started through StartFreeSpin
    // does.
    EXPECT_TRUE(ui().playerCurrencyStatView->holdDisplayValue);
}

TEST_F(FreeSpinWindows, TheTotalMovesOnce175SecondsAfterTheLastOfCloseWinsAndOtherCallsStay) {
    // The times below are checked for this coin stack option only, so the case stops here if the
    // screen begins with another.
    ASSERT_EQ(hud().showCoinStacks, GameControlUI::InGameCoinStacksOption::AllWins);
    Won(MachineType::ReelsOne, 0);
    StartRunWithoutSpinning();
    world.StepFrames(1);
    auto& total = *ui().freeSpinStatusBar->spinsTotalWonLabel->uiLabel;
    // Kept to tell a label that has not moved yet from one that is counting.
    const std::string shown = total.text();
    machine().totalFreespinPayout = 400;
    ui().UpdateFreeSpinsText();
    // The updates come at 0 s and 1 s. The first alone would move the label at 1.75 s, yet at 2.7
    // s the old text still stands, so the second call took its place. That one is due at 2.75 s:
    // the label is counting at 2.8 s and has reached 900 by 4 s.
    world.RunFor(1);
    machine().totalFreespinPayout = 900;
    ui().UpdateFreeSpinsText();
    world.RunFor(1.7);
    EXPECT_EQ(total.text(), shown) << "the first update was replaced by the second";
    world.RunFor(0.1);
    EXPECT_TRUE(ui().freeSpinStatusBar->spinsTotalWonLabel->IsCounting());
    world.RunFor(1.2);
    EXPECT_EQ(total.text(), "900");

    // An announcement's sound waits through a win's update.
    Won(MachineType::ReelsOne, 0);
    ui().ShowFreeSpinWindow();
    ASSERT_TRUE(world.RunUntil([this] { return StartShown(); }, 120));
    // The update may drop only its own pending call. If it cancelled everything scheduled on the
    // controller, the sound that was scheduled with the window would be lost.
    ui().UpdateFreeSpinsText();
    EXPECT_TRUE(ui().IsInvoking("PlayFreeSpinSoundDelayed"));
}

TEST_F(FreeSpinWindows, AHeldCounterIsReleasedByTheNextPaidSpinAndByTheScenesEnd) {
    CurrencyStatView& credits = *ui().playerCurrencyStatView;
    EXPECT_TRUE(credits.gameObject().CompareTag("PlayerCreditsStatView"));
    Won(MachineType::ReelsOne, 0);
    StartRunWithoutSpinning();
    EXPECT_TRUE(credits.holdDisplayValue);
    // The results window was never shown in this run, so the hold is still on when the paid spin
    // begins.
    slots().PlayerPressSpinButton();
    world.StepFrames(1);
    EXPECT_FALSE(credits.holdDisplayValue) << "no continue came: a paid spin lets it go";
    // The reels have to stop first, so that the second run does not start in the middle of this
    // spin.
    world.RunUntil([this] { return reels().GetSpinState() == ReelsManager::SpinState::Idle; }, 600);

    Won(MachineType::ReelsOne, 0);
    StartRunWithoutSpinning();
    EXPECT_TRUE(credits.holdDisplayValue);
    // Taken before the controller is destroyed, since ui() cannot be used afterwards. The
    // assertion on it shows that the counter outlives the controller, so a hold that was left on
    // would have nobody to release it.
    engine::Ref<CurrencyStatView> kept(&credits);
    engine::DestroyImmediate(ui().gameObject());
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->holdDisplayValue);
}

TEST_F(FreeSpinWindows, TheEndsHoldOnTheEngineGoesWithTheController) {
    Won(MachineType::ReelsOne, 5);
    ui().EndFreeSpin();
    world.StepFrames(1);
    EXPECT_TRUE(slots().HasState(SlotsEngine::OVERLAY));
    // Switching the controller off has to lift the overlay at once, with no frame stepped. The
    // count is checked beside the state, as a second overlay left over would go on blocking the
    // engine.
    ui().gameObject().SetActive(false);
    EXPECT_FALSE(slots().HasState(SlotsEngine::OVERLAY));
    EXPECT_EQ(slots().overlayCount, 0);
}

TEST_F(FreeSpinWindows, ContinueReleasesOnceAndTheWindowClosesTwoSecondsAfterTheFirstPress) {
    Won(MachineType::ReelsOne, 0);
    StartRunWithoutSpinning();
    // The amount is passed in and shown as given; the machine's own run total was not set in this
    // case.
    ui().SpinResults(Decimal(1250));
    FreeSpinResults& results = *ui().freeSpinResults;
    EXPECT_EQ(results.spinsResultsLabel->text(), "You won 1,250 credits!") << "the amount given";
    App::Player()->SetCredits(App::Player()->credits() + Decimal(1250));
    results.OnContinueClick();
    world.RunFor(1);
    // The presses come at 0 s and 1 s, and the window must be gone at 2.05 s. If the second press
    // started the two seconds again, it would stay until 3 s.
    results.OnContinueClick();
    EXPECT_FALSE(ui().playerCurrencyStatView->holdDisplayValue);
    world.RunFor(1.05);
    EXPECT_FALSE(results.gameObject().ActiveSelf()) << "2 s after the first press";
    // Shows the same window a second time. A button still disabled from the earlier press would
    // leave the player with no way to continue.
    ui().SpinResults();
    EXPECT_TRUE(results.continueButton->isEnabled()) << "enabled at every showing";
}

TEST_F(FreeSpinWindows, TheRespinIndicatorShowsTheKindsOfHeldCells) {
    FreeSpinLockedSymbolsIndicator& indicator = *ui().respinLockedSymbolsIndicator;
    indicator.Show();
    EXPECT_FALSE(indicator.unlockedWild->ActiveSelf());
    // The lock table gets its size before any cell is marked, because the writes below index up to
    // reel 4 and row 2.
    machine().symbolsLocked.Resize(5, 3);
    const std::pair<int, int> wilds[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const auto& [reel, row] : wilds) {
        machine().SetSymbol(reel, row, "wi");
        machine().symbolsLocked(reel, row) = 1;
    }
    // This symbol counts as a high one, so holding it beside the three wilds gives both markers a
    // reason to light.
    machine().SetSymbol(4, 0, "01");
    machine().symbolsLocked(4, 0) = 1;
    machine().InsertToken(SpinType::RESPIN, 1, 3);
    indicator.RefreshLocked();
    EXPECT_TRUE(indicator.unlockedWild->ActiveSelf());
    EXPECT_TRUE(indicator.unlockedHigh->ActiveSelf());
    EXPECT_TRUE(indicator.lockedIn->gameObject().ActiveSelf());
    EXPECT_EQ(indicator.respinsRemaining->text(), "3");
    // Adds to the three respins still on the machine, so the label goes from 3 to 4.
    machine().InsertToken(SpinType::RESPIN, 1, 1);
    indicator.RefreshLocked();
    EXPECT_EQ(indicator.respinsRemaining->text(), "4") << "both shown: only the count";
    // The cells are still locked on the machine, but no refresh runs between Hide and the checks,
    // so the markers have to be off until RefreshLocked is called again.
    indicator.Hide();
    indicator.Show();
    EXPECT_FALSE(indicator.unlockedWild->ActiveSelf()) << "markers off when enabled again";
    EXPECT_FALSE(indicator.unlockedHigh->ActiveSelf());
}

TEST_F(FreeSpinWindows, TheStarsBarShowsStarsAfterTheirDelayAndOnlyWithinItsStars) {
    engine::GameObject& object = engine::GameObject::Create("Stars");
    auto& bar = object.AddComponent<BonusStarsBar>();
    EXPECT_FALSE(bar.GetNextBonusStar()) << "a bar without stars gives none";
    for (int i = 0; i < 5; ++i) {
        bar.stars.emplace_back(&windows::AddChild(object, "Star" + std::to_string(i)));
    }
    world.StepFrames(1);
    EXPECT_TRUE(bar.GetNextBonusStar());
    // One star is shown first, so that the delayed call has to add to a bar that is already partly
    // lit.
    bar.SetVisibleStars(1, 0);
    world.StepFrames(1);
    // With a delay of 0.5 s the count is still 1 at 0.45 s and is 3 at 0.55 s. Three stars are the
    // indexes 0 to 2, so index 3 stays dark.
    bar.SetVisibleStars(3, 0.5F);
    world.RunFor(0.45);
    EXPECT_EQ(bar.visibleStars, 1);
    world.RunFor(0.1);
    EXPECT_EQ(bar.visibleStars, 3);
    EXPECT_TRUE(bar.stars[1]->ActiveSelf());
    EXPECT_TRUE(bar.stars[2]->ActiveSelf());
    EXPECT_FALSE(bar.stars[3]->ActiveSelf());
    // The count only grows, apart from 0: asking for 2 while 3 are shown is ignored, 6 is more
    // than the five stars there are and is ignored as well, and 0 clears the bar.
    bar.SetVisibleStars(2, 0);
    world.StepFrames(1);
    EXPECT_EQ(bar.visibleStars, 3) << "fewer than shown changes nothing";
    bar.SetVisibleStars(6, 0);
    world.StepFrames(1);
    EXPECT_EQ(bar.visibleStars, 3) << "too many only warns";
    bar.SetVisibleStars(0, 0);
    world.StepFrames(1);
    EXPECT_EQ(bar.visibleStars, 0);
    EXPECT_FALSE(bar.stars[0]->ActiveSelf());
}

TEST_F(FreeSpinWindows, AMachineBoundElementShowsOnItsMachineTypesOnly) {
    for (const MachineType type : {MachineType::ReelsOne, MachineType::Tessel1}) {
        machine().type = type;
        engine::GameObject& object = windows::AddChild(ui().gameObject(), "Element");
        // The object is off while the component is added, so its check runs when the object is
        // switched on. On Tessel1 it then switches itself off again, which is why ActiveSelf can
        // read false straight after SetActive(true).
        object.SetActive(false);
        object.AddComponent<FreeSpinUIElement>();
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), type == MachineType::ReelsOne) << MachineTypeName(type);
        engine::DestroyImmediate(object);
    }
}

TEST_F(FreeSpinWindows, AFiveStarRunRevealsItsMultiplierAndHandsOnTheMultipliedTotal) {
    // Replaces the fixture's plain machine, so machine() returns the tripling one from here on.
    slots().SetMachine(SlotMachine::Make<TripleRunMachine>(), 1);
    machine().totalFreespinPayout = 1250;
    // Keeps the pick screen waiting in the queue, where its priority can be read.
    engine::GameObject& blocking = BlockingWindow();
    ui().EndFreeSpin();
    // The two delays run one after the other: first the end of the run, then the pick screen. Two
    // extra frames take up the rounding to whole frames.
    world.RunFor(FreeSpinUI::kEndDelay + FreeSpinUI::kChooseABonusDelay + 2 * kFrame);
    ASSERT_EQ(queue->DebugGetQueuedWindowsCount(), 1);
    EXPECT_EQ(queue->QueuedWindows().front().priorityIndex, FreeSpinUI::kChooseABonusPriority);
    blocking.SetActive(false);
    ChooseABonus& screen = *ui().chooseABonus;
    ASSERT_TRUE(world.RunUntil([&screen] { return screen.gameObject().ActiveSelf(); }, 60));
    EXPECT_EQ(screen.winAmount->text(), "1,250.00 x");
    EXPECT_FALSE(ui().freeSpinResults->gameObject().ActiveSelf()) << "the results wait";

    ChooseBonusButton& picked = *screen.chooseButtons[1];
    // Any button may be pressed: the number revealed is the machine's multiplier of 3 and is not
    // tied to a position. The other four share out what is left of 1 to 5.
    picked.button->gameObject().SendMessage("OnClick");
    EXPECT_EQ(picked.resultLabel->text(), "3");
    std::vector<std::string> others;
    for (const auto& choice : screen.chooseButtons) {
        if (choice.Get() == &picked) continue;
        others.push_back(choice->resultLabel->text());
        EXPECT_FALSE(choice->button->isEnabled());
    }
    // The order in which the other buttons get their numbers is left open, so they are sorted
    // before the comparison.
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::string>{"1", "2", "4", "5"}));
    EXPECT_FALSE(picked.button->isEnabled()) << "a second touch does nothing";
    // Waits until the picked result has landed, so that the picture shows the finished screen.
    world.RunFor(ChooseABonus::kFlightDelay + ChooseABonus::kFlightTime + 0.5);
    ASSERT_TRUE(testing::SavePicture(world, "choose-a-bonus.png"));

    ASSERT_TRUE(
        world.RunUntil([this] { return ui().freeSpinResults->gameObject().ActiveSelf(); }, 60 * 5));
    EXPECT_FALSE(screen.gameObject().ActiveSelf());
    // The results get the multiplied total, 1250 times 3, and not the total stored on the machine.
    EXPECT_EQ(ui().freeSpinResults->spinsResultsLabel->text(), "You won 3,750 credits!");
}

TEST_F(FreeSpinWindows, ThePickedResultFliesToTheTotalAsTheCoversFallAndTheOthersFade) {
    slots().SetMachine(SlotMachine::Make<TripleRunMachine>(), 1);
    machine().totalFreespinPayout = 100;
    ChooseABonus& screen = *ui().chooseABonus;
    screen.gameObject().SetActive(true);
    world.StepFrames(1);
    ChooseBonusButton& picked = *screen.chooseButtons[2];
    ChooseBonusButton& other = *screen.chooseButtons[0];
    const auto at = [](const engine::Ref<engine::GameObject>& object) {
        return engine::ui::Transform::PositionOf(*object);
    };
    EXPECT_FLOAT_EQ(at(picked.fallAnimationTween).y, at(picked.fallFrom).y);
    // Calls the handler directly, without going through the button or the window queue.
    screen.onButtonClicked(picked);
    // Stops 0.05 s before the flight begins. The next wait adds the flight time and 0.1 s, which
    // ends 0.05 s after the landing.
    world.RunFor(ChooseABonus::kFlightDelay - 0.05);
    EXPECT_FLOAT_EQ(at(picked.resultRoot).y, at(picked.fallFrom).y) << "waits for its cover";
    EXPECT_FALSE(screen.resultCountUpTotal->gameObject().ActiveSelf());
    world.RunFor(ChooseABonus::kFlightTime + 0.1);
    EXPECT_FLOAT_EQ(at(picked.resultRoot).x, at(screen.resultTweenTo).x);
    EXPECT_FLOAT_EQ(at(picked.resultRoot).y, at(screen.resultTweenTo).y);
    EXPECT_TRUE(screen.resultCountUpTotal->gameObject().ActiveSelf()) << "the total on landing";
    EXPECT_FLOAT_EQ(at(picked.fallAnimationTween).y, at(picked.fallTo).y);
    // Every cover drops, also on buttons that were not picked; the results differ in that the
    // others fade to 0 while the picked one stays opaque.
    EXPECT_FLOAT_EQ(at(other.fallAnimationTween).y, at(other.fallTo).y);
    EXPECT_FLOAT_EQ(other.resultLabel->alpha(), 0) << "faded";
    EXPECT_FLOAT_EQ(picked.resultLabel->alpha(), 1);

    // The next showing puts every cover and result back.
    screen.gameObject().SetActive(false);
    // No frame passes between off and on, so the reset has to happen as the screen is enabled.
    // Without it the next run would open with fallen covers and a result lying on the total.
    screen.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(at(picked.fallAnimationTween).y, at(picked.fallFrom).y);
    EXPECT_FLOAT_EQ(at(picked.resultRoot).y, at(picked.fallFrom).y);
}

TEST_F(FreeSpinWindows, APickOnAMachineWithoutAMultiplierShowsTheRunsOwnTotal) {
    machine().totalFreespinPayout = 800;
    ChooseABonus& screen = *ui().chooseABonus;
    screen.gameObject().SetActive(true);
    world.StepFrames(1);
    // With no multiplier there is nothing to reveal, so the screen closes and the results open
    // within this call; the 800 is passed on unchanged.
    screen.onButtonClicked(*screen.chooseButtons[0]);
    EXPECT_FALSE(screen.gameObject().ActiveSelf());
    EXPECT_EQ(ui().freeSpinResults->spinsResultsLabel->text(), "You won 800 credits!");
}

TEST_F(FreeSpinWindows, TheCasinoBannerShowsWhileAStreakRunsOverTheHiddenStatusBar) {
    slots().SetMachine(SlotMachine::Make<StreakMachine>(), 1);
    // A cast to a reference throws when the machine has another type, so the case cannot go on
    // with the wrong one.
    auto& casino = dynamic_cast<StreakMachine&>(machine());
    RespinStreakMessage& banner = *ui().respinStreakMessage;
    // The bar is hidden through its panel's alpha while its object stays active, so that is the
    // value to compare.
    auto* panel = ui().freeSpinStatusBar->GetComponent<engine::ui::UIPanel>();
    ASSERT_NE(panel, nullptr);
    const auto spinEnds = [] {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnSpinEnded);
    };
    struct Step {
        int streak;
        bool shown;
        float barAlpha;
    };
    // A streak starts, runs on, ends; then a spin without one changes nothing.
    for (const Step step :
         {Step{1, true, 0}, Step{2, true, 0}, Step{0, false, 1}, Step{0, false, 1}}) {
        // The streak is set before the post, because the banner reads it while the notification is
        // being delivered; the checks follow with no frame between.
        casino.streak = step.streak;
        spinEnds();
        EXPECT_EQ(banner.gameObject().ActiveSelf(), step.shown) << "streak " << step.streak;
        EXPECT_EQ(panel->alpha(), step.barAlpha) << "streak " << step.streak;
    }
}

TEST_F(FreeSpinWindows, ThePickedPayoutReadsInTheBarClearOfTheWinMessagesUnderIt) {
    Won(MachineType::Pyramid, 0);
    StartRunWithoutSpinning();
    world.RunFor(0.6);  // the bar has slid in
    FreeSpinStatusBar& bar = *ui().freeSpinStatusBar;
    bar.oddsLabel->SetText("payout [ff0000]x3");
    bar.freeSpin3XLabel->SetActive(true);  // the run's multiplier, marked in the bar as well
    hud().winMessageStack->AddWinMessage("2 lines");
    world.RunFor(0.6);  // the message has faded in
    // The labels and marks hang under different parents, so all bounds are taken relative to the
    // UI root; only then can their numbers be compared.
    const engine::GameObject& root = engine::FindObjectOfType<engine::ui::UIRoot>()->gameObject();
    const auto odds = engine::ui::CalculateRelativeWidgetBounds(root, bar.oddsLabel->gameObject());
    const auto back =
        engine::ui::CalculateRelativeWidgetBounds(root, *bar.gameObject().FindChild("Back"));
    const auto message =
        engine::ui::CalculateRelativeWidgetBounds(root, hud().winMessageStack->gameObject());
    const auto mark = engine::ui::CalculateRelativeWidgetBounds(root, *bar.freeSpin3XLabel);
    // Each of the bounds is optional and is dereferenced below, so all four must hold a value
    // first.
    ASSERT_TRUE(odds && back && message && mark);
    EXPECT_TRUE(odds->x >= mark->x + mark->width) << "the payout right of the 3x mark";
    // To lie inside the bar, all four edges have to fit, so these conditions are joined with
    // "and".
    EXPECT_TRUE(odds->x >= back->x && odds->x + odds->width <= back->x + back->width &&
                odds->y >= back->y && odds->y + odds->height <= back->y + back->height)
        << "the payout inside the bar";
    // Two rectangles are clear of each other as soon as one lies wholly beyond an edge of the
    // other, so one true condition is enough. For example, a payout at y 100 clears a message at y
    // 60 with height 30, since 100 is at least 90.
    EXPECT_TRUE(odds->y >= message->y + message->height || message->y >= odds->y + odds->height ||
                odds->x >= message->x + message->width || message->x >= odds->x + odds->width)
        << "the payout clear of the lines message";
    ASSERT_TRUE(testing::SavePicture(world, "free-spins-bar-payout.png"));
}

}  // namespace
}  // namespace zentorra

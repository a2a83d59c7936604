/*
 * Plays a whole forced free-spin run on the built machine screen and checks what the player sees
 * and when. The fixture seeds the random numbers, builds the screen and spawns a recorder, which
 * notes times and label texts while the world runs. Each test forces the trigger spin, waits for
 * the start window and presses its button; the run then plays by itself up to the results window.
 * Checks on timing compare the recorder's entries afterwards, since the test has no control
 * between frames while it waits for a condition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Find.h"
#include "engine/loop/Time.h"
#include "engine/random/SlotRandom.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/CurrencyStatView.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/OtherWindowsManager.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

using engine::Decimal;

// What a run shows, frame by frame: the spins' ends, the remaining count at each free spin's
// start, each move of the total, the credit counter's text, and the two posts.
class RunRecorder : public engine::Behaviour {
public:
    // One free spin's end: when the engine announced it and what it paid, zero included.
    struct Paid {
        double at;
        Decimal payout;
    };
    std::vector<Paid> freeSpinEnds;
    std::vector<std::string> remaining;
    // Gets an entry only when the text changes, with the time of the frame that first showed it.
    // The first entry is the text found at the start, not a move.
    std::vector<std::pair<double, std::string>> totalTexts;
    // Holds no two equal neighbours, so its size grows by one with each visible step of the
    // counter, and the last entry is what is on show now.
    std::vector<std::string> creditTexts;
    std::vector<double> starts;
    std::vector<double> ends;
    std::optional<double> triggerEnd;
    // Set on the first frame that finds the start window open and never cleared, so it stays valid
    // after the window closes.
    std::optional<double> startShown;

protected:
    void Awake() override {
        ObserveNotification(*this, notification::OnSlotsEngine_SpinEnded, &RunRecorder::SpinPaid);
        ObserveNotification(*this, notification::OnSpinStarted, &RunRecorder::SpinStarted);
        ObserveNotification(*this, notification::OnFreeSpinsStart, &RunRecorder::RunStarts);
        ObserveNotification(*this, notification::OnFreeSpinsEnd, &RunRecorder::RunEnds);
    }
    // Labels are polled once a frame, so a recorded time can trail the real change by a frame. The
    // timing checks allow two or three frames for that.
    void Update() override {
        const FreeSpinUI* ui = FreeSpinUI::Instance();
        if (ui == nullptr) return;
        const std::string total = ui->freeSpinStatusBar->spinsTotalWonLabel->uiLabel->text();
        if (totalTexts.empty() || totalTexts.back().second != total) {
            totalTexts.emplace_back(engine::Time::time(), total);
        }
        const std::string credits = ui->playerCurrencyStatView->UI.label->text();
        if (creditTexts.empty() || creditTexts.back() != credits) creditTexts.push_back(credits);
        if (!startShown && ui->freeSpinStartBar->gameObject().ActiveSelf()) {
            startShown = engine::Time::time();
        }
    }

private:
    void SpinPaid() {
        const SlotMachine& machine = *SlotsEngine::Instance()->machine();
        // The free-spin test comes first, so a free spin that triggers again still counts as a
        // free spin's end and does not overwrite the time of the trigger spin.
        if (machine.spinType == SpinType::FREESPIN) {
            freeSpinEnds.push_back({engine::Time::time(), machine.finalCreditPayout});
        } else if (machine.freespinFeatureTriggered) {
            triggerEnd = engine::Time::time();
        }
    }
    void SpinStarted() {
        if (SlotsEngine::Instance()->machine()->spinType != SpinType::FREESPIN) return;
        // Reads the label during the start notification itself, so the bar must have counted the
        // new spin by then: the first of ten spins reads 9, and the last reads 0.
        remaining.push_back(FreeSpinUI::Instance()->freeSpinStatusBar->spinsRemainingLabel->text());
    }
    void RunStarts() { starts.push_back(engine::Time::time()); }
    void RunEnds() { ends.push_back(engine::Time::time()); }
};

class FreeSpinFlow : public testing::MachineScreenFixture {
protected:
    FreeSpinFlow() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        queue = OtherWindowsManager::Instance();
        engine::GameObject& texts = engine::GameObject::Create("Localization");
        // Inactive until the languages are assigned, so that Localization finds its tables when it
        // wakes. The window texts checked below depend on them.
        texts.SetActive(false);
        texts.AddComponent<Localization>().languages = Localization::PackedTables({"en"});
        texts.SetActive(true);
        // A fixed seed makes every run draw the same spins. The checks on payouts rely on it: some
        // free spin must pay, and paying spins must lie far enough apart for their moves of the
        // total to be told apart.
        SlotRandom::SeedAll(7);
        UseTessel1();
        BuildScreen();
        // Spawned after the screen, so the UI it polls is already there on its first frame.
        recorder = &world.Spawn<RunRecorder>("Recorder");
    }

    FreeSpinUI& ui() { return *FreeSpinUI::Instance(); }
    engine::GameObject& startButton() {
        return *ui().freeSpinStartBar->gameObject().FindChild("SpinEm/Background");
    }
    void TriggerFreeSpins() {
        // The flag is up only around the press. The outcome is settled within that call, as the
        // assertion shows before any frame has run, and later spins are left to chance.
        slots().debugForceFreespin = true;
        slots().PlayerPressSpinButton();
        slots().debugForceFreespin = false;
        // A failed assertion ends only this helper; the calling test carries on to its next line.
        ASSERT_TRUE(machine().freespinFeatureTriggered);
    }
    void Picture(const std::string& name) { ASSERT_TRUE(testing::SavePicture(world, name)); }
    static constexpr double kFrame = engine::HeadlessWorld::kFrameTime;

    OtherWindowsManager* queue = nullptr;
    RunRecorder* recorder = nullptr;
};

TEST_F(FreeSpinFlow, ForcedFreeSpinsAreAnnouncedStartedOnThePressCountedAndEndedWithTheResults) {
    TriggerFreeSpins();
    ASSERT_TRUE(world.RunUntil([this] { return recorder->startShown.has_value(); }, 1200));
    ASSERT_TRUE(recorder->triggerEnd);
    EXPECT_NEAR(*recorder->startShown - *recorder->triggerEnd, FreeSpinUI::kWindowDelay, 3 * kFrame)
        << "0.2 s after the spin, the queue being empty";
    EXPECT_EQ(ui().freeSpinStartBar->spinsStartLabel->text(), "You earned 10 bonus spins!");
    EXPECT_EQ(recorder->starts.size(), 1U);
    EXPECT_TRUE(slots().HasState(SlotsEngine::OVERLAY)) << "the window holds the engine";

    // Read after the trigger spin's win is in the record and before the run pays anything. It is
    // the reference for two later checks: the player's credits must rise above it, while the
    // counter must stay on it.
    const Decimal before = App::Player()->credits();
    // The trigger spin's own win has counted up before the run starts.
    const std::string settled = before.Format(BrevantoGame::numberFormat);
    ASSERT_TRUE(world.RunUntil(
        [this, &settled] { return ui().playerCurrencyStatView->UI.label->text() == settled; },
        600));
    startButton().SendMessage("OnClick");
    EXPECT_FALSE(ui().freeSpinStartBar->gameObject().ActiveSelf()) << "closed by its button";
    EXPECT_TRUE(slots().isFreeSpining);
    ASSERT_TRUE(world.RunUntil([this] { return !recorder->ends.empty(); }, 60 * 600));
    EXPECT_EQ(recorder->starts.size(), 1U) << "announced once";

    const std::vector<std::string> countdown{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"};
    // Ten spins were earned, so the label runs from 9 to 0. Spins added during the run would
    // lengthen this list, as would a start announced twice.
    EXPECT_EQ(recorder->remaining, countdown);
    ASSERT_EQ(recorder->freeSpinEnds.size(), 10U);
    // The total moves 1.75 s after each paying spin (none of them closer together here).
    std::vector<double> paidAt;
    for (const auto& spin : recorder->freeSpinEnds) {
        // A spin that pays nothing leaves the total as it was, so it has no move to look for.
        if (spin.payout > Decimal()) paidAt.push_back(spin.at);
    }
    ASSERT_FALSE(paidAt.empty());
    for (std::size_t i = 0; i < paidAt.size(); ++i) {
        // Takes the first change of the total after the spin's end as that spin's own. A spin paid
        // at 10.0 s should move it at about 11.75 s; had another paid at 9.0 s, its move at 10.75
        // s would be found instead and the check would fail.
        const auto moved =
            std::find_if(recorder->totalTexts.begin(), recorder->totalTexts.end(),
                         [at = paidAt[i]](const auto& entry) { return entry.first > at; });
        ASSERT_NE(moved, recorder->totalTexts.end());
        EXPECT_NEAR(moved->first - paidAt[i], FreeSpinUI::kPayoutDelay, 2 * kFrame) << i;
    }
    EXPECT_EQ(recorder->totalTexts.back().second,
              machine().totalFreespinPayout.Format(BrevantoGame::numberFormat));
    const auto& last = recorder->freeSpinEnds.back();
    // The wait between the last spin and the end of the run depends on whether that spin paid, so
    // the expected delay is picked from its payout.
    const double endDelay =
        last.payout > Decimal() ? FreeSpinUI::kEndDelayPaid : FreeSpinUI::kEndDelay;
    EXPECT_NEAR(recorder->ends.front() - last.at, endDelay, 2 * kFrame);

    // The counter held from the press on, while the run paid.
    EXPECT_GT(App::Player()->credits(), before);
    // The record and the label differ on purpose here: the wins are already in the player's
    // credits, but the counter shows them only after the results window is continued.
    EXPECT_EQ(recorder->creditTexts.back(), before.Format(BrevantoGame::numberFormat));
    ASSERT_TRUE(ui().freeSpinResults->gameObject().ActiveSelf());
    EXPECT_EQ(ui().freeSpinResults->spinsResultsLabel->text(),
              "You won " + machine().totalFreespinPayout.Format(BrevantoGame::numberFormat) +
                  " credits!");
    world.RunFor(0.5);
    EXPECT_FALSE(ui().freeSpinStatusBar->gameObject().ActiveSelf()) << "the bar has gone out";
    EXPECT_EQ(recorder->creditTexts.back(), before.Format(BrevantoGame::numberFormat));

    // Two presses in a row stand for an impatient player. The second must not start another count,
    // which the unchanged number of ticks at the end confirms.
    ui().freeSpinResults->continueButton->gameObject().SendMessage("OnClick");
    ui().freeSpinResults->continueButton->gameObject().SendMessage("OnClick");
    EXPECT_FALSE(slots().isFreeSpining);
    // The credit counter must also have finished by the time the window closes, as its last text
    // is compared with the balance right after this wait.
    world.RunFor(FreeSpinResults::kCloseDelay + 0.1);
    EXPECT_FALSE(ui().freeSpinResults->gameObject().ActiveSelf()) << "2 s after the continue";
    const std::string balance = App::Player()->credits().Format(BrevantoGame::numberFormat);
    EXPECT_EQ(recorder->creditTexts.back(), balance) << "ticked up to the record's balance";
    const std::size_t ticks = recorder->creditTexts.size();
    EXPECT_GT(ticks, 3U) << "counted, not jumped";
    // One more second without a new entry shows that the counter has come to rest and no second
    // count was waiting.
    world.RunFor(1);
    EXPECT_EQ(recorder->creditTexts.size(), ticks) << "once";
}

TEST_F(FreeSpinFlow, TheLastFreeSpinsEndPutsOutTheBarsMultiplierMarks) {
    TriggerFreeSpins();
    ASSERT_TRUE(world.RunUntil([this] { return recorder->startShown.has_value(); }, 1200));
    startButton().SendMessage("OnClick");
    // A run whose trigger doubled and tripled its pays.
    ui().Spin2xLabelSetActive(true);
    ui().Spin3xLabelSetActive(true);
    // Nine ends out of ten means the run still has a spin to go, so the marks must still be lit;
    // only the tenth end may put them out.
    ASSERT_TRUE(world.RunUntil([this] { return recorder->freeSpinEnds.size() == 9; }, 60 * 600));
    EXPECT_TRUE(ui().freeSpinStatusBar->freeSpin2XLabel->ActiveSelf()) << "kept while it runs";
    ASSERT_TRUE(world.RunUntil([this] { return recorder->freeSpinEnds.size() == 10; }, 60 * 600));
    world.RunFor(0.5);
    EXPECT_FALSE(ui().freeSpinStatusBar->freeSpin2XLabel->ActiveSelf());
    EXPECT_FALSE(ui().freeSpinStatusBar->freeSpin3XLabel->ActiveSelf());
}

TEST_F(FreeSpinFlow, PicturesOfTheStartWindowTheBarMidRunAndTheResults) {
    TriggerFreeSpins();
    ASSERT_TRUE(world.RunUntil([this] { return recorder->startShown.has_value(); }, 1200));
    world.RunFor(0.3);  // the queue's background has faded in
    Picture("free-spins-start.png");
    startButton().SendMessage("OnClick");
    // The fourth free spin has just started, so the bar reads 6 remaining; one more second puts
    // the picture in the middle of the run.
    ASSERT_TRUE(world.RunUntil([this] { return recorder->remaining.size() == 4; }, 60 * 120));
    world.RunFor(1.0);
    EXPECT_TRUE(ui().freeSpinStatusBar->gameObject().ActiveSelf());
    Picture("free-spins-status-bar.png");
    ASSERT_TRUE(world.RunUntil([this] { return ui().freeSpinResults->gameObject().ActiveSelf(); },
                               60 * 600));
    // Half a second lets the status bar go out before the picture, as the first test checks after
    // the same wait.
    world.RunFor(0.5);
    Picture("free-spins-results.png");
}

}  // namespace
}  // namespace zentorra

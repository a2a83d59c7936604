/*
 * Plays whole spins through the slots engine with no reels on screen: a test puts the player on a
 * machine, starts a spin, then calls ReelsStopped and PostspinFinished itself, in that order,
 * where a screen would. Results are read back from the balance, the machine's token queue and the
 * preferences, while a recorder and trackers keep the order of what was posted and tracked.
 * Restarts are played as successive worlds over one preferences file, so only what was saved
 * passes from one to the next. The balance has to be set before the machine is entered, because
 * the bet ladder is built from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/BackKeyHooks.h"
#include "ui/SpinOverlay.h"

namespace zentorra {
namespace {

using engine::Decimal;

void BuildMachineScene() {
    testing::BuildScoredApp();
}

// Writes down each engine notification with the balance and the stored paid spin at that time.
class SpinRecorder : public engine::Behaviour {
public:
    // Each notification is named twice, once to observe it and once to bind its handler, so a new
    // one has to be added in both places.
    void Awake() override {
        for (const NotificationName name :
             {notification::OnSlotsEngine_SpinStarted, notification::OnSlotsEngine_Postspin,
              notification::OnSlotsEngine_SpinEnded, notification::ShowOutOfCredits}) {
            NotificationCenter::DefaultCenter()->AddObserver(Self(), name);
        }
        Answers("OnSlotsEngine_SpinStarted", &SpinRecorder::Started);
        Answers("OnSlotsEngine_Postspin", &SpinRecorder::Postspin);
        Answers("OnSlotsEngine_SpinEnded", &SpinRecorder::Ended);
        Answers("ShowOutOfCredits", &SpinRecorder::OutOfCredits);
    }
    // Copies taken while the notification is being handled. They let a test prove order
    // afterwards: a first entry with 90000 credits shows that the price had gone before the start
    // was announced.
    struct Entry {
        std::string name;
        Decimal credits;
        std::string storedBet;
    };
    std::vector<Entry> entries;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : entries) names.push_back(entry.name);
        return names;
    }

private:
    void Started() { Add("OnSlotsEngine_SpinStarted"); }
    void Postspin() { Add("OnSlotsEngine_Postspin"); }
    void Ended() { Add("OnSlotsEngine_SpinEnded"); }
    void OutOfCredits() { Add("ShowOutOfCredits"); }
    // The "(none)" default tells a key that was never written from one that was cleared to an
    // empty string, which is how a finished paid spin leaves it.
    void Add(const char* name) {
        entries.push_back({name, App::Player()->credits(),
                           engine::Prefs::Current().GetString("Tessel1_betLevel", "(none)")});
    }
};

// One line per notification, tracked event and tracking property, in the order they happen.
class SpinSequence : public testing::RecordingTracker {
public:
    // Events are let in by pattern, so "Spin" covers "Spin Spend", "Location Spin" and "Spin Win"
    // alike. Properties such as "Current Credits" arrive through superProperty and need no entry
    // here.
    SpinSequence() {
        for (const char* pattern : {"Spin", "Play", "First Time"}) {
            AddEvent(EventPattern(pattern), "Amount");
        }
        AddEvent(Events::CREDITS_VALUE);
    }
    // Events with several values keep their JSON text, so the expected line also fixes the keys
    // and the quoting of numbers, as in "Count":"10000".
    void trackEvent(const std::string& name, engine::JsonObject& data) override {
        lines.push_back(name + " " + engine::Json(data).Write());
    }
    void trackEvent(const std::string& name, const std::string& property,
                    const std::string& value) override {
        lines.push_back(name + " " + property + "=" + value);
    }
    void superProperty(const std::string& name, const std::string& value) override {
        lines.push_back(name + "=" + value);
    }
    std::vector<std::string> lines;
};

// Writes notifications into the same list as a SpinSequence, since two separate lists could not
// show whether an event was tracked before or after a notification. The parentheses set
// notifications apart from tracked lines.
class NotificationLog : public engine::Behaviour {
public:
    void Awake() override {
        Answers("UpdatePlayerStats", &NotificationLog::Stats);
        Answers("OnSlotsEngine_SpinStarted", &NotificationLog::Started);
        Answers("OnSlotsEngine_Postspin", &NotificationLog::Postspin);
        Answers("OnSlotsEngine_SpinEnded", &NotificationLog::Ended);
        for (const NotificationName name :
             {notification::UpdatePlayerStats, notification::OnSlotsEngine_SpinStarted,
              notification::OnSlotsEngine_Postspin, notification::OnSlotsEngine_SpinEnded}) {
            NotificationCenter::DefaultCenter()->AddObserver(Self(), name);
        }
    }
    // Borrowed, not owned. It must point to a live list whenever one of the four notifications is
    // posted, because the handlers use it unchecked.
    std::vector<std::string>* lines = nullptr;

private:
    void Stats() { lines->push_back("(UpdatePlayerStats)"); }
    void Started() { lines->push_back("(OnSlotsEngine_SpinStarted)"); }
    void Postspin() { lines->push_back("(OnSlotsEngine_Postspin)"); }
    void Ended() { lines->push_back("(OnSlotsEngine_SpinEnded)"); }
};

class SlotsEngineTest : public testing::AppFixture {
protected:
    // Loads the scene first, so that the engine and the player exist when the helpers below reach
    // for them through their singletons.
    SlotsEngineTest() {
        engine::SceneManager::RegisterScene("Machine", BuildMachineScene);
        engine::SceneManager::LoadScene("Machine");
        recorder = &world.Spawn<SpinRecorder>("Recorder");
        // Keeps the recorder and its entries alive if a later step loads a scene.
        engine::DontDestroyOnLoad(recorder->gameObject());
        for (const char* pattern : {"Spin Spend", "Location Spin", "Spin Win"}) {
            tracker->AddEvent(EventPattern(pattern), "Amount");
        }
        TrackerManager::Instance().addTracker(tracker);
        BrevantoGame::levelName = "Tessel1";
        world.StepFrames(1);
    }
    // The tracker manager is a singleton that outlives the fixture. Without this the tracker would
    // stay registered and go on receiving the events of later tests.
    ~SlotsEngineTest() override { TrackerManager::Instance().removeTracker(tracker); }

    Player& player() { return *App::Player(); }
    SlotsEngine& slots() { return *SlotsEngine::Instance(); }
    SlotMachine& machine() { return *slots().machine(); }
    // Gives "(none)" for a key never written and "" for one that was cleared; the tests rely on
    // the difference.
    std::string Stored(const char* suffix) {
        return prefs().GetString(std::string("Tessel1") + suffix, "(none)");
    }
    // A Tessel1 at a balance, with line 0 forced to five 10s so that the spin wins.
    // From a bet of 1: the bet in play stays a rung of the new machine's ladder.
    void EnterTessel1(const Decimal& credits, bool forceWin = true) {
        // Must come before SetMachine, which builds the ladder and picks the default bet from this
        // balance: 100000 gives a default of 200, 500 gives 15.
        player().SetCredits(credits);
        slots().betLevelSelection = 1;
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run.
        ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
        slots().debugForceFixed = forceWin;
        slots().debugFixedResults = {"10", "10", "10", "10", "10"};
    }
    // Stands in for the reels and the win display. When it returns, the win is in the balance and
    // a paid spin is no longer stored; a following free spin or auto-spin is only scheduled and
    // needs world time to start.
    void FinishSpin() {
        slots().ReelsStopped();
        slots().PostspinFinished();
    }

    SpinRecorder* recorder = nullptr;
    // Starts with no event names; the constructor adds the patterns it listens for.
    std::shared_ptr<testing::RecordingTracker> tracker =
        std::make_shared<testing::RecordingTracker>(std::vector<std::string>{});
};

TEST_F(SlotsEngineTest, APaidSpinChargesFirstStoresItselfAndPaysTheWin) {
    EnterTessel1(100000);
    // 100000 on a 50-bet machine: rungs 1, 40, 60, 90, 200, 500, 900, 2000; the default is the
    // fifth.
    EXPECT_EQ(slots().betLevelSelection, Decimal(200));
    slots().PlayerPressSpinButton();
    ASSERT_TRUE(slots().HasState(SlotsEngine::SPINNING));
    EXPECT_EQ(player().credits(), Decimal(90000)) << "the price of 200 x 50 is taken";
    EXPECT_EQ(Stored("_betLevel"), "200");
    EXPECT_EQ(Stored("_lineLevel"), "30");

    // A second press that counted would take another 10000 and leave 80000.
    slots().PlayerPressSpinButton();
    EXPECT_EQ(player().credits(), Decimal(90000)) << "a press during a spin is ignored";

    FinishSpin();
    const Decimal win = machine().finalCreditPayout;
    EXPECT_GE(win, Decimal(300000)) << "five 10s on line 0 at 200";
    EXPECT_EQ(player().credits(), Decimal(90000) + win);
    // Empty rather than "(none)": the key was written for this spin and then cleared.
    EXPECT_EQ(Stored("_betLevel"), "");
    EXPECT_EQ(Stored("_lineLevel"), "");
    EXPECT_EQ(slots().state, SlotsEngine::IDLE);

    ASSERT_EQ(recorder->Names(),
              (std::vector<std::string>{"OnSlotsEngine_SpinStarted", "OnSlotsEngine_Postspin",
                                        "OnSlotsEngine_SpinEnded"}));
    // The recorder's snapshots show the order inside the spin, which the final state alone cannot:
    // charged and stored by the start, paid and cleared by the end.
    EXPECT_EQ(recorder->entries[0].credits, Decimal(90000));
    EXPECT_EQ(recorder->entries[0].storedBet, "200") << "stored before the reels move";
    EXPECT_EQ(recorder->entries[2].credits, Decimal(90000) + win) << "paid before the end";
    EXPECT_EQ(recorder->entries[2].storedBet, "");
    EXPECT_EQ(BrevantoGame::DubZilch::last_awarded_amount, win);

    // Finds the first event that begins with the prefix; rfind from position 0 can match only at
    // the start. With no match it returns an empty string, so the comparison fails and prints what
    // was expected.
    const auto tracked = [this](const std::string& prefix) {
        for (const std::string& event : tracker->events) {
            if (event.rfind(prefix, 0) == 0) return event;
        }
        return std::string();
    };
    EXPECT_EQ(tracked("Spin Spend"), "Spin Spend Tessel1 Amount=10000");
    // Counts the spin itself, so it is 1 whatever the bet, while the spend and win events carry
    // credits.
    EXPECT_EQ(tracked("Location Spin"), "Location Spin Tessel1 Amount=1");
    EXPECT_EQ(tracked("Spin Win"), "Spin Win Tessel1 Amount=" + win.ToString());
}

TEST_F(SlotsEngineTest, ThePriceIsTakenBeforeTheResultIsGenerated) {
    player().level = 3;
    // No forced result here: the win at the end has to come from the guarantee, not from fixed
    // reels.
    EnterTessel1(15000, false);
    // 15000 less 10000 leaves 5000, which cannot pay for a second spin. Had the rule looked at the
    // balance before the charge, it would have seen 15000 and given no guarantee.
    slots().SetBetLevel(200);  // price 10000: affordable now, not once more after paying
    slots().Spin();
    // Masked, so that other control bits may be set without failing the check.
    EXPECT_EQ(machine().control & SpinControl::GUARANTEE_HIT, SpinControl::GUARANTEE_HIT)
        << "the new-player rule saw the balance after the price";
    FinishSpin();
    EXPECT_GT(machine().finalCreditPayout, Decimal());
}

TEST_F(SlotsEngineTest, TheBetDropsToAnAffordableRungOrTheSpinIsRefused) {
    // 500 counts as 3000: rungs 1, 1, 2, 6, 15, 27, 60; the default 15 costs 750.
    EnterTessel1(500, false);
    EXPECT_EQ(slots().betLevelSelection, Decimal(15));
    // Rung 15 costs 15 x 50 = 750, more than the 500 held. The next rung down, 6, costs 300 and
    // leaves 200.
    slots().Spin();
    EXPECT_EQ(slots().betLevelSelection, Decimal(6));
    EXPECT_EQ(player().credits(), Decimal(200));
    FinishSpin();

    // Even the lowest rung, 1, costs 50, so with 10 credits there is nothing to drop to and the
    // spin is refused.
    EnterTessel1(10, false);
    slots().Spin();
    EXPECT_EQ(recorder->Names().back(), "ShowOutOfCredits");
    EXPECT_EQ(player().credits(), Decimal(10));
    EXPECT_EQ(machine().NextToken(), SpinType::NONE);
    // The empty string is what the first spin left behind when it ended. A refused spin that had
    // stored itself would show a number here.
    EXPECT_EQ(Stored("_betLevel"), "");
    EXPECT_FALSE(slots().HasState(SlotsEngine::SPINNING));
}

TEST_F(SlotsEngineTest, AnUnknownMachineIsRefusedAndTheMachineInPlayStays) {
    EnterTessel1(1000);
    engine::log::Capture log;
    // Neither 99 nor 0 is a machine the engine accepts. Each refusal logs an error, hence at least
    // two below, and Tessel1 has to stay in play throughout.
    EXPECT_FALSE(slots().SetMachine(static_cast<MachineType>(99), 1));
    EXPECT_FALSE(slots().SetMachine(static_cast<MachineType>(0), 1));
    ASSERT_NE(slots().machine(), nullptr);
    EXPECT_EQ(machine().type, MachineType::Tessel1);
    EXPECT_GE(log.Count(engine::log::Level::Error), 2u);
}

TEST_F(SlotsEngineTest, FreeSpinsChainAndNeverTouchTheStoredSpin) {
    EnterTessel1(100000, false);
    // Two free spins at a bet of 200: Spin takes the first from the queue and the second is left
    // to follow by itself.
    machine().InsertToken(SpinType::FREESPIN, 200, 2);
    slots().Spin();
    EXPECT_EQ(Stored("_betLevel"), "(none)") << "a free spin is not stored";
    EXPECT_EQ(player().credits(), Decimal(100000)) << "nor charged";
    FinishSpin();
    // The RESPIN state marks any queued spin that is about to follow. Here the token waiting is a
    // free spin, not a respin.
    EXPECT_TRUE(slots().HasState(SlotsEngine::RESPIN)) << "the next free spin follows";
    // Checked on both sides of the 0.8 s delay: nothing has started at 0.75 s, and the spin is
    // running at 0.85 s.
    world.RunFor(0.75);
    EXPECT_FALSE(slots().HasState(SlotsEngine::SPINNING));
    world.RunFor(0.1);
    EXPECT_TRUE(slots().HasState(SlotsEngine::SPINNING)) << "0.8 s after the payout";
    EXPECT_EQ(machine().spinType, SpinType::FREESPIN);
}

TEST_F(SlotsEngineTest, AnAutoSpinWaitsForAWindowToClose) {
    EnterTessel1(100000, false);
    // Switching auto-spin on starts the first spin at once, without a separate press.
    slots().PlayerToggleAutospinButton(true);
    ASSERT_TRUE(slots().HasState(SlotsEngine::SPINNING));
    FinishSpin();
    // Opened before the 0.8 s delay is over, so the next spin finds a window up when it falls due
    // and is put off by a second.
    slots().AddOverlay();
    world.RunFor(0.85);
    EXPECT_FALSE(slots().HasState(SlotsEngine::SPINNING)) << "a window is up";
    slots().RemoveOverlay();
    // One removal more than was added: the count stops at 0 instead of going negative, which would
    // let a later window go unnoticed.
    slots().RemoveOverlay();
    EXPECT_EQ(slots().overlayCount, 0);
    // Closing the window does not start the spin; the retry does. It is due about 1.8 s after the
    // payout, so the checks at 1.75 s and 1.9 s lie on either side of it.
    world.RunFor(0.9);
    EXPECT_FALSE(slots().HasState(SlotsEngine::SPINNING));
    world.RunFor(0.15);
    EXPECT_TRUE(slots().HasState(SlotsEngine::SPINNING)) << "the retry a second later";
    // Ends auto-spin while its spin is still running; only the AUTOSPIN flag is checked.
    slots().CancelAutoAndPending();
    EXPECT_FALSE(slots().HasState(SlotsEngine::AUTOSPIN));
}

TEST_F(SlotsEngineTest, BetSteps) {
    EnterTessel1(100000, false);  // rungs 1, 40, 60, 90, 200, 500, 900, 2000
    slots().SetMaxBetLevel();
    slots().IncrementBet();
    EXPECT_EQ(slots().betLevelSelection, Decimal(1)) << "up from the top wraps";
    slots().DecrementBet();
    EXPECT_EQ(slots().betLevelSelection, Decimal(2000)) << "down from the bottom wraps";
    slots().SetBetLevel(60);
    // Doubling multiplies the bet as it stands, so 60 becomes 120 although the ladder has no such
    // rung.
    slots().DoubleBetLevel();
    EXPECT_EQ(slots().betLevelSelection, Decimal(120)) << "not snapped to a rung";
    // From a bet between rungs a step goes to the next rung above, so 120 moves to 200.
    slots().IncrementBet();
    EXPECT_EQ(slots().betLevelSelection, Decimal(200));
    // Once locked, a step is ignored without an error. Unlocked, the step down from 200 would have
    // given 90.
    slots().LockBetSelection();
    slots().DecrementBet();
    EXPECT_EQ(slots().betLevelSelection, Decimal(200));
}

TEST_F(SlotsEngineTest, SamplingPlaysWithoutMoneyAndOnlyWhenIdle) {
    EnterTessel1(100000, false);
    engine::log::Capture log;
    // Runs all its spins inside this one call. The checks below show that it leaves the balance,
    // the token queue and the state as they were.
    ASSERT_TRUE(slots().SampleSpins(500));
    EXPECT_EQ(machine().sampleMG_Spins, 500);
    EXPECT_GT(machine().sampleFG_Spins + machine().sampleMG_Hits, 0);
    EXPECT_EQ(player().credits(), Decimal(100000));
    EXPECT_EQ(machine().NextToken(), SpinType::NONE);
    EXPECT_EQ(slots().state, SlotsEngine::IDLE);
    EXPECT_TRUE(log.Contains("Sampled"));

    slots().Spin();
    // Sampling uses the machine in play, so during a real spin it is refused with false instead of
    // being queued for later.
    EXPECT_FALSE(slots().SampleSpins(10)) << "not during a spin";
    FinishSpin();
}

TEST_F(SlotsEngineTest, TheStoredSpinIsReadStrictly) {
    struct Case {
        const char* bet;
        const char* lines;
        bool accepted;
    };
    // Only plain digits with an optional decimal point pass: no comma, sign, space or exponent.
    // The bet must be above 0 and below 100000001, and the lines from 1 to the maximum passed in,
    // here 30.
    const Case cases[] = {
        {"200", "30", true},          {"0.5", "1", true},   {"1,5", "30", false},
        {"abc", "30", false},         {"-3", "30", false},  {"0", "30", false},
        {"200", "31", false},         {"200", "0", false},  {"200", "+3", false},
        {"200", " 30", false},        {"1e3", "30", false}, {"100000001", "3", false},
        {"200", "99999999999", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(SlotsEngine::ParseStoredSpin(c.bet, c.lines, 30).has_value(), c.accepted)
            << c.bet << " / " << c.lines;
    }
    // The same check through the whole path: SetMachine reads the stored spin on entry, so the bad
    // value has to be in the preferences before EnterTessel1.
    prefs().SetString("Tessel1_betLevel", "1e9999");
    prefs().SetString("Tessel1_lineLevel", "30");
    engine::log::Capture log;
    EnterTessel1(1000, false);
    EXPECT_EQ(machine().NextToken(), SpinType::NONE) << "nothing is resumed";
    EXPECT_EQ(Stored("_betLevel"), "") << "the bad value is dropped";
    EXPECT_TRUE(log.Contains("is not valid"));
}

// A bet no ladder offers (every rung is a whole number from 1) is not played: its stored price
// goes back to the player in the flush that forgets the spin.
TEST_F(SlotsEngineTest, AStoredPaidSpinOffTheLadderIsRefundedNotPlayed) {
    // At 50 credits per unit of bet, 40.5 gives back 2025 and the balance becomes 3025. The bet of
    // 40 is resumed although its price of 2000 exceeds the 1000 held, because it was paid for
    // earlier.
    const struct {
        const char* bet;
        bool resumed;
    } cases[] = {{"0.0001", false}, {"0.5", false}, {"40.5", false}, {"40", true}, {"1", true}};
    // All cases share one world, so each round writes both keys and the balance anew. The last two
    // both resume, and a count of 1 rather than 2 shows that entering the machine again does not
    // add to the old queue.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        prefs().SetString("Tessel1_betLevel", c.bet);
        prefs().SetString("Tessel1_lineLevel", "30");
        engine::log::Capture log;
        EnterTessel1(1000, false);
        const Decimal price = machine().PlayPriceForBetLevel(*Decimal::Parse(c.bet));
        EXPECT_EQ(machine().GetTokenCount(SpinType::NORMAL), c.resumed ? 1 : 0);
        EXPECT_EQ(log.Contains("which no bet ladder offers"), !c.resumed);
        if (c.resumed) {
            EXPECT_EQ(player().credits(), Decimal(1000));
            continue;
        }
        EXPECT_EQ(player().credits(), Decimal(1000) + price) << "refunded";
        EXPECT_EQ(Stored("_betLevel"), "");
        // If the refund and the cleared spin were saved apart, a kill between the two could lose
        // the refund or pay it twice.
        EXPECT_FALSE(prefs().HasPendingWrites()) << "the refund and the spin's end in one flush";
        EXPECT_EQ(prefs().GetString("player_credits", ""), (Decimal(1000) + price).ToString());
    }
}

TEST_F(SlotsEngineTest, AnInterruptedPaidSpinResumesAfterARestart) {
    // Declared outside the blocks so that the file outlives each simulated run of the app.
    engine::test::TempDir folder;
    Decimal afterCharge;
    Decimal afterWin;
    {
        // Opened before the world and so destroyed after it: the world always has its preferences
        // while it is alive. player() and slots() look up their objects on every call and
        // therefore reach the current world's.
        engine::Prefs::Scoped store(engine::Prefs::Open(folder / "prefs.db"));
        engine::HeadlessWorld first;
        engine::SceneManager::RegisterScene("Machine", BuildMachineScene);
        engine::SceneManager::LoadScene("Machine");
        player().SetCredits(100000);
        ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
        slots().SetBetLevel(40);
        slots().Spin();
        afterCharge = player().credits();
        // 100000 less 40 x 50 = 2000.
        EXPECT_EQ(afterCharge, Decimal(98000));
        // The app is killed here: no payout, no further save.
    }
    {
        engine::Prefs::Scoped store(engine::Prefs::Open(folder / "prefs.db"));
        engine::HeadlessWorld restarted;
        engine::SceneManager::RegisterScene("Machine", BuildMachineScene);
        engine::SceneManager::LoadScene("Machine");
        EXPECT_EQ(player().credits(), afterCharge) << "the charge was saved";
        ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
        // The unfinished spin comes back as a NORMAL token, which is how the engine knows that the
        // next Spin is already paid for. Charged again, the balance would drop to 96000.
        EXPECT_EQ(machine().GetTokenCount(SpinType::NORMAL), 1);
        slots().Spin();
        EXPECT_EQ(player().credits(), afterCharge) << "the resumed spin is not charged again";
        EXPECT_EQ(machine().spinBetLevel, Decimal(40)) << "at the stored bet";
        FinishSpin();
        afterWin = afterCharge + machine().finalCreditPayout;
        EXPECT_EQ(player().credits(), afterWin);
        // Cleared together with the payout; a spin still stored at this point would be resumed and
        // paid a second time after the next restart.
        EXPECT_EQ(engine::Prefs::Current().GetString("Tessel1_betLevel", "(none)"), "");
        // Killed again, within the win's display delay.
    }
    {
        engine::Prefs::Scoped store(engine::Prefs::Open(folder / "prefs.db"));
        engine::HeadlessWorld again;
        engine::SceneManager::RegisterScene("Machine", BuildMachineScene);
        engine::SceneManager::LoadScene("Machine");
        EXPECT_EQ(player().credits(), afterWin) << "the win was saved with the spin's end";
    }
}

TEST_F(SlotsEngineTest, TheStoredFreeSpinsAndRespinsAreReadStrictly) {
    struct Case {
        const char* text;
        std::size_t tokens;
        bool accepted;
    };
    // A queue is written as "TYPE bet lines count", with single spaces inside an entry and ";"
    // only between entries. Paid and bonus spins are not accepted, one bad entry rejects the whole
    // text, and the last case fails on its total of 1001 spins. Empty text is valid and means that
    // nothing is queued.
    const Case cases[] = {
        {"", 0, true},
        {"FREESPIN 200 30 3", 3, true},
        {"FREESPIN 200 30 2;RESPIN 0.5 1 1", 3, true},
        {"NORMAL 200 30 1", 0, false},
        {"BONUS 1 30 5", 0, false},
        {"FREESPIN 200 30 0", 0, false},
        {"FREESPIN 200 31 1", 0, false},
        {"FREESPIN -1 30 1", 0, false},
        {"FREESPIN 1e3 30 1", 0, false},
        {"FREESPIN 200 30 1;", 0, false},
        {"FREESPIN  200 30 1", 0, false},
        {"FREESPIN 200 30 +1", 0, false},
        {"FREESPIN 200 30 1 7", 0, false},
        {"FREESPIN 200 30 99999999999", 0, false},
        {"FREESPIN 200 30 1000;FREESPIN 200 30 1", 0, false},
    };
    for (const Case& c : cases) {
        const auto queued = SlotsEngine::ParseStoredQueue(c.text, 30);
        ASSERT_EQ(queued.has_value(), c.accepted) << c.text;
        if (queued) {
            EXPECT_EQ(queued->size(), c.tokens) << c.text;
        }
    }
    // Entries unfold into single tokens in the order written: two free spins, then the respin,
    // which is therefore at the back.
    const auto mixed = SlotsEngine::ParseStoredQueue("FREESPIN 200 30 2;RESPIN 0.5 1 1", 30);
    EXPECT_EQ(mixed->back().spinType, SpinType::RESPIN);
    EXPECT_EQ(mixed->back().betLevel.ToString(), "0.5");
    EXPECT_EQ(mixed->back().lineLevel, 1);

    prefs().SetString("Tessel1_queuedSpins", "FREESPIN 200 30 x");
    engine::log::Capture log;
    EnterTessel1(1000, false);
    EXPECT_EQ(machine().NextToken(), SpinType::NONE) << "nothing is resumed";
    EXPECT_EQ(Stored("_queuedSpins"), "") << "the bad value is dropped";
    EXPECT_TRUE(log.Contains("are not valid"));
}

TEST_F(SlotsEngineTest, WonFreeSpinsAndRespinsSurviveARestart) {
    const auto file = dataDir.Path() / "prefs.db";
    // One life of the app over the shared file. The world and the store end with the call, so a
    // later life sees only what was saved during this one.
    const auto restart = [&](auto&& during) {
        engine::Prefs::Scoped store(engine::Prefs::Open(file));
        engine::HeadlessWorld life;
        engine::SceneManager::RegisterScene("Machine", BuildMachineScene);
        engine::SceneManager::LoadScene("Machine");
        during();
        // The app is killed here: no further save.
    };
    Decimal afterWin;
    restart([&] {
        player().SetCredits(100000);
        ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
        slots().SetBetLevel(40);
        slots().Spin();
        // The spin wins three free spins and a respin, as a machine queues them.
        machine().InsertToken(SpinType::FREESPIN, 40, 3);
        machine().InsertToken(SpinType::RESPIN, 40, 1);
        // No world time passes after this, so the first free spin, due 0.8 s later, has not begun
        // and all four tokens are still queued when the life ends.
        FinishSpin();
        afterWin = player().credits();
        // Equal tokens in a row are written as one entry with a count, each with its own bet and
        // the 30 lines.
        EXPECT_EQ(engine::Prefs::Current().GetString("Tessel1_queuedSpins", ""),
                  "FREESPIN 40 30 3;RESPIN 40 30 1");
    });
    restart([&] {
        EXPECT_EQ(player().credits(), afterWin) << "the win and the spins it won in one flush";
        ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
        EXPECT_EQ(machine().GetTokenCount(SpinType::FREESPIN), 3);
        EXPECT_EQ(machine().GetTokenCount(SpinType::RESPIN), 1);
        EXPECT_EQ(machine().GetTokenCount(SpinType::NORMAL), 0) << "the paid spin was paid out";
        EXPECT_EQ(machine().NextToken(), SpinType::FREESPIN);
        slots().Spin();
        EXPECT_EQ(player().credits(), afterWin) << "a resumed free spin is not charged";
        EXPECT_EQ(machine().spinBetLevel, Decimal(40));
        // Ending the free spin saves the shortened queue, which the next life reads as two free
        // spins and one respin.
        FinishSpin();
        // Read again because the free spin may have won something.
        afterWin = player().credits();
    });
    restart([&] {
        EXPECT_EQ(player().credits(), afterWin);
        ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
        EXPECT_EQ(machine().GetTokenCount(SpinType::FREESPIN), 2) << "one was played";
        EXPECT_EQ(machine().GetTokenCount(SpinType::RESPIN), 1);
    });
}

class NoScoreTest : public testing::AppFixture {};

TEST_F(NoScoreTest, WithoutAScoreTheLadderIsBuiltAndTheSpinChargedTheSameWay) {
    // Builds by hand an app that has a player but no PlayerScore. The engine reaches the player
    // through App, so playerData has to be set before the engine is first used.
    auto& app = engine::GameObject::Create("App");
    auto& player = app.AddComponent<Player>();
    app.AddComponent<App>().playerData = &player;
    engine::log::Capture log;
    // No engine was added to this scene; Instance still provides one, already on its default
    // machine.
    SlotsEngine& slots = *SlotsEngine::Instance();
    ASSERT_NE(slots.machine(), nullptr);
    EXPECT_EQ(slots.machine()->type, MachineType::ReelsOne) << "the engine's default machine";
    slots.betLevelSelection = 1;  // the bet in play stays a rung of the next machine's ladder
    // 500 counts as 3000: rungs 1, 1, 2, 6, 15, 27, 60, as with a score in the scene.
    ASSERT_TRUE(slots.SetMachine(MachineType::Tessel1, 1));
    EXPECT_EQ(BrevantoConstants::getBetCount(), 7);
    EXPECT_EQ(slots.betLevelSelection, Decimal(15)) << "the fifth rung";
    EXPECT_FALSE(log.Contains("the bet ladder is empty"));
    // The same sum as with a score: 15 would cost 750, so 6 is played for 300 and 500 falls to
    // 200.
    slots.Spin();
    EXPECT_EQ(slots.betLevelSelection, Decimal(6)) << "dropped to the highest affordable rung";
    EXPECT_EQ(player.credits(), Decimal(200)) << "the spin is charged through the record";
}

TEST_F(SlotsEngineTest, AnOpenWindowHoldsTheEngineAndTheBackKeyWaitsForSpecialSpins) {
    EnterTessel1(90000, false);
    AddSpinOverlay();
    EXPECT_TRUE(slots().HasState(SlotsEngine::OVERLAY));
    EXPECT_EQ(SpinOverlayCount(), 1);
    RemoveSpinOverlay();
    EXPECT_FALSE(slots().HasState(SlotsEngine::OVERLAY));

    const auto& specialSpinQueued = GetBackKeyHooks().specialSpinQueued;
    // Checks that the hook is set; the lines below call it. The back key asks through this hook
    // whether a free spin or the like is still to come.
    ASSERT_TRUE(specialSpinQueued);
    EXPECT_FALSE(specialSpinQueued());
    machine().InsertToken(SpinType::NORMAL, 1, 1);
    EXPECT_FALSE(specialSpinQueued()) << "a paid spin is not special";
    // Takes the paid spin out again, so that the next answer rests on the free spins alone.
    machine().ClearTokens();
    machine().InsertToken(SpinType::FREESPIN, 1, 3);
    EXPECT_TRUE(specialSpinQueued());
}

// A winning paid spin on Tessel1 at bet 200 from 100000 credits, played to the end of the win's
// display delay, as one sequence of what it posted and tracked.
std::vector<std::string> PlayOneWinningSpin(engine::HeadlessWorld& world) {
    auto sequence = std::make_shared<SpinSequence>();
    TrackerManager::Instance().addTracker(sequence);
    auto& log = world.Spawn<NotificationLog>("NotificationLog");
    // From here on the tracker and the notification log write into one list.
    log.lines = &sequence->lines;
    SlotsEngine& slots = *SlotsEngine::Instance();
    App::Player()->SetCredits(100000);
    // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this function
    // returns a list.
    EXPECT_TRUE(slots.SetMachine(MachineType::Tessel1, 1));
    slots.SetBetLevel(200);
    slots.debugForceFixed = true;
    slots.debugFixedResults = {"10", "10", "10", "10", "10"};
    slots.Spin();
    slots.ReelsStopped();
    slots.PostspinFinished();
    // Long enough for the win's display delay, yet short of the 0.8 s after which a follow-up spin
    // could start and add its own lines.
    world.RunFor(0.6);
    TrackerManager::Instance().removeTracker(sequence);
    // The log component stays in the world while the list goes away with the sequence, so the
    // pointer is cleared here.
    log.lines = nullptr;
    return sequence->lines;
}

TEST_F(SlotsEngineTest, ASpinPostsAndTracksInItsOrder) {
    const std::vector<std::string> lines = PlayOneWinningSpin(world);
    const std::string win = machine().finalCreditPayout.ToString();
    const std::string after = (Decimal(90000) + machine().finalCreditPayout).ToString();
    // The order is part of the contract: price, balance and spend are tracked before the start is
    // posted, and the new balance is reported before the end. 90000 is 100000 less the price of
    // 10000.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "(UpdatePlayerStats)",
                         R"(credits_value {"Consumable Used":"Credits","Count":"10000"})",
                         "Current Credits=90000",
                         "Spin Spend Tessel1 Amount=10000",
                         "Location Spin Tessel1 Amount=1",
                         "Play Landscape Amount=1",
                         "(OnSlotsEngine_SpinStarted)",
                         "(OnSlotsEngine_Postspin)",
                         "Current Credits=" + after,
                         "(OnSlotsEngine_SpinEnded)",
                         "Spin Win Tessel1 Amount=" + win,
                         "(UpdatePlayerStats)",
                     }));
}

TEST_F(NoScoreTest, ASpinWithoutAScorePostsAndTracksOnlyTheEngineSide) {
    auto& app = engine::GameObject::Create("App");
    auto& player = app.AddComponent<Player>();
    app.AddComponent<App>().playerData = &player;
    // This fixture does not set the level name as SlotsEngineTest does, and the expected events
    // carry it.
    BrevantoGame::levelName = "Tessel1";
    const std::vector<std::string> lines = PlayOneWinningSpin(world);
    const std::string win = SlotsEngine::Instance()->machine()->finalCreditPayout.ToString();
    // Seven lines instead of twelve: the two stats updates, the credits_value event and the two
    // balance reports are absent, while the rest keep their order.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Spin Spend Tessel1 Amount=10000",
                         "Location Spin Tessel1 Amount=1",
                         "Play Landscape Amount=1",
                         "(OnSlotsEngine_SpinStarted)",
                         "(OnSlotsEngine_Postspin)",
                         "(OnSlotsEngine_SpinEnded)",
                         "Spin Win Tessel1 Amount=" + win,
                     }));
}

}  // namespace
}  // namespace zentorra

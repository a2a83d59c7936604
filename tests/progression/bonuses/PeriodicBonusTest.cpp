/*
 * Checks the periodic bonus through its readers: the collect window, the blackjack panel, the
 * countdown label and the saved increase count. BonusFixture gives them a player on a manual
 * clock, with the day's special, the half-interval switch and the last-collect stamp set by the
 * tests. The readers work from these shared values, so a case sets the special first, because that
 * moves the clock by days, and the stamp after it. PanelFixture adds a wired panel, on which tests
 * refresh the display, press collect and then compare credits, stamp, pips and texts. The last
 * test follows the label as it runs out and starts again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "progression/ProgressionInstall.h"
#include "progression/bonuses/BonusCollectEffect.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/ChooseBonusReward.h"
#include "progression/bonuses/DynamicCountdownLabel.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/bonuses/SpecialsManager.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra::testing {
namespace {

using namespace std::chrono_literals;

// An active special that changes neither side of the bonus: with it the cases below expect the
// plain 14400 seconds and the plain 200 credits.
constexpr const char* kNoBonusSpecial = "2x_xp";

// The engine object holds both components and the caller gets only a reference, which the panel
// tests store in buttonCollider to see whether the button is enabled.
engine::ui::UIButton& Button() {
    auto& object = engine::GameObject::Create("Collider");
    object.AddComponent<engine::ui::BoxCollider>();
    return object.AddComponent<engine::ui::UIButton>();
}

// A player on the manual clock whose happy hour of the day a test chooses.
class BonusFixture : public AppFixture {
protected:
    // The app is built before Special runs, since that helper already uses the clock, the
    // preferences and the specials schedule. Every test therefore starts on a day with a known
    // special.
    BonusFixture() {
        BuildScoredApp();
        InstallProgressionHooks();
        Special(kNoBonusSpecial);
    }

    static Player& player() { return *App::Player(); }
    static engine::DateTime Now() { return engine::Clock::Current().UtcNow(); }

    // Moves to a later day whose only queued entry is that special, and makes it current.
    void Special(const std::string& id) {
        // Ten days is more than the eight days a schedule covers, today and the seven after it, so
        // no entry from an earlier call can still match the new date.
        clock().Advance(std::chrono::duration_cast<engine::Ticks>(240h));
        const engine::DateTime today = SpecialsManager::LocalNow();
        // The queue is overwritten with one entry dated by the local day, the same date the
        // manager compares with. A UTC date could name a different day when an offset is set.
        prefs().SetString(
            SpecialsManager::happy_hour_queue_key,
            engine::Json(engine::JsonArray{SpecialsManager::HappyHour{id, today}.ToJson()})
                .Write());
        // This call does more than check: asking is what makes the manager take the queued entry
        // as the current one. Without it the special would wait for the first reader.
        EXPECT_TRUE(SpecialsManager::IsActive(id));
    }
    void Half(bool half) { prefs().SetInt(PeriodicBonus::kHalfBonusTimeKey, half ? 1 : 0); }
    void CollectedSecondsAgo(std::int64_t seconds) {
        // The stamp is counted back from the clock at the moment of the call, so moving the clock
        // afterwards adds to the seconds passed.
        player().last_daily_credits = Now().AddSeconds(static_cast<double>(-seconds));
    }
};

// One combination of special and half switch, with the seconds each group of readers must wait.
struct IntervalCase {
    const char* special;
    bool half;
    std::int32_t lobby;  // the login window, its reminder and the countdown panel
    std::int32_t panel;  // the blackjack panel and the countdown label
};

TEST_F(BonusFixture, EachReaderHasItsIntervalAndTheHalfIntervalHoldsForAll) {
    // The special and the switch each bring 14400 down to 7200. Together they halve twice for the
    // lobby, 14400 to 7200 to 3600, while the panel side stays at 7200.
    const IntervalCase cases[] = {
        {kNoBonusSpecial, false, 14400, 14400},
        {"bonus_each_2_hours", false, 7200, 7200},
        {kNoBonusSpecial, true, 7200, 7200},
        {"bonus_each_2_hours", true, 3600, 7200},
    };
    for (const auto& c : cases) {
        Special(c.special);
        Half(c.half);
        EXPECT_EQ(GeneralBonusCollectWindow::BonusRefresh(), c.lobby) << c.special << c.half;
        EXPECT_EQ(BonusCollectEffect::BonusRefresh(), c.panel) << c.special << c.half;
        // The interval must be exceeded, not just reached: at 14400 seconds the bonus is still
        // shut, at 14401 it is open.
        CollectedSecondsAgo(c.lobby);
        EXPECT_FALSE(GeneralBonusCollectWindow::GetCollectState()) << c.special << c.half;
        CollectedSecondsAgo(c.lobby + 1);
        EXPECT_TRUE(GeneralBonusCollectWindow::GetCollectState()) << c.special << c.half;

        auto& label = engine::GameObject::Create("Countdown").AddComponent<DynamicCountdownLabel>();
        label.timeToLookUp = DynamicCountdownLabel::BindToDateTime::BONUS_COLLECT;
        // With 100 seconds gone the label must show the panel's interval less 100. In the last
        // case that is 7100, not the lobby's 3500, which proves which interval it reads.
        CollectedSecondsAgo(100);
        EXPECT_EQ(label.GetTimeRemainingInSeconds(), c.panel - 100) << c.special << c.half;
    }
}

TEST_F(BonusFixture, AStampInTheFutureKeepsTheBonusShut) {
    player().last_daily_credits = Now().AddSeconds(3600);
    EXPECT_FALSE(GeneralBonusCollectWindow::GetCollectState());
    // The stamp lies 3600 seconds ahead, so after 18000 seconds exactly 14400 have passed since
    // it, one second short of opening.
    clock().Advance(std::chrono::duration_cast<engine::Ticks>(3600s + 14400s));
    EXPECT_FALSE(GeneralBonusCollectWindow::GetCollectState());
    clock().Advance(1s);
    EXPECT_TRUE(GeneralBonusCollectWindow::GetCollectState());
}

// One set of inputs to the amount and the credits expected from the window and the panel, before
// any mega bonus.
struct AmountCase {
    std::int32_t increases;
    const char* special;
    std::int32_t hacked;
    std::int32_t lobby;
    std::int32_t panel;
};

TEST_F(BonusFixture, AmountsAddTheIncreasesBeforeDoublingAndTheDebugExtraAfter) {
    // The base is 200. Sixteen increases add 15 x 20 + 10 = 310, giving 510, and the double
    // special makes 1020, so increases are doubled too. Seventy add 15 x 20, 50 x 10 and 5 x 5.
    // The debug 50 comes after doubling, 400 + 50 = 450, and only in the window.
    const AmountCase cases[] = {
        {0, kNoBonusSpecial, 0, 200, 200},     {14, kNoBonusSpecial, 0, 480, 480},
        {16, kNoBonusSpecial, 0, 510, 510},    {70, kNoBonusSpecial, 0, 200 + 300 + 500 + 25, 1025},
        {0, "2x_bonus_collect", 0, 400, 400},  {16, "2x_bonus_collect", 0, 1020, 1020},
        {0, "2x_bonus_collect", 50, 450, 400},
    };
    for (const auto& c : cases) {
        Special(c.special);
        prefs().SetInt(ChooseBonusReward::kIncreaseKey, c.increases);
        // Both debug values are set in every round, because they are static and would otherwise
        // carry over from one case to the next.
        GeneralBonusCollectWindow::hackedBonusCollect(c.hacked != 0);
        GeneralBonusCollectWindow::hackedBonusAmount(c.hacked);
        EXPECT_EQ(GeneralBonusCollectWindow::CreditsBonus(), c.lobby) << c.increases << c.special;
        EXPECT_EQ(BonusCollectEffect::CreditsBonus(), c.panel) << c.increases << c.special;
        // Four already collected makes the next one the fifth, worth three times the amount. With
        // five collected the cycle begins again at the single amount.
        player().bonuses_collected = 4;
        EXPECT_EQ(GeneralBonusCollectWindow::CalculateBonusAmount(), c.lobby * 3)
            << "the fifth is the mega bonus";
        player().bonuses_collected = 5;
        EXPECT_EQ(GeneralBonusCollectWindow::CalculateBonusAmount(), c.lobby);
    }
}

TEST_F(BonusFixture, TheNextIncreaseShrinksInSteps) {
    // The pairs sit on both sides of each step. The count is of increases already made, so 14
    // still gives 20 for the fifteenth, and 15 gives 10 for the sixteenth.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 20},  {14, 20}, {15, 10},
                                                           {64, 10}, {65, 5},  {500, 5}};
    for (const auto& [times, next] : cases) {
        prefs().SetInt(ChooseBonusReward::kIncreaseKey, times);
        EXPECT_EQ(ChooseBonusReward::TheoreticalBonusIncrease(), next) << times;
    }
}

TEST_F(BonusFixture, ADamagedIncreaseCountReadsAsNoneWithALogLine) {
    engine::log::SetEcho(false);
    for (const bool text : {true, false}) {
        if (text) {
            prefs().SetString(ChooseBonusReward::kIncreaseKey, "twelve");
        } else {
            prefs().SetInt(ChooseBonusReward::kIncreaseKey, -4);
        }
        // The capture is made anew in each round and after the bad value is stored, so the one
        // warning comes from the read, once for the text and once for the negative number.
        engine::log::Capture log;
        EXPECT_EQ(ChooseBonusReward::BonusIncreaseAmount(), 0);
        EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
    }
    engine::log::SetEcho(true);
}

TEST_F(BonusFixture, ACollectStampsAndReschedulesTheTwoReminders) {
    // An earlier reminder is posted first, so that the count of two below fails if a collect adds
    // its own without cancelling what was there.
    LocalNotificationsPlugin::PostNotification(NotificationType::BONUS_CREDITS, Now());
    Half(true);
    GeneralBonusCollectWindow::BonusCollected();
    EXPECT_EQ(player().last_daily_credits, Now());
    std::vector<platform::LocalNotifications::Scheduled> pending;
    for (const auto& n : platform::LocalNotifications::Pending()) {
        if (n.type == static_cast<int>(NotificationType::BONUS_CREDITS)) pending.push_back(n);
    }
    ASSERT_EQ(pending.size(), 2u) << "the earlier reminder cancelled";
    // The first reminder follows the interval in force, 7200 seconds here because of the half
    // switch, and the second comes a day after the collect. Both go out five seconds late, when
    // the bonus is past its strict limit.
    EXPECT_EQ(pending[0].when, Now().AddSeconds(7200 + 5));
    EXPECT_EQ(pending[1].when, Now().AddSeconds(86400 + 5));
}

// The blackjack panel, with its pips and labels.
class PanelFixture : public BonusFixture {
protected:
    // All widgets are attached before OnDataReady, so the panel is complete when it first runs.
    // The raw panel pointer refers to a component owned by its engine object, not by the fixture.
    PanelFixture() {
        auto& object = engine::GameObject::Create("BonusPanel");
        panel = &object.AddComponent<BonusCollectEffect>();
        panel->amountLabel = object.AddComponent<engine::ui::UILabel>();
        panel->collectButtonLabel =
            engine::GameObject::Create("Button").AddComponent<engine::ui::UILabel>();
        panel->megaBonusUntil =
            engine::GameObject::Create("Mega").AddComponent<engine::ui::UILabel>();
        panel->buttonCollider = Button();
        panel->particleSystem =
            engine::GameObject::Create("Coins").AddComponent<engine::ui::ParticleSystem>();
        for (int i = 0; i < 5; ++i) panel->pips.emplace_back(engine::GameObject::Create("Pip"));
        panel->OnDataReady();
    }
    int LitPips() const {
        int lit = 0;
        for (const auto& pip : panel->pips) lit += pip->ActiveSelf() ? 1 : 0;
        return lit;
    }

    BonusCollectEffect* panel = nullptr;
};

TEST_F(PanelFixture, TheFifthCollectIsTheMegaBonus) {
    auto recording = std::make_shared<RecordingTracker>(
        std::vector<std::string>{Events::MEGABONUS_CREDITS, Events::PERIODIC_CREDITS});
    TrackerManager::Instance().addTracker(recording);
    RecordingTracker& tracker = *recording;
    player().bonuses_collected = 4;
    panel->updateDisplay();
    EXPECT_EQ(panel->currentState, BonusCollectEffect::COLLECT_STATE);
    EXPECT_EQ(panel->rewardAmount, 600);
    // Four are collected, yet five pips are lit: the bonus that is ready counts as well. After the
    // press all five go out.
    EXPECT_EQ(LitPips(), 5);
    EXPECT_EQ(panel->megaBonusUntil->text(), "Mega Bonus ready!");

    const engine::Decimal before = player().credits();
    panel->collectBonus();
    EXPECT_EQ(player().credits() - before, engine::Decimal(600));
    EXPECT_EQ(player().bonuses_collected, 5);
    EXPECT_EQ(player().last_daily_credits, Now());
    EXPECT_FALSE(prefs().HasPendingWrites()) << "stamp and payment in the one save";
    EXPECT_EQ(LitPips(), 0);
    EXPECT_EQ(panel->megaBonusUntil->text(), "5 until Mega Bonus");
    ASSERT_EQ(tracker.events.size(), 1u);
    // A result of 0 from rfind started at position 0 means the event begins with this name;
    // whatever follows the name is not checked.
    EXPECT_EQ(tracker.events[0].rfind("Megabonus Credits", 0), 0u);

    EXPECT_FALSE(panel->buttonCollider->isEnabled()) << "off while the amount counts down";
    // Long enough for the count-down to finish, after which the label changes from the amount to
    // its closing text.
    world.RunFor(2.1);
    EXPECT_EQ(panel->amountLabel->text(), "Collected");
    EXPECT_GE(panel->particleSystem->particleCount(), 1) << "coins shot while it counts";
    panel->collectBonus();
    EXPECT_EQ(player().credits() - before, engine::Decimal(600)) << "a second press pays nothing";
}

TEST_F(PanelFixture, TheAmountIsTakenAtThePress) {
    player().last_daily_credits = engine::DateTime::UnixEpoch;
    panel->updateDisplay();
    EXPECT_EQ(panel->rewardAmount, 200);
    // The special moves the clock ten days on, but the stamp is at the epoch, so the bonus is due
    // before and after. Only the amount changes, from the 200 displayed to 400.
    Special("2x_bonus_collect");  // the day turned while the panel was up
    const engine::Decimal before = player().credits();
    panel->collectBonus();
    EXPECT_EQ(player().credits() - before, engine::Decimal(400));
    EXPECT_EQ(panel->rewardAmount, 400) << "the count-down shows what was paid";
}

struct ClockCase {
    const char* name;
    std::vector<std::int64_t> presses;  // seconds from the first press, one press each
    int paid;
};

// Whatever the clock does, a bonus is never paid twice in one interval and never lost once due.
TEST_F(PanelFixture, ClockChangesNeverPayTwiceInOneInterval) {
    // In "forward then back" the second press stamps 86400, so the presses at 100 and 14401 see a
    // stamp in the future and pay nothing; 86400 + 14401 pays the third. In "back a day", -71999
    // is a full interval after the clock was set back, yet still before the stamp at 0.
    const ClockCase cases[] = {
        {"back an hour", {0, -3600, 14400, 14401}, 2},
        {"back a day", {0, -86400, -71999, 14401}, 2},
        {"forward", {0, 86400, 86500}, 2},
        {"forward then back", {0, 86400, 100, 14401, 86400 + 14401}, 3},
    };
    const engine::DateTime start = Now();
    for (const auto& c : cases) {
        clock().SetUtcNow(start);
        // Each case starts again from the same time with a stamp long past, so its first press is
        // due and nothing depends on the case before.
        player().last_daily_credits = engine::DateTime::UnixEpoch;
        int paid = 0;
        std::vector<engine::DateTime> stamps;
        for (const std::int64_t offset : c.presses) {
            clock().SetUtcNow(start.AddSeconds(static_cast<double>(offset)));
            world.RunFor(2.2);  // past any count-down
            panel->updateDisplay();
            const engine::Decimal before = player().credits();
            panel->collectBonus();
            if (player().credits() > before) {
                ++paid;
                stamps.push_back(player().last_daily_credits);
            }
        }
        EXPECT_EQ(paid, c.paid) << c.name;
        for (std::size_t i = 1; i < stamps.size(); ++i) {
            // The count alone could be right with payments too close together, so each pair of
            // stamps must also lie more than a whole interval apart.
            EXPECT_GT(stamps[i] - stamps[i - 1], std::chrono::duration_cast<engine::Ticks>(14400s))
                << c.name;
        }
    }
}

// Built without the app fixture, so there is no player. The data folder is declared before the
// world and therefore outlives it on the way out.
TEST(BonusPanelWithoutPlayer, PaysNothingAndCountsNothing) {
    engine::test::ScopedDataFolder data;
    engine::HeadlessWorld world;
    engine::log::SetEcho(false);
    engine::log::Capture log;
    auto& object = engine::GameObject::Create("BonusPanel");
    auto& panel = object.AddComponent<BonusCollectEffect>();
    panel.buttonCollider = Button();
    panel.OnDataReady();
    // The state must be checked first: if the panel were not ready to collect, the press might do
    // nothing for another reason and the test would prove little.
    ASSERT_EQ(panel.currentState, BonusCollectEffect::COLLECT_STATE);
    panel.collectBonus();
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
    EXPECT_TRUE(panel.buttonCollider->isEnabled()) << "no count-down of an amount never paid";
    engine::log::SetEcho(true);
}

TEST_F(BonusFixture, ACountdownLabelStopsAtZeroAndRestartsOnACollect) {
    auto& object = engine::GameObject::Create("Countdown");
    auto& text = object.AddComponent<engine::ui::UILabel>();
    auto& label = object.AddComponent<DynamicCountdownLabel>();
    label.timerLabel = text;
    label.timeToLookUp = DynamicCountdownLabel::BindToDateTime::BONUS_COLLECT;
    label.timePrefix = "";
    // Leaves three seconds of the plain interval, so the label passes through a running text,
    // reaches zero and stops within a few seconds of world time.
    CollectedSecondsAgo(14400 - 3);
    label.SetTimeAndStartInvoking(label.GetTimeRemainingInSeconds());
    world.RunFor(0.5);
    EXPECT_EQ(text.text(), "0:00:02");
    world.RunFor(4);
    EXPECT_EQ(text.text(), "00:00:00");
    EXPECT_FALSE(label.isUpdating);
    CollectedSecondsAgo(0);
    // The label has stopped updating by now, so the notification is what sets it going again. It
    // reads the new stamp, and half a second into 4:00:00 the text is 3:59:59.
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::BonusCollected);
    world.RunFor(0.5);
    EXPECT_EQ(text.text(), "3:59:59");
}

}  // namespace
}  // namespace zentorra::testing

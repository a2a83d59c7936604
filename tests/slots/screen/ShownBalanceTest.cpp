// What the machine screen's credits counter shows while spins, wins and rewards move the balance:
// the wallet less what running presentations still hold back, the price gone as the spin starts,
// a win counted up from the number shown, and the wallet itself once everything has settled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/player/PlayerScore.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "engine/core/Find.h"
#include "engine/core/Templates.h"
#include "engine/ui/UILabel.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/CurrencyStatView.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "store/screen/ItemsGranted.h"

namespace zentorra {
namespace {

using engine::Decimal;

class ShownBalanceTest : public testing::MachineScreenFixture {
protected:
    ShownBalanceTest() {
        UseTessel1();
        BuildScreen();
        counter_ =
            engine::FindWithTag(GameControlUI::kCreditsViewTag)->GetComponent<CurrencyStatView>();
    }

    static Decimal Wallet() { return App::Player()->credits(); }
    static std::string Text(const Decimal& amount) {
        return amount.Format(BrevantoGame::numberFormat);
    }
    // The number the counter shows now.
    Decimal Shown() const {
        std::string digits;
        for (const char c : counter_->UI.label->text()) {
            if (c >= '0' && c <= '9') digits += c;
        }
        return Decimal::Parse(digits).value_or(Decimal(-1));
    }
    // Nothing moves and the counter has come to rest on the wallet.
    bool Settled() {
        return !slots().HasState(SlotsEngine::SPINNING | SlotsEngine::REDEEMING) &&
               reels().GetSpinState() == ReelsManager::SpinState::Idle &&
               counter_->GetTickTimeLeft() == 0 && Shown() == Wallet();
    }
    // Plays the spin pressed last to its end (at most 30 s), noting each frame what the counter
    // shows.
    std::vector<Decimal> PlayOut() {
        std::vector<Decimal> shown;
        for (int i = 0; i < 1800 && !(i > 0 && Settled()); ++i) {
            world.StepFrames(1);
            shown.push_back(Shown());
        }
        return shown;
    }
    // A first payline of five 03s: a win on Tessel1.
    void ForceWin() {
        slots().debugForceFixed = true;
        slots().debugFixedResults = {"03", "03", "03", "03", "03"};
    }

    CurrencyStatView* counter_ = nullptr;
};

TEST_F(ShownBalanceTest, ThePriceLeavesTheCounterAsTheSpinStarts) {
    ASSERT_EQ(Shown(), Wallet());
    for (int spin = 0; spin < 3; ++spin) {
        const Decimal start = Wallet();
        slots().PlayerPressSpinButton();
        ASSERT_TRUE(slots().HasState(SlotsEngine::SPINNING));
        const Decimal price = machine().currentPlayPrice();
        world.StepFrames(1);
        EXPECT_EQ(Shown().ToString(), (start - price).ToString()) << "spin " << spin;
        PlayOut();
        EXPECT_EQ(Shown().ToString(), Wallet().ToString()) << "at rest after spin " << spin;
    }
}

TEST_F(ShownBalanceTest, AWinCountsUpFromTheNumberShownToTheWalletNeverThroughZero) {
    ForceWin();
    const Decimal price = machine().currentPlayPrice();
    const Decimal afterPrice = Wallet() - price;
    slots().PlayerPressSpinButton();
    const std::vector<Decimal> shown = PlayOut();
    ASSERT_GT(machine().finalCreditPayout, Decimal());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), afterPrice);
    EXPECT_EQ(shown.back(), Wallet());
    EXPECT_EQ(Wallet(), afterPrice + machine().finalCreditPayout);
    bool counted = false;
    for (std::size_t i = 1; i < shown.size(); ++i) {
        ASSERT_GE(shown[i], shown[i - 1]) << "frame " << i << ": the count went back";
        ASSERT_GE(shown[i], afterPrice) << "frame " << i;
        counted = counted || (shown[i] > afterPrice && shown[i] < Wallet());
    }
    EXPECT_TRUE(counted) << "the win is counted up, not jumped to";
    EXPECT_EQ(hud().lastWinLabel->text(), Text(machine().finalCreditPayout));
}

// WIN shows what the spin just played won: a losing spin after a win shows 0, not the earlier win.
TEST_F(ShownBalanceTest, WinShowsThisSpinsWin) {
    ForceWin();
    slots().PlayerPressSpinButton();
    PlayOut();
    const Decimal won = machine().finalCreditPayout;
    ASSERT_GT(won, Decimal());
    EXPECT_EQ(hud().lastWinLabel->text(), Text(won));
    slots().debugForceFixed = true;
    slots().debugFixedResults = {"03", "04", "05", "06", "07"};
    for (int spin = 0; spin < 10 && machine().finalCreditPayout > Decimal(); ++spin) {
        slots().PlayerPressSpinButton();
        PlayOut();
    }
    ASSERT_EQ(machine().finalCreditPayout, Decimal()) << "no losing spin to look at";
    EXPECT_EQ(hud().lastWinLabel->text(), "0");
    EXPECT_EQ(Shown(), Wallet());
}

TEST_F(ShownBalanceTest, SeveralPresentationsHoldBackAtOnceAndEachReleasesItsOwn) {
    PlayerScore& score = *PlayerScore::Instance();
    score.SetCredits(10000);
    world.StepFrames(1);
    score.AddCredits(500, 1, false, true);
    score.AddCredits(300, 2, false, true);
    HudHold reward;
    App::Player()->AddCredits(200, "");
    reward.Hold(200, 0);
    // A change no presentation holds shows at once.
    score.RemoveCredits(1000);
    world.StepFrames(1);
    EXPECT_EQ(Wallet(), Decimal(10000));
    EXPECT_EQ(PlayerStatsUIDeductibles::ShownCredits(), Decimal(9000));
    EXPECT_EQ(Shown(), Decimal(9000));
    // Each delayed grant shows when its own delay ends, the reward still held.
    world.RunFor(1.1);
    EXPECT_EQ(PlayerStatsUIDeductibles::ShownCredits(), Decimal(9500));
    EXPECT_EQ(counter_->UI.tickLabel->targetValue, Decimal(9500));
    world.RunFor(1.0);
    EXPECT_EQ(PlayerStatsUIDeductibles::ShownCredits(), Decimal(9800));
    world.RunUntil([this] { return counter_->GetTickTimeLeft() == 0; }, 600);
    EXPECT_EQ(Shown(), Decimal(9800));
    ASSERT_TRUE(reward.Release());
    score.UpdateCreditsDisplays();
    world.RunUntil([this] { return counter_->GetTickTimeLeft() == 0; }, 600);
    EXPECT_EQ(Shown(), Wallet());
}

// A purchase or a bonus collected while the reels turn shows at once; the spin's win still
// counts up by itself, and the counter ends on the wallet.
TEST_F(ShownBalanceTest, AGrantDuringASpinShowsAtOnceAndTheWinStillCountsUp) {
    ForceWin();
    const Decimal price = machine().currentPlayPrice();
    const Decimal afterPrice = Wallet() - price;
    slots().PlayerPressSpinButton();
    world.StepFrames(5);
    ASSERT_TRUE(slots().HasState(SlotsEngine::SPINNING));
    App::Player()->AddCredits(25000, "");
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::UpdatePlayerStats);
    EXPECT_EQ(counter_->UI.tickLabel->targetValue, afterPrice + Decimal(25000))
        << "the counter heads for the grant at once";
    const std::vector<Decimal> shown = PlayOut();
    ASSERT_GT(machine().finalCreditPayout, Decimal());
    for (std::size_t i = 1; i < shown.size(); ++i) {
        ASSERT_GE(shown[i], shown[i - 1]) << "frame " << i;
    }
    EXPECT_EQ(Shown(), Wallet());
    EXPECT_EQ(Wallet(), afterPrice + Decimal(25000) + machine().finalCreditPayout);
}

// A window shows a copy of the counter (the store's, the daily goals'): the copy shows the
// balance on its own number and leaves the screen's counter, held through a free-spin run, alone.
TEST_F(ShownBalanceTest, AWindowsCopyOfTheCounterShowsTheBalanceOnItsOwnNumber) {
    engine::GameObject& view = counter_->gameObject();
    const std::string before = counter_->UI.label->text();
    engine::GameObject& copyObject = engine::Instantiate(view, view.Parent());
    counter_->HoldDisplayValue(true);
    auto* copy = copyObject.GetComponent<CurrencyStatView>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->UI.label.Get(), counter_->UI.label.Get());
    ASSERT_TRUE(copy->UI.tickLabel);
    EXPECT_EQ(&copy->UI.tickLabel->gameObject(), &copy->UI.label->gameObject());
    PlayerScore::Instance()->AddCredits(5000, 0, false, true);
    world.RunUntil([copy] { return copy->GetTickTimeLeft() == 0; }, 600);
    EXPECT_EQ(copy->UI.label->text(), Text(Wallet()));
    EXPECT_EQ(counter_->UI.label->text(), before) << "the held counter keeps its number";
    counter_->HoldDisplayValue(false);
    world.RunUntil([this] { return counter_->GetTickTimeLeft() == 0; }, 600);
    EXPECT_EQ(Shown(), Wallet());
}

}  // namespace
}  // namespace zentorra

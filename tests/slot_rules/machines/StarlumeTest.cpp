// The expanding-wild machine: a landing wild expands, locks its reel and queues one respin; the
// respin chain; free spins won by chance, never with a wild or inside free spins.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/RandomSet.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/StarlumeSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = StarlumeSlotMachine;
using Window = std::vector<std::vector<std::string>>;

// The debug tools' free-spin switch turned on.
class ForcedFreeSpins : public testing::FakeSpinContext {
public:
    bool DebugForceFreespin() const override { return true; }
};

// A bet of 1 with 25 lines lets a payout be read straight from the pay table: 25 lines at 15 each
// give 375. The spin kind is set directly, without a token, so tests can call single steps of a
// spin.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = kind;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 25;
    return machine;
}

// No two reels side by side share a symbol: nothing pays, even with one reel wild.
Window Quiet() {
    return {{"01", "02", "03"},
            {"04", "05", "06"},
            {"07", "08", "09"},
            {"06", "01", "02"},
            {"03", "04", "05"}};
}

// The window written and the given reels' wilds landed at their rows.
void Land(Machine& machine, const std::vector<std::pair<int, int>>& wilds) {
    // The whole window is rewritten first, which removes wilds left by an earlier call on the same
    // machine.
    testing::SetWindow(machine, Quiet());
    // Both arrays start cleared and are handed over whole, so an empty list also clears the flags
    // of an earlier call. The locks in reelsLocked are left as they were.
    std::array<bool, Machine::kReels> expanding{};
    std::array<std::int32_t, Machine::kReels> rows{};
    for (const auto& [reel, row] : wilds) {
        machine.SetSymbol(reel, row, "wi");
        expanding[static_cast<std::size_t>(reel)] = true;
        // A row counts only where its flag is true, since 0 is both the top row and the default of
        // a reel without a wild.
        rows[static_cast<std::size_t>(reel)] = row;
    }
    machine.setReelsExpandingAndLocking(expanding);
    machine.setRowToExpandFrom(rows);
}

TEST(Starlume, ALandingWildExpandsLocksAndQueuesOneRespin) {
    const struct {
        const char* what;
        SpinType kind;
        std::vector<std::pair<int, int>> wilds;
        // Respin tokens expected after the spin. Two wilds landing together still queue one, not
        // one each.
        int respins;
    } cases[] = {
        {"reel 3 from row 2", SpinType::NORMAL, {{2, 2}}, 1},
        {"reels 2 and 4 at once", SpinType::NORMAL, {{1, 0}, {3, 1}}, 1},
        {"on a respin", SpinType::RESPIN, {{3, 2}}, 1},
        {"in free spins: no respin", SpinType::FREESPIN, {{2, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new machine for each case, so no lock or token carries over from the case before.
        auto machine = Ready(c.kind);
        Land(*machine, c.wilds);
        machine->Tally();
        machine->ActuateResults();
        machine->SetFinalPayout();
        for (int reel = 0; reel < 5; ++reel) {
            const bool expanded = std::any_of(c.wilds.begin(), c.wilds.end(),
                                              [reel](const auto& w) { return w.first == reel; });
            // The lock is compared in both directions: a reel with a wild must be locked and a
            // reel without one must stay open. With wilds on reels 1 and 3, reels 0, 2 and 4 have
            // to read 0.
            EXPECT_EQ(machine->reelsLocked[static_cast<std::size_t>(reel)] != 0, expanded);
            for (int row = 0; row < 3; ++row) {
                if (expanded) {
                    EXPECT_EQ(machine->slotResults(reel, row), "wi");
                }
            }
        }
        EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), c.respins);
        EXPECT_FALSE(machine->freespinFeatureTriggered) << "a spin that lands a wild";
    }
}

TEST(Starlume, TheLinesPayWithTheWholeReelWild) {
    auto machine = Ready();
    Window window = Quiet();
    window[0] = {"10", "10", "10"};
    window[1] = {"10", "10", "10"};
    testing::SetWindow(*machine, window);
    machine->SetSymbol(2, 2, "wi");
    machine->setReelsExpandingAndLocking({false, false, true, false, false});
    machine->setRowToExpandFrom({0, 0, 2, 0, 0});
    machine->Tally();
    // This first payout is taken ahead of ActuateResults, while the wild covers just one cell of
    // reel 2, to give the figure the expanded one is compared with.
    machine->SetFinalPayout();
    // Before the expansion only the lines through reel 3's bottom row run three reels.
    const Decimal before = machine->finalCreditPayout;
    // Tally is not called again, so the lines won through the widened wild have to reach the
    // payout through ActuateResults and SetFinalPayout alone.
    machine->ActuateResults();
    machine->SetFinalPayout();
    // After it every line runs three reels of "10" (15 each); reel 4 shows no "10".
    EXPECT_EQ(machine->finalCreditPayout, Decimal(25 * 15));
    EXPECT_LT(before, machine->finalCreditPayout);
}

TEST(Starlume, ARespinHoldsTheLockedReelsAndCountsNoWildOnThem) {
    RandomSet::Seed(11);
    auto machine = Ready(SpinType::RESPIN);
    Land(*machine, {{2, 1}});
    // Locks reel 2 and fills it with wilds, which is the state the respins below start from.
    machine->ActuateResults();
    machine->stops[2] = 99;  // no draw may touch it
    for (int spin = 0; spin < 200; ++spin) {
        machine->SetSlotResults();
        EXPECT_EQ(machine->stops[2], 99);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(machine->slotResults(2, row), "wi");
        // A held reel must not be flagged as expanding again, although it still shows wilds.
        EXPECT_FALSE(machine->reelsExpandingAndLocking()[2]);
        int wilds = 0;
        // Reel 2 is left out of the count. With its three held wilds and one new wild on reel 4,
        // numWildSymbols has to be 1, not 4.
        for (const int reel : {0, 1, 3, 4}) {
            for (int row = 0; row < 3; ++row) wilds += machine->slotResults(reel, row) == "wi";
        }
        EXPECT_EQ(machine->numWildSymbols, wilds);
    }
    // With reels 2, 3 and 4 locked no respin can land a new wild.
    machine->reelsLocked = {0, 1, 1, 1, 0};
    for (int spin = 0; spin < 200; ++spin) {
        machine->SetSlotResults();
        EXPECT_FALSE(machine->AnyReelExpanding());
    }
    // The next paid spin starts with every reel unlocked.
    machine->spinType = SpinType::NORMAL;
    // No token is inserted here: SetSlotResults drops the locks because of the spin kind alone. On
    // the respins above, the same call kept them.
    machine->SetSlotResults();
    for (const auto locked : machine->reelsLocked) EXPECT_EQ(locked, 0);
}

TEST(Starlume, FreeSpinsComeOnlyWithoutAWildAndOutsideFreeSpins) {
    auto machine = Ready();
    EXPECT_EQ(machine->FreespinOdds(), 142) << "draws 0 to 141 of 0 to 9999";
    ForcedFreeSpins forced;
    // Forcing the feature takes chance out of the test, so each case below shows just the effect
    // of the spin kind and of a wild in the window.
    machine->BindContext(forced);
    const struct {
        SpinType kind;
        bool wild;
        bool triggered;
    } cases[] = {
        {SpinType::NORMAL, false, true},    {SpinType::RESPIN, false, true},
        {SpinType::NORMAL, true, false},    {SpinType::RESPIN, true, false},
        {SpinType::FREESPIN, false, false}, {SpinType::BONUS, false, false},
    };
    for (const auto& c : cases) {
        machine->spinType = c.kind;
        // One machine serves all the cases, so the tokens are emptied before each.
        machine->ClearTokens();
        Land(*machine, c.wild ? std::vector<std::pair<int, int>>{{1, 0}}
                              : std::vector<std::pair<int, int>>{});
        machine->TallyFreespinFeature();
        EXPECT_EQ(machine->freespinFeatureTriggered, c.triggered) << static_cast<int>(c.kind);
        // The two triggering cases come first, so the later ones also show that the gain falls
        // back from 10 to 0 when nothing triggers.
        EXPECT_EQ(machine->freespinsGained, c.triggered ? 10 : 0);
    }
    // The trigger unlocks every reel before this spin's own wilds lock theirs.
    machine->spinType = SpinType::RESPIN;
    // Reels 1 and 3 are locked by hand, as they would be midway through a chain of respins. Land
    // with no wilds leaves these locks alone.
    machine->reelsLocked = {0, 1, 0, 1, 0};
    Land(*machine, {});
    machine->TallyFreespinFeature();
    machine->ActuateResults();
    for (const auto locked : machine->reelsLocked) EXPECT_EQ(locked, 0);
    // The ten free spins are queued as tokens, and with no wild landed the respin chain ends here.
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 10);
    EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 0);
}

TEST(Starlume, TheSimulatorsSwitchIsOffAndTheChanceIsAboutOneAndAHalfPercent) {
    // The fixed seed makes the count the same on each run, so the test can't fail now and then by
    // chance.
    RandomSet::Seed(5);
    auto machine = Ready();
    int triggers = 0;
    constexpr int kSpins = 20000;
    for (int i = 0; i < kSpins; ++i) {
        // A window without wilds on every pass, because a wild would rule the feature out and
        // lower the count.
        Land(*machine, {});
        machine->TallyFreespinFeature();
        // The flag adds 1 or 0. It has to be set anew by each call, or one trigger would be
        // counted again on later passes.
        triggers += machine->freespinFeatureTriggered;
    }
    // 1.42%: 284 expected, the 99.9% band about 233 to 338.
    EXPECT_GT(triggers, 233);
    EXPECT_LT(triggers, 338);
}

TEST(Starlume, AWildLockedInFreeSpinsStaysForTheRun) {
    RandomSet::Seed(2);
    auto machine = Ready(SpinType::FREESPIN);
    Land(*machine, {{3, 0}});
    machine->ActuateResults();
    for (int spin = 0; spin < 50; ++spin) {
        machine->SetSlotResults();
        // The steps follow the order of a real spin: the window is drawn, then tallied, then the
        // results take effect. Reel 3 must come through all three, still locked and wild, on each
        // of the 50 spins.
        machine->Tally();
        machine->ActuateResults();
        EXPECT_NE(machine->reelsLocked[3], 0);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(machine->slotResults(3, row), "wi");
        // Other reels may land wilds during the run as well, and those must queue no respin
        // either.
        EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 0);
    }
}

TEST(Starlume, TheForcedMiniGameWildGoesToTheFirstOfReelsFourThreeAndTwoWithoutOne) {
    // Reels are counted from 0 here, so 3, 2 and 1 are the fourth, third and second reel. A gets
    // of -1 matches no reel: all three already show a wild and nothing is added.
    const struct {
        std::vector<int> showing;
        int gets;
    } cases[] = {{{}, 3}, {{3}, 2}, {{3, 2}, 1}, {{3, 2, 1}, -1}};
    for (const auto& c : cases) {
        auto machine = Ready();
        testing::SetWindow(*machine, Quiet());
        for (const int reel : c.showing) machine->SetSymbol(reel, 0, "wi");
        machine->AddMinigameScatter();
        for (const int reel : {1, 2, 3}) {
            int wilds = 0;
            for (int row = 0; row < 3; ++row) wilds += machine->slotResults(reel, row) == "wi";
            const bool had = std::find(c.showing.begin(), c.showing.end(), reel) != c.showing.end();
            // The count is exact, so a second wild on a reel that had one would fail too. With a
            // wild showing on reel 3, reels 3 and 2 must hold one each and reel 1 none.
            EXPECT_EQ(wilds, had || reel == c.gets ? 1 : 0) << "reel " << reel;
        }
        EXPECT_FALSE(machine->AnyReelExpanding()) << "that wild does not expand";
    }
}

}  // namespace
}  // namespace zentorra

// Pyramid: its drawn reel sets, the free-game trigger on the middle reels, the prize draws with
// the values not won, the free-game multiplier and its own sampling report.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "slots/SlotTestSupport.h"
#include "slots/machines/PyramidSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = PyramidSlotMachine;

// Bet 1 on 25 lines makes a paid spin cost 25, the figure the sampling test counts on: two paid
// spins there spend 50. A kind other than NORMAL is set before any PrepMachine, which picks the
// reel set by it.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = kind;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 25;
    return machine;
}

// A losing window with "bo" on the rows asked for of reels 1, 2 and 3.
void ShowBo(Machine& machine, int reel1, int reel2, int reel3) {
    // The losing window goes in first and the bo cells overwrite it from row 0 down. With counts
    // 3, 2, 3 reel 2 gets bo on rows 0 and 1 and keeps its losing symbol below them.
    testing::SetWindow(machine, testing::LosingWindow());
    const int rows[] = {reel1, reel2, reel3};
    for (int reel = 1; reel <= 3; ++reel) {
        for (int row = 0; row < rows[reel - 1]; ++row) machine.SetSymbol(reel, row, "bo");
    }
}

TEST(PyramidTables, SetsHoldTheirCountsAndBoRuns) {
    auto machine = Ready();
    ASSERT_EQ(machine->reelsData.size(), 25u);
    const std::vector<std::vector<std::size_t>> lengths = {{24, 38, 31, 38, 21},
                                                           {25, 35, 31, 39, 21},
                                                           {24, 28, 29, 28, 18},
                                                           {20, 48, 35, 22, 20},
                                                           {25, 24, 23, 23, 23}};
    const std::vector<std::vector<int>> boRuns = {
        {0, 14, 10, 13, 0}, {0, 9, 10, 13, 0}, {0, 17, 18, 17, 0}};
    for (std::size_t set = 0; set < 5; ++set) {
        for (std::size_t reel = 0; reel < 5; ++reel) {
            // The strips lie in one flat list, five to a set, so reel 1 of set 3 is entry 16.
            const auto& strip = machine->reelsData[set * 5 + reel];
            EXPECT_EQ(strip.size(), lengths[set][reel]) << set << " " << reel;
            const auto bo = std::count(strip.begin(), strip.end(), "bo");
            // Sets 0 to 2 hold bo on reels 1 to 3 alone. The set < 3 test also keeps the read
            // inside boRuns, which has three rows.
            EXPECT_EQ(bo, set < 3 ? boRuns[set][reel] : 0) << set << " " << reel;
            if (bo > 0) {
                // One unbroken run.
                const auto first = std::find(strip.begin(), strip.end(), "bo");
                // All bo lie at or after the first one, so first + bo cannot pass the strip's end.
                // If that whole stretch is bo, none is left elsewhere on the strip.
                EXPECT_TRUE(
                    std::all_of(first, first + bo, [](const std::string& c) { return c == "bo"; }));
            }
            const auto wi = std::count(strip.begin(), strip.end(), "wi");
            if (set >= 3 || reel == 0) {
                EXPECT_EQ(wi, 0) << set << " " << reel;
            }
            // Set 3 carries the four best symbols, set 4 the five lowest.
            const std::string lowest = set == 3 ? "07" : "02", highest = set == 3 ? "10" : "06";
            // The codes are compared as text, which orders them by number because each has two
            // digits: "07" < "10". A letter code such as "bo" sorts above "10" and so fails here
            // too.
            for (const std::string& code : strip) {
                if (set < 3) continue;
                EXPECT_TRUE(code >= lowest && code <= highest) << set << " " << code;
            }
        }
    }
    // Set 3 reel 1 and set 4 reel 0 by count.
    const auto& d1 = machine->reelsData[3 * 5 + 1];
    // The length check alone would miss one symbol swapped for another within the range, so two
    // counts are pinned on this strip of 48 and two on the next one of 25.
    EXPECT_EQ(std::count(d1.begin(), d1.end(), "07"), 15);
    EXPECT_EQ(std::count(d1.begin(), d1.end(), "10"), 7);
    const auto& e0 = machine->reelsData[4 * 5 + 0];
    EXPECT_EQ(std::count(e0.begin(), e0.end(), "06"), 7);
    EXPECT_EQ(std::count(e0.begin(), e0.end(), "04"), 3);
}

// The trigger needs all nine cells on reels 1 to 3, while the near hit looks at reels 1 and 2
// only: 3, 3, 0 gives 2 without a trigger, and 2, 3, 3 gives 5 although eight bo are showing.
TEST(PyramidFeature, NineBoTriggerAndTwoFullReelsAreANearHit) {
    const struct {
        int reel1, reel2, reel3;
        bool triggers;
        int nearHitAfter;
    } cases[] = {
        {3, 3, 3, true, 2},  {3, 3, 2, false, 2}, {3, 3, 0, false, 2},
        {3, 2, 3, false, 5}, {2, 3, 3, false, 5}, {0, 0, 0, false, 5},
    };
    for (const auto& c : cases) {
        auto machine = Ready();
        ShowBo(*machine, c.reel1, c.reel2, c.reel3);
        machine->TallyFreespinFeature();
        machine->SetNearHit();
        const std::string name =
            std::to_string(c.reel1) + std::to_string(c.reel2) + std::to_string(c.reel3);
        EXPECT_EQ(machine->freespinFeatureTriggered, c.triggers) << name;
        EXPECT_EQ(machine->nearHitAfterReel, c.nearHitAfter) << name;
        EXPECT_EQ(machine->slotWinningSymbols(2, 0), c.triggers ? 1 : 0) << name;
        // The tally only marks the trigger and its winning cells. The free spins are gained later,
        // in ActuateResults, as the draw test shows.
        EXPECT_EQ(machine->freespinsGained, 0) << name;
    }
}

// The values a roller holds, sorted.
std::vector<std::int32_t> Sorted(std::vector<std::int32_t> values) {
    // The vector is taken by value, so the caller's order stays as it was. Sorting lets a draw in
    // any order be compared with the full set.
    std::sort(values.begin(), values.end());
    return values;
}

TEST(PyramidFeature, TheDrawsArePermutationsOfEachRoller) {
    RandomSet::Seed(9);
    auto machine = Ready();
    machine->SetSpinBet(10);
    machine->lineLevelSelection = 25;
    for (int trigger = 0; trigger < 200; ++trigger) {
        // Without this the tokens of earlier rounds would add up, and the count below could not
        // equal one round's spins.
        machine->ClearTokens();
        ShowBo(*machine, 3, 3, 3);
        machine->TallyFreespinFeature();
        machine->ActuateResults();
        std::vector<std::int32_t> prizes;
        for (const Decimal& prize : machine->freegameOtherPrizes) {
            // At bet 10 a prize is 10 x 25 x its multiplier, so dividing by 250 gives the
            // multiplier back: 2000 becomes 8.
            prizes.push_back(static_cast<std::int32_t>(prize.ToDouble() / 250));
        }
        // The won value joins the ones not won, and together they must be the roller's whole set.
        // Getting the full set in all 200 rounds shows that values used by one trigger are
        // available to the next.
        prizes.push_back(static_cast<std::int32_t>(machine->freegamePrize.ToDouble() / 250));
        EXPECT_EQ(Sorted(prizes), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 8}));
        std::vector<std::int32_t> spins(machine->freegameOtherSpins.begin(),
                                        machine->freegameOtherSpins.end());
        spins.push_back(machine->freegameSpins);
        EXPECT_EQ(Sorted(spins), (std::vector<std::int32_t>{5, 7, 8, 10}));
        std::vector<std::int32_t> mults(machine->freegameOtherMults.begin(),
                                        machine->freegameOtherMults.end());
        mults.push_back(machine->freegameMult);
        EXPECT_EQ(Sorted(mults), (std::vector<std::int32_t>{1, 2, 3, 5}));
        EXPECT_EQ(machine->freespinHitCreditValue, machine->freegamePrize);
        EXPECT_EQ(machine->freespinsGained, machine->freegameSpins);
        ASSERT_EQ(machine->GetTokenCount(SpinType::FREESPIN), machine->freegameSpins);
        // The token carries the bet of 10, not the 250 staked over all lines.
        EXPECT_EQ(machine->Tokens().At(0).betLevel, Decimal(10));
    }
}

TEST(PyramidFeature, APrizeOfEightAtTenOnTwentyFiveLinesPaysTwoThousand) {
    auto machine = Ready();
    machine->SetSpinBet(10);
    ShowBo(*machine, 3, 3, 3);
    machine->TallyFreespinFeature();
    // Only the 8 is left in the prize roller: the draw must take it.
    for (const std::int32_t value : {1, 2, 3, 4, 5}) machine->freegamePrizeMultRoller.use(value);
    // ActuateResults is not run in this test, as its draw would be random. The roll, the prize and
    // the credit are set step by step instead, with one possible outcome.
    const std::int32_t prizeMult = machine->freegamePrizeMultRoller.roll();
    EXPECT_EQ(prizeMult, 8);
    machine->freegamePrizeMultRoller.reset();
    // 10 x 25 x 8 = 2000, where the 25 comes from scatterPayoutMult.
    machine->freegamePrize =
        machine->spinBetLevel * machine->scatterPayoutMult() * Decimal(prizeMult);
    EXPECT_EQ(machine->freegamePrize, Decimal(2000));
    machine->freespinHitCreditValue = machine->freegamePrize;
    // The window has no line win, so the payout is the free-game prize alone.
    machine->SetFinalPayout();
    EXPECT_EQ(machine->finalCreditPayout, Decimal(2000)) << "paid with the triggering spin";
}

TEST(PyramidFeature, FreeSpinsMultiplyAndAPaidSpinClearsTheFreeGame) {
    auto machine = Ready(SpinType::FREESPIN);
    machine->freegameMult = 3;
    machine->freegamePrize = Decimal(50);
    machine->freegameSpins = 7;
    machine->PrepMachine();
    // Free spins draw from sets 3 and 4, paid spins from sets 0 to 2.
    EXPECT_GE(machine->currentReelData, 3);
    machine->SetMultiplier();
    machine->scatterCreditValue = Decimal(40);
    machine->SetFinalPayout();
    // 40 x 3 = 120. The freegamePrize of 50 left from the trigger is not added again, or this
    // would be at least 170.
    EXPECT_EQ(machine->finalCreditPayout, Decimal(120));
    EXPECT_EQ(machine->freegameSpins, 7) << "a free spin keeps the drawn values";

    // A forced free game during free spins changes nothing.
    testing::SetWindow(*machine, testing::LosingWindow());
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 0);

    machine->spinType = SpinType::NORMAL;
    machine->PrepMachine();
    EXPECT_LE(machine->currentReelData, 2);
    // PrepMachine for a paid spin drops the values that the free spin above kept. The multiplier
    // returns to 1, not 0, so that paid wins pass through SetMultiplier unchanged.
    EXPECT_TRUE(machine->freegamePrize.IsZero());
    EXPECT_EQ(machine->freegameSpins, 0);
    EXPECT_EQ(machine->freegameMult, 1);
    machine->SetMultiplier();
    EXPECT_EQ(machine->creditWinningsMult, Decimal(1));

    machine->AddFreespinScatter();
    // The same call that did nothing in a free spin now lays three bo on each of three reels.
    EXPECT_EQ(machine->numFreespinSymbols, 9);
}

TEST(PyramidFeature, TheReelSetsAreDrawnByWeight) {
    RandomSet::Seed(4);
    auto machine = Ready();
    std::array<int, 5> drawn{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        // Alternating the kind gives each 50,000 draws, so the shares are taken per kind: the
        // first three add up to 1, and so do the last two.
        machine->spinType = i % 2 == 0 ? SpinType::NORMAL : SpinType::FREESPIN;
        machine->PrepMachine();
        ++drawn[static_cast<std::size_t>(machine->currentReelData)];
    }
    const double half = kDraws / 2.0;
    const double shares[] = {0.20, 0.62, 0.18, 0.25, 0.75};
    for (std::size_t set = 0; set < 5; ++set) {
        // The margin of 0.01 is 500 draws, over four standard deviations even for the share of
        // 0.62, and the fixed seed makes each run repeat the same draws.
        EXPECT_NEAR(drawn[set] / half, shares[set], 0.01) << set;
    }
}

TEST(PyramidSampling, TheReportCountsEachSetAndThePrizeAsBonus) {
    auto machine = Ready();
    // A triggering spin on set 2 with no line win, a winning spin on set 0, a free spin on set 4.
    machine->currentReelData = 2;
    machine->freespinFeatureTriggered = true;
    machine->freespinHitCreditValue = Decimal(50);
    machine->finalCreditPayout = Decimal(50);
    machine->LogSample();
    machine->freespinFeatureTriggered = false;
    machine->freespinHitCreditValue = Decimal();
    machine->currentReelData = 0;
    machine->finalCreditPayout = Decimal(10);
    machine->LogSample();
    machine->spinType = SpinType::FREESPIN;
    machine->currentReelData = 4;
    machine->finalCreditPayout = Decimal(30);
    machine->LogSample();
    machine->spinType = SpinType::BONUS;
    // The payout still stands at 30 here, so a bonus spin that was counted would show both in the
    // spins and in the shares.
    machine->LogSample();
    // Two paid spins at 25 each; the free spin adds a win but no spend.
    EXPECT_EQ(machine->sampleSpend.Value(), Decimal(50));
    EXPECT_EQ(machine->sampleMG_Spins, 0) << "the engine's counters stay untouched";
    // Every share is a win over the spend of 50: A 10 is 20%, the prize 50 is 100%, E 30 is 60%,
    // and the total 90 is 180%. C shows 0% because its whole payout was the prize, yet the spin
    // still counts as a hit. Sets without spins get no section of their own.
    EXPECT_EQ(machine->SamplingReport(),
              "^v^v^v  Sampled 3 Spins (free spins included) in Pyramid v^v^v^\n"
              "    machine RTP  --  180%\n"
              "        MG A           :  20%\n"
              "        MG B           :  0%\n"
              "        MG C           :  0%\n"
              "        MG Total       :  20%\n"
              "        Bonus          :  100%\n"
              "        FG D           :  0%\n"
              "        FG E           :  60%\n"
              "        FG Total       :  60%\n"
              "\n"
              "    Main Game A\n"
              "        hitrate        :  100%, every 1\n"
              "    Main Game C\n"
              "        hitrate        :  100%, every 1\n"
              "        FG trig rate   :  every 1\n"
              "    Free Game E\n"
              "        hitrate        :  100%, every 1\n");
    machine->ResetSampling();
    EXPECT_EQ(machine->SamplingReport().find("Main Game"), std::string::npos);
    // With nothing spent there is no ratio to give, so the report says n/a.
    EXPECT_NE(machine->SamplingReport().find("machine RTP  --  n/a"), std::string::npos);
}

TEST(PyramidSampling, AnotherThreadsCountersMergeIntoEveryGroup) {
    auto total = Ready();
    auto part = Ready();
    for (Machine* machine : {total.get(), part.get()}) {
        machine->sampleSpend = Decimal(100);
        machine->sampleMG_BonusWin = Decimal(7);
        machine->sampleMG_Spins = 3;
        for (std::size_t i = 0; i < 5; ++i) {
            // The spins differ from group to group, 1 to 5, so adding one group into another would
            // show. After the merge they must be 2, 4, 6, 8 and 10.
            machine->sampleGroups[i] = {static_cast<std::int64_t>(i + 1), 1, Decimal(10), 1};
        }
    }
    total->MergeSampling(*part);
    EXPECT_EQ(total->sampleSpend.Value(), Decimal(200));
    EXPECT_EQ(total->sampleMG_BonusWin, Decimal(14));
    EXPECT_EQ(total->sampleMG_Spins, 6) << "the engine's counters merge too";
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(total->sampleGroups[i].spins, static_cast<std::int64_t>(2 * (i + 1)));
        EXPECT_EQ(total->sampleGroups[i].hits, 2);
        EXPECT_EQ(total->sampleGroups[i].win, Decimal(20));
        EXPECT_EQ(total->sampleGroups[i].priTrigs, 2);
    }
}

}  // namespace
}  // namespace zentorra

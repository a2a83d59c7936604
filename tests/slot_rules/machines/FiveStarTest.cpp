// Rara Ruva: its strips by count, the star that is wild, the stars locked over paid spins, the
// trigger at the fifth lock and the five free spins with their walking wild column.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/FiveStarSlotMachine.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = FiveStarSlotMachine;
using Stars = std::array<bool, 5>;

// Every test starts from a fresh machine at bet 1 with 30 lines, so no locks, saved bets or queued
// tokens leak between cases. Tests that need another bet call SetSpinBet again before they act.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = kind;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 30;
    return machine;
}

// Taking figures as text keeps values such as 5.01 out of binary floating point, so the tests can
// compare them for equality.
Decimal D(const char* text) {
    return Decimal::Parse(text).value();
}

// A window with a star on the reels asked for (row 1) and the stars found set as a roll sets
// them.
void ShowStars(Machine& machine, const Stars& reels) {
    // Start from the losing window each time, so stars from an earlier call on the same machine
    // don't stay on the reels.
    testing::SetWindow(machine, testing::LosingWindow());
    for (int reel = 0; reel < 5; ++reel) {
        if (reels[static_cast<std::size_t>(reel)]) machine.SetSymbol(reel, 1, "bo");
    }
    // Both mark grids are cleared so that marks seen after ActuateResults come from that call and
    // not from a previous spin.
    machine.slotWinningSymbols.Fill(0);
    machine.scatterWinningSymbols.Fill(0);
    machine.freespinStarsFound = reels;
}

TEST(FiveStarTables, StripsHoldTheirCountsAndTheDesignFigures) {
    auto machine = Ready();
    // [code][strip]: set 0 reels 1 to 5, then set 1.
    const std::vector<std::pair<std::string, std::array<int, 10>>> counts = {
        {"01", {13, 12, 11, 11, 10, 14, 7, 12, 6, 9}},
        {"02", {12, 10, 14, 13, 14, 12, 11, 10, 13, 10}},
        {"03", {11, 13, 10, 10, 12, 9, 10, 6, 7, 11}},
        {"04", {13, 12, 14, 14, 12, 7, 8, 8, 6, 7}},
        {"05", {12, 11, 12, 12, 10, 9, 9, 8, 10, 9}},
        {"06", {9, 13, 11, 10, 11, 5, 6, 4, 4, 4}},
        {"07", {11, 10, 11, 12, 13, 8, 9, 10, 9, 7}},
        {"08", {12, 13, 13, 14, 14, 9, 9, 7, 12, 6}},
        {"09", {11, 10, 11, 9, 10, 7, 9, 10, 11, 10}},
        {"10", {11, 11, 10, 12, 12, 5, 6, 9, 6, 12}},
        {"bo", {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {"wi", {4, 4, 2, 2, 1, 1, 2, 2, 2, 1}},
    };
    // A hard assert, because the loop below indexes ten strips: 0 to 4 are set 0 and 5 to 9 are
    // set 1.
    ASSERT_EQ(machine->reelsData.size(), 10u);
    for (std::size_t strip = 0; strip < 10; ++strip) {
        const auto& codes = machine->reelsData[strip];
        std::size_t listed = 0;
        for (const auto& [code, perStrip] : counts) {
            // The table is by code and then strip, so each pass reads one column. Strip 0 adds up
            // to 120 stops: 116 regular and star stops plus 4 wilds.
            EXPECT_EQ(std::count(codes.begin(), codes.end(), code), perStrip[strip])
                << code << " strip " << strip;
            listed += static_cast<std::size_t>(perStrip[strip]);
        }
        // Matching each listed count isn't enough, since an extra code would go unnoticed. The
        // strip's length must also equal the sum of its column.
        EXPECT_EQ(codes.size(), listed) << "strip " << strip << " holds only the listed codes";
        // A star shows in 3 of a base strip's stops: it is never beside another star or a wild.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] != "bo") continue;
            // The strip is a loop, so the neighbour of the last stop is stop 0.
            EXPECT_NE(codes[(i + 1) % codes.size()], "wi") << "strip " << strip;
            // Adding size - 1 before the modulo steps back one stop without taking the unsigned
            // index below zero when the star is at stop 0.
            EXPECT_NE(codes[(i + codes.size() - 1) % codes.size()], "wi") << "strip " << strip;
        }
    }
    EXPECT_EQ(machine->type, MachineType::FiveStar);
    EXPECT_EQ(machine->lineStrings, Paylines::FiveByThree(30));
    EXPECT_EQ(machine->stairwayData, Stairway::TableA());
    EXPECT_EQ(machine->freespinHitrate, D("90.7"));
    EXPECT_EQ(machine->payoutData.at("bo"), machine->payoutData.at("wi"));
    // -1 stands for no wild column; reel 0 is a real position, so zero can't serve as the idle
    // value.
    EXPECT_EQ(machine->freespinWildReel(), -1);
    EXPECT_EQ(machine->freespinTotalMult(), 1);
    EXPECT_EQ(machine->freespinStarsLocked(), Stars{});
    EXPECT_TRUE(machine->IsWild("bo"));
    EXPECT_TRUE(machine->IsWild("wi"));
    EXPECT_FALSE(machine->IsWild("10"));
}

// Each row puts five codes on the top row and evaluates that one line. The bet is 2, so the
// expected value is twice the listed pay: star, star, "02" pays 5 and must return 10. A pay that
// ignored the bet would fail.
TEST(FiveStarLines, TheStarIsAWildOnTheLines) {
    const struct {
        std::vector<std::string> cells;  // line 2, the top row
        int pays;
    } cases[] = {
        {{"bo", "05", "05", "02", "03"}, 10},  // a run led by a star pays its symbol's row
        {{"05", "bo", "wi", "05", "03"}, 15},
        {{"bo", "wi", "bo", "wi", "bo"}, 150},  // stars and wilds only pay the "wi" row
        {{"bo", "bo", "02", "03", "04"}, 5},    // two stars carry "02" to three
        {{"10", "10", "bo", "02", "03"}, 30},
    };
    for (const auto& c : cases) {
        auto machine = Ready();
        machine->SetSpinBet(2);
        auto window = testing::LosingWindow();
        for (std::size_t reel = 0; reel < 5; ++reel) window[reel][0] = c.cells[reel];
        testing::SetWindow(*machine, window);
        std::vector<std::int32_t> winning(5, -1);
        EXPECT_EQ(machine->GetLineValue(machine->lineStrings[1], winning), Decimal(2 * c.pays))
            << c.cells[0] << " " << c.cells[1] << " " << c.cells[2];
    }
}

// The amount saved is the bet times the newly locked stars, not the stars shown: two new stars at
// 2.5 save 5.0, while a star on an already locked reel saves nothing. No case reaches five locks,
// so none may trigger or queue a free spin.
TEST(FiveStarStars, APaidSpinLocksEachNewStarOnce) {
    const struct {
        const char* name;
        Stars lockedBefore;
        Stars found;
        Stars lockedAfter;
        const char* accumulated;  // at a bet of 2.5
    } cases[] = {
        {"two new stars add the bet twice",
         {},
         {true, false, true, false, false},
         {true, false, true, false, false},
         "5.0"},
        {"a star on a locked reel adds nothing",
         {true, false, false, false, false},
         {true, false, false, false, false},
         {true, false, false, false, false},
         "0"},
        {"a new star beside a locked one",
         {false, true, false, false, false},
         {false, true, false, false, true},
         {false, true, false, false, true},
         "2.5"},
        {"no star", {true, true, false, false, false}, {}, {true, true, false, false, false}, "0"},
    };
    for (const auto& c : cases) {
        auto machine = Ready();
        machine->SetSpinBet(D("2.5"));
        // Locks are set directly, without saving a bet for them, so betAccumulate afterwards holds
        // this spin's share alone.
        machine->setFreespinStarsLocked(c.lockedBefore);
        ShowStars(*machine, c.found);
        machine->ActuateResults();
        EXPECT_EQ(machine->freespinStarsLocked(), c.lockedAfter) << c.name;
        EXPECT_EQ(machine->betAccumulate, D(c.accumulated)) << c.name;
        EXPECT_FALSE(machine->freespinFeatureTriggered) << c.name;
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 0) << c.name;
        for (std::size_t reel = 0; reel < 5; ++reel) {
            // Only a star that locks on this spin is marked as winning; one on a reel locked
            // earlier stays unmarked. Row 1 is checked because ShowStars places its stars there.
            const bool marked = c.found[reel] && !c.lockedBefore[reel];
            EXPECT_EQ(machine->slotWinningSymbols(static_cast<int>(reel), 1), marked ? 1 : 0)
                << c.name << " reel " << reel;
            EXPECT_EQ(machine->scatterWinningSymbols(static_cast<int>(reel), 1), marked ? 1 : 0)
                << c.name << " reel " << reel;
        }
    }
}

// Five stars in view would complete a collection at once on a paid spin, so this is the strongest
// case for showing that other spin kinds neither lock, save nor trigger.
TEST(FiveStarStars, OnlyPaidSpinsLock) {
    for (const SpinType kind :
         {SpinType::FREESPIN, SpinType::BONUS, SpinType::RESPIN, SpinType::TOURNAMENT}) {
        auto machine = Ready(kind);
        ShowStars(*machine, {true, true, true, true, true});
        machine->ActuateResults();
        EXPECT_EQ(machine->freespinStarsLocked(), Stars{}) << static_cast<int>(kind);
        EXPECT_TRUE(machine->betAccumulate.IsZero());
        EXPECT_FALSE(machine->freespinFeatureTriggered);
    }
}

TEST(FiveStarStars, TheFreeSpinBetIsTheFifthRoundedUp) {
    const struct {
        const char* accumulated;
        const char* bet;
    } cases[] = {{"85", "17"}, {"6.3", "2"}, {"5", "1"}, {"5.01", "2"}, {"0.5", "1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Machine::FreeSpinBet(D(c.accumulated)), D(c.bet)) << c.accumulated;
    }
}

TEST(FiveStarStars, EachRollFindsItsOwnStars) {
    auto machine = Ready();
    RandomSet::Seed(7);
    for (int roll = 0; roll < 2000; ++roll) {
        // Every flag is set wrong on purpose before the roll. If rolling only added stars and
        // never cleared the old flags, the reels without a star would fail below.
        machine->freespinStarsFound = {true, true, true, true, true};
        machine->PrepMachine();
        machine->SetSlotResults();
        int stars = 0, wilds = 0;
        for (int reel = 0; reel < 5; ++reel) {
            bool shown = false;
            for (int row = 0; row < 3; ++row) {
                // The flag is per reel while the counters are per cell, so the rows are folded
                // into one bool here and summed separately below.
                shown = shown || machine->slotResults(reel, row) == "bo";
                stars += machine->slotResults(reel, row) == "bo";
                wilds += machine->slotResults(reel, row) == "wi";
            }
            ASSERT_EQ(machine->freespinStarsFound[static_cast<std::size_t>(reel)], shown);
        }
        ASSERT_EQ(machine->numFreespinSymbols, stars);
        ASSERT_EQ(machine->numWildSymbols, stars + wilds) << "a star counts as a wild too";
    }
}

TEST(FiveStarStars, ForcingWritesOneStarAndMarksItsReel) {
    auto machine = Ready();
    // The seed fixes which cell the forced star lands on; the checks don't depend on the choice,
    // only on there being one star and its flag agreeing with the window.
    RandomSet::Seed(3);
    ShowStars(*machine, {});
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 1);
    int reelsFound = 0;
    for (int reel = 0; reel < 5; ++reel) {
        bool shown = false;
        for (int row = 0; row < 3; ++row) shown = shown || machine->slotResults(reel, row) == "bo";
        EXPECT_EQ(machine->freespinStarsFound[static_cast<std::size_t>(reel)], shown);
        reelsFound += shown;
    }
    EXPECT_EQ(reelsFound, 1);
    machine->ActuateResults();
    EXPECT_FALSE(machine->freespinFeatureTriggered) << "one star completes no collection";
}

// The worked example: five spins lock the stars at bets 10, 10, 20, 20 and 25 per line; the
// free spins win 100, 0, 40, 0 and 60 under a multiplier of 3.
TEST(FiveStarFeature, TheWorkedExampleFromCollectionToTheLastFreeSpin) {
    auto machine = Ready();
    machine->lineLevelSelection = 30;
    const char* bets[] = {"10", "10", "20", "20", "25"};
    for (std::size_t reel = 0; reel < 5; ++reel) {
        machine->SetSpinBet(D(bets[reel]));
        Stars found{};
        found[reel] = true;
        ShowStars(*machine, found);
        // The tally runs before ActuateResults on each spin, with the bet already set, because the
        // bet saved for a star is the one in force on the spin that locks it.
        machine->TallyFreespinFeature();
        machine->ActuateResults();
        // Only the fifth distinct reel completes the collection; the four spins before it must
        // leave the flag down.
        EXPECT_EQ(machine->freespinFeatureTriggered, reel == 4) << reel;
    }
    EXPECT_EQ(machine->freespinsGained, 5);
    // The saved bets are 10 + 10 + 20 + 20 + 25 = 85, a fifth of that is 17, and 17 over 30 lines
    // is 510.
    EXPECT_EQ(machine->freespinHitCreditValue, Decimal(510));
    // The saved bets are spent on the trigger: they now live in the tokens' bet level, and the sum
    // is back at zero for the next collection.
    EXPECT_TRUE(machine->betAccumulate.IsZero());
    EXPECT_EQ(machine->freespinWildReel(), 4);
    // The multiplier is drawn at random from the trigger, so only its range is checked here; a
    // fixed value replaces it below.
    EXPECT_GE(machine->freespinTotalMult(), 1);
    EXPECT_LE(machine->freespinTotalMult(), 5);
    ASSERT_EQ(machine->Tokens().Size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(machine->Tokens().At(i).spinType, SpinType::FREESPIN);
        EXPECT_EQ(machine->Tokens().At(i).betLevel, Decimal(17));
        EXPECT_EQ(machine->Tokens().At(i).lineLevel, 30);
    }
    // The trigger pays one spin at the free-spin bet on top of its lines; no big win.
    machine->SetFinalPayout();
    machine->SetBigWin();
    EXPECT_EQ(machine->finalCreditPayout, Decimal(510));
    EXPECT_FALSE(machine->bigWin);

    // Fixing the multiplier at 3 makes the final payout predictable whatever was drawn.
    machine->setFreespinTotalMult(3);
    const int wins[] = {100, 0, 40, 0, 60};
    Decimal received;
    RandomSet::Seed(11);
    for (int spin = 0; spin < 5; ++spin) {
        // Each pass follows the engine's order: load the token, prepare, roll, actuate, pay. Every
        // free spin uses up one of the five queued tokens.
        ASSERT_TRUE(machine->LoadNextToken());
        machine->PrepMachine();
        EXPECT_EQ(machine->currentReelData, 1);
        machine->SetSlotResults();
        // The wild column starts on the last reel and walks left, covering reels 4, 3, 2, 1 and 0
        // over the five spins.
        const int wildReel = 4 - spin;
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_NE(machine->slotResults(reel, row), "bo") << "set 1 holds no star";
                if (reel == wildReel) {
                    EXPECT_EQ(machine->slotResults(reel, row), "wi");
                }
            }
            // Each free spin releases the lock on the reel its wild covers. On the first, reel 4
            // is open and reels 0 to 3 are still locked; on the last, none is.
            EXPECT_EQ(machine->freespinStarsLocked()[static_cast<std::size_t>(reel)],
                      reel < wildReel)
                << "spin " << spin << " reel " << reel;
        }
        machine->ActuateResults();
        EXPECT_TRUE(machine->betAccumulate.IsZero()) << "free spins save no bet";
        // The spin's win, as its tally would leave it.
        machine->lineCreditValues.assign(machine->lineCreditValues.size(), Decimal());
        machine->scatterCreditValue = Decimal(wins[spin]);
        machine->freespinHitCreditValue = Decimal();
        machine->SetFinalPayout();
        received += machine->finalCreditPayout;
        // SetFinalPayout moves the wild one reel left, so it must run once per free spin; a second
        // call would skip a reel.
        EXPECT_EQ(machine->freespinWildReel(), wildReel - 1);
    }
    // The last spin pays its own 60 plus the total won times the multiplier less one: 60 + 200 *
    // (3 - 1) = 460. With the earlier 100 and 40 the player receives 600, which is 200 times 3.
    EXPECT_EQ(machine->finalCreditPayout, Decimal(460));
    EXPECT_EQ(machine->lastWin, Decimal(60)) << "the extra pay changes the final payout alone";
    // The running total holds the plain wins, 100 + 40 + 60, without the extra pay.
    EXPECT_EQ(machine->totalFreespinPayout, Decimal(200));
    EXPECT_EQ(received, Decimal(600));
    EXPECT_EQ(machine->freespinStarsLocked(), Stars{});
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 0);

    // The next paid spin starts a fresh collection.
    machine->spinType = SpinType::NORMAL;
    // A different bet shows that nothing of the earlier 85 is carried over: one new star must save
    // exactly 4.
    machine->SetSpinBet(4);
    ShowStars(*machine, {false, false, true, false, false});
    machine->ActuateResults();
    EXPECT_EQ(machine->betAccumulate, Decimal(4));
    EXPECT_EQ(machine->freespinStarsLocked(), (Stars{false, false, true, false, false}));
}

TEST(FiveStarFeature, AMultiplierOfOneAddsNothing) {
    auto machine = Ready(SpinType::FREESPIN);
    // Wild on reel 0 makes this the last free spin, the one where the extra pay is due. It comes
    // to 200 * (1 - 1) = 0, so the payout stays at 60, and the wild then steps off to -1.
    machine->setFreespinWildReel(0);
    machine->setFreespinTotalMult(1);
    machine->totalFreespinPayout = Decimal(200);
    machine->scatterCreditValue = Decimal(60);
    machine->SetFinalPayout();
    EXPECT_EQ(machine->finalCreditPayout, Decimal(60));
    EXPECT_EQ(machine->freespinWildReel(), -1);
}

TEST(FiveStarFeature, TheEngineLoopPlaysACollectionThroughItsFreeSpins) {
    auto machine = Ready();
    testing::FakeSpinContext context;
    machine->BindContext(context);
    RandomSet::Seed(5);
    int paid = 0, triggers = 0, freeSpins = 0;
    while (triggers < 3) {
        // A paid spin is queued only when no token waits, so all five free spins of a trigger are
        // played before the next collection starts.
        if (machine->NextToken() == SpinType::NONE) {
            machine->InsertToken(SpinType::NORMAL, Decimal(1), 1);
            ++paid;
        }
        machine->RunMachineReelsSpinning();
        // Counted after the reels start, since that step loads the token and with it the spin
        // type.
        if (machine->spinType == SpinType::FREESPIN) ++freeSpins;
        machine->RunMachineReelsStopped();
        machine->RunMachinePayout();
        if (machine->freespinFeatureTriggered) {
            ++triggers;
            // At the trigger the locks are still all set; they are released one by one as the free
            // spins run. A trigger flag left up on the following free spin would fail here, with
            // four tokens queued instead of five.
            EXPECT_EQ(machine->freespinStarsLocked(), (Stars{true, true, true, true, true}));
            EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 5);
        }
        // Stops the test if collections never complete, which would otherwise loop forever.
        ASSERT_LT(paid, 100000);
    }
    // The loop ends on the third trigger, so only the first two have played their spins: 2 * 5 =
    // 10.
    EXPECT_EQ(freeSpins, 10) << "the third trigger's free spins are still queued";
}

}  // namespace
}  // namespace zentorra

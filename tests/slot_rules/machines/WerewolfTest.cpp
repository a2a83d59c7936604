// Werewolf: idle, warming (the engine's bet lock) and the hot streak with its respins, the
// streak's line rule, its running total and the near hit.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "slot_rules/RulesTestSupport.h"
#include "slot_rules/machines/MachineOdds.h"
#include "slots/machines/WerewolfSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = WerewolfSlotMachine;
using Window = std::vector<std::vector<std::string>>;

struct Fixture {
    testing::FakeSpinContext context;
    std::unique_ptr<Machine> machine = SlotMachine::Make<Machine>();
    Fixture() {
        context.settled = true;
        machine->BindContext(context);
    }
    // Queues and plays one spin of `kind` whose roll is replaced by `window`; the token played
    // is the next one queued when there is one.
    void Play(const Window& window, SpinType kind = SpinType::NORMAL) {
        if (machine->NextToken() == SpinType::NONE) machine->InsertToken(kind, Decimal(2), 1);
        ASSERT_TRUE(machine->LoadNextToken());
        machine->PrepMachine();
        machine->SetSlotResults();
        testing::SetWindow(*machine, window);
        machine->Tally();
        machine->ActuateResults();
        machine->SetFinalPayout();
    }
};

// A window whose middle row reads 05 05 05 (10 line bets on line 0 at the table), with or
// without a "bo" on each of reels 3, 4 and 5.
Window Grid(bool trigger) {
    return {{"02", "05", "04"},
            {"06", "05", "08"},
            {trigger ? "bo" : "09", "05", "03"},
            {"03", "02", trigger ? "bo" : "06"},
            {trigger ? "bo" : "07", "09", "08"}};
}

TEST(WerewolfTables, StripsAndTheirBoSpacing) {
    Fixture f;
    const std::vector<std::size_t> lengths = {26, 32, 30, 35, 24, 24, 32, 29, 31, 25};
    const std::vector<int> bo = {0, 0, 4, 4, 3, 0, 0, 5, 5, 4};
    ASSERT_EQ(f.machine->reelsData.size(), 10u);
    for (std::size_t strip = 0; strip < 10; ++strip) {
        const auto& codes = f.machine->reelsData[strip];
        EXPECT_EQ(codes.size(), lengths[strip]) << strip;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "bo"), bo[strip]) << strip;
        // Never two "bo" within three stops: a trigger needs one on each of reels 3 to 5.
        for (std::size_t stop = 0; stop < codes.size(); ++stop) {
            int shown = 0;
            for (std::size_t row = 0; row < 3; ++row)
                shown += codes[(stop + row) % codes.size()] == "bo";
            EXPECT_LE(shown, 1) << strip << " stop " << stop;
        }
        if (strip % 5 == 0) {
            for (const std::string& code : codes) EXPECT_TRUE(testing::IsNumber(code)) << code;
        }
    }
    EXPECT_EQ(f.machine->lineStrings.size(), 25u);
    EXPECT_FALSE(f.machine->hotStreak());
}

TEST(WerewolfStreak, IdleWarmingStreakAndBackThroughTheEnginesLock) {
    Fixture f;
    // Idle, a trigger: its lines pay, no free spins, the "bo" cells win, the bet locks.
    f.Play(Grid(true));
    EXPECT_EQ(f.machine->finalCreditPayout, Decimal(20));
    EXPECT_EQ(f.machine->freespinsGained, 0);
    EXPECT_FALSE(f.machine->freespinFeatureTriggered);
    EXPECT_TRUE(f.machine->freespinHitCreditValue.IsZero());
    EXPECT_TRUE(f.machine->scatterWinningSymbols(2, 0));
    EXPECT_TRUE(f.machine->slotWinningSymbols(4, 0));
    EXPECT_TRUE(f.context.locked);
    EXPECT_FALSE(f.machine->hotStreak());
    EXPECT_EQ(f.machine->Tokens().Size(), 0u);
    // Warming, no trigger: paid spins on set 0 for as long as it takes.
    for (int spin = 0; spin < 3; ++spin) {
        f.Play(Grid(false));
        EXPECT_EQ(f.machine->currentReelData, 0);
        EXPECT_TRUE(f.context.locked);
        EXPECT_EQ(f.machine->Tokens().Size(), 0u);
    }
    // Warming, a trigger: the streak starts with this spin's table win and a free respin.
    f.Play(Grid(true));
    EXPECT_TRUE(f.machine->hotStreak());
    EXPECT_EQ(f.machine->finalCreditPayout, Decimal(20));
    EXPECT_EQ(f.machine->totalFreespinPayout, Decimal(20));
    ASSERT_EQ(f.machine->Tokens().Size(), 1u);
    EXPECT_EQ(f.machine->Tokens().At(0).spinType, SpinType::RESPIN);
    EXPECT_EQ(f.machine->Tokens().At(0).betLevel, Decimal(2));
    // Streak respins on set 1: one more queued after each.
    for (int spin = 0; spin < 2; ++spin) {
        f.Play(Grid(false));
        EXPECT_EQ(f.machine->spinType, SpinType::RESPIN);
        EXPECT_EQ(f.machine->currentReelData, 1);
        EXPECT_EQ(f.machine->GetTokenCount(SpinType::RESPIN), 1);
    }
    // Line 0 pays 10 bets by the table; every other line starts 02, 04 or ... and pays its
    // run of one or two by the streak rule.
    EXPECT_GE(f.machine->finalCreditPayout, Decimal(2 * 25));
    // A trigger in the streak pays by the streak rule, unlocks and queues nothing.
    f.Play(Grid(true));
    EXPECT_FALSE(f.machine->hotStreak());
    EXPECT_FALSE(f.context.locked);
    EXPECT_EQ(f.machine->Tokens().Size(), 0u);
    EXPECT_GE(f.machine->finalCreditPayout, Decimal(2 * 25));
    const Decimal total = f.machine->totalFreespinPayout;
    EXPECT_GT(total, Decimal(20)) << "the ending spin adds its win";
    // The next spin is paid again, from set 0, and clears the total.
    f.Play(Grid(false));
    EXPECT_EQ(f.machine->spinType, SpinType::NORMAL);
    EXPECT_EQ(f.machine->currentReelData, 0);
    EXPECT_TRUE(f.machine->totalFreespinPayout.IsZero());
}

TEST(WerewolfStreak, TheStreakLineRule) {
    const struct {
        std::vector<std::string> line;
        bool streak;
        int pay;
        int covered;
    } cases[] = {
        {{"05", "07", "03", "02", "04"}, true, 1, 1},
        {{"05", "05", "03", "02", "04"}, true, 2, 2},
        {{"05", "wi", "03", "02", "04"}, true, 2, 2},
        {{"05", "05", "05", "02", "04"}, true, 10, 3},
        {{"05", "05", "05", "02", "04"}, false, 10, 3},
        {{"05", "07", "03", "02", "04"}, false, 0, 0},
        {{"05", "05", "03", "02", "04"}, false, 0, 0},
        {{"10", "wi", "wi", "wi", "10"}, false, 800, 5},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.machine->setHotStreak(c.streak);
        f.machine->spinType = SpinType::RESPIN;
        f.machine->SetSpinBet(1);
        f.machine->spinLineLevel = 25;
        testing::SetWindow(*f.machine, testing::LosingWindow());
        for (int reel = 0; reel < 5; ++reel)
            f.machine->SetSymbol(reel, 1, c.line[static_cast<std::size_t>(reel)]);
        std::vector<std::int32_t> winning(5, 7);
        const std::string name = c.line[0] + c.line[1] + c.line[2] + (c.streak ? " streak" : "");
        EXPECT_EQ(f.machine->GetLineValue(f.machine->lineStrings[0], winning), Decimal(c.pay))
            << name;
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(winning[static_cast<std::size_t>(reel)], reel < c.covered ? 1 : -1) << name;
        }
        f.machine->TallyLines();
        EXPECT_EQ(f.machine->lineCreditValues[0], Decimal(c.pay)) << name;
    }
}

TEST(WerewolfStreak, AStreakEndingAtOnceAfterANothingStartKeepsItsTotalAtNothing) {
    Fixture f;
    f.context.locked = true;
    Window start = Grid(true);
    start[1][1] = "08";  // line 0 no longer pays
    f.Play(start);
    ASSERT_TRUE(f.machine->hotStreak());
    ASSERT_TRUE(f.machine->finalCreditPayout.IsZero());
    f.Play(Grid(true));
    EXPECT_FALSE(f.machine->hotStreak());
    EXPECT_GT(f.machine->finalCreditPayout, Decimal());
    EXPECT_TRUE(f.machine->totalFreespinPayout.IsZero());
}

TEST(WerewolfStreak, TheNearHitAndForcing) {
    const struct {
        std::vector<int> boReels;
        bool streak;
        int nearHit;
    } cases[] = {{{2, 3}, false, 3}, {{2}, false, 5}, {{2, 3}, true, 5}};
    for (const auto& c : cases) {
        Fixture f;
        f.machine->setHotStreak(c.streak);
        testing::SetWindow(*f.machine, testing::LosingWindow());
        for (const int reel : c.boReels) f.machine->SetSymbol(reel, 0, "bo");
        f.machine->SetNearHit();
        EXPECT_EQ(f.machine->nearHitAfterReel, c.nearHit) << c.boReels.size() << c.streak;
    }
    RandomSet::Seed(6);
    Fixture f;
    f.machine->spinType = SpinType::NORMAL;
    testing::SetWindow(*f.machine, testing::LosingWindow());
    f.machine->AddFreespinScatter();
    EXPECT_EQ(f.machine->numFreespinSymbols, 3);
    f.machine->setHotStreak(true);
    testing::SetWindow(*f.machine, testing::LosingWindow());
    f.machine->AddFreespinScatter();
    EXPECT_EQ(f.machine->numFreespinSymbols, 0) << "nothing forced in the streak";
}

}  // namespace
}  // namespace zentorra

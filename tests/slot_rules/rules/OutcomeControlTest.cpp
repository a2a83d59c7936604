/*
 * Checks how a paid spin is rolled again until its result suits the player, using a machine whose
 * wins and losses follow a script. A fake context supplies level, credits, bet and random draws;
 * RunMachineReelsSpinning turns them into control flags, and the flags decide how many rolls are
 * made and which one stands. Each test binds the context and inserts a token before it spins, then
 * compares the number of rolls, the flags or the kept win. Making a machine already uses up one
 * roll, so tests that rely on exact script positions reset the counter first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "slot_rules/RulesTestSupport.h"

namespace zentorra {
namespace {

using engine::Decimal;

// Each roll shows a win (three 02s on line 0) or a loss, as the script says; after the script
// every roll loses.
class ScriptedMachine : public testing::FixtureMachine {
public:
    std::vector<bool> script;
    // Both the number of rolls made and the position of the next script entry, so setting it to 0
    // replays the script from its start.
    std::size_t rolls = 0;
    // Flags added to those the player earns. It lets the table test DESIRE_MISS, which none of its
    // players brings about.
    std::int32_t extraControl = 0;

    void AnalyzeRNGControl() override {
        FixtureMachine::AnalyzeRNGControl();
        // Combined with OR after the base class has run, so the flags worked out from the player
        // remain in force.
        control |= extraControl;
    }
    void SetSlotResults() override {
        const bool win = rolls < script.size() && script[rolls];
        ++rolls;
        // Every roll starts from a losing window; otherwise the "02" of an earlier win would still
        // be there on a roll scripted to lose.
        testing::SetWindow(*this, testing::LosingWindow());
        if (win) {
            for (int reel = 0; reel < 3; ++reel) SetSymbol(reel, 1, "02");
        }
    }
    bool KeptAWin() const { return lineCreditValues[0] > Decimal(); }
};

struct Player {
    std::int32_t level;
    Decimal credits;
    Decimal bet;
    bool powerSpins;
    float bleedDraw;  // the uniform draw the high-balance rule takes
};

// Prices on the fixture: bet x 25 lines.
const Player kSeasoned{20, 100000, 1, false, 0.5f};
// Level 3 is still new, and 1000 covers the price of 25, so this player gets the milder DESIRE_HIT
// and not the guarantee.
const Player kNewWithMore{3, 1000, 1, false, 0.5f};
const Player kNewAtTheEnd{4, 20, 1, false, 0.5f};  // 20 < the price of 25
const Player kBled{20, 10000, 1, true, 0.05f};
// Meets both rules at once: a new player's level, and power spins with a balance of at least
// 10000.
const Player kNewAndBled{3, 20000, 1, true, 0.05f};
const Player kNewBledAndShort{3, 10000, 500, true, 0.05f};  // price 12500 > 10000

TEST(OutcomeControl, TheControlTable) {
    struct Case {
        const char* name;
        Player player;
        std::int32_t extraControl;
        std::vector<bool> script;
        std::size_t rolls;
        bool keptWin;
    };
    // Desire flags allow one more roll, and the second stands whatever it shows. The guarantee
    // rolls on until a win. Force loss keeps the second losing roll: in {true, false, true, true,
    // false} the losses are rolls 2 and 5, so five rolls are made. With both force loss and desire
    // hit, force loss decides; with force loss and the guarantee, the guarantee does.
    const Case cases[] = {
        {"natural: one roll", kSeasoned, 0, {false, true}, 1, false},
        {"desire hit: a first win stands", kNewWithMore, 0, {true}, 1, true},
        {"desire hit: a second roll after a loss", kNewWithMore, 0, {false, true}, 2, true},
        {"desire hit: the second roll stands", kNewWithMore, 0, {false, false, true}, 2, false},
        {"desire miss: a first loss stands",
         kSeasoned,
         SpinControl::DESIRE_MISS,
         {false},
         1,
         false},
        {"desire miss: the second roll stands",
         kSeasoned,
         SpinControl::DESIRE_MISS,
         {true, true},
         2,
         true},
        {"guarantee: rolls until a win", kNewAtTheEnd, 0, {false, false, false, true}, 4, true},
        {"force loss: the second losing roll",
         kBled,
         0,
         {true, false, true, true, false},
         5,
         false},
        {"force loss: two losses", kBled, 0, {false, false, true}, 2, false},
        {"force loss and desire hit: two losses", kNewAndBled, 0, {false, false}, 2, false},
        {"force loss and desire hit: the loss after a win",
         kNewAndBled,
         0,
         {true, false},
         2,
         false},
        {"force loss and guarantee: the guarantee holds",
         kNewBledAndShort,
         0,
         {false, false, true},
         3,
         true},
    };
    for (const Case& c : cases) {
        auto machine = SlotMachine::Make<ScriptedMachine>();
        testing::FakeSpinContext context;
        context.level = c.player.level;
        context.credits = c.player.credits;
        context.bet = c.player.bet;
        context.powerSpins = c.player.powerSpins;
        context.unitDraws = {c.player.bleedDraw};
        machine->BindContext(context);
        machine->script = c.script;
        machine->extraControl = c.extraControl;
        machine->rolls = 0;  // the machine rolled once when it was made
        machine->InsertToken(SpinType::NORMAL, c.player.bet, 1);
        machine->RunMachineReelsSpinning();
        EXPECT_EQ(machine->rolls, c.rolls) << c.name;
        // The machine keeps its own count of control rolls, which must agree with the rolls the
        // script saw.
        EXPECT_EQ(machine->controlRolls(), static_cast<int>(c.rolls)) << c.name;
        EXPECT_EQ(machine->KeptAWin(), c.keptWin) << c.name;
    }
}

TEST(OutcomeControl, TheFlagsOfAPaidSpin) {
    struct Case {
        const char* name;
        std::int32_t level;
        // Kept as text and parsed to Decimal, so an edge such as 24.99 against a price of 25 is
        // exact.
        const char* credits;
        bool powerSpins;
        std::int32_t flags;
    };
    // Both limits are tested on each side. At 25 lines and bet 1 the price is 25: 24.99 brings the
    // guarantee, while exactly 25 is enough and brings only DESIRE_HIT. The high-balance rule
    // includes 10000 itself and leaves out 9999.99.
    const Case cases[] = {
        {"level 5 is on its own", 5, "20", false, SpinControl::NATURAL},
        {"level 4 short of the next spin", 4, "24.99", false, SpinControl::GUARANTEE_HIT},
        {"level 4 with enough", 4, "25", false, SpinControl::DESIRE_HIT},
        {"no power spins: never bled", 20, "1000000", false, SpinControl::NATURAL},
        {"bled from 10000", 20, "10000", true, SpinControl::FORCE_LOSS},
        {"not below 10000", 20, "9999.99", true, SpinControl::NATURAL},
        {"both rules", 2, "10000", true, SpinControl::FORCE_LOSS | SpinControl::DESIRE_HIT},
    };
    for (const Case& c : cases) {
        auto machine = SlotMachine::Make<ScriptedMachine>();
        testing::FakeSpinContext context;
        context.level = c.level;
        context.credits = Decimal::Parse(c.credits).value();
        context.powerSpins = c.powerSpins;
        // The same low draw in every case, one that lets the high-balance rule fire. Where
        // FORCE_LOSS is absent, the level, credits or power spins kept it away and not the draw.
        context.unitDraws = {0.05f};
        machine->BindContext(context);
        machine->script = {true, true};
        machine->InsertToken(SpinType::NORMAL, 1, 1);
        machine->RunMachineReelsSpinning();
        EXPECT_EQ(machine->control, c.flags) << c.name;
    }
}

// A settled context keeps the control it worked out, but only where working it out drew
// nothing: spin by spin, a settled and an unsettled player get the same flags from the same
// draws, and a change of lines (the price) is seen.
TEST(OutcomeControl, ASettledPlayerGetsTheFlagsOfAnUnsettledOne) {
    struct Case {
        const char* name;
        std::int32_t level;
        const char* credits;
        bool powerSpins;
    };
    const Case cases[] = {
        {"seasoned", 20, "1000000", false},
        {"new, short at 25 lines, not at 10", 4, "24.99", false},
        {"bled: every paid spin draws", 20, "10000", true},
        {"new and bled", 2, "10000", true},
    };
    // Low and high draws are mixed so that a draw skipped or taken twice would shift the later
    // ones and show up as different flags.
    const std::vector<float> draws = {0.05f, 0.5f, 0.05f, 0.5f, 0.05f, 0.05f, 0.5f, 0.05f};
    for (const Case& c : cases) {
        // Indexed by the settled flag: 0 holds the unsettled player's results, 1 the settled
        // one's.
        std::vector<std::int32_t> flags[2];
        std::size_t drawn[2] = {};
        for (const bool settled : {false, true}) {
            auto machine = SlotMachine::Make<ScriptedMachine>();
            testing::FakeSpinContext context;
            context.level = c.level;
            context.credits = Decimal::Parse(c.credits).value();
            context.powerSpins = c.powerSpins;
            context.settled = settled;
            context.unitDraws = draws;
            machine->BindContext(context);
            machine->script = std::vector<bool>(32, true);
            for (int spin = 0; spin < 6; ++spin) {
                // Fewer lines lower the price from 25 to 10 halfway through. For the player with
                // 24.99 this turns the guarantee into DESIRE_HIT, so a control kept from the
                // earlier spins would now be wrong.
                if (spin == 3) machine->SetLineLevel(10);
                machine->InsertToken(SpinType::NORMAL, 1, 1);
                machine->RunMachineReelsSpinning();
                machine->ClearTokens();
                flags[settled].push_back(machine->control);
            }
            drawn[settled] = context.unitIndex;
        }
        EXPECT_EQ(flags[true], flags[false]) << c.name;
        // Equal flags are not enough: a settled player must also use up the same number of draws,
        // or everything drawn later would differ.
        EXPECT_EQ(drawn[true], drawn[false]) << c.name;
    }
    // The short new player's spins before and after the lines came down.
    auto machine = SlotMachine::Make<ScriptedMachine>();
    // The loop above only compares the two players with each other and would pass if both missed
    // the change of price. This run states the expected flags themselves.
    testing::FakeSpinContext context;
    context.level = 4;
    context.credits = Decimal::Parse("24.99").value();
    context.settled = true;
    machine->BindContext(context);
    machine->script = std::vector<bool>(8, true);
    machine->InsertToken(SpinType::NORMAL, 1, 1);
    machine->RunMachineReelsSpinning();
    EXPECT_EQ(machine->control, SpinControl::GUARANTEE_HIT);
    machine->SetLineLevel(10);
    machine->InsertToken(SpinType::NORMAL, 1, 1);
    machine->RunMachineReelsSpinning();
    EXPECT_EQ(machine->control, SpinControl::DESIRE_HIT);
}

TEST(OutcomeControl, SpinsThatAreNotPaidRollOnce) {
    for (const SpinType kind : {SpinType::FREESPIN, SpinType::RESPIN, SpinType::BONUS}) {
        auto machine = SlotMachine::Make<ScriptedMachine>();
        testing::FakeSpinContext context;
        // With level 1 and no credits a paid spin would get the guarantee. The script is empty, so
        // every roll loses, and a count of 1 shows that these kinds of spin are left to chance.
        context.level = 1;
        context.credits = 0;
        machine->BindContext(context);
        machine->InsertToken(kind, 1, 1);
        machine->RunMachineReelsSpinning();
        EXPECT_EQ(machine->controlRolls(), 1) << SpinTypeName(kind);
        EXPECT_EQ(machine->control, SpinControl::NATURAL);
    }
}

TEST(OutcomeControl, AWinThatNeverComesEndsAtTheCap) {
    // Has to exist before the spin, so that the warning logged at the cap is caught.
    engine::log::Capture log;
    auto machine = SlotMachine::Make<ScriptedMachine>();
    testing::FakeSpinContext context;
    context.level = 1;
    context.credits = 0;
    machine->BindContext(context);
    machine->InsertToken(SpinType::NORMAL, 1, 1);
    machine->RunMachineReelsSpinning();
    // The empty script never wins, so the guarantee would roll forever without this limit.
    // Reaching it keeps the last losing roll and logs a single warning.
    EXPECT_EQ(machine->controlRolls(), SlotMachine::kMaxControlRolls);
    EXPECT_FALSE(machine->KeptAWin()) << "the last roll stands";
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
}

TEST(OutcomeControl, ATwoScatterWinCountsAndATriggerAloneDoesNot) {
    class ScatterOrTrigger : public ScriptedMachine {
    public:
        void SetSlotResults() override {
            // Only the first roll can show the scatters, and only if firstIsScatter is set; every
            // other roll shows the three "bo".
            const bool scatter = rolls++ == 0 ? firstIsScatter : false;
            testing::SetWindow(*this, testing::LosingWindow());
            if (scatter) {
                SetSymbol(0, 0, "sc");
                SetSymbol(4, 2, "sc");
            } else {
                SetSymbol(1, 0, "bo");
                SetSymbol(2, 0, "bo");
                SetSymbol(3, 0, "bo");
            }
        }
        bool firstIsScatter = true;
    };
    for (const bool scatter : {true, false}) {
        auto machine = SlotMachine::Make<ScatterOrTrigger>();
        testing::FakeSpinContext context;
        // Level 3 brings DESIRE_HIT, which rolls again after a first roll without a win. Two "sc"
        // pay, so that roll stands and the count is 1. Three "bo" trigger free spins but do not
        // count as a win here, so a second roll follows and the count is 2.
        context.level = 3;
        machine->BindContext(context);
        machine->firstIsScatter = scatter;
        machine->rolls = 0;  // the machine rolled once when it was made
        machine->InsertToken(SpinType::NORMAL, 1, 1);
        machine->RunMachineReelsSpinning();
        EXPECT_EQ(machine->controlRolls(), scatter ? 1 : 2) << scatter;
    }
}

}  // namespace
}  // namespace zentorra

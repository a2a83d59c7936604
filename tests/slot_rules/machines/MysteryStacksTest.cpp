// Ruveror Udizoz: the mystery key, its stacks, the line rule and the free-spin award.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/SlotRandom.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/MysteryStacksSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = MysteryStacksSlotMachine;

// Checks a five-reel, four-row machine whose "ms" cells take on a symbol drawn for each spin as
// one packed integer key. The key tests go from a raw draw to a key, from the key to its three
// parts and from the parts to the symbol of each reel. The line and free-spin tests write a window
// by hand and call the scoring steps directly, while the spin tests queue a token, run the reels
// and compare the grid with the strips. Hand-written cases each get a new machine, so marks and
// counts do not carry over between them.
std::unique_ptr<Machine> Ready() {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = SpinType::NORMAL;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 50;
    return machine;
}

// The window with line 0 (the top row) reading `line` and nothing paying elsewhere.
std::vector<std::vector<std::string>> TopRow(const std::vector<std::string>& line) {
    // The first two filler reels share no code, so a run along rows 1 to 3 never gets past its
    // first cell.
    const std::vector<std::vector<std::string>> rest = {{"02", "03", "04"},
                                                        {"05", "06", "07"},
                                                        {"08", "01", "02"},
                                                        {"03", "04", "05"},
                                                        {"06", "07", "08"}};
    std::vector<std::vector<std::string>> window;
    for (std::size_t reel = 0; reel < 5; ++reel) {
        // Windows are indexed by reel first and row second, so the tested code goes in as row 0 of
        // each reel.
        window.push_back({line[reel], rest[reel][0], rest[reel][1], rest[reel][2]});
    }
    return window;
}

// The higher pay wins, not the longer run: in wi wi wi 03 03 the wilds alone pay 50 and mark three
// cells, although they could also stand in for 03 and make a run of five. On equal pay the longer
// run gives the marks, as the first case shows with four. A run has to begin on the first reel, so
// a bo there pays nothing.
TEST(MysteryStacksLines, TheBetterOfLeadingWildsAndTheRun) {
    const struct {
        std::vector<std::string> cells;
        int pays;
        int marked;  // the first cells marked as winning
    } cases[] = {
        {{"wi", "wi", "05", "05", "03"}, 10, 4},  // wild run 2 pays 10, the 05 run of 4 too: a tie
        {{"wi", "wi", "wi", "03", "03"}, 50, 3}, {{"wi", "wi", "wi", "wi", "wi"}, 1000, 5},
        {{"wi", "09", "09", "wi", "09"}, 40, 5}, {{"10", "wi", "10", "wi", "10"}, 50, 5},
        {{"09", "09", "03", "03", "03"}, 4, 2},  {{"01", "01", "02", "02", "02"}, 0, 0},
        {{"bo", "01", "01", "01", "01"}, 0, 0},
    };
    for (const auto& c : cases) {
        auto machine = Ready();
        // A bet other than 1 shows that the line value already includes the bet: 09 over five
        // cells pays 40, so 120 is expected here.
        machine->SetSpinBet(3);
        testing::SetWindow(*machine, TopRow(c.cells));
        machine->slotWinningSymbols.Fill(0);
        // The 7 is neither of the two values expected below, 0 and -1, so an entry that
        // GetLineValue leaves unwritten fails the check.
        std::vector<std::int32_t> winning(5, 7);
        const std::string name =
            c.cells[0] + " " + c.cells[1] + " " + c.cells[2] + " " + c.cells[3] + " " + c.cells[4];
        EXPECT_EQ(machine->GetLineValue(machine->lineStrings[0], winning), Decimal(3 * c.pays))
            << name;
        for (int reel = 0; reel < 5; ++reel) {
            const bool marked = reel < c.marked;
            EXPECT_EQ(winning[static_cast<std::size_t>(reel)], marked ? 0 : -1)
                << name << " " << reel;
            EXPECT_EQ(machine->slotWinningSymbols(reel, 0), marked ? 1 : 0) << name << " " << reel;
        }
    }
}

TEST(MysteryStacksKeys, EveryKeyDecodes) {
    auto machine = Ready();
    // Every key of both rollers, as the machine's search finds them from the draws.
    const struct {
        bool freespin;
        std::int32_t total;
        // The 561 keys are 11 with one symbol on all reels plus 11 * 10 * 5 with a different
        // symbol on one reel; the free-spin roller has just the first 11.
        std::size_t keys;
    } rollers[] = {{false, 29'713, 561}, {true, 101, 11}};
    std::size_t decoded = 0;
    for (const auto& roller : rollers) {
        // A set keeps one copy of a key however many draws lead to it, so its size counts distinct
        // keys and its ends are the smallest and the largest.
        std::set<std::int32_t> keys;
        for (std::int32_t draw = 0; draw < roller.total; ++draw)
            keys.insert(machine->KeyOf(roller.freespin, draw));
        EXPECT_EQ(keys.size(), roller.keys);
        for (const std::int32_t key : keys) {
            const Machine::MysteryKey parts = Machine::DecodeKey(key);
            // Putting the parts back together must give the key: 1410 is 2 + 16 * 0 + 128 * 11.
            // The fields cannot overlap, since a symbol stays below 16 and the reel number below
            // 8.
            EXPECT_EQ(parts.symbol + 16 * parts.exceptionReel + 128 * parts.exceptionSymbol, key);
            EXPECT_GE(parts.symbol, 1) << key;
            EXPECT_LE(parts.symbol, 11) << key;
            if (parts.exceptionReel == Machine::kNoExceptionReel) {
                EXPECT_EQ(parts.exceptionSymbol, 0) << key;
            } else {
                EXPECT_LE(parts.exceptionReel, 4) << key;
                EXPECT_GE(parts.exceptionSymbol, 1) << key;
                EXPECT_LE(parts.exceptionSymbol, 11) << key;
                // An exception equal to the main symbol would be a second key for the same
                // picture, all reels alike.
                EXPECT_NE(parts.exceptionSymbol, parts.symbol) << key;
            }
            ++decoded;
        }
        if (roller.freespin) {
            // 81 is 1 + 16 * 5 and 91 is 11 + 16 * 5: reel number 5, one past the last reel,
            // stands for no exception.
            EXPECT_EQ(*keys.begin(), 81);
            EXPECT_EQ(*keys.rbegin(), 91);
        }
    }
    EXPECT_EQ(decoded, 572u);
}

// KeyOf has to agree with the roller's own roll for the same random draw. The generator is seeded
// alike twice: the first pass records 5000 rolls, the second repeats the draws by hand and looks
// each one up. This holds only while a roll takes exactly one next31 value and reduces it modulo
// the total weight.
TEST(MysteryStacksKeys, TheSearchGivesTheRollersKey) {
    auto machine = Ready();
    for (const bool freespin : {false, true}) {
        RandomSet& roller =
            freespin ? machine->mysterySymbolFreespinRoller : machine->mysterySymbolRoller;
        SlotRandom::SeedAll(21);
        std::vector<std::int32_t> rolled;
        for (int i = 0; i < 5000; ++i) rolled.push_back(roller.roll());
        SlotRandom::SeedAll(21);
        for (int i = 0; i < 5000; ++i) {
            const std::int32_t draw = RandomSet::random().next31() % roller.totalItemWeight();
            ASSERT_EQ(machine->KeyOf(freespin, draw), rolled[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// The last key, 2 + 16 * 4 + 128 * 10 = 1346, puts symbol 10 on reel 4 and symbol 2 on the others.
// 85 is 5 + 16 * 5, and no reel in the loop equals 5, so all five show 05.
TEST(MysteryStacksKeys, WhatAKeyTurnsTheStacksInto) {
    const struct {
        std::int32_t key;
        std::vector<std::string> reels;
    } cases[] = {
        {1410, {"wi", "02", "02", "02", "02"}},
        {91, {"wi", "wi", "wi", "wi", "wi"}},
        {85, {"05", "05", "05", "05", "05"}},
        {2 + 16 * 4 + 128 * 10, {"02", "02", "02", "02", "10"}},
    };
    for (const auto& c : cases) {
        const Machine::MysteryKey parts = Machine::DecodeKey(c.key);
        auto machine = Ready();
        for (int reel = 0; reel < 5; ++reel) {
            const std::int32_t index =
                reel == parts.exceptionReel ? parts.exceptionSymbol : parts.symbol;
            EXPECT_EQ(machine->mysterySymbolTable[static_cast<std::size_t>(index)],
                      c.reels[static_cast<std::size_t>(reel)])
                << c.key << " reel " << reel;
        }
    }
}

// The expected picture is rebuilt from the raw strip, the stop and the reel's drawn symbol, and
// then held against GetSymbol. Rows -1 and 4 are the cells just above and below the window, where
// an "ms" must be replaced as well.
TEST(MysteryStacksSpins, StacksShowTheDrawnSymbolInAndAroundTheWindow) {
    testing::FakeSpinContext context;
    auto machine = Ready();
    machine->BindContext(context);
    // Before the first spin every mystery cell shows "01".
    EXPECT_EQ(machine->mysterySymbols, std::vector<std::string>(5, "01"));
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = -1; row <= 4; ++row) EXPECT_NE(machine->GetSymbol(reel, row), "ms");
    }
    SlotRandom::SeedAll(4);
    int freeSpinsSeen = 0;
    for (int spin = 0; spin < 400; ++spin) {
        const SpinType kind = spin % 4 == 0 ? SpinType::FREESPIN : SpinType::NORMAL;
        machine->InsertToken(kind, 1, 1);
        machine->RunMachineReelsSpinning();
        // Free spins won by this spin are thrown away here, so that spin % 4 alone decides the
        // kind of the next one.
        machine->ClearTokens();
        EXPECT_EQ(machine->currentReelData, kind == SpinType::FREESPIN ? 1 : 0);
        int wilds = 0, bonus = 0;
        for (int reel = 0; reel < 5; ++reel) {
            // The strips lie in one flat list, five to a set: reel 2 of set 1 is entry 7.
            const auto& strip =
                machine->reelsData[static_cast<std::size_t>(reel + 5 * machine->currentReelData)];
            const auto stop =
                static_cast<std::size_t>(machine->stops[static_cast<std::size_t>(reel)]);
            for (int row = -1; row <= 4; ++row) {
                // Row -1 wraps to the largest std::size_t, and the sum wraps back to one cell
                // before the stop. Adding strip.size() keeps that sum from ending below zero: stop
                // 0 with row -1 gives size - 1, the last cell.
                const std::string& code =
                    strip[(stop + strip.size() + static_cast<std::size_t>(row)) % strip.size()];
                const std::string shown =
                    code == "ms" ? machine->mysterySymbols[static_cast<std::size_t>(reel)] : code;
                EXPECT_EQ(machine->GetSymbol(reel, row), shown)
                    << spin << " reel " << reel << " row " << row;
                // The cells above and below the window are no part of the results and do not enter
                // the counts.
                if (row >= 0 && row < 4) {
                    EXPECT_EQ(machine->slotResults(reel, row), shown);
                    wilds += shown == "wi";
                    bonus += shown == "bo";
                }
            }
        }
        EXPECT_EQ(machine->numWildSymbols, wilds) << "a stack turned wild counts as wilds";
        EXPECT_EQ(machine->numFreespinSymbols, bonus);
        if (kind == SpinType::FREESPIN) {
            ++freeSpinsSeen;
            EXPECT_EQ(bonus, 0) << "set 1 holds no bo";
            // This follows from the free-spin keys 81 to 91, which carry no exception reel.
            EXPECT_EQ(std::set<std::string>(machine->mysterySymbols.begin(),
                                            machine->mysterySymbols.end())
                          .size(),
                      1u)
                << "a free spin's key gives every reel one symbol";
        }
    }
    EXPECT_EQ(freeSpinsSeen, 100);
}

// Three bo on a free spin give 10 instead of 7 and leave the trigger flag down, so the amount and
// the flag both depend on the spin kind.
TEST(MysteryStacksSpins, ThreeFourOrFiveBonusSymbolsWinSevenFifteenOrTwentyFive) {
    const struct {
        int bonus;
        SpinType kind;
        int gained;
        bool triggered;
    } cases[] = {
        {2, SpinType::NORMAL, 0, false},    {3, SpinType::NORMAL, 7, true},
        {4, SpinType::NORMAL, 15, true},    {5, SpinType::NORMAL, 25, true},
        {3, SpinType::FREESPIN, 10, false},
    };
    for (const auto& c : cases) {
        auto machine = Ready();
        machine->spinType = c.kind;
        auto window = TopRow({"01", "02", "03", "04", "05"});
        for (int reel = 0; reel < c.bonus; ++reel) window[static_cast<std::size_t>(reel)][2] = "bo";
        testing::SetWindow(*machine, window);
        // Tally works from the window as written; a roll in between would replace it.
        machine->Tally();
        EXPECT_EQ(machine->freespinsGained, c.gained) << c.bonus;
        EXPECT_EQ(machine->freespinFeatureTriggered, c.triggered) << c.bonus;
    }
}

// The stored grid and GetSymbol are read separately, so both are checked for a replaced symbol and
// then against each other.
TEST(MysteryStacksSpins, ABonusSpinTurnsItsStacksToo) {
    testing::FakeSpinContext context;
    auto machine = Ready();
    machine->BindContext(context);
    SlotRandom::SeedAll(9);
    for (int spin = 0; spin < 100; ++spin) {
        machine->InsertToken(SpinType::BONUS, 1, 1);
        machine->RunMachineReelsSpinning();
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NE(machine->slotResults(reel, row), "ms") << spin;
                EXPECT_EQ(machine->GetSymbol(reel, row), machine->slotResults(reel, row));
            }
        }
    }
    EXPECT_EQ(machine->currentPlayPrice(), Decimal(50)) << "the bet times the 50 lines";
}

}  // namespace
}  // namespace zentorra

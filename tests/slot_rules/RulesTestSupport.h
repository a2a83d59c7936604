#pragma once
// Small machines and a context set by hand for the tests of the slot mathematics.

#include <memory>
#include <string>
#include <vector>

#include "slots/machines/Paylines.h"
#include "slots/rules/SlotMachine.h"
#include "slots/rules/SpinContext.h"

namespace zentorra::testing {

// A context the test sets by hand; its uniform draws come from a script (0.5 when it runs out).
class FakeSpinContext : public SpinContext {
public:
    std::int32_t level = 20;
    Decimal credits = 1000000;
    Decimal bet = 1;
    bool locked = false;
    bool powerSpins = false;
    bool settled = false;
    Decimal bonusWinnings;
    Decimal bonusMax = 1000;
    std::vector<float> unitDraws;
    std::size_t unitIndex = 0;

    std::int32_t PlayerLevel() const override { return level; }
    Decimal PlayerCredits() const override { return credits; }
    Decimal SelectedBet() const override { return bet; }
    bool BetSelectionLocked() const override { return locked; }
    void LockBetSelection() override { locked = true; }
    void UnlockBetSelection() override { locked = false; }
    bool HasPowerSpins() const override { return powerSpins; }
    bool PowerUpActive() const override { return false; }
    Decimal PowerUpMultiplier() const override { return 1; }
    Decimal BonusSpinWinnings() const override { return bonusWinnings; }
    void AddBonusSpinWinnings(const Decimal& amount) override { bonusWinnings += amount; }
    Decimal BonusSpinMaxWinnings() const override { return bonusMax; }
    float UnitValue() override {
        return unitIndex < unitDraws.size() ? unitDraws[unitIndex++] : 0.5f;
    }
    bool Settled() const override { return settled; }
};

// Five reels of three rows over the first 25 lines, with every kind of symbol the base knows:
// line symbols 02 to 08 (07 and 08 of the family "a7"), wilds with wild-combination keys,
// scatters, free-spin, mini-game and ruby symbols.
class FixtureMachine : public SlotMachine {
public:
    void InitMachineData() override {
        type = MachineType::ReelsOne;
        numberOfReels = 5;
        numberOfRows = 3;
        freespinSymbolsToTrigger = 3;
        minigameSymbolsToTrigger = 3;
        lineStrings = Paylines::FiveByThree(25);
        const std::string strip = "02 03 04 05 06 07 08 wi sc bo mg xp 02 03 04 05 06 07 08 02";
        for (int reel = 0; reel < 5; ++reel) reelsData.push_back(SplitCodes(strip));
        payoutData = {
            {"02", {0, 10, 40, 200}},   {"03", {0, 10, 40, 200}},      {"04", {0, 20, 80, 400}},
            {"04wi", {0, 25, 90, 450}}, {"04wiwi", {0, 30, 100, 500}}, {"05", {0, 20, 80, 400}},
            {"06", {0, 30, 120, 600}},  {"07", {0, 30, 120, 600}},     {"08", {0, 50, 200, 1000}},
            {"a7", {0, 40, 160, 800}},  {"wi", {0, 0, 0, 1000}},       {"sc", {2, 5, 10, 50}},
            {"bo", {0, 2, 5, 10}},      {"mg", {0, 1, 2, 3}},
        };
        symbolFamilies = {{"07", "a7"}, {"08", "a7"}};
    }
};

// The same symbols paid by ways.
class WaysFixtureMachine : public FixtureMachine {
public:
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        waysPay = true;
        lineStrings = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}};
    }
};

// A new machine of class T set for a spin of `kind` at `bet` per line on `lines` lines.
template <class T>
std::unique_ptr<T> ReadyMachine(SpinType kind, const engine::Decimal& bet, std::int32_t lines) {
    auto machine = SlotMachine::Make<T>();
    machine->spinType = kind;
    machine->SetSpinBet(bet);
    machine->spinLineLevel = lines;
    return machine;
}

// Fills the whole window, reel by reel: codes[reel][row].
inline void SetWindow(SlotMachine& machine, const std::vector<std::vector<std::string>>& codes) {
    for (std::size_t reel = 0; reel < codes.size(); ++reel) {
        for (std::size_t row = 0; row < codes[reel].size(); ++row) {
            machine.SetSymbol(static_cast<int>(reel), static_cast<int>(row), codes[reel][row]);
        }
    }
}

// A window with no two equal symbols on any line from reel 0 and nothing that pays.
inline std::vector<std::vector<std::string>> LosingWindow() {
    return {{"02", "03", "04"},
            {"05", "06", "xp"},
            {"03", "02", "05"},
            {"06", "04", "02"},
            {"03", "05", "06"}};
}

}  // namespace zentorra::testing

#pragma once
// The Tessel1 machine: five reels of three rows, thirty paylines, a spin price of 50 bets
// whatever the lines, ten free spins for three free-spin symbols, played on reel set 3.
//
// Its rules are those of every Tessel five-reel machine: Tessel2 and Tessel4 derive from it and
// bring tables of their own (ways instead of lines, three or four rows).

#include <map>
#include <span>
#include <string>
#include <vector>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class Tessel1SlotMachine : public SlotMachine {
public:
    Tessel1SlotMachine() { plainLineRule = true; }

    Decimal betBaseMult() const override { return Decimal(50); }
    Decimal scatterPayoutMult() const override { return Decimal(1); }
    void InitMachineData() override;
    void PrepMachine() override;
    void SetNearHit() override;
    void AddMinigameScatter() override {}
    void AddFreespinScatter() override;

protected:
    // The reel set of free spins.
    static constexpr std::int32_t kFreeSpinReelSet = 3;

    // What one Tessel machine's tables differ in; the nominal figures and the stairway are the
    // same on all of them.
    struct TesselTables {
        MachineType type = MachineType::Tessel1;
        std::int32_t rows = 3;
        bool ways = false;
        std::int32_t minigameSymbolsToTrigger = 3;
        std::vector<std::vector<std::int32_t>> lines;
        std::span<const char* const> strips;  // four reel sets of five, a text each
        std::map<std::string, std::vector<std::int32_t>, std::less<>> pays;
    };
    void InitTesselData(TesselTables tables);
};

}  // namespace zentorra

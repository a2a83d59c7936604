#pragma once
// The Quorin machine: five reels of four rows on the 50-line list, with a hold and respin. When
// all four cells of reel 1 show "10", reel 1 and every "10" and wild of the grid are held and
// the grid spins twice more around them; the first two spins of the feature drop their line
// wins (the second renews the holds from its grid), the third pays the lines of its final grid.
// Started on a paid spin the two respins are queued; started on a free spin the next two free
// spins serve, each adding one free spin at the end so that the series keeps its length. Free
// spins, 10 per trigger of three "bo", play the second reel set.

#include <cstdint>
#include <string>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class QuorinSlotMachine : public SlotMachine {
public:
    static constexpr std::int32_t kFeatureSpins = 3;

    QuorinSlotMachine() { plainLineRule = true; }

    // Spins left in the feature, the current one included; 0 when it is off.
    std::int32_t respinFeatureSpins = 0;
    // The symbol that starts the feature and is held by it.
    std::string respinFeatureSymbol = "10";

    void InitMachineData() override;
    void PrepMachine() override { PrepFreeSpinsOnSetOne(); }
    void SetSlotResults() override;
    void SetNearHit() override { NearHitOnFreespinCount(0, 1, freespinSymbolsToTrigger - 1); }
    void ActuateResults() override;
    void SetFinalPayout() override;
    void AddMinigameScatter() override;
    void AddFreespinScatter() override { ForceFreespinSymbolOnReels({0, 1, 2}, false); }

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // Reel 1 shows the feature symbol in every row.
    bool FirstReelFull() const;
    // Holds every cell showing the feature symbol or a wild, and releases the others.
    void RenewHolds();
    SymbolId FeatureId();

    SymbolId featureId_ = kNoSymbol;
};

}  // namespace zentorra

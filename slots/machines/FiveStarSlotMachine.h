#pragma once
// The Rara Ruva machine: five reels of three rows on all 30 lines. Every base strip holds one
// star "bo", which is wild on the lines. The first time a paid spin shows a star on a reel, that
// reel's star locks and the spin's bet per line is saved up; the spin that locks the fifth star
// pays one spin at the average saved bet (rounded up to a whole bet) and queues five free spins
// at that bet. Each free spin turns one reel into a column of wilds, from the rightmost reel to
// the leftmost, unlocking its star; the fifth multiplies the free-spin total by a multiplier of
// 1 to 5 drawn at the trigger.
//
// The star progress lives only in the machine object: leaving the machine discards it.

#include <array>
#include <cstdint>
#include <string_view>

#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class FiveStarSlotMachine : public SlotMachine,
                            public RunMultiplierMachine,
                            public StarProgressMachine {
public:
    static constexpr std::int32_t kReels = 5;
    static constexpr std::int32_t kFreeSpins = 5;
    static constexpr std::int32_t kNoWildReel = -1;

    FiveStarSlotMachine() { plainLineRule = true; }

    // The sum of the bets per line of the spins that locked a star since the last trigger.
    Decimal betAccumulate;
    // Per reel: the current roll shows a star on it.
    std::array<bool, kReels> freespinStarsFound{};

    std::int32_t freespinWildReel() const { return freespinWildReel_; }
    void setFreespinWildReel(std::int32_t reel) { freespinWildReel_ = reel; }
    std::int32_t freespinTotalMult() const override { return freespinTotalMult_; }
    void setFreespinTotalMult(std::int32_t mult) { freespinTotalMult_ = mult; }
    const std::array<bool, kReels>& freespinStarsLocked() const override {
        return freespinStarsLocked_;
    }
    void setFreespinStarsLocked(const std::array<bool, kReels>& locked) {
        freespinStarsLocked_ = locked;
    }

    // The free-spin bet of an accumulated bet: its fifth part rounded up to a whole bet.
    static Decimal FreeSpinBet(const Decimal& accumulated);

    bool IsWild(std::string_view code) const override;
    void InitMachineData() override;
    void PrepMachine() override;
    void SetSlotResults() override;
    void TallyFreespinFeature() override;
    void SetNearHit() override { nearHitAfterReel = numberOfReels; }
    void AddMinigameScatter() override {}
    void AddFreespinScatter() override;
    void ActuateResults() override;
    void SetFinalPayout() override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // Marks the reels whose cells show a star.
    void FindStars();

    std::int32_t freespinWildReel_ = kNoWildReel;
    std::int32_t freespinTotalMult_ = 1;
    std::array<bool, kReels> freespinStarsLocked_{};
};

}  // namespace zentorra

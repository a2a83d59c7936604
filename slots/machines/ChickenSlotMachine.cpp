/*
 * Adds two features to the base spin: a prize for two "bo" and a multiplier that climbs through
 * the free spins. TallyMinigameFeature decides on the prize and draws it, and SetFinalPayout
 * announces it just before the base payout. SetMultiplier applies freegameMult to the free spin
 * being played and ActuateResults then raises it for the next one, so these two must keep that
 * order. The multiplier goes into the saved state; the prize does not.
 */
#include "slots/machines/ChickenSlotMachine.h"

#include <algorithm>

#include "slots/machines/MachineCells.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

constexpr std::array<const char*, 10> kStrips = {
    // set 0: every spin but free spins
    "08 06 04 07 05 09 04 10 bo 03 07 02 06 07 02 10 06 08 bo 09 06 04 09 03 05",
    "07 09 05 06 bo 03 10 09 02 wi 04 02 09 10 05 02 08 bo 07 08 04 07 bo 10 06 07 05 10 02 03",
    "07 06 bo 05 07 06 bo 07 08 02 10 04 wi 08 05 wi 03 07 05 10 02 03 10 bo 05 09 07 02 10 04",
    "08 02 03 07 02 06 10 05 08 06 10 wi 03 07 02 05 wi 09 07 05 08 09 06 wi 10 07 05 02 07 10 "
    "05 04",
    "09 10 03 06 10 05 07 06 09 10 04 08 09 03 07 04 02 08 05 07 10 06 09 04 06 07 05 10 04 05 "
    "07 04",
    // set 1: free spins
    "08 04 10 06 07 03 05 09 04 10 bo 03 07 02 06 07 03 02 08 04 10 06 08 bo 04 09 08 06 04 09 "
    "10 03 05 08 03 04",
    "05 07 09 06 03 bo 10 09 02 wi 04 02 09 05 02 08 10 wi 06 08 04 06 bo 03 06 07 05 02 10 03 06",
    "02 06 bo 05 06 bo 07 04 08 04 02 10 04 wi 08 05 03 wi 05 03 bo 04 05 09 04 02 10 04",
    "02 07 06 03 07 02 06 10 05 08 wi 03 10 07 05 10 06 09 07 05 08 07 06 wi 09 02 07 04 08 02",
    "09 03 06 05 07 06 09 04 08 09 03 07 04 10 02 08 05 07 06 09 04 06 10 07 05 10 04 05 07 04",
};

}  // namespace

void ChickenSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Chicken,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.5196",
                            .freespinSymbols = 3,
                            .freespinHitrate = "46.30",
                            .freespinRTP = "0.4988",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    payoutData = {
        {"02", {0, 1, 10, 25}},  {"03", {0, 1, 10, 25}},   {"04", {0, 2, 15, 40}},
        {"05", {0, 2, 15, 40}},  {"06", {0, 5, 20, 100}},  {"07", {0, 5, 20, 100}},
        {"08", {0, 5, 20, 125}}, {"09", {2, 15, 50, 200}}, {"10", {5, 20, 100, 350}},
        {"wi", {0, 0, 0, 0}},    {"bo", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableB();
    // The weights add up to 1000: 1 and 2 have 381 each, 3 and 4 have 119 each, which averages
    // about 1.98 stakes.
    bonusPrizeRoller.add(1, 381);
    bonusPrizeRoller.add(2, 381);
    bonusPrizeRoller.add(3, 119);
    bonusPrizeRoller.add(4, 119);
}

void ChickenSlotMachine::TallyMinigameFeature() {
    // Everything is cleared first, so that the early returns below leave no prize over from the
    // spin before.
    minigameCreditValue = Decimal();
    minigameHitCreditValue = Decimal();
    bonusPrizeTriggered_ = false;
    bonusPrize = Decimal();
    minigameFeatureTriggered = false;
    if (spinType == SpinType::FREESPIN || numFreespinSymbols != 2) return;
    // Index 2 is the third reel: "bo" on reels 1 and 3 makes two symbols but wins no prize.
    if (MachineCells::ReelShows(*this, 2, SYMBOL_FREESPIN)) return;
    bonusPrizeTriggered_ = true;
    bonusPrizeRoller.reset();
    const Decimal stake = spinBetLevel * scatterPayoutMult();
    // The prize won is the first roll after the reset; the three rolls below only fill the other
    // places on the pick screen.
    bonusPrize = Decimal(bonusPrizeRoller.roll()) * stake;
    minigameCreditValue = bonusPrize;
    for (Decimal& other : bonusOtherPrizes) other = Decimal(bonusPrizeRoller.roll()) * stake;
    MachineCells::MarkWinning(*this, SYMBOL_FREESPIN);
}

void ChickenSlotMachine::SetMultiplier() {
    SlotMachine::SetMultiplier();
    // The first free spin after a trigger pays times 1, the second times 2 and the tenth times 10,
    // where the cap holds it.
    if (spinType == SpinType::FREESPIN) creditWinningsMult = std::max(freegameMult, 1);
}

void ChickenSlotMachine::SetNearHit() {
    MachineCells::NearHitOnFirstReels(*this, 2);
}

void ChickenSlotMachine::ActuateResults() {
    SlotMachine::ActuateResults();
    if (freespinFeatureTriggered) freegameMult = 1;
    if (spinType == SpinType::FREESPIN)
        freegameMult = std::min(freegameMult + 1, kMostFreegameMult);
}

void ChickenSlotMachine::SetFinalPayout() {
    // The tally leaves this flag down even when a prize is won, so steps between it and the payout
    // see no minigame. bonusPrizeTriggered_ carries the result across.
    minigameFeatureTriggered = bonusPrizeTriggered_;
    SlotMachine::SetFinalPayout();
}

void ChickenSlotMachine::AddFreespinScatter() {
    if (spinType == SpinType::FREESPIN) return;
    MachineCells::PlaceOnReels(*this, SYMBOL_FREESPIN, numFreespinSymbols, -1, {0, 1, 2});
}

void ChickenSlotMachine::AddMinigameScatter() {
    if (spinType == SpinType::FREESPIN) return;
    // Reel 3 is left out because a "bo" there would rule out the prize.
    MachineCells::PlaceOnReels(*this, SYMBOL_FREESPIN, numFreespinSymbols, -1, {0, 1});
}

void ChickenSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("mult", freegameMult);
}

void ChickenSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    freegameMult = state.Int("mult", 1, kMostFreegameMult);
}

}  // namespace zentorra

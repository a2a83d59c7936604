/*
 * Feeds the slot engine the tables of a five-reel machine and runs its free game by extending a
 * few steps of the base class. ActuateResults draws the prize and zeroes the "mg" count when the
 * free spins are triggered, then adds to that count on each free spin; SetFinalPayout turns the
 * count into credits once no further free spin is queued. The count and the prize outlive a single
 * spin, so both pass through WriteFeatureState and ReadFeatureState. Within a spin ActuateResults
 * has to come before SetFinalPayout, or the last spin's "mg" would be left out of the bonus.
 */
#include "slots/machines/ZarovoduSlotMachine.h"

#include <string>

#include "slots/machines/MachineCells.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Ten strips for five reels make two sets. "bo" stands only on reels 1, 3 and 5 of set 0 and "mg"
// only in set 1, so the strips of the free spins cannot trigger again. Wilds stand on reels 2 and
// 4 alone, so a line crosses at most two of them.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: every spin but free spins
    "05 04 08 07 bo 09 05 10 03 06 bo 04 05 10 02 07 04 06 bo 10 04 06 02 03 09 02 08",
    "06 07 05 02 06 10 03 08 02 09 10 04 02 10 03 wi 07 08 05 06 08 04 07 wi 03 09 05 06",
    "10 09 bo 10 06 03 08 04 09 07 02 04 08 09 03 10 bo 05 09 02 10 07 03 06 04",
    "02 09 08 03 06 05 07 10 03 09 04 wi 06 05 09 08 wi 07 04 05 10",
    "09 10 03 06 10 05 bo 03 07 09 04 08 02 03 07 bo 08 02 09 05 bo 06 10 03 06 10 02 07",
    // set 1: free spins
    "05 04 08 09 05 10 03 06 04 05 10 mg 02 07 04 06 04 06 02 03 09 02 08 03 10 06 02 03 07",
    "06 07 05 02 06 10 03 08 02 09 mg 10 04 02 10 03 wi 07 08 05 06 03 08 04 07 wi 03 09 05 06 "
    "02 07 03",
    "09 10 02 03 08 04 mg 07 02 04 08 03 10 05 09 02 10 07 03 06 04 05 06 02 03 09 06 02",
    "02 09 08 03 06 05 07 mg 10 03 09 04 wi 06 05 09 08 wi 07 04 05 10",
    "09 10 03 06 mg 10 05 03 07 09 04 08 02 03 07 08 02 09 05 06 10 03 10 06 02 07",
};

// The plain pays of the line symbols; one wild in the run pays three times, two nine times.
constexpr std::array<std::pair<const char*, std::array<std::int32_t, 4>>, 9> kLinePays = {{
    {"02", {0, 2, 10, 30}},
    {"03", {0, 2, 10, 30}},
    {"04", {0, 5, 15, 50}},
    {"05", {0, 5, 15, 50}},
    {"06", {0, 8, 20, 80}},
    {"07", {0, 8, 20, 80}},
    {"08", {0, 10, 30, 100}},
    {"09", {0, 10, 50, 150}},
    {"10", {0, 15, 80, 300}},
}};

}  // namespace

void ZarovoduSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::ZarovoduCity,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.3512",
                            .freespinSymbols = 3,
                            .freespinHitrate = "38.89",
                            .freespinRTP = "0.3006",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    // Makes three pay rows per symbol: "02" keeps {0, 2, 10, 30} for runs of 2 to 5, "02wi" gets
    // {0, 6, 30, 90} and "02wiwi" {0, 18, 90, 270}. ResolvePayKeys finds the rows by these
    // suffixed keys.
    for (const auto& [code, pays] : kLinePays) {
        for (const std::int32_t times : {1, 3, 9}) {
            std::vector<std::int32_t> row;
            for (const std::int32_t pay : pays) row.push_back(pay * times);
            const std::string suffix = times == 1 ? "" : times == 3 ? "wi" : "wiwi";
            payoutData[std::string(code) + suffix] = row;
        }
    }
    // The wild needs a row although it pays nothing by itself: TableFault refuses a machine whose
    // strips hold a wild without one.
    payoutData["wi"] = {0, 0, 0, 0};
    payoutData["bo"] = {0, 0, 0, 0};
    payoutData["mg"] = {0, 0, 0, 0};
    stairwayData = Stairway::TableB();
    freegamePrizeMultRoller.add(1, 750);
    freegamePrizeMultRoller.add(2, 240);
    freegamePrizeMultRoller.add(3, 8);
    freegamePrizeMultRoller.add(5, 2);
    freegamePrize = Decimal();
}

void ZarovoduSlotMachine::PrepMachine() {
    FreeSpinSetSlotMachine::PrepMachine();
    finalFreespinExtraBonus = Decimal();
}

void ZarovoduSlotMachine::TallyMinigameFeature() {
    // An "mg" pays nothing on the spin it lands, so the mini-game values stay at zero; the symbols
    // are marked here and counted in ActuateResults.
    minigameCreditValue = Decimal();
    minigameHitCreditValue = Decimal();
    minigameFeatureTriggered = false;
    if (spinType == SpinType::FREESPIN && numMinigameSymbols > 0) {
        MachineCells::MarkWinning(*this, SYMBOL_MINIGAME);
    }
}

void ZarovoduSlotMachine::SetNearHit() {
    nearHitAfterReel = numberOfReels;
    const int nearHitReel = numberOfReels - 2;
    int count = MachineCells::CountOnReel(*this, 0, SYMBOL_FREESPIN);
    if (count == freespinSymbolsToTrigger - 1) {
        nearHitAfterReel = nearHitReel;
        return;
    }
    // One "bo" on reel 1 and one on reel 3 make 1 + 1 = 2, one short of the three needed, which
    // leaves the decision to reel 5. The near hit is then set to index 3, the fourth reel.
    count += MachineCells::CountOnReel(*this, 2, SYMBOL_FREESPIN);
    if (count == freespinSymbolsToTrigger - 1) nearHitAfterReel = nearHitReel;
}

void ZarovoduSlotMachine::ActuateResults() {
    SlotMachine::ActuateResults();
    if (spinType == SpinType::FREESPIN) totalFreespinBonusSymbols += numMinigameSymbols;
    if (!freespinFeatureTriggered) return;
    freegamePrizeMultRoller.reset();
    const Decimal stake = spinBetLevel * scatterPayoutMult();
    freegamePrize = stake * Decimal(freegamePrizeMultRoller.roll());
    freespinHitCreditValue = freegamePrize;
    // The prizes not won come from the same roller and stake as the real one, so they are amounts
    // the player could have drawn.
    for (Decimal& other : freegameOtherPrizes)
        other = Decimal(freegamePrizeMultRoller.roll()) * stake;
    // Zeroed at the trigger, so that the run that follows counts from 0.
    totalFreespinBonusSymbols = 0;
}

void ZarovoduSlotMachine::SetFinalPayout() {
    SlotMachine::SetFinalPayout();
    // The last free spin is the one with no free spin as the next token; the bonus is paid there
    // and nowhere else.
    if (spinType != SpinType::FREESPIN || NextToken() == SpinType::FREESPIN) return;
    // With a stake of 50 and 4 "mg" counted the bonus is 200. It goes into the run's total and
    // into this spin's payout, so that both include it.
    finalFreespinExtraBonus =
        spinBetLevel * scatterPayoutMult() * Decimal(totalFreespinBonusSymbols);
    totalFreespinPayout += finalFreespinExtraBonus;
    finalCreditPayout += finalFreespinExtraBonus;
}

void ZarovoduSlotMachine::AddFreespinScatter() {
    // The free spins play on a set without "bo", so none is placed there. Indexes 0, 2 and 4 are
    // the reels whose strips carry it in the other set.
    if (spinType == SpinType::FREESPIN) return;
    MachineCells::PlaceOnReels(*this, SYMBOL_FREESPIN, numFreespinSymbols, -1, {0, 2, 4});
}

void ZarovoduSlotMachine::AddMinigameScatter() {
    MachineCells::PlaceOnReels(*this, SYMBOL_WILD, numWildSymbols, -1, {1});
}

void ZarovoduSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("bonusSymbols", totalFreespinBonusSymbols);
    state.Amount("prize", freegamePrize);
}

void ZarovoduSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    // Fields are read in the order they were written. The bound is 1,000,000 * 5 * 3 = 15,000,000,
    // one "mg" in each cell of each spin, which stays within the nine digits the reader accepts.
    totalFreespinBonusSymbols =
        state.Int("bonusSymbols", 0, kMostFeatureSpins * numberOfReels * numberOfRows);
    freegamePrize = state.Amount("prize");
}

}  // namespace zentorra

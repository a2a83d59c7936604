/*
 * Plays a five-reel game whose paid spins collect one star per reel and whose free spins spend
 * them again. SetSlotResults rolls the cells, paints the wild column in a free spin and has
 * FindStars note which reels show a star. ActuateResults then locks the newly found stars, and
 * once all five are locked it queues the free spins and sets up the column and the multiplier.
 * SetFinalPayout moves the column one reel to the left after each free spin and applies the
 * multiplier on the last. The locked stars, the saved bets, the column's reel and the multiplier
 * carry over from spin to spin, so they also go through WriteFeatureState and ReadFeatureState.
 */
#include "slots/machines/FiveStarSlotMachine.h"

#include "engine/random/RandomSet.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Two reel sets of five strips, stop 0 first: set 0 plays the paid spins, set 1 the free spins.
// Each strip holds its counts of every code in one order made once: the wilds and the star
// spread evenly, each line symbol spread over the stops left.
constexpr std::array<const char*, 10> kStrips = {
    // set 0, reel 0 (120 stops)
    "01 04 02 05 08 03 07 09 10 06 01 04 wi 02 05 08 03 07 09 10 06 01 04 02 05 08 03 07 09 10 "
    "01 04 06 02 05 08 wi 03 07 09 10 01 04 02 05 08 06 03 07 09 10 01 04 02 05 08 06 03 07 01 "
    "bo 04 09 10 02 05 08 01 04 03 07 09 10 06 02 05 08 01 04 03 07 09 10 02 wi 05 08 06 01 04 "
    "03 07 09 10 02 05 08 01 04 06 03 07 09 10 02 05 08 01 wi 04 06 03 07 09 10 02 05 08 01 04",
    // set 0, reel 1 (120 stops)
    "03 06 08 01 04 05 10 02 07 09 03 06 wi 08 01 04 05 10 02 07 09 03 06 08 01 04 05 10 02 07 "
    "09 03 06 08 01 04 wi 05 10 02 03 06 08 07 09 01 04 05 10 03 06 08 02 07 09 01 04 05 10 03 "
    "bo 06 08 01 04 02 07 09 03 06 08 05 10 01 04 02 07 09 03 06 08 05 10 01 wi 04 03 06 08 02 "
    "07 09 05 10 01 04 03 06 08 02 07 09 05 10 01 04 03 06 wi 08 02 07 09 05 10 01 04 03 06 08",
    // set 0, reel 2 (120 stops)
    "02 04 08 05 01 06 07 09 03 10 02 04 08 05 01 06 07 09 03 10 wi 02 04 08 05 01 06 07 09 03 "
    "02 04 10 08 05 01 06 07 09 02 04 08 03 10 05 02 04 01 06 07 09 08 03 10 05 02 04 01 06 08 "
    "bo 07 09 02 04 05 03 10 08 01 06 07 09 02 04 05 03 10 08 01 02 04 06 07 09 05 08 03 10 02 "
    "04 01 06 07 09 05 08 02 04 03 wi 10 01 06 07 09 05 08 02 04 03 10 01 06 07 09 05 08 02 04",
    // set 0, reel 3 (120 stops)
    "04 08 02 05 07 10 01 03 06 09 04 08 02 05 07 10 01 03 06 09 wi 04 08 02 05 07 10 01 03 06 "
    "04 08 02 09 05 07 10 01 04 08 02 03 06 05 07 10 09 04 08 01 02 03 06 05 07 10 04 08 09 02 "
    "bo 01 04 08 05 07 10 03 06 02 01 09 04 08 05 07 10 03 06 02 04 08 01 05 07 10 09 02 03 04 "
    "08 06 01 05 07 10 02 04 08 09 wi 03 06 01 05 07 10 02 04 08 09 03 06 01 05 07 10 02 04 08",
    // set 0, reel 4 (120 stops)
    "02 08 07 03 04 10 06 01 05 09 02 08 07 03 04 10 06 01 05 09 02 08 07 03 04 10 06 01 05 02 "
    "bo 08 09 07 03 04 10 06 02 08 07 01 05 09 03 04 10 02 08 06 07 01 05 09 03 04 10 02 08 06 "
    "07 02 08 03 04 10 01 05 09 07 06 02 08 03 04 10 01 05 09 07 02 08 06 03 04 10 07 01 05 02 "
    "wi 08 09 06 03 04 10 07 02 08 01 05 09 06 03 04 10 07 02 08 01 05 09 06 03 04 10 07 02 08",
    // set 1, reel 0 (86 stops)
    "01 02 03 05 08 07 04 09 06 01 10 02 03 05 08 01 07 02 04 09 01 03 05 08 02 06 10 07 01 04 "
    "09 02 03 01 05 08 07 02 01 06 10 04 03 wi 05 08 09 01 02 07 03 01 05 08 02 04 09 01 07 06 "
    "10 02 03 05 08 01 04 09 02 07 01 03 05 08 02 06 01 10 04 09 07 03 05 08 02 01",
    // set 1, reel 1 (86 stops)
    "02 03 05 07 08 09 04 01 06 10 02 03 05 07 08 09 04 01 02 06 03 wi 10 05 07 08 09 04 02 03 "
    "01 05 07 08 09 02 06 10 04 03 01 05 02 07 08 09 03 04 06 10 02 05 07 08 09 01 03 02 04 05 "
    "07 08 09 03 wi 06 10 02 01 04 05 07 08 09 03 02 06 10 01 04 05 07 08 09 03 02",
    // set 1, reel 2 (86 stops)
    "01 02 07 09 10 04 05 08 03 06 01 02 07 09 10 04 05 01 08 03 02 wi 07 09 10 01 04 05 02 07 "
    "09 08 01 06 10 03 04 05 02 07 09 01 08 10 01 02 07 09 04 05 03 10 06 01 08 02 07 09 04 05 "
    "01 10 03 02 wi 07 09 08 01 04 05 10 02 07 09 01 06 03 08 04 05 10 02 07 09 01",
    // set 1, reel 3 (86 stops)
    "02 08 09 05 07 03 01 04 10 02 08 06 09 05 07 02 08 03 09 01 04 wi 05 10 02 07 08 09 02 05 "
    "03 06 08 07 09 01 02 04 10 05 08 03 02 09 07 08 05 01 02 04 10 09 07 08 06 03 02 05 09 08 "
    "07 02 01 04 wi 05 10 09 03 08 02 07 05 06 09 08 02 01 04 10 03 07 05 09 08 02",
    // set 1, reel 4 (86 stops)
    "10 03 02 09 01 05 04 07 08 06 10 03 02 09 01 05 04 10 07 03 08 02 09 01 05 10 03 06 02 09 "
    "04 07 10 01 05 03 08 02 09 10 04 07 03 wi 01 05 10 02 09 08 03 01 05 06 10 04 07 02 09 03 "
    "10 01 05 08 02 09 03 04 07 10 01 05 02 09 03 10 06 08 04 07 01 05 02 09 03 10",
};

}  // namespace

// The star's code is accepted next to the wild's, so a star completes a line like a wild.
// FindStars still tells the two apart by comparing cell ids.
bool FiveStarSlotMachine::IsWild(std::string_view code) const {
    return code == SYMBOL_WILD || code == SYMBOL_FREESPIN;
}

// Each locked star adds one bet, so the division by kFreeSpins gives an average only while
// kFreeSpins equals the number of reels. Stars locked at bets of 1, 1, 2, 2 and 3 save up 9; 9 / 5
// is 1.8, which rounds up to a bet of 2.
FiveStarSlotMachine::Decimal FiveStarSlotMachine::FreeSpinBet(const Decimal& accumulated) {
    return (accumulated / Decimal(kFreeSpins)).Ceiling();
}

void FiveStarSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::FiveStar,
                            .reels = kReels,
                            .rows = 3,
                            .hitrate = "0.6350",
                            .freespinSymbols = 1,
                            .freespinHitrate = "90.7",
                            .freespinRTP = "0.3475",
                            .minigameHitrate = "44.79",
                            .minigameRTP = "0.2454",
                            .lines = Paylines::FiveByThree(30),
                            .strips = kStrips,
                        });
    // The star "bo" has the same pays as "wi", since it stands on the lines as a wild. A change to
    // one row most likely belongs in the other too.
    payoutData = {
        {"01", {0, 5, 7, 10}},   {"02", {0, 5, 7, 10}},     {"03", {0, 7, 10, 15}},
        {"04", {0, 7, 10, 15}},  {"05", {0, 10, 15, 25}},   {"06", {2, 12, 20, 30}},
        {"07", {3, 15, 25, 40}}, {"08", {4, 20, 35, 50}},   {"09", {5, 25, 40, 60}},
        {"10", {6, 30, 50, 75}}, {"wi", {10, 50, 75, 150}}, {"bo", {10, 50, 75, 150}},
    };
    stairwayData = Stairway::TableA();
    freespinStarsLocked_ = {};
    freespinStarsFound = {};
}

void FiveStarSlotMachine::PrepMachine() {
    PrepFreeSpinsOnSetOne();
}

// The base roll comes first because the column overwrites cells of the finished roll, and
// FindStars comes last because it must count the cells as they finally stand. Painted before the
// roll, the column would be lost; counted before the painting, its wilds would be missing from
// numWildSymbols.
void FiveStarSlotMachine::SetSlotResults() {
    SlotMachine::SetSlotResults();
    const std::int32_t wildReel = freespinWildReel_;
    // The range test lets a free spin run without a column when freespinWildReel_ is kNoWildReel,
    // and keeps the index into freespinStarsLocked_ valid.
    if (spinType == SpinType::FREESPIN && wildReel >= 0 && wildReel < kReels) {
        for (int row = 0; row < numberOfRows; ++row) PlaceSymbol(wildReel, row, baseSymbols().wild);
        // The column visits reels 4, 3, 2, 1 and 0 over the five free spins, so each star is
        // unlocked once and the collection is empty again when the series ends.
        freespinStarsLocked_[static_cast<std::size_t>(wildReel)] = false;
    }
    FindStars();
}

// Rewrites the flag of every reel, so stars of an earlier roll don't linger. One star in any row
// is enough for the reel's flag, while the star count takes each cell.
void FiveStarSlotMachine::FindStars() {
    const SymbolId star = baseSymbols().freespin;
    std::int32_t stars = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        bool found = false;
        for (int row = 0; row < numberOfRows; ++row) {
            if (Cell(reel, row) != star) continue;
            found = true;
            ++stars;
        }
        freespinStarsFound[static_cast<std::size_t>(reel)] = found;
    }
    // A star is a wild as well: the wild count holds both.
    std::int32_t wilds = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) wilds += Cell(reel, row) == baseSymbols().wild;
    }
    // The sum counts no cell twice, because a cell holds one id and the loops compare it with
    // different ones. Two "wi" and one "bo" give 3.
    numWildSymbols = wilds + stars;
}

// Clears the results here because the count of stars in one roll decides nothing: the trigger
// depends on stars locked over many spins, and ActuateResults sets these fields when the fifth one
// locks.
void FiveStarSlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    freespinFeatureTriggered = false;
}

// The forced symbols change the cells after the roll was counted, so the stars must be found
// again; otherwise ActuateResults would work from the old freespinStarsFound.
void FiveStarSlotMachine::AddFreespinScatter() {
    SlotMachine::AddFreespinScatter();
    FindStars();
}

// Free spins and other unpaid kinds of spin leave at once, so they neither lock a star nor add to
// the saved bets.
void FiveStarSlotMachine::ActuateResults() {
    if (spinType != SpinType::NORMAL) return;
    bool allLocked = true;
    for (int reel = 0; reel < kReels; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        // A star on a reel that is already locked adds no bet and lights no cell. Two new stars in
        // one spin at a bet of 2 add 4 to betAccumulate, one bet for each reel.
        if (freespinStarsFound[r] && !freespinStarsLocked_[r]) {
            freespinStarsLocked_[r] = true;
            betAccumulate += spinBetLevel;
            for (int row = 0; row < numberOfRows; ++row) {
                if (Cell(reel, row) != baseSymbols().freespin) continue;
                slotWinningSymbols(reel, row) = 1;
                scatterWinningSymbols(reel, row) = 1;
            }
        }
        // Stars locked in earlier spins count as well, so the loop has to go through all reels
        // even after it finds an unlocked one: a later reel may still have a new star to lock.
        allLocked = allLocked && freespinStarsLocked_[r];
    }
    freespinFeatureTriggered = allLocked;
    if (!allLocked) return;
    freespinsGained = kFreeSpins;
    // The bet must be worked out before betAccumulate is cleared below, as the next collection
    // starts again from zero.
    const Decimal bet = FreeSpinBet(betAccumulate);
    InsertToken(SpinType::FREESPIN, bet, freespinsGained);
    betAccumulate = Decimal();
    // The series starts on the rightmost reel. The reel and the multiplier are both set here,
    // before the first queued spin reads them.
    freespinWildReel_ = kReels - 1;
    freespinTotalMult_ = RandomSet::singleInRange(1, 5);
    freespinHitCreditValue = bet * scatterPayoutMult();
}

// The reel is stepped only after the spin has been paid. The step from reel 0 gives -1, which is
// kNoWildReel, so the series closes itself without a separate reset.
void FiveStarSlotMachine::SetFinalPayout() {
    SlotMachine::SetFinalPayout();
    if (spinType != SpinType::FREESPIN || freespinWildReel_ < 0) return;
    const std::int32_t wildReel = freespinWildReel_;
    freespinWildReel_ = wildReel - 1;
    if (wildReel == 0 && freespinTotalMult_ > 1) {
        // Only the extra shares are added, since the total already counts once. A free-spin total
        // of 40 with a multiplier of 3 adds 80, for 120 in all; a multiplier of 1 adds nothing.
        finalCreditPayout += totalFreespinPayout * Decimal(freespinTotalMult_ - 1);
    }
}

// The keys must match those in ReadFeatureState. freespinStarsFound isn't written, because
// FindStars derives it from the cells.
void FiveStarSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("wildReel", freespinWildReel_);
    state.Int("totalMult", freespinTotalMult_);
    state.Flags("stars",
                std::vector<bool>(freespinStarsLocked_.begin(), freespinStarsLocked_.end()));
    state.Amount("betAccumulate", betAccumulate);
    state.Amount("freespinPayout", totalFreespinPayout);
}

void FiveStarSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    // The bounds are the values the game itself can reach: -1 to 4 for the reel and 1 to 5 for the
    // multiplier. A change to the draw in ActuateResults must be carried over here.
    freespinWildReel_ = state.Int("wildReel", kNoWildReel, kReels - 1);
    freespinTotalMult_ = state.Int("totalMult", 1, 5);
    const std::vector<bool> stars = state.Flags("stars", kReels);
    // The copy goes on for as many flags as the reader returned, so the count given to Flags must
    // stay equal to the array's size.
    std::copy(stars.begin(), stars.end(), freespinStarsLocked_.begin());
    betAccumulate = state.Amount("betAccumulate");
    totalFreespinPayout = state.Amount("freespinPayout");
}

}  // namespace zentorra

/*
 * Plays a machine whose landing wilds grow over their reels and hold them for the spins that
 * follow. SetSlotResults draws the unlocked reels and notes in expanding_ where a wild landed;
 * TallyFreespinFeature reads that to decide whether the free-spin draw takes place; ActuateResults
 * then fills and locks the noted reels, queues a respin and tallies the lines again. The three
 * must run in this order. reelsLocked carries the held reels from one spin to the next, while
 * expanding_ speaks of the current spin only.
 */
#include "slots/machines/StarlumeSlotMachine.h"

#include <algorithm>

#include "engine/random/RandomSet.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"

namespace zentorra {
namespace {

// One set of five strips, stop 0 first; only reels 2, 3 and 4 carry a wild, one each.
constexpr std::array<const char*, 5> kStrips = {
    "04 07 03 06 04 08 03 05 09 02 05 06 01 10 05 06 03 05 07 08 02 01 07 01",
    "05 06 04 10 05 02 07 08 01 09 03 01 09 04 09 04 05 07 03 02 08 wi 02 08 05 07 03 04 08 05 "
    "06 10 01 07 04 06 03 05 10 07 01 09 10",
    "08 05 06 05 06 07 03 wi 07 03 02 07 08 01 02 10 04 08 01 09 10 05 06 03 05 10 07 03 04 08 "
    "05 06 03 01 08 03 07 01 02 06 10 01 07",
    "01 10 02 07 02 07 10 04 06 05 09 02 08 03 wi 08 03 08 04 06 05 09 04 05 06 01 07 02 06 07",
    "08 09 02 05 09 04 03 10 05 06 08 03 07 01 03 06 10 01 07 04 06 05",
};

// On a spin of another kind a wild stays a single cell and locks nothing.
bool ExpandsOn(SpinType kind) {
    return kind == SpinType::NORMAL || kind == SpinType::RESPIN || kind == SpinType::FREESPIN;
}

// The kinds that may queue a respin or win free spins. Free spins are left out, though wilds
// expand on them too.
bool Chains(SpinType kind) {
    return kind == SpinType::NORMAL || kind == SpinType::RESPIN;
}

}  // namespace

void StarlumeSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Starlume,
                            .reels = static_cast<std::int32_t>(kReels),
                            .rows = kRows,
                            .hitrate = "0.4329",
                            .freespinSymbols = 1,
                            .freespinHitrate = "70.0",
                            .freespinRTP = "0.3746",
                            .minigameHitrate = "23.37",
                            .minigameRTP = "0.3547",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    payoutData = {
        {"01", {0, 2, 5, 20}},    {"02", {0, 2, 5, 20}},    {"03", {0, 2, 8, 25}},
        {"04", {0, 5, 8, 30}},    {"05", {0, 5, 10, 50}},   {"06", {0, 8, 10, 70}},
        {"07", {0, 8, 10, 70}},   {"08", {0, 10, 15, 100}}, {"09", {0, 10, 15, 100}},
        {"10", {0, 15, 35, 300}}, {"wi", {0, 0, 0, 0}},
    };
    stairwayData = {{2, 5, 5, 10}, {0, 3, 8, 10}, {0, 5, 10, 15},
                    {0, 0, 8, 10}, {0, 0, 0, 25}, {0, 0, 0, 50}};
    expanding_ = {};
    rowToExpandFrom_ = {};
}

bool StarlumeSlotMachine::AnyReelExpanding() const {
    return std::any_of(expanding_.begin(), expanding_.end(), [](bool e) { return e; });
}

// With a hit rate of 70.0, 10000 / 70 = 142.86 is cut to 142. If the division gives no value the
// result is 0, and as no draw is below 0 the chance is then nil.
std::int32_t StarlumeSlotMachine::FreespinOdds() const {
    const auto odds = Decimal::TryDivide(Decimal(kDraws), freespinHitrate);
    return odds ? odds->Truncate().ToInt32().value_or(0) : 0;
}

void StarlumeSlotMachine::SetSlotResults() {
    const SymbolId wild = baseSymbols().wild;
    slotWinningSymbols.Fill(0);
    scatterWinningSymbols.Fill(0);
    for (int reel = 0; reel < numberOfReels; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        // Respins and free spins keep the locks of the spin before; any other spin starts with all
        // reels free.
        if (spinType != SpinType::FREESPIN && spinType != SpinType::RESPIN) reelsLocked[r] = 0;
        // Cleared before the locked reels are skipped, so a reel held from an earlier spin does
        // not count as expanding again. Otherwise a chain of respins would not end.
        expanding_[r] = false;
        // A locked reel holds its wilds and draws no stop.
        if (reelsLocked[r] != 0) continue;
        const std::vector<SymbolId>& strip = Strip(reel);
        const auto length = static_cast<std::int32_t>(strip.size());
        stops[r] = RandomSet::singleInRange(0, length - 1);
        for (int row = 0; row < numberOfRows; ++row) {
            // The window wraps round the end of the strip: on reel 1, with 24 stops, stop 23 shows
            // stops 23, 0 and 1.
            const SymbolId id = strip[static_cast<std::size_t>((stops[r] + row) % length)];
            PlaceSymbol(reel, row, id);
            if (id == wild && ExpandsOn(spinType)) {
                expanding_[r] = true;
                // Only written where a wild lands and not cleared by a spin, so an entry has
                // meaning only while expanding_ is true for its reel.
                rowToExpandFrom_[r] = row;
            }
        }
    }
    CountUnlockedCells();
}

// Locked reels are passed over, so wilds held from earlier spins are not counted as landed again.
void StarlumeSlotMachine::CountUnlockedCells() {
    const BaseSymbols& base = baseSymbols();
    numScatterSymbols = numFreespinSymbols = numMinigameSymbols = numWildSymbols = numRubySymbols =
        0;
    for (int reel = 0; reel < numberOfReels; ++reel) {
        if (reelsLocked[static_cast<std::size_t>(reel)] != 0) continue;
        for (int row = 0; row < numberOfRows; ++row) {
            const SymbolId id = Cell(reel, row);
            numScatterSymbols += id == base.scatter;
            numFreespinSymbols += id == base.freespin;
            numMinigameSymbols += id == base.minigame;
            numWildSymbols += id == base.wild;
            numRubySymbols += id == base.xp;
        }
    }
}

// Free spins come from a random draw here and not from symbols on the grid, so they carry no
// credit win. It relies on expanding_ as SetSlotResults left it for this spin.
void StarlumeSlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    freespinFeatureTriggered = false;
    // Free spins never win free spins, nor does a spin that lands a wild.
    if (!Chains(spinType) || AnyReelExpanding()) return;
    if (context().DebugForceFreespin()) {
        freespinFeatureTriggered = true;
        freespinsGained = kFreeSpins;
    }
    // Drawn also when the switch has triggered already, so the switch changes no later draw.
    if (RandomSet::singleInRange(0, kDraws - 1) < FreespinOdds()) {
        // The values are set and not added, so a forced trigger that also wins the draw still
        // gives ten spins.
        freespinFeatureTriggered = true;
        freespinsGained = kFreeSpins;
    }
}

void StarlumeSlotMachine::ActuateResults() {
    SlotMachine::ActuateResults();
    // Free spins keep locked reels, so without this the wilds held by a respin chain would stay
    // for the whole run. A trigger needs a spin with no expanding reel, so the loop below locks
    // nothing again.
    if (freespinFeatureTriggered) std::fill(reelsLocked.begin(), reelsLocked.end(), 0);
    const SymbolId wild = baseSymbols().wild;
    for (int reel = 0; reel < numberOfReels; ++reel) {
        if (!expanding_[static_cast<std::size_t>(reel)]) continue;
        reelsLocked[static_cast<std::size_t>(reel)] = 1;
        for (int row = 0; row < numberOfRows; ++row) PlaceSymbol(reel, row, wild);
    }
    if (!AnyReelExpanding()) return;
    // One respin is queued however many reels expand. Its type makes SetSlotResults keep the locks
    // set above.
    if (Chains(spinType)) InsertToken(SpinType::RESPIN, spinBetLevel, 1);
    // The spin pays its lines with the expanded reels; the outcome control judged it before.
    TallyLines();
}

// Reels 4, 3 and 2 in turn: the first showing no wild gets one on a drawn row, which does not
// expand.
void StarlumeSlotMachine::AddMinigameScatter() {
    // If all three reels already show a wild, nothing is placed. Locked reels are full of wilds
    // and so are passed over. The placed wild leaves expanding_ unchanged.
    const SymbolId wild = baseSymbols().wild;
    for (const int reel : {3, 2, 1}) {
        bool shown = false;
        for (int row = 0; row < numberOfRows; ++row) shown = shown || Cell(reel, row) == wild;
        if (shown) continue;
        PlaceSymbol(reel, RandomSet::singleInRange(0, numberOfRows - 1), wild);
        return;
    }
}

// What WriteWindow stores is read back by ReadWindow in ReadFeatureState, so the two calls have to
// change together.
void StarlumeSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    WriteWindow(state);
}

void StarlumeSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    ReadWindow(state);
}

}  // namespace zentorra

/*
 * Runs a machine whose reel set is drawn anew for each spin and whose trigger draws a whole free
 * game at once. PrepMachine picks the set, TallyFreespinFeature decides whether the spin triggers,
 * and ActuateResults then draws the prize, spin count and multiplier. The multiplier stays in the
 * machine's fields over the free spins that follow, where SetMultiplier applies it, until a spin
 * of another kind resets it. LogSample files each counted spin under its reel set, and
 * SamplingReport turns those groups into shares of the stakes paid.
 */
#include "slots/machines/PyramidSlotMachine.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Five reel sets of five strips, stop 0 first. Sets 0 to 2 play the paid spins (their "bo" runs
// set the trigger rate), sets 3 and 4 the free spins; the stop order of sets 3 and 4 was made
// once from their counts, each symbol spread evenly.
constexpr std::array<const char*, 25> kStrips = {
    // set 0
    "07 07 07 02 08 08 08 06 06 09 09 09 05 08 08 07 07 05 10 10 10 10 03 04",
    "10 10 10 10 06 06 bo bo bo bo bo bo bo bo bo bo bo bo bo bo 09 09 09 03 05 wi wi wi 08 08 08 "
    "04 02 07 07 07 04 03",
    "wi wi wi 10 10 10 bo bo bo bo bo bo bo bo bo bo 03 03 09 09 09 04 07 07 07 05 06 08 08 08 02",
    "08 08 08 04 bo bo bo bo bo bo bo bo bo bo bo bo bo 06 10 10 10 04 09 09 09 10 10 10 04 05 wi "
    "wi wi 07 07 07 03 02",
    "09 09 09 02 wi wi wi 06 05 10 10 10 04 08 08 08 03 05 07 07 07",
    // set 1
    "02 02 02 07 06 06 06 08 08 05 05 05 09 03 04 05 05 07 10 06 06 06 03 09 10",
    "06 06 06 02 10 bo bo bo bo bo bo bo bo bo 06 05 05 05 09 04 04 04 08 07 02 wi wi wi wi 03 03 "
    "03 07 02 09",
    "wi wi wi 03 03 03 bo bo bo bo bo bo bo bo bo bo 10 10 04 04 04 09 05 05 05 07 08 06 06 06 02",
    "06 06 06 bo bo bo bo bo bo bo bo bo bo bo bo bo 08 04 04 04 04 10 09 03 03 03 09 05 05 05 10 "
    "wi wi wi 02 02 02 07 07",
    "02 02 02 09 wi wi wi 10 05 06 06 06 08 04 04 04 07 05 03 03 03",
    // set 2
    "02 02 07 07 06 06 08 08 05 05 09 09 03 03 05 05 07 10 06 06 04 04 09 10",
    "06 10 bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo 09 05 wi 04 08 02 02 07 03",
    "wi 03 bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo 10 04 09 wi 02 05 07 06 08",
    "06 06 06 bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo bo 08 04 09 02 10 07 05 03",
    "02 02 09 09 10 10 06 06 08 08 04 04 07 07 05 05 03 03",
    // set 3, reel 0 (20 stops)
    "07 08 09 10 07 08 09 10 07 08 07 08 09 10 07 08 09 10 07 08",
    // set 3, reel 1 (48 stops)
    "07 09 08 10 07 09 08 07 09 08 10 07 09 08 07 09 10 07 08 09 07 08 09 07 "
    "10 09 08 07 09 08 07 10 09 07 08 09 07 10 08 09 07 08 09 07 10 08 09 07",
    // set 3, reel 2 (35 stops)
    "07 09 08 10 07 09 08 07 09 10 08 07 09 07 10 08 09 07 09 08 07 10 09 07 "
    "08 10 09 07 08 09 07 10 08 09 07",
    // set 3, reel 3 (22 stops)
    "08 09 10 07 08 09 10 07 08 09 10 08 09 10 07 08 09 10 07 08 09 10",
    // set 3, reel 4 (20 stops)
    "07 08 09 10 07 08 09 10 07 08 09 07 10 08 09 07 10 08 09 07",
    // set 4, reel 0 (25 stops)
    "06 03 02 05 04 06 03 02 06 05 03 04 06 02 03 05 06 02 03 06 04 05 02 03 "
    "06",
    // set 4, reel 1 (24 stops)
    "05 04 02 03 05 06 04 05 02 03 05 04 06 05 02 03 05 04 06 05 02 03 04 05",
    // set 4, reel 2 (23 stops)
    "04 06 03 05 02 04 06 03 05 04 06 02 04 06 03 05 04 06 02 03 05 04 06",
    // set 4, reel 3 (23 stops)
    "04 03 05 06 02 04 03 04 05 06 02 04 03 05 06 04 03 04 02 05 06 03 04",
    // set 4, reel 4 (23 stops)
    "05 03 04 06 05 02 05 03 04 06 05 02 05 03 04 06 05 02 05 03 04 06 05",
};

// value:weight pairs in the order they are added.
void Fill(RandomSet& roller, std::initializer_list<std::pair<std::int32_t, std::int32_t>> values,
          bool replacement) {
    // Clearing first keeps a second setup from adding the same values twice. With `replacement`
    // false a drawn value stays out until the roller is reset.
    roller.clear();
    roller.replacement = replacement;
    for (const auto& [value, weight] : values) roller.add(value, weight);
}

}  // namespace

// The trigger needs nine "bo", which is three reels of three rows. The paid strips carry "bo" on
// reels 1 to 3 only, so nothing short of filling all three reaches it.
void PyramidSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Pyramid,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.3284",
                            .freespinSymbols = 9,
                            .freespinHitrate = "23.37",
                            .freespinRTP = "0.3547",
                            .minigameHitrate = "23.37",
                            .minigameRTP = "0.3547",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    // The zero rows leave "wi" and "bo" without a payout of their own; a trigger's money comes
    // from the prize drawn in ActuateResults.
    payoutData = {
        {"02", {1, 3, 10, 30}},  {"03", {1, 3, 10, 30}},  {"04", {0, 5, 15, 50}},
        {"05", {0, 5, 15, 50}},  {"06", {0, 5, 15, 50}},  {"07", {0, 8, 20, 100}},
        {"08", {2, 8, 20, 100}}, {"09", {2, 8, 20, 200}}, {"10", {5, 10, 300, 1000}},
        {"wi", {0, 0, 0, 0}},    {"bo", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableA();
    // The weights add up to 100, so set 1 comes up on 62 of 100 paid spins on average. The values
    // are indexes of sets in kStrips, and those below kFirstFreeGameSet must stay paid sets.
    Fill(reelsetRoller, {{0, 20}, {1, 62}, {2, 18}}, true);
    Fill(freegameReelsetRoller, {{3, 25}, {4, 75}}, true);
    // These three rollers draw without replacement, and their sizes match the arrays they fill:
    // six prize multiples are one won and five others, four spin counts or multipliers are one won
    // and three others. Adding or removing a value means resizing the matching array in the
    // header.
    Fill(freegamePrizeMultRoller, {{1, 85}, {2, 4}, {3, 4}, {4, 3}, {5, 3}, {8, 1}}, false);
    Fill(freegameSpinsRoller, {{5, 60}, {7, 25}, {8, 13}, {10, 2}}, false);
    Fill(freegameMultRoller, {{1, 60}, {2, 33}, {3, 5}, {5, 2}}, false);
}

void PyramidSlotMachine::PrepMachine() {
    SlotMachine::PrepMachine();
    // A free spin returns before the resets below, because SetMultiplier still needs the
    // multiplier its trigger drew.
    if (spinType == SpinType::FREESPIN) {
        currentReelData = freegameReelsetRoller.roll();
        return;
    }
    // Any other kind of spin draws a paid set and drops the previous free game, so a spin without
    // a trigger leaves no old prize or multiplier behind.
    currentReelData = reelsetRoller.roll();
    freegameSpins = 0;
    freegameMult = 1;
    freegamePrize = Decimal();
}

void PyramidSlotMachine::TallyFreespinFeature() {
    // Both values are zeroed even when nothing triggers. ActuateResults adds the prize to the
    // credit value, so a leftover amount would be paid again.
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    freespinFeatureTriggered = numFreespinSymbols >= freespinSymbolsToTrigger;
    if (!freespinFeatureTriggered) return;
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            if (Cell(reel, row) != baseSymbols().freespin) continue;
            // The cells are marked here, but the number of free spins stays 0 until ActuateResults
            // draws it.
            slotWinningSymbols(reel, row) = 1;
            scatterWinningSymbols(reel, row) = 1;
        }
    }
}

void PyramidSlotMachine::SetMultiplier() {
    SlotMachine::SetMultiplier();
    // Replaces the multiplier the base has just set, so the base call must come first. Spins of
    // other kinds keep the base's value.
    if (spinType == SpinType::FREESPIN) creditWinningsMult = Decimal(freegameMult);
}

void PyramidSlotMachine::SetNearHit() {
    // The last argument is 9 - 3 = 6, as many "bo" as two full reels hold.
    NearHitOnFreespinCount(1, 2, freespinSymbolsToTrigger - 3);
}

void PyramidSlotMachine::ActuateResults() {
    if (freespinFeatureTriggered) {
        // The draws below empty all three rollers, so each trigger has to put the values back
        // first.
        freegamePrizeMultRoller.reset();
        freegameSpinsRoller.reset();
        freegameMultRoller.reset();
        const Decimal stake = spinBetLevel * scatterPayoutMult();
        // The first draw from each roller is the won value and the later ones are the values not
        // won, so the won values must be drawn before the loops below.
        const std::int32_t prizeMult = freegamePrizeMultRoller.roll();
        freegameSpins = freegameSpinsRoller.roll();
        freegameMult = freegameMultRoller.roll();
        freegamePrize = stake * Decimal(prizeMult);
        // With a stake of 2 and a multiple of 5 the prize is 10, added to the credit value that
        // TallyFreespinFeature set to zero.
        freespinHitCreditValue += freegamePrize;
        freespinsGained = freegameSpins;
        for (Decimal& prize : freegameOtherPrizes) {
            prize = stake * Decimal(freegamePrizeMultRoller.roll());
        }
        for (std::int32_t& spins : freegameOtherSpins) spins = freegameSpinsRoller.roll();
        for (std::int32_t& mult : freegameOtherMults) mult = freegameMultRoller.roll();
    }
    // The base runs last, once the prize and the number of free spins are in its fields.
    SlotMachine::ActuateResults();
}

void PyramidSlotMachine::LogSample() {
    const auto group = static_cast<std::size_t>(currentReelData);
    // A negative set number becomes a huge value in the cast above, so this one test covers both
    // ends of the range.
    if (group >= sampleGroups.size()) return;
    SampleGroup& counts = sampleGroups[group];
    const bool paid = !finalCreditPayout.IsZero() && !finalCreditPayout.IsNegative();
    // The spin kind and the reel set must agree; a spin of another kind, or one on a set that does
    // not fit its kind, is not counted.
    if (spinType == SpinType::NORMAL && group < kFirstFreeGameSet) {
        // Only paid spins add to the spend, so free-game wins are measured against the stakes that
        // led to them.
        sampleSpend += spinBetLevel * betBaseMult();
        ++counts.spins;
        // A trigger counts as a hit whatever the payout, and counts once even if the spin also
        // pays.
        if (paid || freespinFeatureTriggered) ++counts.hits;
        counts.win += finalCreditPayout;
        if (freespinFeatureTriggered) {
            ++counts.priTrigs;
            // Moves the prize out of the set's win so that it is counted once. A payout of 12 with
            // a prize of 10 leaves 2 in the set and puts 10 in the bonus.
            counts.win -= freespinHitCreditValue;
            sampleMG_BonusWin += freespinHitCreditValue;
        }
    } else if (spinType == SpinType::FREESPIN && group >= kFirstFreeGameSet) {
        ++counts.spins;
        if (paid) ++counts.hits;
        counts.win += finalCreditPayout;
    }
}

void PyramidSlotMachine::AddFreespinScatter() {
    // A trigger during a free game would redraw the multiplier and prize of the game in progress,
    // so free spins are left as they are.
    if (spinType == SpinType::FREESPIN) return;
    // Filling reels 1 to 3 places 3 x 3 = 9 "bo", exactly the number the trigger needs.
    for (int reel = 1; reel <= 3; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) SetSymbol(reel, row, SYMBOL_FREESPIN);
    }
}

void PyramidSlotMachine::ResetSampling() {
    SlotMachine::ResetSampling();
    // The base does not know these counters, so any counter added to this class must be cleared
    // here and summed in MergeSampling.
    sampleGroups = {};
    sampleMG_BonusWin = Decimal();
}

void PyramidSlotMachine::MergeSampling(const SlotMachine& part) {
    SlotMachine::MergeSampling(part);
    const auto* pyramid = dynamic_cast<const PyramidSlotMachine*>(&part);
    // The pointer form of the cast gives null for another kind of machine, in which case only the
    // base's counters are merged.
    if (pyramid == nullptr) return;
    for (std::size_t i = 0; i < sampleGroups.size(); ++i) {
        SampleGroup& into = sampleGroups[i];
        const SampleGroup& from = pyramid->sampleGroups[i];
        into.spins += from.spins;
        into.hits += from.hits;
        into.win += from.win;
        into.priTrigs += from.priTrigs;
    }
    sampleMG_BonusWin += pyramid->sampleMG_BonusWin;
}

std::string PyramidSlotMachine::SamplingReport() const {
    static constexpr std::array<const char*, 5> kLabels = {"MG A", "MG B", "MG C", "FG D", "FG E"};
    static constexpr std::array<const char*, 5> kHeadings = {"    Main Game A", "    Main Game B",
                                                             "    Main Game C", "    Free Game D",
                                                             "    Free Game E"};
    std::int64_t spins = 0;
    Decimal mainWin, freeWin;
    for (std::size_t i = 0; i < sampleGroups.size(); ++i) {
        spins += sampleGroups[i].spins;
        (i < kFirstFreeGameSet ? mainWin : freeWin) += sampleGroups[i].win;
    }
    // Every line divides by the same spend, so the parts add up to the machine's figure. With a
    // spend of 1000, main wins of 600, a bonus of 150 and free wins of 200 give 950 over 1000.
    const auto line = [this](const char* label, const Decimal& win) {
        return fmt::format("        {:<15}:  {}\n", label, perc(win, sampleSpend.Value()));
    };
    std::string out = fmt::format("^v^v^v  Sampled {} Spins (free spins included) in {} v^v^v^\n",
                                  spins, MachineTypeName(type));
    out += "    machine RTP  --  " +
           perc(mainWin + freeWin + sampleMG_BonusWin, sampleSpend.Value()) + "\n";
    for (std::size_t i = 0; i < kFirstFreeGameSet; ++i)
        out += line(kLabels[i], sampleGroups[i].win);
    out += line("MG Total", mainWin);
    out += line("Bonus", sampleMG_BonusWin);
    for (std::size_t i = kFirstFreeGameSet; i < 5; ++i)
        out += line(kLabels[i], sampleGroups[i].win);
    out += line("FG Total", freeWin) + "\n";
    for (std::size_t i = 0; i < sampleGroups.size(); ++i) {
        const SampleGroup& group = sampleGroups[i];
        // A set that was never played gets no block, so no rate is taken over zero spins.
        if (group.spins <= 0) continue;
        out += std::string(kHeadings[i]) + "\n";
        out += "        hitrate        :  " + perc(Decimal(group.hits), Decimal(group.spins)) +
               ", every " + div(Decimal(group.spins), Decimal(group.hits)) + "\n";
        // Free-game sets never count triggers, and a paid set without one has no rate to show.
        if (i < kFirstFreeGameSet && group.priTrigs > 0) {
            out += "        FG trig rate   :  every " +
                   div(Decimal(group.spins), Decimal(group.priTrigs)) + "\n";
        }
    }
    return out;
}

void PyramidSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("mult", freegameMult);
    state.Int("spins", freegameSpins);
    state.Amount("prize", freegamePrize);
}

void PyramidSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    // The ranges follow the rollers: multipliers reach 5 and spin counts reach 10, while 1 and 0
    // are the values PrepMachine resets to. A larger value in a roller needs a wider range here.
    // The names must match those in WriteFeatureState.
    freegameMult = state.Int("mult", 1, 5);
    freegameSpins = state.Int("spins", 0, 10);
    freegamePrize = state.Amount("prize");
}

}  // namespace zentorra

/*
 * Plays a streak of respins in which reels turn wild one by one from right to left. winningStreak_
 * carries it from spin to spin: PrepMachine notes whether a streak is running, SetSlotResults lays
 * the kept and wild reels over the fresh roll, and ActuateResults extends, ends or starts the
 * streak and queues the next spin. LogSample reads the step as ActuateResults left it, so it has
 * to come after, and its counts feed SamplingReport.
 */
#include "slots/machines/CasinoSlotMachine.h"

#include <array>
#include <vector>

#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// The run of wilds on the last strip is what starts a streak. Six in a row give four stops that
// show three wilds, out of 38; the free-spin set has five in a row, which give three stops out of
// 36.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: paid spins and respins
    "06 08 05 07 04 09 05 bo 10 07 04 02 07 03 05 06 07 bo 02 10 06 05 09 08 02 09 03 02 08 04 05 "
    "10 03",
    "07 06 05 08 06 03 wi 09 02 10 04 02 10 05 04 08 02 06 08 04 03 10 05 04 07 10 02 08 10 05",
    "07 03 05 06 07 04 06 wi 08 09 05 07 08 04 03 09 05 03 07 02 09 04 10 02 09 06 04",
    "02 03 08 02 07 03 05 08 06 05 10 wi 03 02 07 05 04 wi 09 04 07 05 02 09 05 06 wi 07 04 02 07 "
    "04 05 10 04 09",
    "09 10 03 wi wi wi wi wi wi 02 06 07 05 bo 06 10 04 05 10 09 bo 04 08 02 03 07 08 04 10 08 05 "
    "03 07 06 04 05 07 08",
    // set 1: free spins
    "06 08 05 07 04 09 05 bo 10 07 04 02 07 03 05 06 07 bo 02 10 06 05 09 08 02 09 03 02 08 04 05 "
    "10 03",
    "07 06 05 08 06 03 wi 09 02 10 04 02 10 05 04 08 09 02 wi 06 08 04 03 10 05 04 07 05 10 02 08 "
    "03",
    "07 03 05 06 07 04 06 wi 08 09 05 07 08 04 03 09 05 03 07 02 09 04 10 02 09 06 04",
    "02 03 08 02 07 03 05 08 06 05 10 wi 03 02 07 05 04 wi 09 04 07 05 02 09 05 06 07 04 02 07 04 "
    "05 10 04 09",
    "09 10 03 wi wi wi wi wi 02 06 07 05 bo 06 10 04 05 10 09 04 08 02 03 07 08 04 10 08 05 03 07 "
    "06 04 05 07 08",
};

}  // namespace

void CasinoSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Casino,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.3754",
                            .freespinSymbols = 2,
                            .freespinHitrate = "32.08",
                            .freespinRTP = "0.3350",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    payoutData = {
        {"02", {0, 2, 10, 20}},  {"03", {0, 2, 10, 20}},  {"04", {0, 5, 10, 30}},
        {"05", {0, 5, 10, 30}},  {"06", {0, 5, 15, 50}},  {"07", {0, 8, 20, 50}},
        {"08", {0, 10, 20, 75}}, {"09", {0, 10, 20, 75}}, {"10", {0, 10, 30, 100}},
        {"wi", {0, 0, 0, 0}},    {"bo", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableB();
}

void CasinoSlotMachine::PrepMachine() {
    PrepFreeSpinsOnSetOne();
    // Noted before the roll, because ActuateResults moves winningStreak_ on to the next spin.
    // After the last streak spin it is back at 0, yet LogSample must still book that spin as part
    // of the streak.
    secFeatureActive = winningStreak_ > 0;
}

void CasinoSlotMachine::LockReel(int reel, bool locked) {
    // The reel flag and the cell flags change together; SetSlotResults goes by the reel flag.
    reelsLocked[static_cast<std::size_t>(reel)] = locked ? 1 : 0;
    for (int row = 0; row < numberOfRows; ++row) symbolsLocked(reel, row) = locked ? 1 : 0;
}

void CasinoSlotMachine::SetSlotResults() {
    // A locked reel keeps its cells through the roll; every reel still draws its stop.
    std::array<SymbolId, 15> kept{};
    const bool streak = winningStreak_ > 0;
    if (streak) {
        for (int reel = 0; reel < numberOfReels; ++reel) {
            for (int row = 0; row < numberOfRows; ++row) kept[reel * 3 + row] = Cell(reel, row);
        }
    }
    SlotMachine::SetSlotResults();
    if (!streak) return;
    // Step 1 gives index 4, the last reel, which is already wild. Step 2 gives index 3 and step 4
    // gives index 1, so a streak does not force the first reel wild.
    const int streakReel = numberOfReels - winningStreak_;
    for (int reel = 0; reel < numberOfReels; ++reel) {
        const bool locked = reelsLocked[static_cast<std::size_t>(reel)] != 0;
        if (reel != streakReel && !locked) continue;
        for (int row = 0; row < numberOfRows; ++row) {
            // The streak reel turns wild, locked reels get back what they showed before the roll,
            // and the rest keep their fresh cells.
            PlaceSymbol(reel, row, reel == streakReel ? baseSymbols().wild : kept[reel * 3 + row]);
        }
    }
    if (streakReel >= 0 && streakReel < numberOfReels) LockReel(streakReel, true);
}

void CasinoSlotMachine::TallyFreespinFeature() {
    SlotMachine::TallyFreespinFeature();
    // Applies in free spins as well, so a retrigger also brings 8.
    if (numFreespinSymbols >= freespinSymbolsToTrigger) freespinsGained = 8;
}

void CasinoSlotMachine::SetNearHit() {
    nearHitAfterReel = numberOfReels;
    int count = 0;
    // The first reel is enough to look at, since "bo" is otherwise found on the last strip alone.
    // One "bo" here sets the value to 5 - 2 = 3.
    for (int row = 0; row < numberOfRows; ++row) count += Cell(0, row) == baseSymbols().freespin;
    if (count == freespinSymbolsToTrigger - 1) nearHitAfterReel = numberOfReels - 2;
}

bool CasinoSlotMachine::LineWon() const {
    for (const Decimal& credit : lineCreditValues) {
        if (credit > Decimal()) return true;
    }
    return false;
}

void CasinoSlotMachine::ActuateResults() {
    SlotMachine::ActuateResults();
    // Other spin types leave a running streak and its locks as they are.
    if (spinType != SpinType::NORMAL && spinType != SpinType::FREESPIN &&
        spinType != SpinType::RESPIN) {
        return;
    }
    if (winningStreak_ > 0) {
        // The streak stops at step 4 even on a win, as reels 2 to 5 are wild by then. Below that,
        // a line win raises the step and queues one more spin of the same type, so a streak begun
        // in the free game stays there.
        if (winningStreak_ < numberOfReels - 1 && LineWon()) {
            ++winningStreak_;
            InsertToken(spinType, spinBetLevel, 1);
            return;
        }
        // A losing or final streak spin opens the reels. A lock left behind would bring old cells
        // back during the next streak.
        for (int reel = 0; reel < numberOfReels; ++reel) LockReel(reel, false);
        winningStreak_ = 0;
        return;
    }
    const int last = numberOfReels - 1;
    for (int row = 0; row < numberOfRows; ++row) {
        // One cell that is not wild rules out a start. A streak spin that has just ended returned
        // above, so the wilds still showing on its last reel cannot start a new streak.
        if (Cell(last, row) != baseSymbols().wild) return;
    }
    winningStreak_ = 1;
    LockReel(last, true);
    if (spinType == SpinType::NORMAL) InsertToken(SpinType::RESPIN, spinBetLevel, 1);
    if (spinType == SpinType::FREESPIN) InsertToken(SpinType::FREESPIN, spinBetLevel, 1);
}

void CasinoSlotMachine::LogSample() {
    const bool paid = finalCreditPayout > Decimal();
    // True just after a start: a streak spin leaves the step at 2 or more, or back at 0.
    const bool started = winningStreak_ == 1;
    const bool retrigger = numFreespinSymbols >= freespinSymbolsToTrigger;
    switch (spinType) {
        case SpinType::NORMAL:
            // Paid spins alone add to the spend, so the returns in the report are shares of these
            // bets.
            sampleSpend += spinBetLevel * betBaseMult();
            ++sampleMG_Spins;
            if (paid || freespinFeatureTriggered || started) ++sampleMG_Hits;
            sampleMG_Win += finalCreditPayout;
            if (freespinFeatureTriggered) ++sampleMG_PriTrigs;
            if (started) ++sampleMG_SecTrigs;
            break;
        case SpinType::RESPIN:
            ++sampleMG_Respins;
            if (paid) ++sampleMG_RespinHits;
            sampleMG_RespinWin += finalCreditPayout;
            break;
        case SpinType::FREESPIN:
            if (secFeatureActive) {
                ++sampleFG_Respins;
                if (paid) ++sampleFG_RespinHits;
                sampleFG_RespinWin += finalCreditPayout;
                break;
            }
            ++sampleFG_Spins;
            if (paid || retrigger || started) ++sampleFG_Hits;
            sampleFG_Win += finalCreditPayout;
            if (retrigger) ++sampleFG_PriTrigs;
            if (started) ++sampleFG_SecTrigs;
            break;
        default:
            break;
    }
}

void CasinoSlotMachine::AddMinigameScatter() {
    // During a streak the last reel is already locked wild.
    if (winningStreak_ > 0) return;
    for (int row = 0; row < numberOfRows; ++row) SetSymbol(numberOfReels - 1, row, SYMBOL_WILD);
}

void CasinoSlotMachine::AddFreespinScatter() {
    ForceFreespinSymbolOnReels({0, numberOfReels - 1});
}

std::string CasinoSlotMachine::SamplingReport() const {
    const auto d = [](std::int64_t count) { return Decimal(count); };
    std::string out =
        "^v^v^v  Sampled " +
        std::to_string(sampleMG_Spins + sampleMG_Respins + sampleFG_Spins + sampleFG_Respins) +
        " Spins (free spins and respins included) in " + MachineTypeName(type) + " v^v^v^\n";
    out += "    machine RTP  --  " +
           perc(sampleMG_Win + sampleMG_RespinWin + sampleFG_Win + sampleFG_RespinWin,
                sampleSpend.Value()) +
           "\n";
    out += "        MG             :  " + perc(sampleMG_Win, sampleSpend.Value()) + "\n";
    const auto share = [&](const char* label, const Decimal& win) {
        if (win > Decimal()) out += std::string(label) + perc(win, sampleSpend.Value()) + "\n";
    };
    share("        streak         :  ", sampleMG_RespinWin);
    share("        FG             :  ", sampleFG_Win);
    share("        FG streak      :  ", sampleFG_RespinWin);
    // One game's lines: its hits, its (re)triggers, its streak starts and streak spins.
    const auto game = [&](const char* heading, const char* trigLabel, const char* kind,
                          std::int64_t spins, std::int64_t hits, std::int64_t priTrigs,
                          std::int64_t secTrigs, std::int64_t respins, std::int64_t respinHits) {
        out += std::string(heading) + "\n";
        out += "        hitrate          :  " + perc(d(hits), d(spins)) + ", every " +
               div(d(spins), d(hits)) + "\n";
        if (priTrigs > 0) out += std::string(trigLabel) + div(d(spins), d(priTrigs)) + "\n";
        if (secTrigs > 0) {
            out += "        streak trig rate :  every " + div(d(spins), d(secTrigs)) + "\n";
        }
        if (respins > 0) {
            // Streak spins over all spins of the game: 20 beside 380 ordinary ones are 20 of 400,
            // or 5 percent.
            out += "        streak rate      :  " + perc(d(respins), d(respins + spins)) + " of " +
                   kind + " spins are streak spins\n";
            out += "        streak hitrate   :  " + perc(d(respinHits), d(respins)) + ", every " +
                   div(d(respins), d(respinHits)) + "\n";
        }
    };
    out += "\n";
    game("    Main Game", "        FG trig rate     :  every ", "MG", sampleMG_Spins, sampleMG_Hits,
         sampleMG_PriTrigs, sampleMG_SecTrigs, sampleMG_Respins, sampleMG_RespinHits);
    game("    Free Game", "        FG retrig rate   :  every ", "FG", sampleFG_Spins, sampleFG_Hits,
         sampleFG_PriTrigs, sampleFG_SecTrigs, sampleFG_Respins, sampleFG_RespinHits);
    return out;
}

void CasinoSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("streak", winningStreak_);
    // The window is saved with the step because locked reels take their cells from it at the next
    // roll. Both are read back in the same order.
    WriteWindow(state);
}

void CasinoSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    winningStreak_ = state.Int("streak", 0, numberOfReels - 1);
    ReadWindow(state);
}

}  // namespace zentorra

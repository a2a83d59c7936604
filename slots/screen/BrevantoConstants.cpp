/*
 * Keeps the list of bets a player can step through and rebuilds it from the balance. The
 * recalculations pass their inputs to BuildLadder and store its result in ladder(), which getBet,
 * getBetCount and percentageBets then read. Until a recalculation or UseLadder has run, the stored
 * list is empty and getBet answers with its fallback.
 */
#include "slots/screen/BrevantoConstants.h"

#include <algorithm>

#include "app/player/PlayerScore.h"
#include "engine/loop/Engine.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

struct Ladder {
    std::vector<engine::Decimal> rungs;
};

}  // namespace

const engine::Decimal BrevantoConstants::minBetPercentageBalance = 3000;
const engine::Decimal BrevantoConstants::maxBetPercentageBalance = 100000000;

const std::array<engine::Decimal, 8>& BrevantoConstants::betPercentages() {
    // Parsing from text keeps fractions such as 0.045 exact, which a binary floating-point literal
    // could not. The last share, 1, makes a rung from the whole clamped balance.
    static const std::array<Decimal, 8> shares = {Decimal(1),
                                                  Decimal::Parse("0.02").value(),
                                                  Decimal::Parse("0.03").value(),
                                                  Decimal::Parse("0.045").value(),
                                                  Decimal::Parse("0.1").value(),
                                                  Decimal::Parse("0.25").value(),
                                                  Decimal::Parse("0.45").value(),
                                                  Decimal(1)};
    return shares;
}

std::vector<engine::Decimal>& BrevantoConstants::ladder() {
    // One ladder per running engine (each test world starts without one); the simulator, which
    // runs no engine, never builds one.
    if (Ladder* state = engine::StaticState<Ladder>()) return state->rungs;
    // Without engine state each thread gets a list of its own, so threads do not share rungs.
    thread_local Ladder detached;
    return detached.rungs;
}

const std::vector<engine::Decimal>& BrevantoConstants::percentageBets() {
    return ladder();
}

std::vector<engine::Decimal> BrevantoConstants::BuildLadder(const Decimal& balance,
                                                            const Decimal& betBaseMult,
                                                            const Decimal& currentBet,
                                                            const std::array<Decimal, 8>& shares) {
    std::vector<Decimal> rungs;
    // Eight shares give seven rungs, as element 0 is skipped; the current bet can add one more, so
    // this capacity is enough.
    rungs.reserve(shares.size());
    for (std::size_t i = 1; i < shares.size(); ++i) {
        // With a balance of 3000, a share of 0.02 and a betBaseMult of 100, the share per base bet
        // is 0.6, which is cut to 0 and then raised to 1.
        const Decimal rung = PlayerScore::BetFromPercentage(
            balance, shares[i], minBetPercentageBalance, maxBetPercentageBalance, betBaseMult);
        // A share below one bet truncates to 0, which would price a spin at nothing.
        rungs.push_back(std::max(rung, Decimal(1)));
    }
    // Keeps the player's bet selectable after the balance has moved the rungs. The list is not
    // sorted yet, hence the linear search.
    if (std::find(rungs.begin(), rungs.end(), currentBet) == rungs.end()) {
        rungs.push_back(currentBet);
    }
    std::sort(rungs.begin(), rungs.end());
    return rungs;
}

void BrevantoConstants::recalcPercentageBets() {
    SlotsEngine* slots = SlotsEngine::Instance();
    // Leaves the stored ladder as it was.
    if (slots == nullptr || slots->machine() == nullptr) return;
    recalcPercentageBets(slots->PlayerCredits(), slots->machine()->betBaseMult(),
                         slots->betLevelSelection);
}

void BrevantoConstants::recalcPercentageBets(const Decimal& balance, const Decimal& betBaseMult,
                                             const Decimal& currentBet) {
    ladder() = BuildLadder(balance, betBaseMult, currentBet, betPercentages());
}

void BrevantoConstants::UseLadder(std::vector<Decimal> rungs) {
    // Index order must be bet order for getBet. The vector is taken by value, so sorting does not
    // reorder the caller's own copy.
    std::sort(rungs.begin(), rungs.end());
    ladder() = std::move(rungs);
}

bool BrevantoConstants::IsLadderBet(const Decimal& bet) {
    // Tests range and wholeness without looking at the current ladder: 2.5 fails because it
    // truncates to 2.
    return bet >= Decimal(1) && bet <= maxBetPercentageBalance && bet == bet.Truncate();
}

int BrevantoConstants::getBetCount() {
    return static_cast<int>(ladder().size());
}

engine::Decimal BrevantoConstants::getBet(int index, const Decimal& fallback) {
    const std::vector<Decimal>& rungs = ladder();
    // Must come before the clamp, whose upper bound would be -1 for an empty list. With seven
    // rungs, index -1 gives the first and index 9 the last.
    if (rungs.empty()) return fallback;
    return rungs[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(rungs.size()) - 1))];
}

std::string BrevantoConstants::NameOf(GameNames name) {
    switch (name) {
        case GameNames::VerdaneSlots:
            return "VerdaneSlots";
        case GameNames::SlotsHalcyra:
            return "SlotsHalcyra";
        case GameNames::Brevanto:
            return "Brevanto";
    }
    return std::to_string(static_cast<std::int32_t>(name));
}

}  // namespace zentorra

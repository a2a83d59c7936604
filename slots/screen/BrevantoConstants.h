#pragma once
// What the build fixes for the whole app: which of the maker's slot products this is, and the
// bet ladder, rebuilt from shares of the player's balance so that bets scale with it. The ladder
// depends on nothing but the balance, the machine's multiplier, the current bet and the shares,
// so it is the same whatever the scene holds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class BrevantoConstants {
public:
    using Decimal = engine::Decimal;

    enum class GameNames : std::int32_t { VerdaneSlots = 0, SlotsHalcyra = 1, Brevanto = 12 };

    static constexpr GameNames game = GameNames::Brevanto;
    static GameNames getGame() { return game; }
    // The game's name as its data and logs spell it; the number for a value outside the list.
    static std::string NameOf(GameNames name);

    // Shares of the balance for the rungs; element 0 is not used.
    static const std::array<Decimal, 8>& betPercentages();
    static const Decimal minBetPercentageBalance;  // 3000
    static const Decimal maxBetPercentageBalance;  // 100000000

    // The ladder for a balance: for each share from element 1 on, the balance clamped to
    // [minBetPercentageBalance, maxBetPercentageBalance] times the share per base bet, cut to
    // two significant digits and raised to at least 1; then the current bet when it is not a
    // rung; ascending, equal rungs kept.
    static std::vector<Decimal> BuildLadder(const Decimal& balance, const Decimal& betBaseMult,
                                            const Decimal& currentBet,
                                            const std::array<Decimal, 8>& shares);

    // Rebuilds the ladder from the player's balance for the engine's machine and bet (nothing
    // while the engine has no machine).
    static void recalcPercentageBets();
    // The same for a given balance, machine multiplier and current bet.
    static void recalcPercentageBets(const Decimal& balance, const Decimal& betBaseMult,
                                     const Decimal& currentBet);

    // Whether a ladder can offer the bet: every rung is a whole number from 1 to
    // maxBetPercentageBalance, and so is the current bet it keeps (one of an earlier ladder, the
    // first bet 1, or a rung doubled up to the top rung).
    static bool IsLadderBet(const Decimal& bet);

    static int getBetCount();
    // The rung at the index clamped to the ladder; `fallback` while the ladder is still empty.
    static Decimal getBet(int index, const Decimal& fallback = Decimal());
    // The ladder, ascending.
    static const std::vector<Decimal>& percentageBets();
    // Puts a fixed ladder in place until the next recalculation (sorted ascending).
    static void UseLadder(std::vector<Decimal> rungs);

private:
    static std::vector<Decimal>& ladder();
};

}  // namespace zentorra

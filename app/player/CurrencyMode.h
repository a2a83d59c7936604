#pragma once
// Tallies of the bets placed in each run of the app (the current run and the earlier ones,
// eleven at most, the oldest history pooled with weight 0), giving the player's usual bet.
// Main credit bets and blackjack side bets are two independent series.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class CurrencyMode {
public:
    using Decimal = engine::Decimal;
    // Bet text -> count, keys in the order they were first counted.
    using Run = std::vector<std::pair<std::string, std::int32_t>>;

    static constexpr const char* prefkey = "Mode_CreditBetSessions";
    static constexpr const char* prefkey2 = "Mode_CreditSideBetSessions";
    static constexpr std::array<std::int32_t, 11> mults = {5, 5, 5, 4, 4, 4, 3, 3, 2, 2, 0};

    // Loads the stored runs once and opens the current run.
    static void init();
    // Writes both series under their keys (when loaded); the caller flushes.
    static void storeData();
    static void makeCreditBet(const Decimal& amt);
    static void makeCreditSideBet(const Decimal& amt);
    // The scale value s(i) of the first i whose successor exceeds the amount.
    static Decimal snapToExpoScale(const Decimal& amt);
    // The usual main bet; 1 when nothing was counted.
    static Decimal getCreditBetMode();
    // The usual side bet; 0 when nothing was counted.
    static Decimal getCreditSideBetMode();

    static const std::vector<Run>& creditBetSessions();
    static const std::vector<Run>& creditSideBetSessions();

private:
    struct State {
        bool initialized = false;
        bool useExpoScale = false;
        std::vector<Run> creditBetSessions;
        std::vector<Run> creditSideBetSessions;
        std::vector<Decimal> expoScale;
    };
    static State& state();
    static std::vector<Run> Load(const char* key);
    static std::string Store(const std::vector<Run>& runs);
    static void Count(std::vector<Run>& runs, const Decimal& amt);
    static Decimal Mode(const std::vector<Run>& runs, const Decimal& none);
};

}  // namespace zentorra

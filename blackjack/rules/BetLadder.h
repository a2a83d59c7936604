#pragma once
// The two seven-rung ladders of bets and side bets that follow the table's balance, the bet
// and side bet chosen on them, and the bet controls. Balances are whole credits; bets are capped
// at 10,000,000 and side bets too, so no stake or return can wrap.

#include <array>
#include <cstdint>

#include "engine/decimal/Decimal.h"

namespace zentorra::blackjack {

class BetLadder {
public:
    static constexpr int kRungs = 7;
    static constexpr std::int32_t kMaxBet = 10'000'000;
    static constexpr std::int32_t kMaxSideBase = 1'000'000;
    static constexpr std::int32_t kMinBase = 2501;
    static constexpr std::int32_t kBetAllLevel = 5;
    static constexpr std::array<float, kRungs> BET_PERCENTAGES = {0,     0.02F, 0.05F, 0.15F,
                                                                  0.35F, 0.6F,  1.0F};
    static constexpr std::array<float, kRungs> SIDE_BET_PERCENTAGES = {0,    0,    0.02F, 0.06F,
                                                                       0.2F, 0.6F, 1.0F};
    static constexpr std::array<float, kRungs> bigBetXPMultiplier = {0,    0,    0,   0.5F,
                                                                     0.5F, 0.5F, 1.0F};

    // One flyout item as the HUD draws it.
    struct Item {
        std::int32_t betAmount = 0;
        bool isLocked = false;
        bool greyed = false;
        float bonusExpPercent = 0;
    };

    // Keeps the first digit and makes the second 0 (was 0 to 3) or 5 (4 to 9).
    static std::int32_t R(std::int64_t x);
    static bool IsLocked(int rung, std::int32_t level) { return level < rung; }

    std::array<std::int32_t, kRungs> betSetpoints = {20, 50, 125, 375, 875, 1500, 2500};
    std::array<std::int32_t, kRungs> sideBetSetpoints = {0, 10, 50, 150, 500, 1500, 2500};
    std::array<Item, kRungs> betInfos{};
    std::array<Item, kRungs> sideBetInfos{};
    std::int32_t bet = 20;
    std::int32_t sideBet = 0;
    std::int32_t savedSideBet = 0;
    int betIndex = 0;
    float betBonusMulti = 0;
    bool playerIsMaxBetting = false;
    bool doubleBetGreyed = false;
    bool betAllLocked = true;

    // What the ladders read of the table: its balance, the player's level, the mode.
    struct Context {
        std::int64_t balance = 0;
        std::int32_t level = 0;
        bool tournamentMode = false;
        bool handInProgress = false;
    };

    void calcBetAmounts(const Context& table);
    void updateBetControls(const Context& table);
    void calcSideBetAmounts(const Context& table);
    void updateSideBetControls(const Context& table);

    // The first choice of the bet: the remembered one, then the player's habits.
    void BetCheck(const Context& table, std::int32_t savedBet);
    // Returns the bet, which the caller remembers across tables.
    std::int32_t SetBetFromMode(const Context& table, const engine::Decimal& betMode,
                                const engine::Decimal& sideBetMode);
    void SetBetIndexCloserToCurrent(const Context& table);
    int ClosestBetIndexFromBet(std::int32_t amount, std::int32_t level) const;

    // The controls; each answers whether it changed anything.
    bool plusBetButton(const Context& table);
    bool minusBetButton(const Context& table);
    bool betFlyoutSelected(int index, const Context& table);
    bool sideBetFlyoutSelected(int index, const Context& table);
    void doubleBetPressed(const Context& table);
    void setMaxBet(const Context& table);
    void betAllPressed(const Context& table);
    void setMaxSideBet(const Context& table);
    // Returns the bet, which the caller remembers across tables.
    std::int32_t SetFivePercentBet(const Context& table);

private:
    static std::int32_t BaseOf(std::int64_t amount, std::int32_t highest);
    static std::int32_t RoundedTens(const engine::Decimal& amount);
    static std::int32_t TensOf(std::int64_t amount);
};

}  // namespace zentorra::blackjack

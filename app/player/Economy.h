#pragma once
// The economy table: a new player's holdings, the experience each level needs, the level-up and
// periodic bonuses and the secret credit gift every fifteen levels. One economy per engine,
// kept at the player's level.

#include <array>
#include <cstdint>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class Economy {
public:
    using Decimal = engine::Decimal;

    // Levels above this are clamped: beyond it the experience per level no longer fits.
    static constexpr std::int32_t kMaxLevel = 100000;

    static constexpr const char* prefkey = "SecretBonusContrib";
    static constexpr std::int32_t initialCredits = 500;
    static constexpr std::int32_t initialCoins = 0;
    static constexpr std::int32_t initialKeys = 10;
    static constexpr std::int32_t reminderIntervalSeconds = 86400;
    static constexpr std::array<std::int32_t, 11> xpTable = {0,    100,  200,  400,  800,  1600,
                                                             3200, 4800, 6400, 8000, 10000};

    static bool initialized() { return state().initialized; }
    static std::int32_t currentLevel() { return state().currentLevel; }
    static std::int32_t xpNeeded() { return state().xpNeeded; }
    static std::int32_t levelCreditBonus() { return state().levelCreditBonus; }
    static std::int32_t periodicCreditBonus() { return state().periodicCreditBonus; }
    static std::int32_t periodicIntervalSeconds() { return state().periodicIntervalSeconds; }
    static Decimal secretCreditBonusMin() { return state().secretCreditBonusMin; }
    static std::int32_t nextSecretCreditBonusLevel() { return state().nextSecretCreditBonusLevel; }
    static Decimal secretCreditBonus() { return state().secretCreditBonus; }
    // The share of xpNeeded that one blackjack deal's experience may reach at most.
    static Decimal xpThrottle() { return Decimal(1) / 4; }

    // Experience needed at a level to reach the next one (the last step of the table repeats).
    static std::int32_t XpNeededAt(std::int32_t level);

    static void initEcon();
    static void initEconForBlackjack();
    // Brings the economy to a level: down means re-initialise and climb again. The climb is
    // computed in closed form, so a damaged level cannot stall the caller.
    static void setLevel(std::int32_t lev);
    // One level up.
    static void gainLevelBlackjack();

    static std::int32_t getPeriodicIntervalSeconds();
    static void addBetToSecretBonus(const Decimal& betamt);
    static Decimal getSecretBonusContrib();

private:
    struct State {
        bool initialized = false;
        std::int32_t currentLevel = 0;
        std::int32_t xpNeeded = 0;
        std::int32_t levelCreditBonus = 50;
        std::int32_t periodicCreditBonus = 200;
        std::int32_t periodicIntervalSeconds = 14400;
        Decimal secretCreditBonusMin;
        std::int32_t nextSecretCreditBonusLevel = 0;
        Decimal secretCreditBonus;
    };
    static State& state();
    static void ClimbTo(std::int32_t level);
};

}  // namespace zentorra

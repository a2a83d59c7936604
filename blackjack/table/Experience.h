#pragma once
// Experience at the table: what a deal's spending earns, the level-up step (one level per grant
// at most), the rank goal and its reward, and the experience bar's percentage text.

#include <cstdint>
#include <string>

#include "blackjack/rules/BetLadder.h"
#include "engine/decimal/Decimal.h"

namespace zentorra::blackjack {

class Experience {
public:
    using Decimal = engine::Decimal;

    // At most xpNeeded x xpThrottle, cut to a whole number.
    static Decimal experienceFromSpent(const Decimal& spent);
    // A settled deal's experience: the spending's, tripled or doubled by the happy hours, plus
    // the big-bet share.
    static std::int64_t DealExperience(const Decimal& totalSpent, bool tripleXp, bool doubleXp,
                                       float betBonusMulti);

    struct Grant {
        std::int32_t level = 0;
        Decimal experience;
        bool leveled = false;
        // The new level is the one the secret gift waits for.
        bool secretGift = false;
    };
    // Adds exp; reaching the economy's xpNeeded raises one level, sets the economy to it and
    // keeps the excess below the new level's need. The gift level is read before the economy
    // moves it on to the next gift.
    static Grant applyExperience(std::int32_t level, const Decimal& experience, const Decimal& exp);

    // The first rung whose double passes the best score, else half the score over the top rung.
    static Decimal GetRecomendedBet(const Decimal& highScore, const BetLadder& ladder);
    static Decimal GetExpFromRecommendedBet(const Decimal& recommendBet);

    // "90.00%": floor(value / target x 10000) / 100; a target of 0 reads 0.00%.
    static std::string ProgressText(float value, float target);
};

}  // namespace zentorra::blackjack

/*
 * Turns a deal's spending into experience and applies it to the level, with the suggested bet and
 * the progress text worked out alongside. Nothing is stored here: the need and the throttle come
 * from Economy, which applyExperience moves to the new level on a level-up.
 */
#include "blackjack/table/Experience.h"

#include <fmt/format.h>

#include <cmath>

#include "app/player/Economy.h"

namespace zentorra::blackjack {

engine::Decimal Experience::experienceFromSpent(const Decimal& spent) {
    const Decimal cap = Decimal(Economy::xpNeeded()) * Economy::xpThrottle();
    // A spend within the cap keeps its fraction; only the cap itself is cut here.
    return spent > cap ? cap.Truncate() : spent;
}

std::int64_t Experience::DealExperience(const Decimal& totalSpent, bool tripleXp, bool doubleXp,
                                        float betBonusMulti) {
    std::int64_t x = experienceFromSpent(totalSpent).Truncate().ToInt64().value_or(0);
    // Triple wins when both are on, and the bonus share is taken of the multiplied value: 100 with
    // triple and 0.25 gives 300 + 75 = 375.
    if (tripleXp) {
        x *= 3;
    } else if (doubleXp) {
        x *= 2;
    }
    return x + static_cast<std::int64_t>(betBonusMulti * static_cast<float>(x));
}

Experience::Grant Experience::applyExperience(std::int32_t level, const Decimal& experience,
                                              const Decimal& exp) {
    Grant grant{level, experience + exp, false};
    const Decimal needed(Economy::xpNeeded());
    if (grant.experience < needed) return grant;
    grant.leveled = true;
    const Decimal rest = grant.experience - needed;
    grant.level = level + 1;
    grant.secretGift = grant.level == Economy::nextSecretCreditBonusLevel();
    Economy::setLevel(grant.level);
    // Must follow setLevel, so that the need is the new level's. With needs of 100 and then 120,
    // 90 + 250 leaves 240, which is kept as 119; the rest is dropped.
    grant.experience = std::min(rest, Decimal(Economy::xpNeeded() - 1));
    return grant;
}

engine::Decimal Experience::GetRecomendedBet(const Decimal& highScore, const BetLadder& ladder) {
    for (const std::int32_t rung : ladder.betSetpoints) {
        // Strictly greater: with rungs 25, 50 and 100, a score of 100 passes over 50 and gives
        // 100.
        if (Decimal(2 * static_cast<std::int64_t>(rung)) > highScore) return rung;
    }
    return highScore / 2 + ladder.betSetpoints.back();
}

engine::Decimal Experience::GetExpFromRecommendedBet(const Decimal& recommendBet) {
    const Decimal x = experienceFromSpent(recommendBet) * 5;
    return x > Decimal(Economy::xpNeeded()) ? x * *Decimal::Parse("0.227") : x;
}

std::string Experience::ProgressText(float value, float target) {
    const double share = target > 0 ? std::floor(double(value) / double(target) * 10000) / 100 : 0;
    return fmt::format("{:.2f}%", share);
}

}  // namespace zentorra::blackjack

/*
 * Works out the figures that depend on the player's level: experience needed, bonuses and the
 * recurring gift. setLevel is the way to any level; it restarts the economy when it must go down
 * and lets ClimbTo jump up in one step. The secret-bonus contribution is separate from this state:
 * it lives in the preferences and grows with each bet.
 */
#include "app/player/Economy.h"

#include <algorithm>
#include <string>

#include "app/core/ProgressionHooks.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

constexpr std::int32_t kGiftLevelStep = 15;
constexpr std::int32_t kGiftMinStep = 50;
constexpr std::int32_t kGiftCap = 1000;

}  // namespace

Economy::State& Economy::state() {
    return engine::EngineState<State>();
}

// Past the table, each level adds the last difference, 10000 - 8000 = 2000, so level 12 needs
// 10000 + 2 * 2000 = 14000. The cap on the level keeps the result within 32 bits.
std::int32_t Economy::XpNeededAt(std::int32_t level) {
    const std::int32_t last = static_cast<std::int32_t>(xpTable.size()) - 1;
    if (level <= 0) return xpTable[0];
    if (level <= last) return xpTable[static_cast<std::size_t>(level)];
    const std::int64_t step = xpTable[last] - xpTable[last - 1];
    const std::int64_t needed = xpTable[last] + step * (std::min(level, kMaxLevel) - last);
    return static_cast<std::int32_t>(needed);
}

void Economy::initEcon() {
    state().initialized = true;
    initEconForBlackjack();
}

// Starts from level 0 so that the single gain at the end goes through ClimbTo and fills in the
// figures of level 1.
void Economy::initEconForBlackjack() {
    State& s = state();
    s.currentLevel = 0;
    s.periodicCreditBonus = 200;
    s.periodicIntervalSeconds = 14400;
    s.secretCreditBonusMin = 50;
    s.nextSecretCreditBonusLevel = 5;
    gainLevelBlackjack();
}

void Economy::gainLevelBlackjack() {
    ClimbTo(state().currentLevel + 1);
}

void Economy::ClimbTo(std::int32_t level) {
    State& s = state();
    if (level <= s.currentLevel) return;
    // Every level from the next gift level on, 15 apart, earns the gift once.
    if (level >= s.nextSecretCreditBonusLevel) {
        // A jump from level 1 to 20 with the next gift at 5 gives (20 - 5) / 15 + 1 = 2 gifts, for
        // levels 5 and 20. The next gift level becomes 35 and the minimum 50 + 2 * 50 = 150.
        const std::int32_t gifts = (level - s.nextSecretCreditBonusLevel) / kGiftLevelStep + 1;
        s.nextSecretCreditBonusLevel += gifts * kGiftLevelStep;
        s.secretCreditBonusMin += engine::Decimal(gifts) * kGiftMinStep;
        // The minimum goes on growing; the cap of 1000 applies to the gift alone.
        s.secretCreditBonus = std::min(engine::Decimal(kGiftCap), s.secretCreditBonusMin);
    }
    s.currentLevel = level;
    s.xpNeeded = XpNeededAt(level);
    s.levelCreditBonus = 50;
}

void Economy::setLevel(std::int32_t lev) {
    if (lev > kMaxLevel) {
        engine::log::Warning("Economy: level " + std::to_string(lev) + " is above the cap of " +
                             std::to_string(kMaxLevel) + "; using the cap");
        lev = kMaxLevel;
    }
    // ClimbTo ignores a lower level, so going down needs a restart at level 1 first.
    if (!state().initialized || lev < state().currentLevel) initEcon();
    ClimbTo(lev);
}

std::int32_t Economy::getPeriodicIntervalSeconds() {
    return IsSpecialActive("bonus_each_2_hours") ? 7200 : state().periodicIntervalSeconds;
}

engine::Decimal Economy::getSecretBonusContrib() {
    const std::string text = engine::Prefs::Current().GetString(prefkey, "0");
    return engine::Decimal::Parse(text).value_or(engine::Decimal(0));
}

// Adds r / 100000 of the bet, about 0.25% to 0.45%: a bet of 1000 with r = 300 adds 3. Each step
// can report overflow, and then the stored sum is left untouched. The new sum is set but not
// flushed here.
void Economy::addBetToSecretBonus(const Decimal& betamt) {
    const std::int32_t r = RandomSet::singleInRange(250, 450);
    const auto weighted = engine::Decimal::TryMultiply(betamt, r);
    const auto share =
        weighted ? engine::Decimal::TryDivide(*weighted, engine::Decimal(100000)) : std::nullopt;
    const auto sum =
        share ? engine::Decimal::TryAdd(getSecretBonusContrib(), *share) : std::nullopt;
    if (!sum) {
        engine::log::Warning("Economy: the secret-bonus contribution overflowed; kept as it was");
        return;
    }
    engine::Prefs::Current().SetString(prefkey, sum->ToString());
}

}  // namespace zentorra

/*
 * Works out the bet and side-bet rungs from the balance and moves the current bet along them. The
 * chain runs one way: calcBetAmounts sets the rungs, updateBetControls derives the locks, greying
 * and bonus, and the side bets follow from what the main bet leaves. The methods behind the
 * buttons change the bet and then rerun the later part of this chain. They rely on rungs already
 * calculated, and most do nothing while a hand is in progress.
 */
#include "blackjack/rules/BetLadder.h"

#include <algorithm>

namespace zentorra::blackjack {

// Rounds down to the leading digit, or to that plus a half step once the second digit reaches 4:
// 1234 gives 1000, 1450 gives 1500 and 1960 gives 1500. The step is at least 10, so 40 to 99 give
// 50 and anything below 40 gives 0.
std::int32_t BetLadder::R(std::int64_t x) {
    std::int64_t power = 1;  // 10 to the whole part of log10(x)
    while (power * 10 <= x) power *= 10;
    const std::int64_t c = std::max<std::int64_t>(power / 10, 10);
    const std::int64_t q = x / c;
    const std::int64_t d = q % 10;
    std::int64_t rounded = q * c - d * c;
    if (d >= 4) rounded += 5 * c;
    return static_cast<std::int32_t>(rounded);
}

// The upper limit must not be below kMinBase, as clamp requires ordered bounds.
std::int32_t BetLadder::BaseOf(std::int64_t amount, std::int32_t highest) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, kMinBase, highest));
}

// Cuts to a whole ten, so 1237 becomes 1230, and then applies the table's limit.
std::int32_t BetLadder::TensOf(std::int64_t amount) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount / 10 * 10, kMaxBet));
}

// The amount is counted in tens: 12.3 rounds to 12 and gives 120. Negative results become 0, and
// one too large for 64 bits becomes the highest bet.
std::int32_t BetLadder::RoundedTens(const engine::Decimal& amount) {
    const engine::Decimal tens = amount.Round() * 10;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(tens.ToInt64().value_or(kMaxBet), 0, kMaxBet));
}

void BetLadder::calcBetAmounts(const Context& table) {
    const float base = static_cast<float>(BaseOf(table.balance, kMaxBet));
    betSetpoints[0] = table.tournamentMode ? 10 : 20;
    int highestCovered = 0;
    for (int i = 1; i < kRungs; ++i) {
        const auto x =
            static_cast<std::int64_t>(BET_PERCENTAGES[static_cast<std::size_t>(i)] * base);
        betSetpoints[static_cast<std::size_t>(i)] = R(x);
        // Remembers the last rung strictly below the balance, to fall back on if the current bet
        // is no longer covered.
        if (betSetpoints[static_cast<std::size_t>(i)] < table.balance) highestCovered = i;
    }
    // During a hand the bet is already placed, so it stays even when it exceeds the remaining
    // balance.
    if (!table.handInProgress && bet > table.balance) {
        betIndex = highestCovered;
        bet = betSetpoints[static_cast<std::size_t>(highestCovered)];
    }
    updateBetControls(table);
}

void BetLadder::updateBetControls(const Context& table) {
    for (int i = 0; i < kRungs; ++i) {
        Item& item = betInfos[static_cast<std::size_t>(i)];
        item.bonusExpPercent =
            table.tournamentMode ? 0 : bigBetXPMultiplier[static_cast<std::size_t>(i)];
        item.betAmount = betSetpoints[static_cast<std::size_t>(i)];
        item.isLocked = IsLocked(i, table.level);
        // Only rungs within the player's level are greyed for lack of credits; the others show
        // their lock.
        item.greyed = i <= table.level && item.betAmount > table.balance;
    }
    doubleBetGreyed = bet >= table.balance;
    betAllLocked = table.level < kBetAllLevel;
    // Cleared at every refresh, so betAllPressed has to set it after its own refresh.
    playerIsMaxBetting = false;
    betBonusMulti = 0;
    if (!table.tournamentMode) {
        if (bet >= betSetpoints[kRungs - 4]) betBonusMulti = bigBetXPMultiplier[kRungs - 4];
        // Tested second so that the top rung's bonus replaces the lower one.
        if (bet >= betSetpoints[kRungs - 1]) betBonusMulti = bigBetXPMultiplier[kRungs - 1];
    }
    calcSideBetAmounts(table);
}

void BetLadder::calcSideBetAmounts(const Context& table) {
    const float base = static_cast<float>(BaseOf(table.balance - bet, kMaxSideBase));
    sideBetSetpoints[0] = 0;
    sideBetSetpoints[1] = 10;
    for (int i = 2; i < kRungs; ++i) {
        const auto x =
            static_cast<std::int64_t>(SIDE_BET_PERCENTAGES[static_cast<std::size_t>(i)] * base);
        sideBetSetpoints[static_cast<std::size_t>(i)] = R(x);
    }
    // A raised main bet can leave too little for the side bet, which is then cut to what remains.
    if (sideBet > table.balance - bet) setMaxSideBet(table);
    updateSideBetControls(table);
}

void BetLadder::updateSideBetControls(const Context& table) {
    for (int i = 0; i < kRungs; ++i) {
        Item& item = sideBetInfos[static_cast<std::size_t>(i)];
        item.betAmount = sideBetSetpoints[static_cast<std::size_t>(i)];
        item.isLocked = IsLocked(i, table.level);
        item.greyed = i <= table.level && item.betAmount > table.balance - bet;
    }
}

void BetLadder::BetCheck(const Context& table, std::int32_t savedBet) {
    if (table.handInProgress) return;
    // A saved bet equal to the whole balance is not restored, as the test is strict.
    if (savedBet < table.balance) bet = savedBet;
    if (savedSideBet < table.balance) sideBet = savedSideBet;
}

std::int32_t BetLadder::SetBetFromMode(const Context& table, const engine::Decimal& betMode,
                                       const engine::Decimal& sideBetMode) {
    if (table.handInProgress) return bet;
    // Read from text to get exactly 0.11, which a binary fraction cannot hold. With a bet mode of
    // 80, (80 + 20) * 0.11 = 11 tens, a bet of 110.
    const engine::Decimal share = *engine::Decimal::Parse("0.11");
    bet = std::min(RoundedTens((betMode + 20) * share),
                   TensOf(std::max<std::int64_t>(table.balance, 10)));
    sideBet = std::min(RoundedTens(sideBetMode * share),
                       TensOf(std::max<std::int64_t>(table.balance - bet, 0)));
    savedSideBet = sideBet;
    updateBetControls(table);
    return bet;
}

// Selects the first rung at or above the bet, or the top rung if the bet exceeds them all. The bet
// itself is unchanged.
void BetLadder::SetBetIndexCloserToCurrent(const Context& table) {
    if (table.handInProgress) return;
    betIndex = kRungs - 1;
    for (int i = 0; i < kRungs; ++i) {
        if (betSetpoints[static_cast<std::size_t>(i)] >= bet) {
            betIndex = i;
            return;
        }
    }
}

int BetLadder::ClosestBetIndexFromBet(std::int32_t amount, std::int32_t level) const {
    int r = 0;
    for (int i = 0; i < kRungs; ++i) {
        if (betSetpoints[static_cast<std::size_t>(i)] > amount || IsLocked(i, level)) break;
        r = i;
    }
    if (r == kRungs - 1) return r;
    const auto rung = static_cast<std::size_t>(r);
    const std::int64_t below = amount - betSetpoints[rung];
    const std::int64_t above = betSetpoints[rung + 1] - amount;
    // A tie goes to the higher rung: between 100 and 150, an amount of 125 picks 150.
    return above <= below ? r + 1 : r;
}

bool BetLadder::plusBetButton(const Context& table) {
    if (table.handInProgress) return false;
    const std::int32_t rung = betSetpoints[static_cast<std::size_t>(betIndex)];
    // A bet below its rung, say 120 with the index on 150, first moves up to 150; only a bet
    // already on or above the rung steps to the next.
    if (bet >= rung) {
        const int next = betIndex + 1;
        if (next >= kRungs || betSetpoints[static_cast<std::size_t>(next)] > table.balance ||
            IsLocked(next, table.level)) {
            return false;
        }
        betIndex = next;
    }
    bet = betSetpoints[static_cast<std::size_t>(betIndex)];
    updateBetControls(table);
    return true;
}

bool BetLadder::minusBetButton(const Context& table) {
    if (table.handInProgress) return false;
    const std::int32_t rung = betSetpoints[static_cast<std::size_t>(betIndex)];
    // The mirror of the plus button: a bet above its rung first drops to that rung.
    if (rung >= bet) {
        const int next = betIndex - 1;
        if (next < 0 || betSetpoints[static_cast<std::size_t>(next)] > table.balance ||
            IsLocked(next, table.level)) {
            return false;
        }
        betIndex = next;
    }
    bet = betSetpoints[static_cast<std::size_t>(betIndex)];
    updateBetControls(table);
    return true;
}

bool BetLadder::betFlyoutSelected(int index, const Context& table) {
    if (table.handInProgress || index < 0 || index >= kRungs) return false;
    if (betSetpoints[static_cast<std::size_t>(index)] > table.balance) return false;
    betIndex = index;
    bet = betSetpoints[static_cast<std::size_t>(index)];
    updateBetControls(table);
    return true;
}

bool BetLadder::sideBetFlyoutSelected(int index, const Context& table) {
    if (table.handInProgress || index < 0 || index >= kRungs) return false;
    // Measured against what the main bet leaves, not the whole balance.
    if (sideBetSetpoints[static_cast<std::size_t>(index)] > table.balance - bet) return false;
    sideBet = sideBetSetpoints[static_cast<std::size_t>(index)];
    updateSideBetControls(table);
    return true;
}

void BetLadder::doubleBetPressed(const Context& table) {
    if (table.handInProgress) return;
    // Doubled in 64 bits to avoid overflow, then held to the balance: a bet of 100 with 150
    // credits becomes 150.
    const std::int64_t doubled = 2 * static_cast<std::int64_t>(bet);
    bet = static_cast<std::int32_t>(
        std::min<std::int64_t>(doubled > table.balance ? table.balance : doubled, kMaxBet));
    betIndex = ClosestBetIndexFromBet(bet, table.level);
    updateBetControls(table);
}

void BetLadder::setMaxBet(const Context& table) {
    if (table.handInProgress) return;
    bet = TensOf(std::max<std::int64_t>(table.balance, 10));
    updateBetControls(table);
}

void BetLadder::betAllPressed(const Context& table) {
    if (table.handInProgress) return;
    setMaxBet(table);
    playerIsMaxBetting = true;
}

// Refreshes only the side-bet controls, because calcSideBetAmounts calls it and going back through
// the full chain would loop.
void BetLadder::setMaxSideBet(const Context& table) {
    sideBet = TensOf(std::max<std::int64_t>(table.balance - bet, 0));
    updateSideBetControls(table);
}

std::int32_t BetLadder::SetFivePercentBet(const Context& table) {
    if (table.handInProgress) return bet;
    // Dividing by 200 gives five percent in tens: a balance of 10000 gives 50, hence a bet of 500.
    const engine::Decimal share = engine::Decimal(table.balance) / 200;
    bet = std::min(RoundedTens(share), TensOf(std::max<std::int64_t>(table.balance, 10)));
    // Raises a small result to the lowest rung, so calcBetAmounts must have set the rungs before.
    bet = std::max(bet, betSetpoints[0]);
    sideBet = 0;
    savedSideBet = 0;
    updateBetControls(table);
    return bet;
}

}  // namespace zentorra::blackjack

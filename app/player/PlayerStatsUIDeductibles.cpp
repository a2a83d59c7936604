/*
 * Keeps totals of the credits and keys that displays must not show yet, and works out the visible
 * credit balance from them. Presentations add and later remove their own amounts; the totals stop
 * at the type's maximum and at zero. Reading a total also checks it against the player record, so
 * a getter can reset both totals and post a refresh.
 */
#include "app/player/PlayerStatsUIDeductibles.h"

#include <algorithm>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {

PlayerStatsUIDeductibles::State& PlayerStatsUIDeductibles::state() {
    // Stands in when no engine is current, so callers get a valid reference in either case.
    static State withoutEngine;
    engine::Engine* current = engine::Engine::Current();
    return current != nullptr ? current->Statics().Get<State>() : withoutEngine;
}

engine::Decimal PlayerStatsUIDeductibles::credits() {
    if (const Player* player = App::Player()) {
        const Decimal held = state().credits;
        if (player->credits() < held) {
            engine::log::Error("GUI Display Update: UI Deductible credits (" + held.ToString() +
                               ") > Player Credits (" + player->credits().ToString() +
                               ")! Something probably messed up. Resetting Deductible.");
            DoEmergencyZeroOut();
        }
    }
    // Read again instead of returning the copy, since the reset may have just cleared it: 150 held
    // against a balance of 100 returns 0.
    return state().credits;
}

engine::Decimal PlayerStatsUIDeductibles::ShownCredits() {
    const Player* player = App::Player();
    if (player == nullptr) return {};
    // Read first: it repairs a hold larger than the balance.
    const Decimal held = credits();
    return player->credits() - held;
}

std::int32_t PlayerStatsUIDeductibles::keys() {
    if (Player* player = App::Player()) {
        const std::int32_t held = state().keys;
        const std::int32_t owned = player->Properties().keys;
        if (owned < held) {
            engine::log::Error("GUI Display Update: UI Deductible keys (" + std::to_string(held) +
                               ") > Player Keys (" + std::to_string(owned) +
                               ")! Something probably messed up. Resetting Deductible.");
            DoEmergencyZeroOut();
        }
    }
    return state().keys;
}

void PlayerStatsUIDeductibles::AddCreditsDeduction(const Decimal& amt) {
    if (amt.IsNegative()) {
        engine::log::Error("Cannot add negative here.");
        return;
    }
    state().credits = Decimal::TryAdd(state().credits, amt).value_or(Decimal::MaxValue);
}

void PlayerStatsUIDeductibles::RemoveCreditsDeduction(const Decimal& amt) {
    if (amt.IsNegative()) {
        engine::log::Error("Cannot remove negative here.");
        return;
    }
    const Decimal left = state().credits - amt;
    // Removing more than is held ends at zero, so a release that arrives after a reset does no
    // harm to the total.
    state().credits = left.IsNegative() ? Decimal() : left;
}

void PlayerStatsUIDeductibles::AddKeysDeduction(std::int32_t amt) {
    if (amt < 0) {
        engine::log::Error("Cannot add negative here.");
        return;
    }
    // Added in 64 bits because the 32-bit sum could overflow before the cap is applied.
    state().keys = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(state().keys) + amt, INT32_MAX));
}

void PlayerStatsUIDeductibles::RemoveKeysDeduction(std::int32_t amt) {
    if (amt < 0) {
        engine::log::Error("Cannot remove negative here.");
        return;
    }
    // Neither operand is negative, so the subtraction cannot overflow.
    state().keys = std::max(state().keys - amt, 0);
}

void PlayerStatsUIDeductibles::DoEmergencyZeroOut() {
    // Both totals are cleared before the post, so a listener that reads them in response finds
    // zeros and does not start another reset.
    state().credits = Decimal();
    state().keys = 0;
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, notification::UpdatePlayerStats);
    }
}

}  // namespace zentorra

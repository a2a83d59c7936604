/*
 * Compares the player's current level with the unlock level the locker lists for clubs; the gates
 * share this lookup and differ in what they do when it yields nothing.
 */
#include "social/ClubGates.h"

#include <optional>

#include "progression/features/FeatureLocker.h"

namespace zentorra {
namespace {

bool HasLocker() {
    return FeatureLocker::Instance() != nullptr;
}

// The listed unlock level; nothing without a locker or when the locker does not list it.
std::optional<int> ListedLevel() {
    const FeatureLocker* locker = FeatureLocker::Instance();
    const LockedFeature* feature =
        locker != nullptr ? locker->GetFeatureFromName(ClubGates::kFeature) : nullptr;
    return feature != nullptr ? std::optional<int>(feature->unlockLevel) : std::nullopt;
}

bool Reached(int level) {
    return FeatureLocker::PlayerLevel() >= level;
}

}  // namespace

bool ClubGates::ContributeUnlocked() {
    return Reached(ListedLevel().value_or(14));
}

bool ClubGates::UserMeetsClubRequirements() {
    return Reached(ListedLevel().value_or(11));
}

bool ClubGates::AwardsUnlocked() {
    // The locker is tested on its own because ListedLevel gives the same empty result for a
    // missing locker and an unlisted feature, and the 8 may apply just to the second.
    return HasLocker() && Reached(ListedLevel().value_or(8));
}

bool ClubGates::PurchasesUnlocked() {
    const auto level = ListedLevel();
    return level.has_value() && Reached(*level);
}

}  // namespace zentorra

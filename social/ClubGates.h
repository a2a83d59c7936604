#pragma once
// The level gates of the club features. Each asks the feature locker for "CLUBS" and takes its
// unlock level when listed; where it is not listed, or there is no locker, the gates fall back
// differently, as the features grew one by one.

namespace zentorra {

class ClubGates {
public:
    static constexpr const char* kFeature = "CLUBS";

    // Earning club points at all: 14 when not listed, also without a locker.
    static bool ContributeUnlocked();
    // The reminders' test: 11 when not listed, also without a locker.
    static bool UserMeetsClubRequirements();
    // The award callers, the level-up slide and the daily report: 8 when not listed; closed
    // without a locker.
    static bool AwardsUnlocked();
    // Club points of a purchase: only when a locker lists the feature.
    static bool PurchasesUnlocked();
};

}  // namespace zentorra

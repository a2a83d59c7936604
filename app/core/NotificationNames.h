/*
 * Defines a small wrapper type for notification names and the constants of that type, grouped by
 * the area that uses them. Each constant's text is the same as its identifier, and that text does
 * two jobs: the centre files observers under it, and it is the message name sent to each
 * observer's object. Changing a text therefore also changes which handler answers, so a handler
 * bound by literal text must change with it. The constants are inline, so every source file that
 * includes them shares one definition.
 */
#pragma once
// Every name the notification centre carries. Posters and observers name them through these
// constants, never as text, so a misspelt name fails to compile. A name that comes from data (a
// behaviour configured with the notification it waits for) is made explicitly at its one use.

#include <string_view>

namespace zentorra {

// Holds only a view, so it is cheap to pass by value, as the centre's methods do. It can hold an
// empty text; the centre logs and ignores an empty name when adding an observer or posting.
class NotificationName {
public:
    // Explicit, so a plain string does not turn into a name by itself: passing "OnLevelUp" where a
    // NotificationName is expected does not compile.
    explicit constexpr NotificationName(std::string_view text) : text_(text) {}
    constexpr std::string_view Text() const { return text_; }
    // Compares the characters, not the addresses, so a name built from data equals the constant
    // with the same text. Upper and lower case differ.
    constexpr bool operator==(const NotificationName&) const = default;

private:
    // Not owned. The constants view string literals, which last for the whole program; a name made
    // from a std::string is good only while that string lives unchanged.
    std::string_view text_;
};

namespace notification {

// The player record and the server.
inline constexpr NotificationName OnDataReady{"OnDataReady"};
inline constexpr NotificationName UpdatedFromServer{"UpdatedFromServer"};
inline constexpr NotificationName OnServerDataReceived{"OnServerDataReceived"};
inline constexpr NotificationName OnServerResponded{"OnServerResponded"};
inline constexpr NotificationName OnServerFailed{"OnServerFailed"};
inline constexpr NotificationName OnServerImportResponded{"OnServerImportResponded"};
inline constexpr NotificationName OnServerImportFailed{"OnServerImportFailed"};
inline constexpr NotificationName OnPlayerDataLoaded{"OnPlayerDataLoaded"};
inline constexpr NotificationName RequestTapsEvent{"RequestTapsEvent"};

// Credits, experience and their display.
inline constexpr NotificationName UpdatePlayerStats{"UpdatePlayerStats"};
inline constexpr NotificationName OnCollectBonus{"OnCollectBonus"};
inline constexpr NotificationName OnCollectMegaBonus{"OnCollectMegaBonus"};
inline constexpr NotificationName FirstCoinHasReachedDestination{"FirstCoinHasReachedDestination"};
inline constexpr NotificationName OnLevelUp{"OnLevelUp"};
inline constexpr NotificationName UpdateExpBar{"UpdateExpBar"};

// Bonuses and VIP.
inline constexpr NotificationName BonusCollected{"BonusCollected"};
// A separate name from BonusCollected: observers of one are not called when the other is posted.
inline constexpr NotificationName OnBonusCollected{"OnBonusCollected"};
inline constexpr NotificationName BonusCollectShownPreviously{"BonusCollectShownPreviously"};
inline constexpr NotificationName UpdatePlayerVIPBar{"UpdatePlayerVIPBar"};
inline constexpr NotificationName UpdateVIPStats{"UpdateVIPStats"};
// Spelt "Vip" where the two names above have "VIP"; the handler's message name must match this
// spelling.
inline constexpr NotificationName UpdateVipPreview{"UpdateVipPreview"};

// Scenes and screens.
inline constexpr NotificationName OnLevelLoadingSoon{"OnLevelLoadingSoon"};
inline constexpr NotificationName OnMenuLoadingSoon{"OnMenuLoadingSoon"};
inline constexpr NotificationName ActivateAction{"ActivateAction"};
inline constexpr NotificationName OnSoundOnOffToggled{"OnSoundOnOffToggled"};
inline constexpr NotificationName OnTutorialComplete{"OnTutorialComplete"};

// The slot machine's spin.
inline constexpr NotificationName OnSlotsEngine_SpinStarted{"OnSlotsEngine_SpinStarted"};
inline constexpr NotificationName OnSlotsEngine_Postspin{"OnSlotsEngine_Postspin"};
inline constexpr NotificationName OnSlotsEngine_SpinEnded{"OnSlotsEngine_SpinEnded"};
// Distinct from OnSlotsEngine_SpinEnded, so an observer that needs both must be added under both.
inline constexpr NotificationName OnSpinEnded{"OnSpinEnded"};
inline constexpr NotificationName ShowOutOfCredits{"ShowOutOfCredits"};
inline constexpr NotificationName OnAutoSpinStart{"OnAutoSpinStart"};
inline constexpr NotificationName OnAutoSpinEnd{"OnAutoSpinEnd"};

// The machine screen.
inline constexpr NotificationName OnBetSelectionChange{"OnBetSelectionChange"};
inline constexpr NotificationName OnMiniGameComplete{"OnMiniGameComplete"};
inline constexpr NotificationName OnPowerUpCharge{"OnPowerUpCharge"};
inline constexpr NotificationName OnPowerUpActivated{"OnPowerUpActivated"};
inline constexpr NotificationName OnPowerUpStopped{"OnPowerUpStopped"};
inline constexpr NotificationName OnFreeSpinsStart{"OnFreeSpinsStart"};
inline constexpr NotificationName OnFreeSpinsEnd{"OnFreeSpinsEnd"};
inline constexpr NotificationName OnFullScreenToggle{"OnFullScreenToggle"};

// The reels view.
inline constexpr NotificationName OnReelsInitialized{"OnReelsInitialized"};
inline constexpr NotificationName OnSpinStateChanged{"OnSpinStateChanged"};
inline constexpr NotificationName OnSpinStarted{"OnSpinStarted"};
// Differs from OnSpinStarted only by its ending, yet has its own observer list; check which of the
// two a poster uses before subscribing.
inline constexpr NotificationName OnSpinStart{"OnSpinStart"};
inline constexpr NotificationName OnPlayerWin{"OnPlayerWin"};
inline constexpr NotificationName OnWinningLineColorChange{"OnWinningLineColorChange"};

// The blackjack table.
inline constexpr NotificationName OnStartRound{"OnStartRound"};
inline constexpr NotificationName OnEndRound{"OnEndRound"};

// The store.
inline constexpr NotificationName OnStoreOpened{"OnStoreOpened"};
inline constexpr NotificationName OnStoreClose{"OnStoreClose"};
inline constexpr NotificationName OnLastReceiptClosed{"OnLastReceiptClosed"};
inline constexpr NotificationName OnPurchaseCompleted{"OnPurchaseCompleted"};
inline constexpr NotificationName OnSalesClosed{"OnSalesClosed"};

// The simulated leaderboards.
inline constexpr NotificationName OnLeaderboardLogicUpdate{"OnLeaderboardLogicUpdate"};
inline constexpr NotificationName OnLeaderboardWin{"OnLeaderboardWin"};
// Adverts and device services.
inline constexpr NotificationName VideoAdsResolved{"VideoAdsResolved"};
inline constexpr NotificationName OnDeeplinkNotification{"OnDeeplinkNotification"};

}  // namespace notification
}  // namespace zentorra

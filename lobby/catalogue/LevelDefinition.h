#pragma once
// One slot machine of the catalogue: what the lobby and the machine scene know of it beyond the
// machine's own code. Definitions come from the catalogue file or from a machine's bundle and
// live for the process; the time set-up changes a few flags in memory, nothing of a definition
// is saved.
//
// Dates are ISO 8601 in UTC and every date test reads the device clock (engine::Clock), so a
// machine is never available and coming soon at once; only the release notification's 09:00 is
// local.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/ui/Geometry.h"
#include "slots/rules/SlotTypes.h"
#include "ui/CurrentLevel.h"

namespace zentorra {

enum class MiniGame : std::int32_t {
    None = 0,
    Stairway = 1,
    Catch = 2,
    Hunt = 3,
    Match = 4,
    Wheel = 5,
    Scratch = 6,
    Tap = 7,
    Luck = 8
};

class LevelDefinition {
public:
    using ReelColumnBGOptions = zentorra::ReelColumnBGOptions;

    // Marks that a machine's release notification was scheduled: the key + levelName, 1.
    static constexpr const char* kNotificationKey = "mac_re_pn_";
    static constexpr const char* kNotificationText = "NEW Slot Machine released! Give it a Spin!";
    // A release further ahead than this many whole days hides the machine.
    static constexpr std::int64_t kHiddenReleaseDays = 21;

    std::string levelName;
    bool enabled = true;
    bool showInLobby = true;
    std::string backgroundSetName;
    std::string loadScreenSetName;
    MachineType machineType = MachineType::ReelsOne;
    float price = 1;
    std::int32_t unlockLevel = 50;
    // ReelsManager::SpinStyle by value: Classic 0, Staggered 1, Tumbler 2.
    std::int32_t spinStyle = 1;
    MiniGame miniGame = MiniGame::Stairway;
    bool hasPowerSpins = false;
    bool progressiveJackPot = false;
    std::int32_t jackpotSeed = 1234567;
    std::string releaseDate;
    bool isTimedRelease = false;
    engine::DateTime releaseDateTime;
    bool isLimitedTime = false;
    std::string expirationDate;
    engine::DateTime expirationDateTime;
    bool downloadOnly = false;
    std::int32_t bundleVersion = 1;
    std::int32_t minimumClientVersion = 0;
    bool isPlaceHolder = false;
    bool mustSendNotification = false;
    engine::ui::Color reelsBG{0.5f, 0.5f, 0.5f, 1};
    engine::ui::Color background{0.1f, 0.35f, 1, 1};
    engine::ui::Color buttons{0.03f, 1, 0.57f, 1};
    engine::ui::Color machineLevelColor{0.078f, 0.75f, 0.99f, 1};
    engine::ui::Color spinButtonColor{1, 0.04f, 0.04f, 1};
    ReelColumnBGOptions reelColumnBG = ReelColumnBGOptions::None;
    // The machine's sound set by name; empty for none.
    std::string soundSet;

    // Parses the release and expiry texts and sets the flags that follow from them.
    void SetupTimeDate();
    // Enabled, the player's level reached, released, not expired, the version listed, and no
    // placeholder.
    bool IsAvailableRightNow() const;
    // Whether this client's version may list the machine.
    bool isVersionOK() const;
    // Schedules the release notification, once per machine name and installation.
    void SendNotification() const;

    // A machine unlocked for credits before its level: the key + levelName, 1.
    static constexpr const char* kPurchasedUnlockKey = "machine_unlocked_";
    bool IsUnlockedByPurchase() const;

    // The lobby's rule: shown in the lobby, enabled after the time set-up, and the version
    // listed.
    bool IsListed() const { return showInLobby && enabled && isVersionOK(); }

    // The number a client version text is compared by: its second dot-separated component, or
    // the whole text when it has none; nothing when that is not a whole number.
    static std::optional<std::int64_t> ClientVersionNumber(const std::string& version);
};

}  // namespace zentorra

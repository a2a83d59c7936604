/*
 * Decides when a machine may be listed and played, from its dates, the player's level, a purchased
 * unlock and the client version. SetupTimeDate must run first: it parses the date texts and sets
 * the flags and times that IsAvailableRightNow and SendNotification read. Purchased unlocks and
 * scheduled notifications are remembered in Prefs under keys that end in the machine's name, so
 * renaming a machine loses both.
 */
#include "lobby/catalogue/LevelDefinition.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "services/DeviceIdPlugin.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {
namespace {

engine::DateTime UtcNow() {
    return engine::Clock::Current().UtcNow();
}

// The cast truncates toward zero: 20 days 23 hours gives 20, and a release 12 hours ago gives 0,
// not -1.
std::int64_t WholeDays(engine::Ticks span) {
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<86400>>>(span)
        .count();
}

}  // namespace

void LevelDefinition::SetupTimeDate() {
    if (!releaseDate.empty()) {
        if (const auto release = engine::DateTime::Parse(releaseDate)) {
            isTimedRelease = true;
            releaseDateTime = *release;
            const engine::DateTime now = UtcNow();
            const std::int64_t days = WholeDays(releaseDateTime - now);
            // A release 21 days and 5 hours ahead counts as 21 and hides the machine; one 20 days
            // and 23 hours ahead counts as 20 and shows it. Once the date parses, the result
            // replaces the "enabled" value from the file either way.
            if (days >= kHiddenReleaseDays) {
                enabled = false;
                engine::log::Info(fmt::format(
                    "{} has a scheduled release date of {} hiding because its more than 21 days "
                    "away ({} days) (Today's date: {})",
                    levelName, releaseDateTime.ToString(), days, now.ToString()));
            } else {
                enabled = true;
            }
            // Set for past releases as well; SendNotification does its own test and returns for
            // those.
            mustSendNotification = true;
        } else {
            engine::log::Error(levelName + " could not parse release date: " + releaseDate);
        }
    }
    if (!expirationDate.empty()) {
        if (const auto expiry = engine::DateTime::Parse(expirationDate)) {
            isLimitedTime = true;
            expirationDateTime = *expiry;
            engine::log::Info(levelName + " has a scheduled expiration date of " +
                              expirationDateTime.ToString());
        } else {
            engine::log::Error(levelName + " could not parse expiration date: " + expirationDate);
        }
    }
}

bool LevelDefinition::IsAvailableRightNow() const {
    if (!enabled) return false;
    const Player* player = App::Player();
    // A purchased unlock waives only the level; the dates, the version and the placeholder flag
    // still apply.
    if (player == nullptr || (player->level < unlockLevel && !IsUnlockedByPurchase())) return false;
    const engine::DateTime now = UtcNow();
    // Both ends are inclusive: the machine is available at the exact release instant and still at
    // the exact expiry instant.
    if (isTimedRelease && now < releaseDateTime) return false;
    if (isLimitedTime && now > expirationDateTime) return false;
    return isVersionOK() && !isPlaceHolder;
}

bool LevelDefinition::IsUnlockedByPurchase() const {
    return engine::Prefs::Current().GetInt(kPurchasedUnlockKey + levelName) == 1;
}

// "1.42.3" gives 42 and "42" gives 42, while "1." and "1.4b" give nothing.
std::optional<std::int64_t> LevelDefinition::ClientVersionNumber(const std::string& version) {
    const auto firstDot = version.find('.');
    std::string_view part = version;
    if (firstDot != std::string::npos) {
        part = std::string_view(version).substr(firstDot + 1);
        part = part.substr(0, part.find('.'));
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // the end pointer must be compared as well to refuse "4b". A number too large for 64 bits is
    // refused through the error code.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        return std::nullopt;
    }
    return number;
}

bool LevelDefinition::isVersionOK() const {
    const std::string version = DeviceIdPlugin::GetClientVersion();
    const auto number = ClientVersionNumber(version);
    if (!number) {
        // A version that cannot be compared must not hide the whole catalogue.
        engine::log::Warning(fmt::format(
            "Client version \"{}\" cannot be compared; listing {} (its minimum version is {})",
            version, levelName, minimumClientVersion));
        return true;
    }
    if (*number >= minimumClientVersion) return true;
    engine::log::Info(fmt::format(
        "Not showing machine, client version ({}) is too low (machine's minimum version is {})",
        *number, minimumClientVersion));
    return false;
}

void LevelDefinition::SendNotification() const {
    const engine::Clock& clock = engine::Clock::Current();
    const std::string key = kNotificationKey + levelName;
    engine::Prefs& prefs = engine::Prefs::Current();
    if (releaseDateTime <= clock.UtcNow() || prefs.HasKey(key)) return;
    // The mark is written and flushed before the notification is posted, so a later call for the
    // same machine, even after a restart, returns above.
    prefs.SetInt(key, 1);
    prefs.Flush();
    // 09:00 on the release day as the player's clock shows it.
    const engine::DateTime localRelease = releaseDateTime + clock.LocalOffset();
    // The offset is added to find the local calendar day and subtracted again because the
    // notification time is passed in UTC. With a release at 06:00 UTC and an offset of +2 hours,
    // local time is 08:00, nine o'clock is 09:00 local, and 07:00 UTC is posted.
    const engine::DateTime localNine = localRelease.Date().AddSeconds(9 * 3600);
    LocalNotificationsPlugin::PostNotification(NotificationType::NEW_MACHINE,
                                               localNine - clock.LocalOffset(), kNotificationText);
}

}  // namespace zentorra

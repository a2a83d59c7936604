#include "services/LocalNotificationsPlugin.h"

#include <fmt/format.h>

#include <array>
#include <chrono>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include <utility>

#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "platform/LocalNotifications.h"

namespace zentorra {
namespace {

platform::LocalNotifications::Scheduled Notification(NotificationType tipo, engine::DateTime when,
                                                     const std::string& message) {
    platform::LocalNotifications::Scheduled notification;
    notification.type = static_cast<int>(tipo);
    notification.when = when;
    notification.message = message;
    return notification;
}

}  // namespace

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& optMessage,
                                                const std::string& extraData) {
    auto notification = Notification(tipo, when, optMessage);
    notification.extraData = extraData;
    platform::LocalNotifications::Schedule(std::move(notification));
}

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& title, const std::string& message,
                                                const std::string& extraData, NotificationInterval interval) {
    auto notification = Notification(tipo, when, message);
    notification.extraData = extraData;
    notification.title = title;
    notification.repeatSeconds = static_cast<int>(interval);
    platform::LocalNotifications::Schedule(std::move(notification));
}

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& message, NotificationInterval interval,
                                                NotificationPriority priority) {
    auto notification = Notification(tipo, when, message);
    notification.repeatSeconds = static_cast<int>(interval);
    notification.priority = static_cast<int>(priority);
    platform::LocalNotifications::Schedule(std::move(notification));
}

void LocalNotificationsPlugin::KillNotification(NotificationType type) {
    platform::LocalNotifications::Cancel(static_cast<int>(type));
}

void LocalNotificationsPlugin::KillNotification(NotificationType type, const std::string& extraData) {
    platform::LocalNotifications::Cancel(static_cast<int>(type), extraData);
}

namespace {

constexpr int kTypes = 9;

// The switches kept in memory only (ALL, NEW_MACHINE, DAILY_REMINDER): on at every launch.
struct MemorySwitches {
    MemorySwitches() { on.fill(true); }
    std::array<bool, kTypes> on{};
};

bool MemorySwitch(int number) {
    const MemorySwitches* switches = engine::StaticState<MemorySwitches>();
    return switches == nullptr || switches->on[static_cast<std::size_t>(number)];
}

constexpr std::array<const char*, kTypes> kTypeNames{
    "ALL",         "BONUS_CREDITS", "COUPON_EXPIRATION", "NEW_SCRAPBOOK", "EGG_HATCH",
    "BRIBE_CYCLE", "HAPPY_HOUR",    "NEW_MACHINE",       "DAILY_REMINDER"};

bool Stored(int number) {
    return number >= 1 && number <= 6;
}

std::string PreferenceKey(int number) {
    return fmt::format("player_notification_{}", number);
}

}  // namespace

bool LocalNotificationsPlugin::IsNotificationEnabled(NotificationType type) {
    const int number = static_cast<int>(type);
    if (number < 0 || number >= kTypes) return false;
    if (!Stored(number)) return MemorySwitch(number);
    return engine::Prefs::Current().GetInt(PreferenceKey(number), 2) == 2;
}

bool LocalNotificationsPlugin::AllOn() {
    for (int number = 0; number <= static_cast<int>(NotificationType::DAILY_REMINDER); ++number) {
        if (!IsNotificationEnabled(static_cast<NotificationType>(number))) return false;
    }
    return true;
}

}  // namespace zentorra

namespace zentorra {

void LocalNotificationsPlugin::ToggleNotification(NotificationType notify, bool on) {
    const int number = static_cast<int>(notify);
    if (number < 0 || number >= kTypes) return;
    const char* name = TypeName(notify);
    engine::log::Info(fmt::format("Changing {} to {}", name, on ? "True" : "False"));
    if (Stored(number)) {
        auto& prefs = engine::Prefs::Current();
        prefs.SetInt(PreferenceKey(number), on ? 2 : 1);
        prefs.Flush();
    } else {
        engine::EngineState<MemorySwitches>().on[static_cast<std::size_t>(number)] = on;
    }
    engine::log::Info(fmt::format("Current state: {} {}", name, on ? "True" : "False"));
}

const char* LocalNotificationsPlugin::TypeName(NotificationType type) {
    const auto number = static_cast<std::size_t>(type);
    return number < kTypeNames.size() ? kTypeNames[number] : "";
}

void LocalNotificationsPlugin::DisableNotification(NotificationType tipo) {
    ToggleNotification(tipo, false);
    platform::LocalNotifications::Cancel(static_cast<int>(tipo));
}

namespace {

constexpr std::array<NotificationType, 9> kSwitchOrder{NotificationType::ALL,
                                                       NotificationType::BONUS_CREDITS,
                                                       NotificationType::EGG_HATCH,
                                                       NotificationType::BRIBE_CYCLE,
                                                       NotificationType::COUPON_EXPIRATION,
                                                       NotificationType::HAPPY_HOUR,
                                                       NotificationType::NEW_SCRAPBOOK,
                                                       NotificationType::NEW_MACHINE,
                                                       NotificationType::DAILY_REMINDER};

}  // namespace

void LocalNotificationsPlugin::EnableNotifications() {
    for (const NotificationType type : kSwitchOrder) ToggleNotification(type, true);
}

void LocalNotificationsPlugin::DisableNotifications() {
    for (const NotificationType type : kSwitchOrder) DisableNotification(type);
}

bool LocalNotificationsPlugin::AtNight(engine::DateTime localTime) {
    using std::chrono::hours;
    const engine::DateTime eveningDay = (localTime - hours(10)).Date();
    const engine::DateTime morningDay = (localTime + hours(10)).Date();
    return localTime >= eveningDay + hours(22) && localTime <= morningDay + hours(8);
}

engine::DateTime LocalNotificationsPlugin::OfficeHours(engine::DateTime when) {
    const auto offset = engine::Clock::Current().LocalOffset();
    engine::DateTime local = when + offset;
    while (AtNight(local)) local = local + std::chrono::hours(1);
    return local - offset;
}

}  // namespace zentorra

/*
 * Posts, cancels and switches the game's local notifications by sending text arguments to a native
 * plugin. Initialize comes first: it keeps the game name, loads the saved switches and marks the
 * service ready; until then posts and cancels are dropped. The posting calls all meet in
 * PostNotif, which checks the type's switch, can move the time out of the night and turns it into
 * seconds from now. Times come in as UTC and become local only for the night and day rules.
 */
#include "services/LocalNotificationsPlugin.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <exception>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "platform/NativeBridge.h"

namespace zentorra {
namespace {

constexpr int kTypes = 9;

struct TypeFacts {
    const char* name;
    const char* messageKey;
};

// Indexed by the type's number, so the rows must keep that order: type 6 gives HAPPY_HOUR and
// NM_HAPPY.
constexpr std::array<TypeFacts, kTypes> kFacts{{{"ALL", "ALL_NOTS"},
                                                {"BONUS_CREDITS", "NM_BONUS"},
                                                {"COUPON_EXPIRATION", "NM_COUPON"},
                                                {"NEW_SCRAPBOOK", "NM_SCRAPBOOK"},
                                                {"EGG_HATCH", "NM_EGG"},
                                                {"BRIBE_CYCLE", "NM_BRIBE"},
                                                {"HAPPY_HOUR", "NM_HAPPY"},
                                                {"NEW_MACHINE", "NM_NEW_MACHINE"},
                                                {"DAILY_REMINDER", "NM_DAILY_0"}}};

// The order in which the all-on and all-off calls walk the types. A type left out would keep its
// switch, and the freed place at the end would hold type 0 again.
constexpr std::array<NotificationType, kTypes> kSwitchOrder{NotificationType::ALL,
                                                            NotificationType::BONUS_CREDITS,
                                                            NotificationType::EGG_HATCH,
                                                            NotificationType::BRIBE_CYCLE,
                                                            NotificationType::COUPON_EXPIRATION,
                                                            NotificationType::HAPPY_HOUR,
                                                            NotificationType::NEW_SCRAPBOOK,
                                                            NotificationType::NEW_MACHINE,
                                                            NotificationType::DAILY_REMINDER};

// The service of the running engine; the switches start on.
struct Service {
    // Setup loads just numbers 1 to 6, so 0, 7 and 8 depend on this fill to start on.
    Service() { statuses.fill(true); }
    std::string gameName;
    bool initialized = false;
    bool enabled = false;
    std::array<bool, kTypes> statuses{};
};

Service* TheService() {
    return engine::StaticState<Service>();
}

bool Valid(NotificationType type) {
    const int number = static_cast<int>(type);
    return number >= 0 && number < kTypes;
}

std::size_t Index(NotificationType type) {
    return static_cast<std::size_t>(type);
}

// The types whose switch survives a restart. The loop in Setup must cover the same range, or a
// saved switch would not be read back.
bool Stored(int number) {
    return number >= 1 && number <= 6;
}

std::string PreferenceKey(int number) {
    return fmt::format("player_notification_{}", number);
}

std::string Number(NotificationType type) {
    return std::to_string(static_cast<int>(type));
}

std::string DefaultMessage(NotificationType type) {
    return Valid(type) ? LocalNotificationsPlugin::LocalizeString(kFacts[Index(type)].messageKey)
                       : "";
}

// Without the plugin the call is dropped silently, and a standard exception is logged and
// swallowed, so callers never learn whether it worked.
void Send(const char* method, const std::vector<std::string>& strings) {
    platform::NativePlugin* plugin =
        platform::NativeBridge::Instance(LocalNotificationsPlugin::kPluginClass);
    if (plugin == nullptr) return;
    try {
        plugin->Call(method, std::vector<platform::NativeArg>(strings.begin(), strings.end()));
    } catch (const std::exception& error) {
        engine::log::Error(fmt::format("{} failed: {}", method, error.what()));
    }
}

// The extra data, when given, narrows the cancel to the notifications posted with it.
void Cancel(NotificationType type, const std::optional<std::string>& extraData) {
    if (!LocalNotificationsPlugin::Available()) return;
    std::vector<std::string> strings{Number(type), LocalNotificationsPlugin::GameName(),
                                     DefaultMessage(type),
                                     LocalNotificationsPlugin::IsSingleInstanced(type) ? "0" : "1"};
    if (extraData) strings.push_back(engine::Json(*extraData).Write());
    Send("cancelNotification", strings);
}

}  // namespace

LocalNotificationsHooks& LocalNotificationsHooks::Current() {
    return engine::EngineState<LocalNotificationsHooks>();
}

void LocalNotificationsPlugin::Initialize(std::string gameName, bool available) {
    Service* service = TheService();
    if (service == nullptr) return;
    // Kept before the plugin lookup, so GameName answers even when the plugin is missing and the
    // service stays unready.
    service->gameName = std::move(gameName);
    if (platform::NativeBridge::Instance(kPluginClass) == nullptr) return;
    Setup();
    service->initialized = true;
    service->enabled = available;
}

void LocalNotificationsPlugin::Setup() {
    Service* service = TheService();
    if (service == nullptr) return;
    auto& prefs = engine::Prefs::Current();
    for (int number = 1; number <= 6; ++number) {
        // A saved 2 means on and 1 means off; an unset key reads as 2, so on a fresh install all
        // six are on.
        service->statuses[static_cast<std::size_t>(number)] =
            prefs.GetInt(PreferenceKey(number), 2) == 2;
    }
}

bool LocalNotificationsPlugin::Available() {
    const Service* service = TheService();
    return service != nullptr && service->initialized && service->enabled;
}

const std::string& LocalNotificationsPlugin::GameName() {
    static const std::string none;
    const Service* service = TheService();
    return service != nullptr ? service->gameName : none;
}

void LocalNotificationsPlugin::PostNotif(NotificationType tipo, engine::DateTime when,
                                         NotificationInterval interval, const std::string& optTitle,
                                         const std::string& optMessage, bool useTimeModifier,
                                         const std::string& extraData,
                                         NotificationPriority priority) {
    if (!IsNotificationEnabled(tipo)) return;
    // Such a type keeps one notification at a time. The cancel goes by type, so it has to come
    // before the post or it could take the new one too.
    if (IsSingleInstanced(tipo)) KillNotification(tipo);
    if (useTimeModifier) when = OfficeHours(when);
    // Whole seconds from now, cut toward zero, with a past time sent as 0: 90.7 seconds ahead goes
    // out as "90", five minutes ago as "0".
    const auto ahead =
        std::chrono::duration_cast<std::chrono::seconds>(when - engine::Clock::Current().UtcNow());
    const int intervalSeconds = static_cast<int>(interval);
    // The arguments are told apart by position alone, so an empty text holds the place of an
    // absent one.
    Send("postNotification",
         {Number(tipo), optTitle.empty() ? GameName() : optTitle,
          optMessage.empty() ? DefaultMessage(tipo) : optMessage,
          std::to_string(std::max<std::int64_t>(ahead.count(), 0)),
          intervalSeconds > 0 ? "true" : "false", std::to_string(intervalSeconds),
          extraData.empty() ? "" : engine::Json(extraData).Write(), "",
          std::to_string(static_cast<int>(priority))});
}

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& optMessage,
                                                const std::string& extraData) {
    PostNotif(tipo, when, NotificationInterval::NO_INTERVAL, {}, optMessage, true, extraData,
              NotificationPriority::DEFAULT);
}

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& title,
                                                const std::string& message,
                                                const std::string& extraData,
                                                NotificationInterval interval) {
    PostNotif(tipo, when, interval, title, message, true, extraData, NotificationPriority::DEFAULT);
}

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& message,
                                                NotificationInterval interval,
                                                NotificationPriority priority) {
    PostNotif(tipo, when, interval, {}, message, true, {}, priority);
}

// Keeps the local day that OfficeHours picks and draws a new time within nine hours from 09:00: a
// draw of 0.5 adds 4.5 hours and gives 13:30. A request for 23:00 moves to 09:00 the next day, so
// the draw falls on that next day.
void LocalNotificationsPlugin::PostRandomizedNotification(NotificationType tipo,
                                                          engine::DateTime when,
                                                          const std::string& optMessage,
                                                          const std::string& extraData) {
    const auto offset = engine::Clock::Current().LocalOffset();
    const engine::DateTime localDay = (OfficeHours(when) + offset).Date();
    const double hours = 9.0 * RandomSet::random().nextDouble();
    const engine::DateTime local = (localDay + std::chrono::hours(9)).AddSeconds(hours * 3600);
    // Back to UTC, with the night shift off because 09:00 to 18:00 already lies outside the night.
    PostNotif(tipo, local - offset, NotificationInterval::NO_INTERVAL, {}, optMessage, false,
              extraData, NotificationPriority::DEFAULT);
}

void LocalNotificationsPlugin::KillNotification(NotificationType type) {
    Cancel(type, std::nullopt);
}

void LocalNotificationsPlugin::KillNotification(NotificationType type,
                                                const std::string& extraData) {
    Cancel(type, extraData);
}

bool LocalNotificationsPlugin::IsNotificationEnabled(NotificationType type) {
    const Service* service = TheService();
    // The order matters: Valid guards the index and Available guards against a null service. The
    // switch of ALL is not consulted for other types.
    return Valid(type) && Available() && service->statuses[Index(type)];
}

bool LocalNotificationsPlugin::AllOn() {
    const Service* service = TheService();
    if (service == nullptr) return true;
    // Looks at all nine switches, including the one that belongs to ALL itself.
    return std::all_of(service->statuses.begin(), service->statuses.end(),
                       [](bool on) { return on; });
}

bool LocalNotificationsPlugin::IsSingleInstanced(NotificationType tipo) {
    return tipo == NotificationType::COUPON_EXPIRATION || tipo == NotificationType::NEW_SCRAPBOOK;
}

// Changes the running switch and, for types 1 to 6, also saves it. Nothing already posted is
// cancelled here; DisableNotification adds that step.
void LocalNotificationsPlugin::ToggleNotification(NotificationType notify, bool on) {
    Service* service = TheService();
    if (!Valid(notify) || service == nullptr) return;
    const int number = static_cast<int>(notify);
    const char* name = TypeName(notify);
    engine::log::Info(fmt::format("Changing {} to {}", name, on ? "True" : "False"));
    service->statuses[Index(notify)] = on;
    engine::log::Info(fmt::format("Current state: {} {}", name, on ? "True" : "False"));
    if (Stored(number)) {
        auto& prefs = engine::Prefs::Current();
        prefs.SetInt(PreferenceKey(number), on ? 2 : 1);
        prefs.Flush();
    }
}

void LocalNotificationsPlugin::DisableNotification(NotificationType tipo) {
    ToggleNotification(tipo, false);
    // Cancelling does not look at the type's switch, so it still goes through after the switch is
    // turned off.
    KillNotification(tipo);
}

void LocalNotificationsPlugin::EnableNotifications() {
    const Service* service = TheService();
    if (service == nullptr || !service->initialized) return;
    Send("enableNotifications", {});
    for (const NotificationType type : kSwitchOrder) EnableNotification(type);
    LocalNotificationsHooks::Current().allNotificationsChanged(true);
}

// Switches each type off and cancels its notifications. The enabled flag stays set, which lets
// those cancels pass the check in Available. The hook is told once, after the last switch.
void LocalNotificationsPlugin::DisableNotifications() {
    if (!Available()) return;
    Send("disableNotifications", {});
    for (const NotificationType type : kSwitchOrder) DisableNotification(type);
    LocalNotificationsHooks::Current().allNotificationsChanged(false);
}

const char* LocalNotificationsPlugin::TypeName(NotificationType type) {
    return Valid(type) ? kFacts[Index(type)].name : "";
}

// The whole text must be a number from 0 to 8: "6" gives type 6, while "", "6x" and "9" give
// nothing.
std::optional<NotificationType> LocalNotificationsPlugin::ConvertIdToNotification(
    const std::string& id) {
    int number = -1;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc{} || end != id.data() + id.size() || number < 0 || number >= kTypes)
        return std::nullopt;
    return static_cast<NotificationType>(number);
}

std::string LocalNotificationsPlugin::LocalizeString(const std::string& message) {
    return LocalNotificationsHooks::Current().localize(message);
}

// True from 22:00 to 08:00, both ends included. Ten hours back finds the day whose 22:00 counts,
// ten hours forward the day whose 08:00 counts, which handles midnight: 03:00 on the 5th is tested
// against 22:00 on the 4th and 08:00 on the 5th.
bool LocalNotificationsPlugin::AtNight(engine::DateTime localTime) {
    using std::chrono::hours;
    const engine::DateTime eveningDay = (localTime - hours(10)).Date();
    const engine::DateTime morningDay = (localTime + hours(10)).Date();
    return localTime >= eveningDay + hours(22) && localTime <= morningDay + hours(8);
}

// Takes and returns UTC. The local time moves on in whole hours until it leaves the night, keeping
// its minutes: 22:30 becomes 08:30, but 22:00 becomes 09:00 because 08:00 sharp still counts as
// night.
engine::DateTime LocalNotificationsPlugin::OfficeHours(engine::DateTime when) {
    const auto offset = engine::Clock::Current().LocalOffset();
    engine::DateTime local = when + offset;
    while (AtNight(local)) local = local + std::chrono::hours(1);
    return local - offset;
}

}  // namespace zentorra

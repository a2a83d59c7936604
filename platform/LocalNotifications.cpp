/*
 * Applies string-only plugin calls to a list of pending notifications. Call first checks that the
 * arguments are strings, then picks the method, checks the count, converts the fields and changes
 * the list, and logs the call last. Bad input throws before the list changes, so a rejected call
 * leaves neither a notification nor a log entry. The list and the log are shared by the whole
 * process, while the enabled flag belongs to each plugin object.
 */
#include "platform/LocalNotifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/json/Json.h"
#include "engine/time/Clock.h"

namespace platform {
namespace {

struct Tray {
    std::vector<LocalNotifications::Scheduled> pending;
    std::vector<LocalNotifications::WireCall> calls;
};

// The static outlives any one engine, so entries stay until Clear, a cancel or a disable removes
// them.
Tray& TheTray() {
    static Tray tray;
    return tray;
}

std::vector<std::string> Strings(std::string_view method, const std::vector<NativeArg>& args) {
    std::vector<std::string> strings;
    for (const NativeArg& arg : args) {
        const auto* text = std::get_if<std::string>(&arg);
        if (text == nullptr) {
            throw std::invalid_argument(
                fmt::format("LocalNotificationsPlugin.{} takes strings", method));
        }
        strings.push_back(*text);
    }
    return strings;
}

void Expect(std::string_view method, const std::vector<std::string>& strings, std::size_t count) {
    if (strings.size() != count) {
        throw std::invalid_argument(fmt::format(
            "LocalNotificationsPlugin.{} takes {} strings, got {}", method, count, strings.size()));
    }
}

int Number(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12x" parses as 12 but stops at "x". Empty text and
    // values too large for int set the error instead.
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument(
            fmt::format("LocalNotificationsPlugin: {} \"{}\" is no number", what, text));
    }
    return value;
}

// A JSON string is unwrapped to its text; whatever yields no string is kept as sent. Posting and
// cancelling both use this, so their values compare equal.
std::string ExtraData(std::string_view json) {
    if (json.empty()) return {};
    const auto parsed = engine::Json::Parse(json);
    const auto text = parsed ? parsed->AsString() : std::nullopt;
    return text ? std::string(*text) : std::string(json);
}

}  // namespace

LocalNotifications& LocalNotifications::Install() {
    auto plugin = std::make_shared<LocalNotifications>();
    // Taken before the pointer is moved away; it stays valid while the registry holds the plugin,
    // so an engine must be running.
    LocalNotifications& installed = *plugin;
    NativeBridge::Register(kClassName, std::move(plugin));
    return installed;
}

std::string LocalNotifications::Call(std::string_view method, const std::vector<NativeArg>& args) {
    std::vector<std::string> strings = Strings(method, args);
    Tray& tray = TheTray();
    if (method == "postNotification") {
        Expect(method, strings, 9);
        Scheduled notification;
        notification.type = Number(strings[0], "type");
        notification.title = strings[1];
        notification.message = strings[2];
        notification.when =
            engine::Clock::Current().UtcNow().AddSeconds(Number(strings[3], "seconds"));
        // The interval is parsed only for a repeating notification, so a one-off may send any text
        // there.
        notification.repeatSeconds = strings[4] == "true" ? Number(strings[5], "interval") : 0;
        notification.extraData = ExtraData(strings[6]);
        notification.priority = Number(strings[8], "priority");
        // Checked after parsing: while disabled, malformed fields still throw and a well-formed
        // call is still logged.
        if (enabled_) tray.pending.push_back(std::move(notification));
    } else if (method == "cancelNotification") {
        // Four or five strings pass; any other count throws, naming four.
        if (strings.size() != 5) Expect(method, strings, 4);
        const int type = Number(strings[0], "type");
        const std::string extra = strings.size() == 5 ? ExtraData(strings[4]) : std::string();
        // Four strings remove all pending entries of the type. With five, the extra data must
        // match too, so an empty fifth string removes only entries without extra data.
        std::erase_if(tray.pending, [&](const Scheduled& n) {
            return n.type == type && (strings.size() == 4 || n.extraData == extra);
        });
    } else if (method == "enableNotifications" || method == "disableNotifications") {
        Expect(method, strings, 0);
        enabled_ = method == "enableNotifications";
        // Enabling again does not bring the dropped entries back.
        if (!enabled_) tray.pending.clear();
    } else {
        throw std::invalid_argument(
            fmt::format("LocalNotificationsPlugin has no method {}", method));
    }
    // Must come last, since it moves the strings that the branches read.
    tray.calls.push_back({std::string(method), std::move(strings)});
    return {};
}

const std::vector<LocalNotifications::Scheduled>& LocalNotifications::Pending() {
    return TheTray().pending;
}

const std::vector<LocalNotifications::WireCall>& LocalNotifications::Calls() {
    return TheTray().calls;
}

void LocalNotifications::Clear() {
    // Leaves each plugin's enabled flag alone.
    TheTray() = {};
}

}  // namespace platform

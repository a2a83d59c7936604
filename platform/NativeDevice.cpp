/*
 * Builds the device answers once, in MakeDefault, and moves them into the service that callers
 * read through Answers(). The device id is kept in a file and reused on later starts; the country
 * comes from the environment and the machine and system names from uname. An answer that cannot be
 * obtained stays empty and does not stop the others.
 */
#include "platform/NativeDevice.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <random>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace platform {
namespace {

// Renaming this file would give every existing installation a new id.
constexpr const char* kDeviceIdFile = "device_id";

// Draws 32 hex digits of 4 bits each, 128 bits in all, in exactly the form IsHex accepts.
std::string NewDeviceId() {
    std::random_device source;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[nibble(source)];
    return id;
}

bool IsHex(std::string_view text) {
    return text.size() == 32 &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The id survives restarts: it is the device's identity for the game server.
std::optional<std::string> StableDeviceId() {
    // A stored id is returned only if it is 32 lowercase hex digits; even a trailing newline makes
    // it count as damaged, and it is then overwritten.
    const auto path = engine::Files::DataPath() / kDeviceIdFile;
    if (const auto stored = engine::Files::ReadText(path)) {
        if (IsHex(*stored)) return *stored;
        engine::log::Warning("The stored device id is damaged; making a new one");
    }
    const std::string id = NewDeviceId();
    // An id that could not be written would differ at the next start, so none is reported.
    if (!engine::Files::WriteAtomic(path, id)) {
        engine::log::Error("Could not keep the device id; the device counts as unidentifiable");
        return std::nullopt;
    }
    return id;
}

// "en_US.UTF-8" -> "US"; empty when the locale name carries no territory.
std::string CountryOfLocale() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides: with LC_ALL=C the result is empty even if LANG
        // is en_US.
        if (value == nullptr || *value == '\0') continue;
        const std::string_view name(value);
        const auto underscore = name.find('_');
        // Two characters must follow the underscore: "en_US" gives 2 + 3 = 5, which fits, while
        // "en_U" has only 4 and gives nothing.
        if (underscore == std::string_view::npos || underscore + 3 > name.size()) return {};
        return std::string(name.substr(underscore + 1, 2));
    }
    return {};
}

}  // namespace

std::unique_ptr<NativeDevice> NativeDevice::MakeDefault() {
    DeviceAnswers answers;
    answers.deviceId = StableDeviceId();
    answers.versionCode.emplace(kVersionCode);
    answers.country = CountryOfLocale();
    answers.macAddress = "";
    utsname system{};
    // If uname fails, model and os stay empty strings.
    if (uname(&system) == 0) {
        answers.model = std::string("Desktop ") + system.machine;
        answers.os = std::string(system.sysname) + " " + system.release;
    }
    return std::make_unique<NativeDevice>(std::move(answers));
}

}  // namespace platform

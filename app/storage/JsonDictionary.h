#pragma once
// The forgiving typed view over a JSON object that server settings, data models and package
// definitions are read through. A getter never fails: a missing key gives the caller's
// default silently, and a value of the wrong form gives the default and two log lines
// ("Error trying to get property <key>", then the failure's kind). Values are read through
// their text, so the number 40 and the text "40" read alike.
//
// A JsonDictionary is a handle on a map it shares, never a copy: entries added through it
// are seen by everyone holding the map, copies of the handle share the map too, and const
// applies to the handle only (as with std::shared_ptr). Main thread only.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace zentorra::storage {

class JsonDictionary {
public:
    // The "never" time stamp: 1970-01-01 00:00:00 UTC.
    static constexpr std::chrono::sys_seconds UnixTimeZero{};

    // Over a new empty map.
    JsonDictionary();
    // Over that map itself; over a new empty map when given none.
    explicit JsonDictionary(std::shared_ptr<engine::JsonObject> map);

    // A whole number from the value's text ("12", " -3 "), or a number whose value is whole
    // (12, 12.0, 1e3); the default for a fraction, other text or a value outside 32 bits.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
    // A JSON number, or text holding one (blanks and a leading "+" allowed); the default
    // for other text or a value beyond the float range.
    float getFloat(std::string_view key, float defaultValue) const;
    // A bool itself; a number is true unless zero; the text "true" or "false" in any case,
    // blanks ignored; null is false.
    bool getBool(std::string_view key, bool defaultValue) const;
    // Text itself, a number's text, a bool as "True" or "False".
    std::string getString(std::string_view key, std::string_view defaultValue) const;

    // A copy of the list under the key; nothing when absent or not a list. Never logs.
    std::optional<engine::JsonArray> getList(std::string_view key) const;
    // A wrapper sharing the object under the key; over a new empty map when the key is
    // missing or holds no object. Never logs.
    JsonDictionary getJsonDictionary(std::string_view key) const;

    const engine::JsonObject& getData() const { return *dataSource_; }
    engine::JsonObject& getData() { return *dataSource_; }

    // False, with an error log line, when the key is already present; the first value stays.
    [[nodiscard]] bool Add(std::string key, engine::Json value);

private:
    std::shared_ptr<engine::JsonObject> dataSource_;
};

}  // namespace zentorra::storage

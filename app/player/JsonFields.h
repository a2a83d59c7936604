#pragma once
// Reading values "through their text", as the server and the stored records expect: the number
// 40 and the string "40" mean the same. Each reader gives nothing for a value that does not
// parse, so the caller keeps its own value.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace zentorra::fields {

// A whole number in the 32-bit range, from "12", 12 or 12.0; nothing for "12.5" or "abc".
std::optional<std::int32_t> Int32(const engine::Json& value);
// A decimal in the exact form (stored state).
std::optional<engine::Decimal> ExactDecimal(const engine::Json& value);
// A decimal in any number style (amounts from the server).
std::optional<engine::Decimal> AnyDecimal(const engine::Json& value);
std::optional<float> Float(const engine::Json& value);
std::optional<engine::DateTime> Time(const engine::Json& value);

// Reads member `key` with `reader` and, when absent, silent; when unreadable, logs a warning
// naming the field. Gives the value read or nothing.
template <typename Reader>
auto Read(const engine::Json& object, std::string_view key, Reader reader)
    -> decltype(reader(object));

void WarnUnreadable(std::string_view key);

// The JSON object stored under a preference key; nothing when absent, and nothing with a warning
// when the stored text is not an object.
std::optional<engine::Json> StoredObject(const char* key);

template <typename Reader>
auto Read(const engine::Json& object, std::string_view key, Reader reader)
    -> decltype(reader(object)) {
    const engine::Json* member = object.Find(key);
    if (member == nullptr) return std::nullopt;
    auto value = reader(*member);
    if (!value) WarnUnreadable(key);
    return value;
}

}  // namespace zentorra::fields

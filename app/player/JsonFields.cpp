/*
 * Turns JSON values into typed ones, accepting text where a number is expected. Every reader
 * reports failure as an empty optional and leaves logging to its caller; StoredObject logs for
 * itself, since it also fetches the text from the preferences.
 */
#include "app/player/JsonFields.h"

#include <charconv>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace zentorra::fields {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::int32_t> Int32(const engine::Json& value) {
    if (value.IsNumber()) {
        const auto whole = value.AsInt64();
        // The range is checked before narrowing, so 3000000000 gives nothing rather than a wrapped
        // number.
        if (!whole || *whole < INT32_MIN || *whole > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(*whole);
    }
    const auto text = value.AsString();
    if (!text) return std::nullopt;
    std::string_view digits = Trimmed(*text);
    // std::from_chars does not accept a leading plus, so "+12" would fail without this step.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // Parsing must use up the whole text: "12abc" stops after 12 and is refused, as are an empty
    // text and a number too large for 32 bits.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return result;
}

std::optional<engine::Decimal> ExactDecimal(const engine::Json& value) {
    if (value.IsNumber()) return value.AsDecimal();
    const auto text = value.AsString();
    return text ? engine::Decimal::Parse(*text) : std::nullopt;
}

std::optional<engine::Decimal> AnyDecimal(const engine::Json& value) {
    if (value.IsNumber()) return value.AsDecimal();
    const auto text = value.AsString();
    return text ? engine::Decimal::ParseAny(*text) : std::nullopt;
}

std::optional<float> Float(const engine::Json& value) {
    const auto text = value.Text();
    // A boolean is refused here even if it has a text form.
    if (!text || value.IsBool()) return std::nullopt;
    // The number goes through Decimal on its way to float, so a value that Decimal cannot parse
    // gives nothing.
    const auto number = engine::Decimal::ParseAny(*text);
    if (!number) return std::nullopt;
    return number->ToFloat();
}

std::optional<engine::DateTime> Time(const engine::Json& value) {
    const auto text = value.AsString();
    return text ? engine::DateTime::Parse(*text) : std::nullopt;
}

void WarnUnreadable(std::string_view key) {
    engine::log::Warning("Could not read the value of \"" + std::string(key) +
                         "\"; keeping the current one");
}

std::optional<engine::Json> StoredObject(const char* key) {
    auto& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(key)) return std::nullopt;
    auto stored = engine::Json::Parse(prefs.GetString(key, "{}"));
    // Callers walk the members of the result without checking its type, so anything but an object
    // must stop here.
    if (!stored || !stored->IsObject()) {
        engine::log::Warning(std::string("The stored ") + key +
                             " is not an object; starting it empty");
        return std::nullopt;
    }
    return stored;
}

}  // namespace zentorra::fields

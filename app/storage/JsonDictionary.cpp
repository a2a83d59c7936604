#include "app/storage/JsonDictionary.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <variant>

#include "engine/log/Log.h"

namespace zentorra::storage {
namespace {

// Why a value could not be read. The names are logged, and log readers match them: keep them.
enum class Failure { Format, Overflow, InvalidCast, NullReference };

std::string_view FailureName(Failure failure) {
    switch (failure) {
        case Failure::Format:
            return "FormatException";
        case Failure::Overflow:
            return "OverflowException";
        case Failure::InvalidCast:
            return "InvalidCastException";
        case Failure::NullReference:
            return "NullReferenceException";
    }
    return "FormatException";
}

template <typename T>
using Reading = std::variant<T, Failure>;

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::equal(
        text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

// Null and containers have no text form; every other value reads through its text.
Reading<std::string_view> TextOf(const engine::Json& value) {
    if (value.IsNull()) return Failure::NullReference;
    if (const auto text = value.Text()) return *text;
    return Failure::InvalidCast;
}

// One optional sign, then digits only.
Reading<std::int32_t> ParseWholeText(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return Failure::Format;
    }
    const std::string_view number = text.front() == '-' ? text : digits;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return Failure::Overflow;
    return value;
}

Reading<std::int32_t> ReadInt(const engine::Json& value) {
    if (value.IsNumber()) {
        constexpr auto Min = std::numeric_limits<std::int32_t>::min();
        constexpr auto Max = std::numeric_limits<std::int32_t>::max();
        if (const auto whole = value.AsInt64()) {
            if (*whole < Min || *whole > Max) return Failure::Overflow;
            return static_cast<std::int32_t>(*whole);
        }
        // Not whole, or whole beyond 64 bits: only the magnitude tells them apart usefully.
        return std::fabs(*value.AsDouble()) > Max ? Failure::Overflow : Failure::Format;
    }
    const auto text = TextOf(value);
    if (const auto* failure = std::get_if<Failure>(&text)) return *failure;
    return ParseWholeText(TrimBlanks(std::get<std::string_view>(text)));
}

Reading<float> FloatOf(const engine::Json& number) {
    const float value = *number.AsFloat();
    if (std::isinf(value)) return Failure::Overflow;
    return value;
}

Reading<float> ReadFloat(const engine::Json& value) {
    if (value.IsNumber()) return FloatOf(value);
    const auto text = TextOf(value);
    if (const auto* failure = std::get_if<Failure>(&text)) return *failure;
    std::string_view trimmed = TrimBlanks(std::get<std::string_view>(text));
    if (trimmed.size() > 1 && trimmed.front() == '+' && IsDigit(trimmed[1])) {
        trimmed.remove_prefix(1);
    }
    const auto number = engine::Json::Number(trimmed);
    if (!number) return Failure::Format;
    return FloatOf(*number);
}

Reading<bool> ReadBool(const engine::Json& value) {
    switch (value.GetType()) {
        case engine::Json::Type::Null:
            return false;
        case engine::Json::Type::Bool:
            return *value.AsBool();
        case engine::Json::Type::Number:
            return *value.AsDouble() != 0.0;
        case engine::Json::Type::String: {
            const std::string_view text = TrimBlanks(*value.AsString());
            if (EqualsIgnoringCase(text, "true")) return true;
            if (EqualsIgnoringCase(text, "false")) return false;
            return Failure::Format;
        }
        case engine::Json::Type::Array:
        case engine::Json::Type::Object:
            break;
    }
    return Failure::InvalidCast;
}

Reading<std::string> ReadString(const engine::Json& value) {
    const auto text = TextOf(value);
    if (const auto* failure = std::get_if<Failure>(&text)) return *failure;
    return std::string(std::get<std::string_view>(text));
}

template <typename T, typename Read>
T Get(const engine::JsonObject& map, std::string_view key, T defaultValue, Read read) {
    const engine::Json* value = map.Find(key);
    if (value == nullptr) return defaultValue;
    Reading<T> reading = read(*value);
    if (const auto* failure = std::get_if<Failure>(&reading)) {
        engine::log::Info(fmt::format("Error trying to get property {}", key));
        engine::log::Info(FailureName(*failure));
        return defaultValue;
    }
    return std::get<T>(std::move(reading));
}

}  // namespace

JsonDictionary::JsonDictionary() : dataSource_(std::make_shared<engine::JsonObject>()) {}

JsonDictionary::JsonDictionary(std::shared_ptr<engine::JsonObject> map)
    : dataSource_(map ? std::move(map) : std::make_shared<engine::JsonObject>()) {}

std::int32_t JsonDictionary::getInt(std::string_view key, std::int32_t defaultValue) const {
    return Get(*dataSource_, key, defaultValue, ReadInt);
}

float JsonDictionary::getFloat(std::string_view key, float defaultValue) const {
    return Get(*dataSource_, key, defaultValue, ReadFloat);
}

bool JsonDictionary::getBool(std::string_view key, bool defaultValue) const {
    return Get(*dataSource_, key, defaultValue, ReadBool);
}

std::string JsonDictionary::getString(std::string_view key, std::string_view defaultValue) const {
    return Get(*dataSource_, key, std::string(defaultValue), ReadString);
}

std::optional<engine::JsonArray> JsonDictionary::getList(std::string_view key) const {
    const engine::Json* value = dataSource_->Find(key);
    if (value == nullptr || !value->IsArray()) return std::nullopt;
    return *value->AsArray();
}

JsonDictionary JsonDictionary::getJsonDictionary(std::string_view key) const {
    engine::Json* value = dataSource_->Find(key);
    return JsonDictionary(value != nullptr ? value->SharedObject() : nullptr);
}

bool JsonDictionary::Add(std::string key, engine::Json value) {
    if (dataSource_->Contains(key)) {
        engine::log::Error(fmt::format("Cannot add property {}: the key is already present", key));
        return false;
    }
    dataSource_->Set(std::move(key), std::move(value));
    return true;
}

}  // namespace zentorra::storage

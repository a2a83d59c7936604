/*
 * Converts between a Json value and the C++ types it is built from or read as. Numbers are held as
 * text: constructors format a double or float once, and the typed readers convert the text afresh
 * on each call. WholeValue works on the decimal digits that Decompose extracts, and FloatingValue
 * turns to them only when the number is out of range. Arrays and objects sit behind a shared_ptr,
 * so copying has to clone the node, while the pointers from AsArray, AsObject and Find reach into
 * the live tree.
 */
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// A number's text as significant digits and a power of ten: value = digits × 10^exponent.
struct DecimalParts {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    std::int64_t exponent = 0;
};

// Far beyond any exponent a document within the size limit can make relevant, and small
// enough that the sums below cannot overflow.
constexpr std::int64_t ExponentCap = 1'000'000'000'000;

// The text must be a JSON number (as every kept lexeme is).
DecimalParts Decompose(std::string_view text) {
    // For example, "-12.50e3" collects the digits 1250 with two fraction digits and exponent 3.
    // Dropping one trailing zero gives 3 - 2 + 1 = 2, so the result is negative, "125" and 2,
    // which is -12500.
    DecimalParts parts;
    std::size_t at = 0;
    if (text[at] == '-') {
        parts.negative = true;
        ++at;
    }
    std::int64_t fractionDigits = 0;
    bool inFraction = false;
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        const char c = text[at];
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (inFraction) ++fractionDigits;
        // Leading zeros are skipped but still counted as fraction digits, so "0.05" becomes "5"
        // with exponent -2.
        if (c != '0' || !parts.digits.empty()) parts.digits.push_back(c);
    }
    std::int64_t exponent = 0;
    if (at < text.size()) {
        ++at;
        bool exponentNegative = false;
        if (text[at] == '+' || text[at] == '-') exponentNegative = text[at++] == '-';
        for (; at < text.size(); ++at) {
            // Clamping at every step keeps the product within range however many exponent digits
            // follow.
            exponent = std::min(exponent * 10 + (text[at] - '0'), ExponentCap);
        }
        if (exponentNegative) exponent = -exponent;
    }
    std::int64_t trailingZeros = 0;
    while (!parts.digits.empty() && parts.digits.back() == '0') {
        parts.digits.pop_back();
        ++trailingZeros;
    }
    parts.exponent = exponent - fractionDigits + trailingZeros;
    return parts;
}

std::optional<std::int64_t> WholeValue(std::string_view text) {
    const DecimalParts parts = Decompose(text);
    // Zero must leave before the exponent test: "0.0" has no digits and exponent -1, and would be
    // taken for a fraction.
    if (parts.digits.empty()) return 0;
    constexpr std::size_t MaxDigits = std::numeric_limits<std::uint64_t>::digits10;
    // With trailing zeros stripped, a negative exponent means a real fraction: "12.0" arrives as
    // 12 with exponent 0, "12.5" as 125 with exponent -1. At most 19 decimal digits are let
    // through, and 10^19 - 1 fits in 64 unsigned bits, so the loops below cannot wrap.
    if (parts.exponent < 0 ||
        static_cast<std::int64_t>(parts.digits.size()) + parts.exponent > std::int64_t{MaxDigits}) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char digit : parts.digits) magnitude = magnitude * 10 + (digit - '0');
    for (std::int64_t i = 0; i < parts.exponent; ++i) magnitude *= 10;
    constexpr auto Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (parts.negative) {
        // The negative side reaches one further, to 2^63. That magnitude has no positive int64_t
        // counterpart to negate, so the minimum is returned directly.
        if (magnitude > Max + 1) return std::nullopt;
        return magnitude == Max + 1 ? std::numeric_limits<std::int64_t>::min()
                                    : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > Max) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

template <typename Floating>
Floating FloatingValue(std::string_view text) {
    Floating value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for the type: which one follows from the decimal exponent
        // of the leading digit.
        const DecimalParts parts = Decompose(text);
        // For "123e400" this is 3 - 1 + 400 = 402, giving infinity; for "1e-400" it is -400,
        // giving zero.
        const auto leadingExponent =
            static_cast<std::int64_t>(parts.digits.size()) - 1 + parts.exponent;
        value = leadingExponent > 0 ? std::numeric_limits<Floating>::infinity() : Floating{0};
        // Zero takes the sign too, so "-1e-400" reads as -0.0.
        if (parts.negative) value = -value;
    }
    return value;
}

template <typename Value>
std::string ShortestText(Value value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// A value that is not finite leaves value_ at its default alternative, which is null.
Json::Json(double value) {
    if (std::isfinite(value)) value_ = NumberLexeme{ShortestText(value)};
}

// Formatting as a float keeps the text short: 0.1f is written 0.1, where widening it to double
// first would give 0.10000000149011612.
Json::Json(float value) {
    if (std::isfinite(value)) value_ = NumberLexeme{ShortestText(value)};
}

Json::Json(JsonArray array) : value_(std::make_shared<JsonArray>(std::move(array))) {}

Json::Json(JsonObject object) : value_(std::make_shared<JsonObject>(std::move(object))) {}

// Cloning a node copies each element through this constructor again, so the copy recurses down the
// whole tree.
Json::Json(const Json& other) : value_(other.value_) {
    // The copied variant shares the other value's node; give this value its own.
    if (auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value_)) {
        *array = std::make_shared<JsonArray>(**array);
    } else if (auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_)) {
        *object = std::make_shared<JsonObject>(**object);
    }
}

// The old tree is released only by the move, after the copy is complete, so root = *root.Find(key)
// works, and a copy that throws leaves this value unchanged.
Json& Json::operator=(const Json& other) {
    // Copy first: `other` may live inside this value's own tree.
    Json copy(other);
    *this = std::move(copy);
    return *this;
}

std::string Json::IntegerText(std::int64_t value) {
    return ShortestText(value);
}

// Values above the int64_t maximum keep their full text here, though AsInt64 then gives nothing
// for them.
std::string Json::IntegerText(std::uint64_t value) {
    return ShortestText(value);
}

std::optional<bool> Json::AsBool() const {
    if (const bool* value = std::get_if<bool>(&value_)) return *value;
    return std::nullopt;
}

// The view points into this value's own string, so it must not outlive the value or a change to
// it.
std::optional<std::string_view> Json::AsString() const {
    if (const auto* value = std::get_if<std::string>(&value_)) return std::string_view(*value);
    return std::nullopt;
}

std::optional<std::string_view> Json::NumberText() const {
    if (const auto* number = std::get_if<NumberLexeme>(&value_)) {
        return std::string_view(number->text);
    }
    return std::nullopt;
}

std::optional<std::int64_t> Json::AsInt64() const {
    if (const auto text = NumberText()) return WholeValue(*text);
    return std::nullopt;
}

std::optional<double> Json::AsDouble() const {
    if (const auto text = NumberText()) return FloatingValue<double>(*text);
    return std::nullopt;
}

std::optional<float> Json::AsFloat() const {
    if (const auto text = NumberText()) return FloatingValue<float>(*text);
    return std::nullopt;
}

std::optional<Decimal> Json::AsDecimal() const {
    if (const auto text = NumberText()) return Decimal::ParseJsonNumber(*text);
    return std::nullopt;
}

// Bools are spelled with a capital, unlike the true and false that Write puts out. Their views
// refer to literals, while number and string views refer to storage inside this value.
std::optional<std::string_view> Json::Text() const {
    switch (GetType()) {
        case Type::Bool:
            return std::get<bool>(value_) ? "True" : "False";
        case Type::Number:
            return NumberText();
        case Type::String:
            return AsString();
        case Type::Null:
        case Type::Array:
        case Type::Object:
            break;
    }
    return std::nullopt;
}

const JsonArray* Json::AsArray() const {
    const auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value_);
    return array != nullptr ? array->get() : nullptr;
}

JsonArray* Json::AsArray() {
    auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value_);
    return array != nullptr ? array->get() : nullptr;
}

const JsonObject* Json::AsObject() const {
    const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_);
    return object != nullptr ? object->get() : nullptr;
}

JsonObject* Json::AsObject() {
    auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_);
    return object != nullptr ? object->get() : nullptr;
}

std::shared_ptr<JsonObject> Json::SharedObject() {
    auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_);
    return object != nullptr ? *object : nullptr;
}

// A member that holds JSON null gives a pointer to that null value; a null pointer means the
// member is missing or this is no object.
const Json* Json::Find(std::string_view key) const {
    const JsonObject* object = AsObject();
    return object != nullptr ? object->Find(key) : nullptr;
}

Json* Json::Find(std::string_view key) {
    JsonObject* object = AsObject();
    return object != nullptr ? object->Find(key) : nullptr;
}

}  // namespace engine

#pragma once
// The one JSON value type of the code base: null, bool, number, string, array and object.
//
// Value semantics: copying a Json copies the whole tree (a deep copy), so two copies never see
// each other's changes. Moving keeps the tree's storage: arrays and objects live in a node held
// by std::shared_ptr, and a move only passes that pointer on. SharedObject() hands out a
// co-owning pointer to an object's node for wrappers that must see and make changes by
// reference. Such a pointer stays valid whatever happens to the tree it came from: the parent
// growing, being moved or destroyed, or the member being replaced (which leaves the node
// outside the tree).
//
// Numbers keep the exact text they were read or built from, so decimals, "-0" and "1e3" are
// written back as they came; typed access converts from that text on demand.
//
// Objects keep their members in insertion (document) order. Parsing a document that repeats a
// key keeps the last value, in the position where the key first appeared.
//
// A value must not be moved into one of its own descendants (as with any tree value type).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace engine {

class Json;
class JsonObject;
using JsonArray = std::vector<Json>;

template <typename T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                      !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                      !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

class Json {
public:
    // Documents nested deeper than this, or longer than this many bytes, are refused by Parse.
    static constexpr std::size_t MaxDepth = 128;
    static constexpr std::size_t MaxInputBytes = 16 * 1024 * 1024;

    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() noexcept = default;
    Json(std::nullptr_t) noexcept {}
    Json(bool value) : value_(value) {}
    template <JsonInteger T>
    Json(T value) : value_(NumberLexeme{IntegerText(value)}) {}
    // Written in the shortest text that reads back to the same value; NaN and infinities
    // have no JSON form and become null.
    Json(double value);
    Json(float value);
    // Written with its full scale: 12.50 stays "12.50".
    Json(const Decimal& value) : value_(NumberLexeme{value.ToString()}) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(JsonArray array);
    Json(JsonObject object);

    Json(const Json& other);
    Json& operator=(const Json& other);
    Json(Json&&) noexcept = default;
    Json& operator=(Json&&) noexcept = default;
    ~Json() = default;

    // A number from its JSON text (as "12345.50", "-0", "1e3"); nothing when the text is not
    // exactly one JSON number that Parse would accept.
    static std::optional<Json> Number(std::string_view lexeme);

    // Nothing, and one warning log line with the reason and the byte offset, when the text is
    // not one JSON document (trailing text other than blanks included), is not valid UTF-8,
    // holds a lone surrogate escape, nests deeper than MaxDepth or exceeds MaxInputBytes.
    static std::optional<Json> Parse(std::string_view text);

    // Compact JSON with no blanks; members in order, numbers in their kept text, non-ASCII as
    // raw UTF-8. A string holding bytes that are not UTF-8 is written with U+FFFD in their
    // place, so the output always parses.
    std::string Write() const;

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsNumber() const { return GetType() == Type::Number; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    // Each gives nothing when the value is of another type.
    std::optional<bool> AsBool() const;
    std::optional<std::string_view> AsString() const;
    std::optional<std::string_view> NumberText() const;
    // Also when the value is whole but not written as an integer ("12.0", "1e3"); nothing
    // when it has a fraction or lies outside the 64-bit range.
    std::optional<std::int64_t> AsInt64() const;
    // Rounded to nearest; a magnitude beyond the type's range gives an infinity, one below
    // its smallest step gives zero.
    std::optional<double> AsDouble() const;
    std::optional<float> AsFloat() const;
    // Exactly the number written, scale included; nothing for other types or a value beyond
    // the decimal's range.
    std::optional<Decimal> AsDecimal() const;

    // The value as lenient readers see it: a string itself, a number its text, a bool "True"
    // or "False"; nothing for null, arrays and objects.
    std::optional<std::string_view> Text() const;

    const JsonArray* AsArray() const;
    JsonArray* AsArray();
    const JsonObject* AsObject() const;
    JsonObject* AsObject();
    // The object's node itself (changes through it are changes to this value); null when the
    // value is not an object.
    std::shared_ptr<JsonObject> SharedObject();

    // A member of an object; null when the value is not an object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

private:
    struct NumberLexeme {
        std::string text;
    };
    class TreeBuilder;

    static std::string IntegerText(std::int64_t value);
    static std::string IntegerText(std::uint64_t value);
    template <JsonInteger T>
    static std::string IntegerText(T value) {
        if constexpr (std::is_signed_v<T>) {
            return IntegerText(static_cast<std::int64_t>(value));
        } else {
            return IntegerText(static_cast<std::uint64_t>(value));
        }
    }

    void AppendTo(std::string& out) const;

    // The alternatives are in the order of Type.
    std::variant<std::monostate, bool, NumberLexeme, std::string, std::shared_ptr<JsonArray>,
                 std::shared_ptr<JsonObject>>
        value_;
};

// The members of a JSON object, in insertion order. Small objects are searched in place; once
// an object grows past a few members a hash index keeps lookups constant-time. As with a
// vector, adding or erasing a member invalidates pointers and references to member values.
class JsonObject {
public:
    using Member = std::pair<std::string, Json>;
    using const_iterator = std::vector<Member>::const_iterator;

    JsonObject() = default;
    // A key given twice keeps the later value, in the earlier position.
    JsonObject(std::initializer_list<Member> members);

    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    const_iterator begin() const { return members_.begin(); }
    const_iterator end() const { return members_.end(); }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Replaces the value in place when the key is present, else appends the member.
    Json& Set(std::string key, Json value);
    // The member's value, appended as null when the key is missing.
    Json& operator[](std::string_view key);
    // False when there was no such member.
    bool Erase(std::string_view key);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    static constexpr std::size_t IndexThreshold = 8;

    std::optional<std::size_t> PositionOf(std::string_view key) const;
    void Reindex();

    std::vector<Member> members_;
    // Position of each key in members_; empty while the object is small.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace engine

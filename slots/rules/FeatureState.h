#pragma once
// The feature state of a machine (held cells, multipliers, spin counters) as one line of text,
// so that free spins and respins stored across a crash resume with what they play on. The text
// is a run of "name=value" fields joined by single blanks, written and read in one fixed order
// by the machine. The reader is strict: a field missing, misnamed, malformed or out of range,
// or anything after the last field, fails the whole read, and every later read then fails too.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace zentorra {

// The bound of a count of spins played in one feature: far beyond any run, within an int.
inline constexpr std::int32_t kMostFeatureSpins = 1'000'000;

class FeatureStateWriter {
public:
    void Int(std::string_view name, std::int64_t value);
    void Bool(std::string_view name, bool value) { Int(name, value ? 1 : 0); }
    void Amount(std::string_view name, const engine::Decimal& value);
    // Codes joined by ','; none of them may hold ',', ' ' or '='.
    void Codes(std::string_view name, std::span<const std::string> codes);
    // One '0' or '1' per flag.
    void Flags(std::string_view name, const std::vector<bool>& flags);
    void Ints(std::string_view name, std::span<const std::int32_t> values);

    const std::string& Text() const { return text_; }

private:
    void Field(std::string_view name, std::string_view value);

    std::string text_;
};

class FeatureStateReader {
public:
    explicit FeatureStateReader(std::string_view text) : rest_(text) {}

    // Each read returns the value in [lowest, highest], or fails the reader and returns lowest.
    std::int32_t Int(std::string_view name, std::int32_t lowest, std::int32_t highest);
    bool Bool(std::string_view name) { return Int(name, 0, 1) == 1; }
    engine::Decimal Amount(std::string_view name, const engine::Decimal& lowest,
                           const engine::Decimal& highest);
    // An amount of credits: 0 or more.
    engine::Decimal Amount(std::string_view name) {
        return Amount(name, engine::Decimal(), engine::Decimal::MaxValue);
    }
    // Exactly `count` codes, each one of `known`.
    std::vector<std::string> Codes(std::string_view name, std::size_t count,
                                   std::span<const std::string> known);
    std::vector<bool> Flags(std::string_view name, std::size_t count);
    std::vector<std::int32_t> Ints(std::string_view name, std::size_t count, std::int32_t lowest,
                                   std::int32_t highest);
    // Fails the read from the machine's side: values that each read well but do not fit together.
    void Fail() { ok_ = false; }

    // Every field was read well and nothing follows the last one.
    bool Done() const { return ok_ && rest_.empty(); }
    bool Ok() const { return ok_; }

private:
    // The value of the next field, which must be called `name`; empty and failed otherwise.
    std::string_view Next(std::string_view name);

    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace zentorra

/*
 * Turns a machine's feature values into named text fields and parses them back with a cursor that
 * moves one field per read. The typed writers funnel into Field, the typed reads into Next, which
 * checks the name and hands over the raw value to be parsed and range-checked. A failure sticks in
 * ok_, so a machine can read all its fields in a row and ask Done() once at the end. Until then a
 * value may be just the fallback of a failed read.
 */
#include "slots/rules/FeatureState.h"

#include <algorithm>
#include <cctype>

namespace zentorra {
namespace {

// Keeps empty parts, so there is one part more than there are commas: "a,,b" gives three and an
// empty text gives one empty part. The parts are views into the text.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(',', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// An optional '-' and at most nine digits, so that it fits; no blanks, no '+'.
bool ReadWhole(std::string_view text, std::int32_t& value) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // The cast matters: std::isdigit is undefined for a negative char, which a stray byte above
    // 127 can be.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return false;
    }
    std::int32_t magnitude = 0;
    for (const char c : digits) magnitude = magnitude * 10 + (c - '0');
    // "-0" is refused, as std::to_string never writes it.
    if (negative && magnitude == 0) return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

void FeatureStateWriter::Field(std::string_view name, std::string_view value) {
    // The blank goes before a field and not after it, because Next fails on a trailing blank.
    if (!text_.empty()) text_ += ' ';
    text_ += name;
    text_ += '=';
    text_ += value;
}

// The reader takes nine digits at most, so a value meant to be read back has to lie within plus or
// minus 999,999,999.
void FeatureStateWriter::Int(std::string_view name, std::int64_t value) {
    Field(name, std::to_string(value));
}

void FeatureStateWriter::Amount(std::string_view name, const engine::Decimal& value) {
    Field(name, value.ToString());
}

void FeatureStateWriter::Codes(std::string_view name, std::span<const std::string> codes) {
    std::string value;
    for (const std::string& code : codes) {
        if (!value.empty()) value += ',';
        value += code;
    }
    Field(name, value);
}

// Needs no separator, as each flag is one character: true, false, true becomes "101", and the
// length gives the count.
void FeatureStateWriter::Flags(std::string_view name, const std::vector<bool>& flags) {
    std::string value;
    for (const bool flag : flags) value += flag ? '1' : '0';
    Field(name, value);
}

void FeatureStateWriter::Ints(std::string_view name, std::span<const std::int32_t> values) {
    std::string value;
    for (const std::int32_t each : values) {
        if (!value.empty()) value += ',';
        value += std::to_string(each);
    }
    Field(name, value);
}

// Cuts the field off before checking it: from "spins=3 mult=2" the first call takes "spins=3" and
// leaves "mult=2". Reading past the last field finds an empty one without '=' and fails. The
// result is a view into the text given to the constructor, which must outlive the reader.
std::string_view FeatureStateReader::Next(std::string_view name) {
    if (!ok_) return {};
    const std::size_t end = rest_.find(' ');
    const std::string_view field = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    // A blank after the last field leaves an empty field behind: that fails too.
    if (end != std::string_view::npos && rest_.empty()) ok_ = false;
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos || field.substr(0, equals) != name) ok_ = false;
    if (!ok_) return {};
    return field.substr(equals + 1);
}

std::int32_t FeatureStateReader::Int(std::string_view name, std::int32_t lowest,
                                     std::int32_t highest) {
    const std::string_view text = Next(name);
    std::int32_t value = 0;
    // A wrong name, bad digits and a value out of range end alike, with `lowest`, so the caller
    // still holds a value within its range.
    if (!ok_ || !ReadWhole(text, value) || value < lowest || value > highest) {
        ok_ = false;
        return lowest;
    }
    return value;
}

engine::Decimal FeatureStateReader::Amount(std::string_view name, const engine::Decimal& lowest,
                                           const engine::Decimal& highest) {
    const std::string_view text = Next(name);
    // After a failed Next nothing is parsed; the empty optional leads into the same failure branch
    // as a malformed amount.
    const auto value = ok_ ? engine::Decimal::Parse(text) : std::nullopt;
    if (!value || *value < lowest || *value > highest) {
        ok_ = false;
        return lowest;
    }
    return *value;
}

std::vector<std::string> FeatureStateReader::Codes(std::string_view name, std::size_t count,
                                                   std::span<const std::string> known) {
    const std::string_view text = Next(name);
    std::vector<std::string> codes;
    // Unlike Flags and Ints, a failed read returns an empty list and not `count` entries, so check
    // Ok() or Done() before indexing it.
    if (!ok_) return codes;
    const std::vector<std::string_view> parts = SplitList(text);
    if (parts.size() != count) {
        ok_ = false;
        return {};
    }
    for (const std::string_view part : parts) {
        if (std::find(known.begin(), known.end(), part) == known.end()) {
            ok_ = false;
            return {};
        }
        // Copied into a string of its own, since `part` only points into the text being read.
        codes.emplace_back(part);
    }
    return codes;
}

std::vector<bool> FeatureStateReader::Flags(std::string_view name, std::size_t count) {
    const std::string_view text = Next(name);
    // The length must match exactly: "101" read with a count of 4 fails and gives four false
    // flags.
    if (!ok_ || text.size() != count ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; })) {
        ok_ = false;
        return std::vector<bool>(count, false);
    }
    std::vector<bool> flags;
    for (const char c : text) flags.push_back(c == '1');
    return flags;
}

std::vector<std::int32_t> FeatureStateReader::Ints(std::string_view name, std::size_t count,
                                                   std::int32_t lowest, std::int32_t highest) {
    const std::string_view text = Next(name);
    std::vector<std::int32_t> values(count, lowest);
    if (!ok_) return values;
    const std::vector<std::string_view> parts = SplitList(text);
    if (parts.size() != count) {
        ok_ = false;
        return values;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadWhole(parts[i], values[i]) || values[i] < lowest || values[i] > highest) {
            ok_ = false;
            // Starts again from `lowest` so that no half-read list gets out: "3,99" with a highest
            // value of 10 returns two times `lowest`, not the 3.
            return std::vector<std::int32_t>(count, lowest);
        }
    }
    return values;
}

}  // namespace zentorra

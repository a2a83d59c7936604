/*
 * Turns a Json tree into compact text. Write starts with an empty buffer and AppendTo walks the
 * tree depth first, with nested values appending to that same buffer, so no partial strings are
 * built and joined. String values and object keys both pass through AppendString, which escapes
 * what JSON forbids and replaces bytes that are not UTF-8.
 */
#include <array>

#include "engine/json/Json.h"
#include "engine/json/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The parameter is unsigned because bytes from 0x80 up would be negative in a signed char and
// compare as below 0x20.
bool NeedsAttention(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    constexpr std::array<char, 16> Hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += "\\u00";
    out.push_back(Hex[c >> 4]);
    out.push_back(Hex[c & 0xF]);
}

void AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t plain = at;
        while (plain < text.size() && !NeedsAttention(static_cast<unsigned char>(text[plain]))) {
            ++plain;
        }
        // A run of plain ASCII is copied in one append; it may be empty when two special bytes are
        // adjacent.
        out.append(text, at, plain - at);
        at = plain;
        if (at == text.size()) break;
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            AppendEscaped(out, c);
            ++at;
        } else if (const std::size_t length = utf8::SequenceLength(text, at); length > 0) {
            out.append(text, at, length);
            at += length;
        } else {
            // One bad byte is replaced at a time and scanning resumes at the next: E2 82 followed
            // by the letter A gives two replacement characters, then A.
            out += ReplacementCharacter;
            ++at;
        }
    }
    out.push_back('"');
}

}  // namespace

std::string Json::Write() const {
    std::string out;
    AppendTo(out);
    return out;
}

void Json::AppendTo(std::string& out) const {
    switch (GetType()) {
        case Type::Null:
            out += "null";
            return;
        case Type::Bool:
            out += std::get<bool>(value_) ? "true" : "false";
            return;
        case Type::Number:
            // Copied without a check or escaping, so the text must already be a valid JSON number
            // when it is stored.
            out += std::get<NumberLexeme>(value_).text;
            return;
        case Type::String:
            AppendString(out, std::get<std::string>(value_));
            return;
        case Type::Array: {
            out.push_back('[');
            bool first = true;
            for (const Json& item : *AsArray()) {
                if (!first) out.push_back(',');
                first = false;
                item.AppendTo(out);
            }
            out.push_back(']');
            return;
        }
        case Type::Object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, value] : *AsObject()) {
                if (!first) out.push_back(',');
                first = false;
                AppendString(out, key);
                out.push_back(':');
                value.AppendTo(out);
            }
            out.push_back('}');
            return;
        }
    }
}

}  // namespace engine

/*
 * Turns untrusted link text into a checked DeeplinkPayload or a reason for refusing it. An action
 * is base64-decoded and then follows the same JSON path as notification data, where Read sends
 * each known key through a typed helper. A helper rejects a bad value by throwing Refusal, which
 * ReadDeeplinkPayload turns into the returned text, so one bad field discards the whole payload.
 * The encoder is the decoder's counterpart and shares its alphabet.
 */
#include "ads/DeeplinkPayload.h"

#include <fmt/format.h>

#include <array>

#include "engine/json/Json.h"
#include "services/ContactsPlugin.h"

namespace zentorra {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A character's index in the alphabet is its six-bit value: 'A' is 0, 'a' is 26, '/' is 63.
// Anything else gives -1, including '=' and the '-' and '_' of the URL variant.
int SextetOf(char c) {
    const auto position = kAlphabet.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

using Result = std::variant<DeeplinkPayload, std::string>;

// Thrown by the field helpers and caught in ReadDeeplinkPayload; it must not leave this file's
// functions by any other path.
struct Refusal {
    std::string reason;
};

std::int64_t WholeNumber(const engine::Json& value, std::string_view key) {
    const auto number = value.IsNumber() ? value.AsInt64() : std::nullopt;
    if (!number) throw Refusal{fmt::format("\"{}\" is not a whole number", key)};
    return *number;
}

std::int32_t Int32(const engine::Json& value, std::string_view key) {
    const std::int64_t number = WholeNumber(value, key);
    if (number < INT32_MIN || number > INT32_MAX)
        throw Refusal{fmt::format("\"{}\" is out of range", key)};
    return static_cast<std::int32_t>(number);
}

// The cap is itself an int32, so the check also makes the narrowing cast lossless. With the
// default cap, 0 and 1000000 pass, while -1 and 1000001 are refused.
std::int32_t Amount(const engine::Json& value, std::string_view key, const DeeplinkLimits& limits) {
    const std::int64_t number = WholeNumber(value, key);
    if (number < 0 || number > limits.maxAmount) {
        throw Refusal{fmt::format("\"{}\" is not between 0 and {}", key, limits.maxAmount)};
    }
    return static_cast<std::int32_t>(number);
}

std::string Text(const engine::Json& value, std::string_view key) {
    const auto text = value.AsString();
    if (!text || text->empty()) throw Refusal{fmt::format("\"{}\" is not a text", key)};
    return std::string(*text);
}

// Needs a JSON object, which the caller has checked, because AsObject is dereferenced directly.
// Unknown keys are skipped, so a payload may carry extra fields without being refused.
DeeplinkPayload Read(const engine::Json& object, const DeeplinkLimits& limits) {
    DeeplinkPayload payload;
    for (const auto& [key, value] : *object.AsObject()) {
        if (key == "v") {
            payload.v = Int32(value, key);
        } else if (key == "onetimekey") {
            std::string text = Text(value, key);
            // The limit is inclusive, and size() counts bytes, so non-ASCII keys reach it with
            // fewer characters.
            if (text.size() > DeeplinkLimits::kMaxKeyLength ||
                text.find(',') != std::string::npos) {
                throw Refusal{"\"onetimekey\" is longer than 128 characters or holds a comma"};
            }
            payload.onetimekey = std::move(text);
        } else if (key == "expires") {
            payload.expires = Int32(value, key);
        } else if (key == "promo") {
            payload.promo = Text(value, key);
        } else if (key == "scene") {
            payload.scene = Text(value, key);
        } else if (key == "credits") {
            payload.credits = Amount(value, key, limits);
        } else if (key == "keys") {
            payload.keys = Amount(value, key, limits);
        } else if (key == "eggs") {
            payload.eggs = Amount(value, key, limits);
        } else if (key == "powerups") {
            payload.powerups = Amount(value, key, limits);
        }
    }
    return payload;
}

}  // namespace

// Works in blocks of four characters, each giving 24 bits. "TQ==" has sextets 19 and 16, so the
// group is 0x4D0000 and one byte, "M", comes out. "TR==" gives 0x4D1000, whose low 16 bits are not
// zero, and is refused. Empty text is refused too, although Base64Encode produces it for empty
// input.
std::optional<std::string> DecodeBase64Strict(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t block = 0; block < text.size(); block += 4) {
        const bool last = block + 4 == text.size();
        std::array<int, 4> sextets{};
        int padding = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = text[block + i];
            // Padding counts only in the last two places of the final block; an '=' anywhere else
            // falls through to SextetOf and is refused.
            if (c == '=' && last && i >= 2) {
                ++padding;
                sextets[i] = 0;
                continue;
            }
            if (padding > 0) return std::nullopt;  // data after padding
            sextets[i] = SextetOf(c);
            if (sextets[i] < 0) return std::nullopt;
        }
        const std::uint32_t group = (static_cast<std::uint32_t>(sextets[0]) << 18) |
                                    (static_cast<std::uint32_t>(sextets[1]) << 12) |
                                    (static_cast<std::uint32_t>(sextets[2]) << 6) |
                                    static_cast<std::uint32_t>(sextets[3]);
        // Bits under the padding must be zero in the canonical form.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            return std::nullopt;
        }
        // Bytes leave from the top of the group; one '=' drops the third byte and two drop the
        // second as well.
        bytes += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2) bytes += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1) bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}

// Escaping is needed because '+', '/' and '=' can have their own meaning inside a URL.
std::string Base64ForUrlEncode(std::string_view text) {
    return ContactsPlugin::EscapeURL(Base64Encode(text));
}

std::string Base64Encode(std::string_view text) {
    std::string encoded;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, text.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            group <<= 8;
            // Without the unsigned cast, a byte of 0x80 or more could sign-extend where char is
            // signed and overwrite the bits of earlier bytes.
            if (j < count) group |= static_cast<unsigned char>(text[i + j]);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A group of n bytes fills n + 1 characters and '=' fills the rest. For "M", count is
            // 1, so places 0 and 1 give "TQ" and places 2 and 3 give "==".
            encoded += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
        }
    }
    return encoded;
}

Result ReadDeeplinkPayload(std::string_view json, const DeeplinkLimits& limits) {
    if (json.size() > limits.maxTextBytes) return std::string("the payload is too long");
    const auto parsed = engine::Json::Parse(json);
    if (!parsed || !parsed->IsObject()) return std::string("the payload is not a JSON object");
    try {
        return Read(*parsed, limits);
    } catch (const Refusal& refusal) {
        return refusal.reason;
    }
}

Result ReadDeeplinkAction(std::string_view action, const DeeplinkLimits& limits) {
    // Bounds the encoded text before any decoding. Decoding shrinks it to at most three quarters,
    // 4096 to 3072, so the same limit checked again on the JSON cannot fail here.
    if (action.size() > limits.maxTextBytes) return std::string("the link is too long");
    const auto decoded = DecodeBase64Strict(action);
    if (!decoded) return std::string("the link is not base64");
    return ReadDeeplinkPayload(*decoded, limits);
}

}  // namespace zentorra

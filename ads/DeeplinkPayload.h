#pragma once
// A deep link's gift, read strictly: the link's action text is standard base64 (RFC 4648
// alphabet, padded) of a JSON object; a tapped notification's data is that JSON text itself.
// Every key is optional and must be of its own type: whole numbers for "v", "expires" and the
// amounts, non-empty texts for the others; an amount lies between 0 and the per-link cap; a
// one-time key is at most 128 characters with no comma (the used keys are kept comma-separated).
// A payload is read and checked whole before anything is done with it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zentorra {

struct DeeplinkPayload {
    std::optional<std::int32_t> v;
    std::optional<std::string> onetimekey;
    std::optional<std::int64_t> expires;
    std::optional<std::string> promo;
    std::optional<std::string> scene;
    std::optional<std::int32_t> credits;
    std::optional<std::int32_t> keys;
    std::optional<std::int32_t> eggs;
    std::optional<std::int32_t> powerups;

    bool MustUpdate() const { return v && *v >= 6; }
};

struct DeeplinkLimits {
    // The longest action or notification text read.
    std::size_t maxTextBytes = 4096;
    // The largest amount of each kind one link may give.
    std::int32_t maxAmount = 1'000'000;
    static constexpr std::size_t kMaxKeyLength = 128;
};

// The bytes of standard padded base64 as text; nothing for any other input.
std::optional<std::string> DecodeBase64Strict(std::string_view text);
// Standard padded base64 of the bytes.
std::string Base64Encode(std::string_view bytes);
// Base64 of the bytes, then URL-escaped (for link makers).
std::string Base64ForUrlEncode(std::string_view text);

// The payload, or why it was refused.
std::variant<DeeplinkPayload, std::string> ReadDeeplinkPayload(std::string_view json,
                                                               const DeeplinkLimits& limits);
// The action text decoded and read; or why it was refused.
std::variant<DeeplinkPayload, std::string> ReadDeeplinkAction(std::string_view action,
                                                              const DeeplinkLimits& limits);

}  // namespace zentorra

// One deep-link payload: the first byte says whether the rest is a link's action text (base64)
// or a tapped notification's JSON. Whatever it holds, a payload that is accepted keeps every
// amount within the per-link cap and a one-time key that the used-key list can hold; and any
// bytes survive the trip through base64 unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "ads/DeeplinkPayload.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;

void CheckAmount(const std::optional<std::int32_t>& amount,
                 const zentorra::DeeplinkLimits& limits) {
    if (amount) Check(*amount >= 0 && *amount <= limits.maxAmount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::log::SetEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const zentorra::DeeplinkLimits limits;
    const auto read = (data[0] & 1) != 0 ? zentorra::ReadDeeplinkAction(text, limits)
                                         : zentorra::ReadDeeplinkPayload(text, limits);
    if (const auto* payload = std::get_if<zentorra::DeeplinkPayload>(&read)) {
        Check(text.size() <= limits.maxTextBytes);
        for (const auto* amount :
             {&payload->credits, &payload->keys, &payload->eggs, &payload->powerups}) {
            CheckAmount(*amount, limits);
        }
        if (payload->onetimekey) {
            Check(!payload->onetimekey->empty());
            Check(payload->onetimekey->size() <= zentorra::DeeplinkLimits::kMaxKeyLength);
            Check(payload->onetimekey->find(',') == std::string::npos);
        }
    }
    const auto decoded = zentorra::DecodeBase64Strict(zentorra::Base64Encode(text));
    Check(text.empty() ? !decoded : decoded && *decoded == text);
    return 0;
}

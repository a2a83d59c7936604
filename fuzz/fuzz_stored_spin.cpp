// The paid spin read back from the preference store: a machine's lines bound, then the stored bet
// and lines texts. Byte 0 is the bound; the rest is "<bet>\n<lines>" (no '\n': all bet, no lines).
// Whatever the texts hold, the strict parser must not crash, and a spin it accepts must be one the
// game could have stored: a bet above 0 within the balance cap that reads back as itself, and lines
// from 1 to the bound.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/decimal/Decimal.h"
#include "slots/engine/BrevantoConstants.h"
#include "slots/engine/SlotsEngine.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Bounds around the real ones (a machine has up to 50 lines), 0 and negative included.
    const std::int32_t maxLines = static_cast<std::int8_t>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = text.find('\n');
    const std::string bet(text.substr(0, split));
    const std::string lines(split == std::string_view::npos ? std::string_view{}
                                                            : text.substr(split + 1));

    using engine::Decimal;
    const auto stored = zentorra::SlotsEngine::ParseStoredSpin(bet, lines, maxLines);
    if (!stored) return 0;
    Check(stored->betLevel > Decimal());
    Check(stored->betLevel <= zentorra::BrevantoConstants::maxBetPercentageBalance);
    Check(stored->lineLevel >= 1 && stored->lineLevel <= maxLines);
    // What the game stores again reads back the same: the value survives a round trip.
    const std::optional<Decimal> again = Decimal::Parse(stored->betLevel.ToString());
    Check(again && *again == stored->betLevel && again->Scale() == stored->betLevel.Scale());
    Check(zentorra::SlotsEngine::ParseStoredSpin(stored->betLevel.ToString(),
                                                 std::to_string(stored->lineLevel), maxLines)
              .has_value());
    return 0;
}

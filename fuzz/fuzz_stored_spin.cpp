// The paid spin and the queued free spins and respins read back from the preference store: a
// machine's lines bound, then the stored texts. Byte 0 is the bound; the rest is
// "<bet>\n<lines>\n<queued spins>" (a missing '\n' leaves the texts after it empty). Whatever
// the texts hold, the strict parsers must not crash, and what they accept must be what the game
// could have stored: bets above 0 within the balance cap that read back as themselves, lines
// from 1 to the bound, free spins and respins only, no more of them than the cap, and a queue
// that is written and read back as the same tokens.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/decimal/Decimal.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/SlotsEngine.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

using zentorra::SlotsEngine;
using zentorra::SpinType;

void CheckQueue(const std::string& text, std::int32_t maxLines) {
    const auto tokens = SlotsEngine::ParseStoredQueue(text, maxLines);
    if (!tokens) return;
    Check(tokens->size() <= static_cast<std::size_t>(SlotsEngine::kMaxStoredSpins));
    for (const zentorra::Token& token : *tokens) {
        Check(token.spinType == SpinType::FREESPIN || token.spinType == SpinType::RESPIN);
        Check(token.betLevel > engine::Decimal());
        Check(token.betLevel <= zentorra::BrevantoConstants::maxBetPercentageBalance);
        Check(token.lineLevel >= 1 && token.lineLevel <= maxLines);
    }
    const auto again =
        SlotsEngine::ParseStoredQueue(SlotsEngine::StoredQueueText(*tokens), maxLines);
    Check(again && again->size() == tokens->size());
    for (std::size_t i = 0; i < tokens->size(); ++i) {
        const zentorra::Token& a = (*tokens)[i];
        const zentorra::Token& b = (*again)[i];
        Check(a.spinType == b.spinType && a.betLevel == b.betLevel &&
              a.betLevel.Scale() == b.betLevel.Scale() && a.lineLevel == b.lineLevel);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Bounds around the real ones (a machine has up to 50 lines), 0 and negative included.
    const std::int32_t maxLines = static_cast<std::int8_t>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = text.find('\n');
    const std::string bet(text.substr(0, split));
    const std::string_view rest =
        split == std::string_view::npos ? std::string_view{} : text.substr(split + 1);
    const std::size_t second = rest.find('\n');
    const std::string lines(rest.substr(0, second));
    const std::string queue(second == std::string_view::npos ? std::string_view{}
                                                             : rest.substr(second + 1));
    CheckQueue(queue, maxLines);

    using engine::Decimal;
    const auto stored = SlotsEngine::ParseStoredSpin(bet, lines, maxLines);
    if (!stored) return 0;
    Check(stored->betLevel > Decimal());
    Check(stored->betLevel <= zentorra::BrevantoConstants::maxBetPercentageBalance);
    Check(stored->lineLevel >= 1 && stored->lineLevel <= maxLines);
    // What the game stores again reads back the same: the value survives a round trip.
    const std::optional<Decimal> again = Decimal::Parse(stored->betLevel.ToString());
    Check(again && *again == stored->betLevel && again->Scale() == stored->betLevel.Scale());
    Check(SlotsEngine::ParseStoredSpin(stored->betLevel.ToString(),
                                       std::to_string(stored->lineLevel), maxLines)
              .has_value());
    return 0;
}

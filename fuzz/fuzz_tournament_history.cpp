// The tournament history file, byte for byte: whatever it holds, reading it never fails, keeps
// at most the last 20 results, and what the game writes back reads again as the same results.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "blackjack/tournaments/TournamentRecords.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

using zentorra::blackjack::ReadHistory;
using zentorra::blackjack::WriteHistory;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::log::SetEcho(false), true);
    static_cast<void>(quiet);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> document = engine::Json::Parse(text);
    if (!document) return 0;
    const auto results = ReadHistory(*document);
    if (!results) return 0;
    fuzzsupport::Check(results->size() <= zentorra::blackjack::kKeptResults);
    // Written once, the results are in the game's own form; from there a round trip holds.
    const std::string written = WriteHistory(*results).Write();
    const auto reread = engine::Json::Parse(written);
    fuzzsupport::Check(reread.has_value());
    const auto again = ReadHistory(*reread);
    fuzzsupport::Check(again && again->size() == results->size());
    fuzzsupport::Check(WriteHistory(*again).Write() == written);
    for (std::size_t i = 0; i < again->size(); ++i) {
        fuzzsupport::Check((*again)[i].name == (*results)[i].name);
        fuzzsupport::Check((*again)[i].rank == (*results)[i].rank);
        fuzzsupport::Check((*again)[i].payout == (*results)[i].payout);
        fuzzsupport::Check((*again)[i].exp == (*results)[i].exp);
    }
    return 0;
}

// The game server's reply to a finished duel, byte for byte: whatever it holds, reading it never
// fails, and a reply read as a settled duel said "success" true and named a boolean winner.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "blackjack/tournaments/DuelReply.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::log::SetEcho(false), true);
    static_cast<void>(quiet);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> document = engine::Json::Parse(text);
    std::optional<engine::JsonObject> reply;
    if (document && document->IsObject()) reply = *document->AsObject();
    const auto outcome = zentorra::blackjack::ReadDuelReply(reply);
    if (!outcome) return 0;
    fuzzsupport::Check(reply.has_value());
    const engine::Json* success = reply->Find("success");
    fuzzsupport::Check(success != nullptr && success->AsBool() == true);
    const engine::Json* winner = reply->Find("winner");
    fuzzsupport::Check(winner != nullptr && winner->AsBool() == outcome->won);
    if (reply->Find("dueler") == nullptr) fuzzsupport::Check(outcome->dueler == "Player");
    return 0;
}

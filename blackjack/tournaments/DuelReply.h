#pragma once
// The game server's answer to a finished duel. Only a reply that says the duel was settled and
// who won counts as a result; anything else is the failure path.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace zentorra::blackjack {

struct DuelOutcome {
    bool won = false;
    std::string dueler;
    std::int32_t duelerScore = 0;
};

// The settled duel, or nothing: no reply, "success" missing or false, or no boolean "winner"
// (logged). A missing "dueler" reads as "Player"; a "dueler_score" that is not a whole number
// reads as 0 (logged).
std::optional<DuelOutcome> ReadDuelReply(const std::optional<engine::JsonObject>& reply);

}  // namespace zentorra::blackjack

/*
 * Reads the server's duel reply in two stages: success and winner decide whether there is a result
 * at all, while the dueler's name and score fall back to defaults and never reject it.
 */
#include "blackjack/tournaments/DuelReply.h"

#include "app/player/JsonFields.h"
#include "engine/log/Log.h"

namespace zentorra::blackjack {

std::optional<DuelOutcome> ReadDuelReply(const std::optional<engine::JsonObject>& reply) {
    if (!reply) return std::nullopt;
    const engine::Json* success = reply->Find("success");
    // A success that is not a boolean also fails this comparison, and no log is written.
    if (success == nullptr || success->AsBool() != true) return std::nullopt;
    const engine::Json* winner = reply->Find("winner");
    if (winner == nullptr || !winner->IsBool()) {
        engine::log::Error("The duel reply says it was settled but names no winner");
        return std::nullopt;
    }
    DuelOutcome outcome;
    outcome.won = *winner->AsBool();
    const engine::Json* dueler = reply->Find("dueler");
    const auto name = dueler != nullptr ? dueler->Text() : std::nullopt;
    outcome.dueler = name ? std::string(*name) : std::string("Player");
    const engine::Json* score = reply->Find("dueler_score");
    const auto whole = score != nullptr ? fields::Int32(*score) : std::nullopt;
    // A missing score is warned about too, and the outcome still stands with 0.
    if (!whole) engine::log::Warning("The duel reply's \"dueler_score\" is not a whole number");
    outcome.duelerScore = whole.value_or(0);
    return outcome;
}

}  // namespace zentorra::blackjack

/*
 * Opens the tournament selection, toggles the table's interface and settles duels. A finished duel
 * stores its figures, puts the result window into its loading state and sends the score to the
 * server. The reply, or its absence, ends in one static handler that pays, grants experience,
 * saves, fills the window and records the result, in that order. A duel that cannot be sent goes
 * through the same handler with an empty reply.
 */
#include "blackjack/tournaments/TournamentManager.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "app/tracking/TrackerManager.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/table/TableServices.h"
#include "blackjack/tournaments/DuelReply.h"
#include "blackjack/tournaments/TournamentHUD.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "blackjack/tournaments/TournamentWin.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::blackjack {
namespace {

constexpr float kDuelPrizeMultiplier = 1.9F;

}  // namespace

TournamentManager* TournamentManager::Instance() {
    return engine::FindObjectOfType<TournamentManager>(true);
}

// The preference is a one-time request: it is deleted once honoured, so the next start does not
// open the screen again. Any other value is left in place.
void TournamentManager::Start() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(kGameModePreference) &&
        prefs.GetString(kGameModePreference) == "TOURNAMENTS") {
        OnClick();
        prefs.DeleteKey(kGameModePreference);
    }
}

void TournamentManager::OnClick() {
    if (tournamentSetup) tournamentSetup->SetActive(true);
}

void TournamentManager::ShowTournamentMode(bool on) {
    // Each switch out of tournament mode reports the goal, so callers should pass false only when
    // a tournament really ends.
    if (!on) checkForGoal();
    if (tournamentHUD) tournamentHUD->gameObject().SetActive(on);
    for (const auto& object : otherUI) {
        if (object) object->SetActive(!on);
    }
}

void TournamentManager::checkForGoal() {
    Services().sendGoalEvent({"Play", "Tournament", "", 1});
}

void TournamentManager::DuelEnd(std::int32_t buyin, const engine::Decimal& score) {
    endBuyin = buyin;
    endScore = score;
    if (TournamentWin* window = ConnectionlessPopupManager::GetWindow<TournamentWin>()) {
        // The loading state is set before the window is enabled, so it does not open on the
        // previous result.
        window->SetLoading();
        ConnectionlessPopupManager::EnableWindow<TournamentWin>(TournamentWin::kPriority);
    }
    // Copied because the reply arrives later, when lastDuelName may already belong to another
    // duel. The callback holds only copies and calls a static method, so it does not need this
    // object to still exist.
    const std::string name = lastDuelName;
    net::JsonApiRequester* requester = App::ApiRequester();
    const Player* player = App::Player();
    if (requester == nullptr || player == nullptr) {
        engine::log::Error("A duel ended with no request queue or player record to settle it");
        DuelEndResponse(buyin, score, name, std::nullopt);
        return;
    }
    // The fraction is dropped, and a score that does not fit 64 bits is sent as 0.
    const std::int64_t chips = score.Truncate().ToInt64().value_or(0);
    engine::JsonObject body{{"user_id", player->id}, {"score", chips}, {"_method", "PUT"}};
    requester->DoPut(
        fmt::format("/api/duels/{}", buyin), std::move(body),
        [buyin, score, name](const std::string&, const std::optional<engine::JsonObject>& reply) {
            DuelEndResponse(buyin, score, name, reply);
        },
        duelTimeoutSeconds);
}

void TournamentManager::DuelEndResponse(std::int32_t buyin, const engine::Decimal& score,
                                        const std::string& name,
                                        const std::optional<engine::JsonObject>& reply) {
    const std::optional<DuelOutcome> outcome = ReadDuelReply(reply);
    // These defaults are the result of a loss and also of a missing reply: second place, no prize,
    // and experience equal to the buy-in. Only a confirmed win replaces them.
    std::int32_t rank = 2;
    std::int64_t prize = 0;
    std::int64_t exp = buyin;
    if (outcome && outcome->won) {
        const float won = static_cast<float>(buyin) * kDuelPrizeMultiplier;
        TrackerManager::Instance().track(fmt::format("Duel Win {}", buyin),
                                         engine::JsonObject{{"Amount", won}});
        rank = 1;
        // The cast drops the fraction: a buy-in of 100 pays 190, while 15 gives 28.5 and pays 28.
        // The tracker receives the uncut figure.
        prize = static_cast<std::int64_t>(won);
        exp = 2 * static_cast<std::int64_t>(buyin);
    }
    Player* player = App::Player();
    if (player != nullptr && prize > 0) player->AddCredits(engine::Decimal(prize), "");
    Blackjack* table = Blackjack::Instance();
    if (table != nullptr) table->expGainLevelUpStuff(engine::Decimal(exp));
    // Saved after both the credits and the experience, so one save covers the two.
    if (player != nullptr) player->SaveState();
    if (TournamentWin* window = ConnectionlessPopupManager::GetWindow<TournamentWin>()) {
        if (outcome) {
            window->SetDuelInfo(prize, rank, exp, outcome->dueler, outcome->duelerScore);
        } else {
            // Without an outcome there is no opponent to show, so the window gets a placeholder
            // whose score is 100 above the player's: 2500.75 becomes 2600, which matches the
            // second place displayed.
            const std::int64_t invented = score.Truncate().ToInt64().value_or(0) + 100;
            window->SetDuelInfo(0, 2, exp, "Player", static_cast<std::int32_t>(invented));
        }
        window->SetPrizeAmount(prize);
    }
    // Only a settled duel enters the history; the fallback result is shown but not recorded.
    if (outcome && table != nullptr) {
        table->AddTournamentHistory(name, DateTimeCheat::UtcNow(), rank,
                                    static_cast<std::int32_t>(exp),
                                    static_cast<std::int32_t>(prize));
    }
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, notification::UpdatePlayerStats);
    }
}

}  // namespace zentorra::blackjack

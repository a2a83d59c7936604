/*
 * Keeps the tournament history in step with its data file and reads the packed definitions.
 * Construction loads both; later results are added to the public list by the caller and reach the
 * file only through SaveTournaments.
 */
#include "blackjack/BlackjackDataHandler.h"

#include "app/App.h"
#include "app/player/Player.h"
#include "app/storage/DataStoring.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace zentorra::blackjack {

BlackjackDataHandler::BlackjackDataHandler(storage::StorageManager* /*storageManager*/,
                                           const ApplicationConfig* /*gameConfig*/) {
    ParseTournament();
    ParseTournamentsDefinition();
}

void BlackjackDataHandler::ParseTournament() {
    tournamentHistory.clear();
    const auto document = storage::DataStoring::LoadData(tournamentPath);
    std::optional<std::vector<TournamentResult>> results;
    if (document) results = ReadHistory(*document);
    // A missing file and one that ReadHistory rejects both end here. KeepAside must come before
    // SaveData, which writes an empty history to the same path.
    if (!results) {
        storage::DataStoring::KeepAside(tournamentPath);
        storage::DataStoring::CreateBaseDirectory();
        storage::DataStoring::SaveData(WriteHistory({}), tournamentPath);
        return;
    }
    tournamentHistory = std::move(*results);
    if (!tournamentHistory.empty()) MarkPlayed();
}

void BlackjackDataHandler::ParseTournamentsDefinition() {
    const auto document = storage::DataStoring::LoadFromResources(tournamentDefPath);
    // Without the resource the list of definitions stays empty and start-up goes on.
    if (!document) {
        engine::log::Error("The tournament definitions \"data/tournaments\" are missing");
        return;
    }
    tournaments = ReadDefinitions(*document);
}

void BlackjackDataHandler::SaveTournaments() {
    storage::DataStoring::CreateBaseDirectory();
    storage::DataStoring::SaveData(WriteHistory(tournamentHistory), tournamentPath);
    MarkPlayed();
    // MarkPlayed only sets the preference; the flush pushes it out at once. Loading a non-empty
    // history sets it too, but without a flush.
    engine::Prefs::Current().Flush();
}

void BlackjackDataHandler::MarkPlayed() const {
    engine::Prefs::Current().SetInt(kPlayedPreference, 2);
}

bool BlackjackDataHandler::IsTournamentFree(const engine::Decimal& /*bet*/) const {
    return false;
}

std::string BlackjackDataHandler::getPlayerVirtualCurrencies() {
    const Player* player = App::Player();
    return "C=" + (player != nullptr ? player->credits().ToString() : std::string("0"));
}

}  // namespace zentorra::blackjack

/*
 * Turns the stored results into plates, sorted by date with the latest on top, and fills in their
 * labels. Activation samples the number of results, and the plates are rebuilt only if that number
 * differs from the plates already held. Each plate joins historyList as it is made, which keeps
 * that comparison valid. The grid is laid out after a short delay.
 */
#include "blackjack/tournaments/TournamentHistory.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "blackjack/BlackjackApp.h"
#include "blackjack/view/TableTexts.h"
#include "engine/core/Lifetime.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UIGrid.h"

namespace zentorra::blackjack {
namespace {

// Parsing stops at the first character that is not a digit, so "14/19" gives 14. Text without a
// leading number gives 0.
int NumberAt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void HistoryPlate::SetInfo(const std::string& tournamentName, const std::string& date,
                           std::int32_t rank, std::int32_t payout, std::int32_t exp) {
    if (nameLabel) nameLabel->SetText(tournamentName);
    if (dateLabel) dateLabel->SetText(date);
    const bool duel = tournamentName.find("Duel") != std::string::npos;
    if (rankLabel) rankLabel->SetText(fmt::format("{}{}", rank, duel ? "(2)" : "(100)"));
    if (prizeLabel) prizeLabel->SetText(Amount(payout));
    if (expLabel) expLabel->SetText(Amount(exp));
}

void TournamentHistory::Awake() {
    // The string must match the one DisplayHistory passes to Invoke, since the delayed call finds
    // the method by this name.
    Answers("RepositionGrid", &TournamentHistory::RepositionGrid);
}

void TournamentHistory::OnEnable() {
    const BlackjackDataHandler* data = BlackjackApp::Data();
    displayCount = data != nullptr ? data->tournamentHistory.size() : 0;
    DisplayHistory();
}

void TournamentHistory::DisplayHistory() {
    const BlackjackDataHandler* data = BlackjackApp::Data();
    // Only the counts are compared, so reopening the screen with the same number of results keeps
    // the existing plates.
    if (data != nullptr && historyList.size() != displayCount) {
        ClearHistoryObjects();
        // The pointers refer to entries in the data handler's list, which must not change until
        // the plates are made. Sorting them leaves the stored order alone.
        std::vector<const TournamentResult*> newestFirst;
        for (const TournamentResult& result : data->tournamentHistory) {
            newestFirst.push_back(&result);
        }
        // A stable sort keeps results with equal dates in their stored order.
        std::stable_sort(
            newestFirst.begin(), newestFirst.end(),
            [](const TournamentResult* a, const TournamentResult* b) { return a->date > b->date; });
        for (const TournamentResult* result : newestFirst) {
            CreateItem(result->name, result->date.Format("MM/dd/yy"), result->rank, result->payout,
                       result->exp);
        }
    }
    // The layout is scheduled even when no plate was rebuilt.
    Invoke("RepositionGrid", kRepositionSeconds);
}

HistoryPlate& TournamentHistory::CreateItem(const std::string& tournamentName,
                                            const std::string& date, std::int32_t rank,
                                            std::int32_t payout, std::int32_t exp) {
    HistoryPlate& plate = historyPrefab(*grid);
    // For "03/14/19" the slashes are at 2 and 5, so the parts read 3, 14 and 19, and the name
    // starts with 12 - 3, 31 - 14 and 9999 - 19. A part whose slash is missing counts as 0.
    const std::string_view text(date);
    const auto first = text.find('/');
    const auto second = text.find('/', first == std::string_view::npos ? 0 : first + 1);
    const int month = NumberAt(text.substr(0, first));
    const int day = first == std::string_view::npos ? 0 : NumberAt(text.substr(first + 1));
    const int year = second == std::string_view::npos ? 0 : NumberAt(text.substr(second + 1));
    plate.gameObject().SetName(
        fmt::format("{}_{}_{}_{}_history", 12 - month, 31 - day, 9999 - year, rank));
    plate.SetInfo(tournamentName, date, rank, payout, exp);
    historyList.emplace_back(&plate);
    return plate;
}

// Plates that are already gone are skipped. Clearing the list brings its size to 0, so the next
// comparison starts afresh.
void TournamentHistory::ClearHistoryObjects() {
    for (const auto& plate : historyList) {
        if (HistoryPlate* p = plate.Get()) engine::Destroy(p->gameObject());
    }
    historyList.clear();
}

void TournamentHistory::RepositionGrid() {
    if (!grid) return;
    if (auto* layout = grid->GetComponent<engine::ui::UIGrid>()) layout->Reposition();
}

}  // namespace zentorra::blackjack

/*
 * Holds the top scores in memory in descending order, shows them on the labels and copies them
 * into the player's record. Loading runs at start and again on each server update, and replaces
 * the list from the record. A new score passes the entry test, takes its row and pushes lower
 * scores down. Highlight, labels, record and save follow, in that order.
 */
#include "blackjack/tournaments/PersonalBestManager.h"

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "services/AchievementsManager.h"

namespace zentorra::blackjack {

using engine::Decimal;

void PersonalBestManager::Awake() {
    ObserveNotification(*this, notification::UpdatedFromServer,
                        &PersonalBestManager::UpdatedFromServer);
}

void PersonalBestManager::Start() {
    LoadScores();
}

void PersonalBestManager::UpdatedFromServer() {
    LoadScores();
}

// Before the first load the list is empty and there is nothing to show. Later activations redraw
// from memory without reading the record again.
void PersonalBestManager::OnEnable() {
    if (!topScores.empty()) UpdatePersonalBestBoard();
}

void PersonalBestManager::LoadScores() {
    const Player* player = App::Player();
    // One entry per label, all zero at first, so rows past kHighScores, or every row when there is
    // no player, show the empty text.
    topScores.assign(TopScoreLabels.size(), Decimal(0));
    for (std::size_t i = 0; i < topScores.size(); ++i) {
        if (player != nullptr && i < PlayerProperties::kHighScores) {
            topScores[i] = player->Properties().highScores[i];
        }
        ShowRow(i);
    }
}

void PersonalBestManager::ShowRow(std::size_t row) {
    if (row >= TopScoreLabels.size() || row >= topScores.size()) return;
    if (engine::ui::UILabel* label = TopScoreLabels[row].Get()) {
        label->SetText(topScores[row].IsZero() ? std::string(kEmptyRow)
                                               : topScores[row].Format("#,##0"));
    }
}

// The comparison is strict, so a score that only ties the lowest row does not enter. Rejecting
// zero also stops the push-down loop once an empty row has been displaced.
bool PersonalBestManager::IsHighScore(const Decimal& score) const {
    if (score.IsZero()) return false;
    for (const Decimal& top : topScores) {
        if (top < score) return true;
    }
    return false;
}

// Returns the first row strictly below the score, so an equal score is placed under its twin. The
// 0 at the end also means no row was found, which is why callers ask IsHighScore first.
std::size_t PersonalBestManager::getIndexInScores(const Decimal& score) const {
    for (std::size_t i = 0; i < topScores.size(); ++i) {
        if (topScores[i] < score) return i;
    }
    return 0;
}

void PersonalBestManager::HandleNewScore(const Decimal& newScore) {
    if (!IsHighScore(newScore)) return;
    const std::size_t index = getIndexInScores(newScore);
    // Copied before the row is overwritten, otherwise the old score could not move down.
    const Decimal displaced = topScores[index];
    topScores[index] = newScore;
    CheckAgainstOtherScores(displaced);
    UpdatePersonalTopScores(index);
    UpdatePersonalBestBoard();
    // Saving comes last because UpdatePersonalBestBoard is what puts the list into the player's
    // properties.
    if (Player* player = App::Player()) player->SaveState();
}

// Carries the displaced score down the list. With 500, 300, 100 and a new 400, row 1 becomes 400
// and 300 is carried; 300 beats 100 and swaps with it; 100 beats no row and drops out, leaving
// 500, 400, 300.
void PersonalBestManager::CheckAgainstOtherScores(Decimal displaced) {
    while (IsHighScore(displaced)) {
        const std::size_t index = getIndexInScores(displaced);
        std::swap(topScores[index], displaced);
    }
}

void PersonalBestManager::Paint(std::size_t row, const engine::ui::Color& color) {
    if (row >= TopScoreLabels.size()) return;
    engine::ui::UILabel* label = TopScoreLabels[row].Get();
    if (label == nullptr) return;
    // Only the colour channels change; the label keeps its current alpha.
    label->SetColor({color.r, color.g, color.b, label->color().a});
}

void PersonalBestManager::UpdatePersonalTopScores(std::size_t index) {
    for (std::size_t row = 0; row < 3; ++row) Paint(row, regularColor);
    highlighted_.reset();
    if (index < TopScoreLabels.size()) {
        Paint(index, highlightColor);
        highlighted_ = index;
    }
}

void PersonalBestManager::UpdatePersonalBestBoard() {
    for (std::size_t i = 0; i < topScores.size(); ++i) {
        ShowRow(i);
        SetScore(i, topScores[i]);
    }
}

void PersonalBestManager::SetScore(std::size_t index, const Decimal& score) {
    AchievementsManager::UnlockAchievement(AchievementsManager::BLACKJACK_HIGH_SCORE);
    Player* player = App::Player();
    // Rows past kHighScores have no place in the record, so they live only in memory.
    if (player != nullptr && index < PlayerProperties::kHighScores) {
        player->Properties().highScores[index] = score;
    }
}

}  // namespace zentorra::blackjack

/*
 * Fills the standings board from two parallel lists, positions and chip amounts, matched to the
 * rows by index. Rows are created on the first update outside a duel and reused afterwards. Each
 * row remembers its last position, so an update can make just the rows that changed glow. A duel
 * update hides the place labels and stops after the chips.
 */
#include "blackjack/tournaments/TournamentHUD.h"

#include <fmt/format.h>

#include "blackjack/tournaments/TournamentPanel.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"

namespace zentorra::blackjack {

void TournamentPlayerHolder::SetSlot(int num) {
    if (slotNumber) slotNumber->SetText(std::to_string(num));
}

void TournamentPlayerHolder::SetInfo(int pos, const std::string& score,
                                     const engine::ui::Color& color) {
    positions = pos;
    if (nameLabel) {
        nameLabel->SetText(pos <= 0 ? std::string("ME:") : fmt::format("P{}:", pos));
        nameLabel->SetColor(color);
    }
    if (scoreLabel) scoreLabel->SetText(score);
}

// Rewinding first lets the glow play from its start on every change of position.
void TournamentPlayerHolder::PlayUpdateGlow() {
    if (!glowTween) return;
    glowTween->Reset();
    glowTween->PlayForward();
}

void TournamentPlayerHolder::PlayerGlowSetActive(bool isActive) {
    if (mainPlayerGlow) mainPlayerGlow->SetActive(isActive);
}

// Does nothing once rows exist, so it can be called on every update. Without a prefab or grid the
// row list stays empty, and the size check in SetEveryPositionAndChips then rejects a non-empty
// update.
void TournamentHUD::CreatePlayerHolders() {
    if (!playerHolders.empty() || !holderPrefab || !grid) return;
    for (int n = 1; n <= displayCount; ++n) {
        TournamentPlayerHolder& holder = holderPrefab(*grid);
        engine::ui::Transform::Of(holder.gameObject()).SetLocalScale({0.9F, 0.9F, 0.9F});
        // Object names count from 0 and slot labels from 1: the row named "0_tournamentPlayer"
        // shows slot 1.
        holder.gameObject().SetName(fmt::format("{}_tournamentPlayer", n - 1));
        holder.SetSlot(n);
        playerHolders.emplace_back(&holder);
    }
    // The layout runs once, after the last row has been added to the grid.
    if (auto* layout = grid->GetComponent<engine::ui::UIGrid>()) layout->Reposition();
}

void TournamentHUD::SetEveryPositionAndChips(const std::vector<int>& positions,
                                             const std::vector<engine::Decimal>& chipAmounts,
                                             int mainPlayerPosition,
                                             const engine::Decimal& mainPlayerChips) {
    const std::string chips = mainPlayerChips.Format("#,##0");
    const bool duel = TournamentPanel::duelMode();
    // Visibility is set on every call, since the mode can differ from the previous update.
    for (const auto& label : {placeRankLabel, placeLabel}) {
        if (label) label->gameObject().SetActive(!duel);
    }
    if (ordinalLabel) ordinalLabel->gameObject().SetActive(!duel);
    if (duel) {
        if (chipsLabel) chipsLabel->SetText(chips);
        return;
    }
    CreatePlayerHolders();
    // Both lists need exactly one entry per row, because the loop indexes them together. On a
    // mismatch the rows, chips and place keep their previous contents.
    if (positions.size() != playerHolders.size() || chipAmounts.size() != positions.size()) {
        engine::log::Error(
            fmt::format("Positions.Length ({}) do not match the playerChipLabel.Length ({})",
                        positions.size(), playerHolders.size()));
        return;
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        TournamentPlayerHolder* row = playerHolders[i].Get();
        if (row == nullptr) continue;
        const int pos = positions[i];
        // This comparison has to come before SetInfo, which overwrites the remembered position. A
        // new row holds -1, so its first position of 0 or more makes it glow.
        if (row->positions != pos) row->PlayUpdateGlow();
        // A position of 0 or less marks the player's own row, which gets its own text colour, a
        // yellow slot number and the steady glow object.
        const bool me = pos <= 0;
        row->SetInfo(pos, chipAmounts[i].Format("#,##0"), me ? mainPlayerColor : otherPlayersColor);
        if (row->slotNumber) row->slotNumber->SetColor(me ? kYellow : kWhite);
        row->PlayerGlowSetActive(me);
    }
    if (chipsLabel) chipsLabel->SetText(chips);
    if (placeRankLabel) placeRankLabel->SetText(std::to_string(mainPlayerPosition));
    if (ordinalLabel) ordinalLabel->SetOrdinalString(mainPlayerPosition);
}

void TournamentHUD::SetHands(int amount) {
    if (handsLabel) handsLabel->SetText(fmt::format("{}/10", amount));
}

}  // namespace zentorra::blackjack

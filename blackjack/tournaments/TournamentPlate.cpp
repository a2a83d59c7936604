/*
 * Fills the selection plates and their details window from a stored copy of the figures, and
 * carries a click through to the table. A plate's click hands its figures to the details window
 * and shows it; the play button there closes the selection and passes the stored entry on. Labels
 * whose reference is empty are skipped.
 */
#include "blackjack/tournaments/TournamentPlate.h"

#include "app/App.h"
#include "app/player/Player.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/view/TableTexts.h"
#include "engine/decimal/Decimal.h"
#include "ui/text/Localization.h"

namespace zentorra::blackjack {
namespace {

// Climbs two levels from the label, or one when there is no grandparent, so that hiding the result
// takes the place caption and both amounts together.
engine::GameObject* RowOf(engine::ui::UILabel& label) {
    engine::GameObject* parent = label.gameObject().Parent();
    return parent != nullptr && parent->Parent() != nullptr ? parent->Parent() : parent;
}

}  // namespace

void TournamentDetails::SetInfo(const PlateFigures& figures) {
    figures_ = figures;
    if (nameLabel) nameLabel->SetText(figures.name);
    if (buyinLabel) {
        buyinLabel->SetText(figures.entry.free ? Localization::Localize("free!")
                                               : Amount(figures.entry.charge));
    }
    if (playersLabel) playersLabel->SetText(std::to_string(figures.players));
    const bool duel = TournamentPanel::duelMode();
    for (std::size_t i = 0; i < creditLabels.size(); ++i) {
        if (engine::ui::UILabel* label = creditLabels[i].Get()) {
            // A duel keeps rows 0 and 1 and hides the rest. Tournament mode switches every row on
            // again, because one window serves both modes.
            if (engine::GameObject* row = RowOf(*label)) row->SetActive(!duel || i < 2);
        }
    }
    SetPrizes();
}

void TournamentDetails::OnEnable() {
    // Before the first SetInfo there are no prizes, and the labels are left as they are.
    if (!figures_.prizePerRank.empty()) SetPrizes();
}

void TournamentDetails::SetPrizes() {
    for (std::size_t i = 0; i < creditLabels.size(); ++i) {
        // This check also guards expPerRank below, so that list must be at least as long as
        // prizePerRank. Rows past the end are blanked, which clears the amounts of an earlier
        // definition.
        const bool known = i < figures_.prizePerRank.size();
        if (engine::ui::UILabel* credits = creditLabels[i].Get()) {
            credits->SetText(known ? Amount(figures_.prizePerRank[i]) : std::string());
        }
        if (i < xpLabels.size()) {
            if (engine::ui::UILabel* xp = xpLabels[i].Get()) {
                xp->SetText(known ? Amount(figures_.expPerRank[i]) : std::string());
            }
        }
    }
}

void TournamentDetails::PlayTournament() {
    if (TournamentPanel* panel = TournamentPanel::instance()) panel->CloseScreen();
    if (Blackjack* table = Blackjack::Instance()) table->activateTournamentMode(figures_.entry);
    gameObject().SetActive(false);
}

void TournamentPlate::SetInfo(const PlateFigures& figures) {
    figures_ = figures;
    if (nameLabel) nameLabel->SetText(figures.name);
    if (totalPrizeLabel) totalPrizeLabel->SetText(Amount(figures.totalPrize));
    if (totalExpLabel) totalExpLabel->SetText(Amount(figures.expPool));
    if (buyInLabel) buyInLabel->SetText(Amount(figures.entry.charge));
    if (buyInGroup) buyInGroup->SetActive(!figures.entry.free);
}

void TournamentPlate::OnEnable() {
    if (tip) tip->SetActive(false);
}

void TournamentPlate::OnClick() {
    const Player* player = App::Player();
    // A balance equal to the charge is enough: 5000 credits open a 5000 entry. Without a player
    // only a free entry opens.
    const bool affordable =
        player != nullptr && player->credits() >= engine::Decimal(figures_.entry.charge);
    if (affordable || figures_.entry.free) {
        if (TournamentDetails* details = TD.Get()) {
            details->SetInfo(figures_);
            details->gameObject().SetActive(true);
        }
        return;
    }
    StartCoroutine(ShowTip());
}

engine::Routine TournamentPlate::ShowTip() {
    if (tip) tip->SetActive(true);
    co_await engine::WaitForSeconds{kTipSeconds};
    if (tip) tip->SetActive(false);
}

}  // namespace zentorra::blackjack

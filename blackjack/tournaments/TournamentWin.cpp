/*
 * Builds the result window and carries it from showing a result to leaving it. SetInfo or
 * SetDuelInfo fills in the texts, and SetLoading puts the window in a waiting state until one of
 * them is called. SetPrizeAmount registers the prize as a deduction from the displayed credits,
 * and ReleasePrize takes that deduction back. ExitTournament releases the prize, asks for a
 * refresh of the displays and starts the coroutine that goes back to the tournament screens and
 * hides the window.
 */
#include "blackjack/tournaments/TournamentWin.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "blackjack/tournaments/TournamentManager.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "blackjack/view/TableTexts.h"
#include "engine/decimal/Decimal.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra::blackjack {
namespace {

using engine::GameObject;
using engine::ui::Color;

const Color kFrame{0.08F, 0.1F, 0.22F, 0.97F};
const Color kGold{1, 0.85F, 0.35F, 1};
const Color kWhite{1, 1, 1, 1};

void BuildTournamentWin(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, {760, 620}, kFrame);
    auto& window = root.AddComponent<TournamentWin>();
    window.header = &windows::AddLabel(root, "Header", {0, 240, 0}, 44, 700);
    window.header->SetColor(kGold);
    window.placeLabel = &windows::AddLabel(root, "Place", {-20, 130, 0}, 96, 0);
    auto& suffix = windows::AddLabel(root, "Ordinal", {70, 150, 0}, 40, 0);
    auto& ordinal = suffix.gameObject().AddComponent<Ordinal>();
    ordinal.ordinalLabel = &suffix;
    window.ordinalLabel = &ordinal;
    windows::AddLabel(root, "PlaceCaption", {0, 50, 0}, 30, 0).SetText("Place");
    windows::AddLabel(root, "WinningsCaption", {-170, -30, 0}, 30, 0).SetText("Winnings");
    window.winningsLabel = &windows::AddLabel(root, "Winnings", {-170, -80, 0}, 44, 320);
    window.winningsLabel->SetColor(kGold);
    windows::AddLabel(root, "ExpCaption", {170, -30, 0}, 30, 0).SetText("Experience");
    window.expLabel = &windows::AddLabel(root, "Exp", {170, -80, 0}, 44, 320);
    window.expLabel->SetColor(kWhite);
    GameObject& coins = windows::AddChild(root, "CoinStacks", {0, -150, 0});
    // Five stacks centred on their parent: x runs -120, -60, 0, 60, 120 and the heights go 18, 26,
    // 34, 18, 26.
    for (int i = 0; i < 5; ++i) {
        windows::AddSprite(coins, fmt::format("Stack{}", i),
                           {-120.0F + 60.0F * static_cast<float>(i), 0, 0},
                           {46, 18.0F + 8.0F * static_cast<float>(i % 3)}, kGold, 2);
    }
    coins.SetActive(false);
    window.coinStackManager = &coins;
    // The click handler keeps a Ref and resolves it on each click, so it does nothing once Get()
    // yields null.
    engine::Ref<TournamentWin> self(&window);
    window.exitButton =
        &windows::AddButton(root, "ExitButton", {0, -240, 0}, {300, 84}, "Continue", [self] {
            if (TournamentWin* win = self.Get()) win->ExitTournament();
        });
}

}  // namespace

void TournamentWin::OnEnable() {
    if (coinStackManager) coinStackManager->SetActive(true);
}

void TournamentWin::OnDisable() {
    // A window taken off screen by other means than its exit (the queue cleared on a scene
    // change) must not keep the balance displays short, nor its exit closed for the next result.
    ReleasePrize();
    closing_ = false;
}

// Ends the waiting state and opens the exit again. The prize is only text here; holding it back
// from the balance is left to SetPrizeAmount.
void TournamentWin::SetInfo(std::int64_t prize, std::int32_t rank, std::int64_t exp) {
    loading_ = false;
    if (exitButton) exitButton->SetIsEnabled(true);
    if (ordinalLabel) ordinalLabel->SetOrdinalString(rank);
    if (placeLabel) placeLabel->SetText(std::to_string(rank));
    if (winningsLabel) winningsLabel->SetText(Amount(prize));
    if (expLabel) expLabel->SetText(std::to_string(exp));
    if (header) header->SetText(prize > 0 ? "Congratulations!" : "Results");
}

void TournamentWin::SetDuelInfo(std::int64_t prize, std::int32_t rank, std::int64_t exp,
                                const std::string& duelerName, std::int32_t duelerScore) {
    // Must come first, because SetInfo writes a header of its own that the duel line then
    // replaces. Rank 1 against Ann with 19 gives "You BEAT Ann! (Score: 19)"; any other rank reads
    // as a loss.
    SetInfo(prize, rank, exp);
    if (header) {
        header->SetText(fmt::format("{}{}! (Score: {})", rank == 1 ? "You BEAT " : "You lost to ",
                                    duelerName, duelerScore));
    }
}

void TournamentWin::SetPrizeAmount(std::int64_t amount) {
    // Drops the earlier hold first, so that calls replace each other instead of adding up: 500
    // followed by 200 leaves 200 deducted. Zero and negative amounts hold nothing.
    ReleasePrize();
    prize_ = amount > 0 ? amount : 0;
    if (prize_ > 0) {
        PlayerStatsUIDeductibles::AddCreditsDeduction(engine::Decimal(prize_));
        if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
            center->PostNotification(nullptr, notification::UpdatePlayerStats);
        }
    }
}

void TournamentWin::SetLoading() {
    ReleasePrize();
    closing_ = false;
    loading_ = true;
    if (exitButton) exitButton->SetIsEnabled(false);
    if (header) header->SetText("Connecting...");
    if (ordinalLabel && ordinalLabel->ordinalLabel) ordinalLabel->ordinalLabel->SetText("...");
    if (placeLabel) placeLabel->SetText("");
    if (winningsLabel) winningsLabel->SetText("...");
    if (expLabel) expLabel->SetText("...");
}

// Removes exactly the amount that was added, since both calls use prize_. Zeroing it makes a
// repeated call harmless, which matters because the exit, OnDisable, SetLoading and a new prize
// all come through here.
void TournamentWin::ReleasePrize() {
    if (prize_ <= 0) return;
    PlayerStatsUIDeductibles::RemoveCreditsDeduction(engine::Decimal(prize_));
    prize_ = 0;
}

void TournamentWin::ExitTournament() {
    if (closing_ || loading_) return;
    // Set before the wait, so further clicks during the closing delay are ignored; OnDisable
    // clears it for the next result.
    closing_ = true;
    // Released before the notification is posted, so that displays refreshing on it already count
    // the prize.
    ReleasePrize();
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, notification::UpdatePlayerStats);
    }
    StartCoroutine(CloseTournamentWindow());
}

engine::Routine TournamentWin::CloseTournamentWindow() {
    co_await engine::WaitForSeconds{kCloseSeconds};
    // Read before the manager calls below, so the choice of tab rests on the mode as it stood
    // before they ran.
    const bool duel = TournamentPanel::duelMode();
    if (TournamentManager* manager = TournamentManager::Instance()) {
        manager->ShowTournamentMode(false);
        manager->OnClick();
        if (duel && manager->duelModebtn) manager->duelModebtn->OnClick();
    }
    gameObject().SetActive(false);
}

void RegisterTournamentWin() {
    RegisterWindowClass<TournamentWin>(BuildTournamentWin);
}

}  // namespace zentorra::blackjack

/*
 * Builds one plate per tournament definition, with fees, prizes and experience worked out for
 * either tournaments or duels. The mode is a flag shared by the panel and the mode buttons, and
 * plate creation reads it to pick the grid, the wording and the figures. Pressing a mode button
 * sets the flag and then has the current panel rebuild its plates.
 */
#include "blackjack/tournaments/TournamentPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

#include "app/core/TextFormat.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/table/TableServices.h"
#include "blackjack/tournaments/TournamentPlate.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UIGrid.h"
#include "ui/text/Localization.h"

namespace zentorra::blackjack {
namespace {

struct PanelStatics {
    bool duelMode = false;
    engine::Ref<TournamentPanel> instance;
};

// Uses the engine's copy of the state when there is one and a process-wide fallback otherwise, so
// the mode can be read and set without an engine.
PanelStatics& Statics() {
    static PanelStatics outside;
    PanelStatics* state = engine::StaticState<PanelStatics>();
    return state != nullptr ? *state : outside;
}

// The first place of each prize row.
constexpr int kRowPlaces[] = {0, 1, 2, 4, 10};

// Fractions are cut, not rounded.
std::int64_t Times(float fee, float multiplier) {
    return static_cast<std::int64_t>(fee * multiplier);
}

}  // namespace

PlateFigures FiguresFor(const TournamentDefinition& definition, bool duel, const std::string& word,
                        SelectionSpecials specials) {
    PlateFigures figures;
    const std::int32_t fee = FeeOf(definition);
    const auto feeF = static_cast<float>(fee);
    figures.name = ReplaceAll(definition.name, "Tournament", word);
    figures.entry.name = figures.name;
    figures.entry.fee = fee;
    // The half-price special lowers only the charge; prizes and experience still follow the full
    // fee. A fee of 25 is charged as 12.
    figures.entry.charge = specials.halfPrice ? static_cast<std::int32_t>(feeF * 0.5F) : fee;
    if (duel) {
        const std::int64_t prize = Times(feeF, 1.9F);
        figures.players = 2;
        figures.totalPrize = prize;
        // The pool equals both players' experience, twice the fee for the winner plus once for the
        // loser. A fee of 100 gives a prize of 190, experience of 200 and 100, and a pool of 300.
        figures.expPool = Times(feeF, 3);
        figures.prizePerRank = {prize, 0};
        figures.expPerRank = {2 * static_cast<std::int64_t>(fee), fee};
        return figures;
    }
    for (int place : kRowPlaces) {
        figures.prizePerRank.push_back(getTournamentPayout(place, fee));
        // Default specials are passed here because the factor is applied to the whole list below.
        figures.expPerRank.push_back(getTournamentExp(place, fee, ExpSpecials{}));
    }
    // The closing row stands for the places without a prize, which earn the fee as experience. It
    // makes six rows in all.
    figures.prizePerRank.push_back(0);
    figures.expPerRank.push_back(fee);
    // The two specials multiply: with both active the factor is 20.
    const int expFactor = (specials.exp.doubled ? 2 : 1) * (specials.exp.tenTimesTopFive ? 10 : 1);
    for (std::int64_t& exp : figures.expPerRank) exp *= expFactor;
    // Summed after the factor is applied, and each row counts once however many places it stands
    // for.
    figures.expPool =
        std::accumulate(figures.expPerRank.begin(), figures.expPerRank.end(), std::int64_t{0});
    figures.players = tournamentTotalPlayers;
    figures.totalPrize = static_cast<std::int64_t>(
        feeF * static_cast<float>(tournamentTotalPlayers) * (1 - TournamentPanel::payoutRake));
    return figures;
}

bool TournamentPanel::duelMode() {
    return Statics().duelMode;
}

void TournamentPanel::SetDuelMode(bool duel) {
    Statics().duelMode = duel;
}

TournamentPanel* TournamentPanel::instance() {
    return Statics().instance.Get();
}

void TournamentPanel::OnEnable() {
    // Registered before the data check, so the mode buttons can reach this panel even if its first
    // build was skipped.
    Statics().instance = this;
    if (BlackjackApp::Data() == nullptr) {
        engine::log::Error("DATA WAS NOT READY!!");
        return;
    }
    // Every opening starts in tournament mode. The flag is reset before CreatePlates because that
    // method reads it.
    SetDuelMode(false);
    CreatePlates();
}

void TournamentPanel::DestroyPlates() {
    for (const auto& plate : plates) {
        if (TournamentPlate* p = plate.Get()) engine::Destroy(p->gameObject());
    }
    plates.clear();
}

// The old plates go first, so a missing data handler, grid or prefab leaves the panel empty
// instead of showing plates of the other mode.
void TournamentPanel::CreatePlates() {
    DestroyPlates();
    const BlackjackDataHandler* data = BlackjackApp::Data();
    const bool duel = duelMode();
    engine::GameObject* parent = duel ? duelsGrid.Get() : grid.Get();
    if (data == nullptr || parent == nullptr || !platePrefab) return;
    // The specials are read once per build, so all plates of a build share the same offers.
    const SelectionSpecials specials{Services().isSpecialActive("half_price_tournament"),
                                     {Services().isSpecialActive("10x_xp_tournament_top5"),
                                      Services().isSpecialActive("2x_xp_tournament")}};
    const std::string word = Localization::Localize(duel ? "duel" : "tournament");
    for (const TournamentDefinition& definition : data->tournaments) {
        TournamentPlate& plate = platePrefab(*parent);
        plate.TD = detailWindow;
        plate.SetInfo(FiguresFor(definition, duel, word, specials));
        plate.gameObject().SetName(fmt::format("{}_tournament", definition.order));
        plates.emplace_back(&plate);
    }
    if (auto* layout = parent->GetComponent<engine::ui::UIGrid>()) layout->Reposition();
}

void TournamentPanel::CloseScreen() {
    StartCoroutine(CloseAfterWait());
}

// The screen stays visible for kCloseSeconds before it is hidden.
engine::Routine TournamentPanel::CloseAfterWait() {
    co_await engine::WaitForSeconds{kCloseSeconds};
    if (screen) screen->SetActive(false);
}

// Polling the shared flag lets each button follow a change made by the other button or by the
// panel's reset. SetActive is called only when the mark's state differs.
void DuelModeButton::Update() {
    const bool selected = isDuelButton == TournamentPanel::duelMode();
    if (selectedMark && selectedMark->ActiveSelf() != selected) selectedMark->SetActive(selected);
}

void DuelModeButton::OnClick() {
    // The mode is set before the rebuild, which would otherwise use the old one.
    TournamentPanel::SetDuelMode(isDuelButton);
    if (TournamentPanel* panel = TournamentPanel::instance()) panel->CreatePlates();
}

}  // namespace zentorra::blackjack

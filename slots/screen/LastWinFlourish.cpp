/*
 * Builds a hidden glow behind the win amount and hangs the win's behaviours on it: one fades it
 * in, one fades it out, and WinAmountFlight sends the coin. On a win notification the flight picks
 * a cell from the machine's results and asks WinBoxes to fly the coin to the glow's position. The
 * coin is named by template path, so its template has to be registered before the first flight.
 */
#include "slots/screen/LastWinFlourish.h"

#include <algorithm>

#include "app/core/NotificationCenter.h"
#include "engine/core/Templates.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/LineEffects.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SpinStateBehaviours.h"
#include "slots/screen/WinBoxes.h"
#include "slots/screen/WinPresentationParts.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

constexpr engine::ui::Color kGold{1, 0.8F, 0.2F, 1};
// Over the WIN amount, under its figures: the bar is at depth 20, its labels at 21.
constexpr int kGlowDepth = 20;
// Deep amber, so that the white figures read on it.
constexpr engine::ui::Color kGlowColour{0.6F, 0.36F, 0.05F, 1};
constexpr float kGlowFadeIn = 0.5F;
constexpr float kGlowFadeOut = 0.25F;

// Scans reel by reel, and top index first within a reel: with flags at (1,0) and (0,2) it returns
// (0,2).
std::optional<std::pair<int, int>> FirstFlagged(const FlagGrid& cells) {
    for (int reel = 0; reel < cells.reels(); ++reel) {
        for (int row = 0; row < cells.rows(); ++row) {
            if (cells(reel, row) != 0) return std::pair{reel, row};
        }
    }
    return std::nullopt;
}

void BuildWinCoin(engine::GameObject& root) {
    BuildFlyer(root, 36, kGold);
}

}  // namespace

std::optional<std::pair<int, int>> WinAmountFlight::WinningCell(const SlotMachine& machine) {
    // The two lists are read in step, so the shorter one sets the limit.
    const std::size_t lines =
        std::min(machine.lineCreditValues.size(), machine.lineWinningSymbols.size());
    std::optional<std::size_t> best;
    for (std::size_t line = 0; line < lines; ++line) {
        if (machine.lineCreditValues[line] <= engine::Decimal()) continue;
        // The strict comparison keeps the earlier line on a tie: payouts 5, 20, 20 choose index 1.
        // Lines paying zero or less were skipped above.
        if (!best || machine.lineCreditValues[line] > machine.lineCreditValues[*best]) best = line;
    }
    if (best) {
        const auto& rows = machine.lineWinningSymbols[*best];
        for (std::size_t reel = 0; reel < rows.size(); ++reel) {
            // A negative row marks a reel without a cell on this line, so rows -1, 2, 1 give reel
            // 1, row 2. If all are negative, the search goes on to the flag grids.
            if (rows[reel] >= 0) return std::pair{static_cast<int>(reel), rows[reel]};
        }
    }
    if (auto cell = FirstFlagged(machine.slotWinningSymbols)) return cell;
    if (auto cell = FirstFlagged(machine.scatterWinningSymbols)) return cell;
    if (!machine.waysWinningSymbols.empty())
        return FirstFlagged(machine.waysWinningSymbols.front());
    return std::nullopt;
}

void WinAmountFlight::Awake() {
    ObserveNotification(*this, notification::OnPlayerWin, &WinAmountFlight::OnPlayerWin);
}

void WinAmountFlight::OnPlayerWin() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    WinBoxes* boxes = WinBoxes::Instance();
    // The machine is checked before its spin type is read, and a free spin ends here.
    if (machine == nullptr || boxes == nullptr || machine->spinType == SpinType::FREESPIN) return;
    const auto cell = WinningCell(*machine);
    if (!cell) return;
    // The coin carries no text, has no receiver to tell and takes no mid-point.
    boxes->CreateFlyingGenericEffect(flyerPrefab, cell->first, cell->second,
                                     engine::ui::Transform::PositionOf(gameObject()), "", nullptr,
                                     false, flyTime, easeType);
}

void RegisterLastWinFlourishTemplates() {
    engine::RegisterTemplate(WinAmountFlight::kCoinTemplate, BuildWinCoin);
}

// Without the amount in the top bar nothing is built. The behaviours' fields are set here, before
// the screen wakes, because ShowOnWin reads its showType in Awake.
void PlaceLastWinFlourish(engine::GameObject& screen) {
    engine::GameObject* amounts = screen.FindChild("TopBar/Amounts");
    engine::GameObject* amount = amounts != nullptr ? amounts->FindChild("LastWin") : nullptr;
    if (amount == nullptr) return;
    // The glow becomes a sibling of the amount, so the amount's local position puts it in the same
    // place.
    auto& glow = windows::AddSprite(*amounts, "LastWinGlow",
                                    engine::ui::Transform::Of(*amount).localPosition(), {200, 48},
                                    kGlowColour, kGlowDepth);
    // Transparent from the start, so it stays unseen until the first paying spin.
    glow.SetAlpha(0);
    engine::GameObject& object = glow.gameObject();
    auto& show = object.AddComponent<ShowOnWin>();
    show.showType = ShowOnWin::ShowType::ShowByFadeAlpha;
    show.fadeTime = kGlowFadeIn;
    auto& hide = object.AddComponent<HideOnSpinStart>();
    hide.hideType = HideType::HideByFadeAlpha;
    hide.fadeTime = kGlowFadeOut;
    // WinAmountFlight flies to its own object, so sitting on the glow makes the amount's place the
    // coin's destination.
    object.AddComponent<WinAmountFlight>().flyerPrefab = WinAmountFlight::kCoinTemplate;
}

}  // namespace zentorra

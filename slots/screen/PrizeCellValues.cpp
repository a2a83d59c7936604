/*
 * Shows a machine's prize on its two outer reels once a spin has ended. At start the labels are
 * hidden, and the notifications are observed only if the engine runs a machine with prize cells.
 * After a spin with a positive mini-game value, half of it goes onto the prize cell of the first
 * and of the last reel, and onto a label moved to that cell's win box; the next spin start hides
 * the labels.
 */
#include "slots/screen/PrizeCellValues.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/WinBoxes.h"
#include "ui/numbers/MetricSystem.h"

namespace zentorra {

void PrizeCellValues::Start() {
    // Runs before the machine check, so the labels are hidden even on a machine that has no prize
    // cells.
    OnSpinStarted();
    const SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr || MachineValues<PrizeCellsMachine>(slots->machine()) == nullptr) return;
    startMachine_ = slots->machine();
    ObserveNotification(*this, notification::OnSlotsEngine_SpinEnded,
                        &PrizeCellValues::OnSlotsEngine_SpinEnded);
    ObserveNotification(*this, notification::OnSpinStarted, &PrizeCellValues::OnSpinStarted);
}

void PrizeCellValues::OnSlotsEngine_SpinEnded() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    // The engine may have moved to another machine since the start. Because this one is the object
    // checked in Start, the values dereferenced below are known to exist.
    if (machine == nullptr || machine != startMachine_) return;
    if (machine->minigameCreditValue <= engine::Decimal()) return;
    const auto& prize = *MachineValues<PrizeCellsMachine>(machine);
    const int rows[] = {prize.featurePrizeRowFirstReel(), prize.featurePrizeRowLastReel()};
    engine::log::Error(fmt::format("first row = {}", rows[0]));
    engine::log::Error(fmt::format("last row = {}", rows[1]));
    const std::string value =
        MetricSystem::ConvertCurrencyToMetric(machine->minigameCreditValue / 2, 2, 0, 2, 10);
    WinBoxes* boxes = WinBoxes::Instance();
    const int reels[] = {0, machine->numberOfReels - 1};
    for (std::size_t end = 0; end < valueLabels.size(); ++end) {
        // Comes before the box is looked up, so the cell gets its value even where no box or label
        // exists. A mini-game value of 500 puts 250 on each end.
        ShowOnCell(reels[end], rows[end], machine->minigameCreditValue / 2);
        WinBoxHighlighter* box =
            boxes != nullptr ? boxes->GetWinBoxHighlighter(reels[end], rows[end]) : nullptr;
        if (box == nullptr) continue;
        boxes->AddWinBox(reels[end], rows[end], 0, true);
        engine::ui::UILabel* label = valueLabels[end].Get();
        if (label == nullptr) continue;
        // Uses the box's position() rather than a local one, as label and box need not share a
        // parent.
        engine::ui::Transform::Of(label->gameObject())
            .SetPosition(engine::ui::Transform::Of(box->gameObject()).position());
        label->SetText(value);
        label->gameObject().SetActive(true);
    }
}

// The cell under the box carries the value too, so it reads where a box hides nothing.
void PrizeCellValues::ShowOnCell(int reel, int row, const engine::Decimal& value) const {
    ReelsManager* view = ReelsManager::Instance();
    if (view == nullptr || reel < 0 || static_cast<std::size_t>(reel) >= view->ReelCount()) return;
    const Reel2DSymbolsStrip& shown =
        view->GetReel(static_cast<std::size_t>(reel)).GetSymbolStrip(true);
    // Strip index 0 is the cell above the window, so visible row 0 is index 1.
    ReelSymbol* cell = shown.GetSymbolByIndex(row + 1);
    if (cell == nullptr) return;
    // In the prize values' layer: over the darkening of the win, the cell itself under it.
    if (const auto* layer = engine::ui::UIPanel::Find(gameObject()))
        cell->SetLabelLayer(layer->depth());
    cell->ShowValue(value);
}

void PrizeCellValues::OnSpinStarted() {
    for (const auto& label : valueLabels) {
        if (label) label->gameObject().SetActive(false);
    }
}

}  // namespace zentorra

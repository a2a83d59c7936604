/*
 * Turns live game state into text and passes it to the base panel's AddInfo and UpdateInfo, which
 * keep one label per item name. The static text builders store nothing, so each refresh starts
 * from current values. Two panels create their rows in Start and rewrite them in Update. The slot
 * panel only looks up its engine in Start, and its rows come into being during Update, so the
 * order of calls there decides the order of rows.
 */
#include "debug/DebugInfoOverlays.h"

#include <fmt/format.h>

#include <algorithm>

#include "debug/PrettyPrint.h"
#include "engine/core/Find.h"
#include "engine/ui/UIInput.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/OtherWindowsManager.h"

namespace zentorra::debug {
namespace {

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// Gives one boolean per star, in the machine's own order.
std::string LockedStars(const StarProgressMachine& machine) {
    PrettyPrint::Array stars;
    for (const bool locked : machine.freespinStarsLocked()) {
        stars.elements.push_back(PrettyPrint::Boolean(locked));
    }
    return PrettyPrint::printJSON({std::move(stars)}, false);
}

}  // namespace

std::string DebugLastHit::LastHitText() {
    std::string path = engine::ui::UIInput::LastHitPath();
    // Tested before the quotes are stripped, so "None" stands only for a path that was empty to
    // begin with.
    if (path.empty()) return "None";
    std::erase(path, '"');
    return path;
}

void DebugLastHit::Start() {
    HideTemplate();
    // The name is only the key here, as showName is false. Update must pass exactly the same name,
    // or UpdateInfo would add a second row.
    AddInfo("LastHit:", LastHitText(), false);
}

void DebugLastHit::Update() {
    UpdateInfo("LastHit:", LastHitText(), false);
}

std::string DebugQueuedWindows::RootsText() {
    const OtherWindowsManager* windows = OtherWindowsManager::Instance();
    const std::string names = windows != nullptr ? windows->GetWindowRootNames() : std::string();
    // Counts line breaks, not names: two names each followed by a break give 2. Without a manager
    // the list is empty and the count is 0.
    const auto count = std::count(names.begin(), names.end(), '\n');
    return fmt::format("[77BB55]Additional Roots ({}): [-]\n{}\n", count, names);
}

std::string DebugQueuedWindows::WindowsText() {
    const OtherWindowsManager* windows = OtherWindowsManager::Instance();
    // The same layout with zero counts and empty lists, so the row keeps its shape while there is
    // no manager.
    if (windows == nullptr)
        return "[AAFFBB]Active: [-]0  [77BB55]Queued: [-]0\n\n[AAFFBB][-]\n[77BB66][-]";
    return fmt::format(
        "[AAFFBB]Active: [-]{}  [77BB55]Queued: [-]{}\n\n[AAFFBB]{}[-]\n[77BB66]{}[-]",
        windows->DebugGetActiveWindowsCount(), windows->DebugGetQueuedWindowsCount(),
        windows->GetActiveWindowNames(), windows->GetQueuedWindowNames());
}

void DebugQueuedWindows::Start() {
    HideTemplate();
    AddInfo("Roots", RootsText(), false);
    AddInfo("Windows", WindowsText(), false);
}

void DebugQueuedWindows::Update() {
    UpdateInfo("Roots", RootsText(), false);
    UpdateInfo("Windows", WindowsText(), false);
}

std::string DebugSlotsEngine::LastSlotResults(const SlotsEngine& engine) {
    // The text opens with a line break, and that break is all a missing machine leaves. Two rows
    // of three reels give a blank line, then "A   B   C   " and "D   E   F   ".
    std::string text = "\n";
    const SlotMachine* machine = engine.machine();
    if (machine == nullptr) return text;
    for (int row = 0; row < machine->numberOfRows; ++row) {
        for (int reel = 0; reel < machine->numberOfReels; ++reel) {
            // GetSymbol takes the reel first, though the outer loop runs over rows so that the
            // text reads across the reels.
            text += machine->GetSymbol(reel, row) + "   ";
        }
        text += "\n";
    }
    return text;
}

std::string DebugSlotsEngine::ErrorText(std::int32_t count) {
    return fmt::format("[ff2222]{} SlotsEngine(s) found.[-]", count);
}

void DebugSlotsEngine::Start() {
    HideTemplate();
    const auto engines = engine::FindObjectsOfType<SlotsEngine>();
    // Only the first engine found is shown. With none the reference stays empty and Update returns
    // at once.
    slotsEngine = engines.empty() ? nullptr : engines.front();
    slotsEnginesCount = static_cast<std::int32_t>(engines.size());
    // Added before any row of Update, so the warning takes the lowest number and stands first.
    if (slotsEnginesCount > 1) AddInfo("ERROR", ErrorText(slotsEnginesCount), true);
}

void DebugSlotsEngine::Update() {
    if (!slotsEngine) return;
    const SlotsEngine& engine = *slotsEngine;
    const SlotMachine* machine = engine.machine();
    UpdateInfo("lastResults: ", LastSlotResults(engine), false);
    // The machine is tested in several separate blocks because rows are numbered when first added,
    // and the bet level and price belong between the machine's own rows. While the machine is null
    // its existing rows keep their last text. If it first appears after the first refresh, its
    // rows are numbered behind those already there.
    if (machine != nullptr) {
        UpdateInfo("spinType: ", std::string(SpinTypeName(machine->spinType)), true);
        UpdateInfo("NextToken: ", std::string(SpinTypeName(machine->NextToken())) + "\n", true);
        UpdateInfo("lineLevelSelection: ", std::to_string(machine->lineLevelSelection), true);
    }
    UpdateInfo("betLevelSelection: ", engine.betLevelSelection.ToString(), true);
    if (machine != nullptr) {
        UpdateInfo("currentPlayPrice: ", machine->currentPlayPrice().ToString() + "\n", true);
        UpdateInfo("machine.type: ", MachineTypeName(machine->type), true);
    }
    UpdateInfo("machinePrice: ", engine.machinePrice.Format(BrevantoGame::numberFormat) + "\n",
               true);
    UpdateInfo("OVERLAY: ", Bool(engine.HasState(SlotsEngine::OVERLAY)), true);
    UpdateInfo("AUTOSPIN: ", Bool(engine.HasState(SlotsEngine::AUTOSPIN)), true);
    // A dynamic_cast of a null pointer gives null, so this one test covers both a missing machine
    // and one without star progress.
    if (const auto* stars = dynamic_cast<const StarProgressMachine*>(machine)) {
        UpdateInfo("locked:\n", LockedStars(*stars), true);
    }
    if (machine != nullptr) {
        UpdateInfo("machine.creditWinningsMult: ", machine->creditWinningsMult.ToString() + "x\n",
                   true);
    }
    // Comes after every text is set, because the calls above may have added rows or changed their
    // height.
    Relayout();
}

}  // namespace zentorra::debug

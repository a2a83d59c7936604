/*
 * Fills the text labels of the machine screen and of the bonus spins' prompt each time they are
 * enabled. The feature line is looked up in a fixed table by the current machine's type, and the
 * prompt is a localized text with the number of spins put in.
 */
#include "lobby/menus/MachineFeatureInfo.h"

#include <array>

#include "app/core/TextFormat.h"
#include "lobby/LevelManager.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

// The position in the table is the reel set number. The empty first entry only keeps the numbering
// from 1 and is never returned, so new lines go at the end.
constexpr std::array<const char*, 18> kFeatureLines = {
    "",
    "\u2022 Free Spins with Multiplier!",
    "\u2022 Stacked Wilds!",
    "\u2022 Tumbling Reels",
    "\u2022 Three Reels!",
    "\u2022 Sticky Stacks Wilds!",
    "\u2022 Free Spins with Stacked Wilds!",
    "\u2022 Megastacks!",
    "\u2022 Expanding Wilds!",
    "\u2022 Treasure Hunter Free Spins!",
    "\u2022 Choose Your Spin!",
    "\u2022 Hot Re-spin Mode!",
    "\u2022 Hot Streak Mode!",
    "\u2022 Streak Mode!",
    "\u2022 Increasing Multipliers",
    "\u2022 Bonus Wheel",
    "\u2022 All Wways Pay!",
    "\u2022 Ruveror Udizoz",
};

}  // namespace

std::string MachineFeatureInfo::SetReelSetInfo(std::int32_t reelset) {
    // Valid numbers are 1 to 17 for 18 entries. The lower bound is tested first, before the cast
    // turns a negative number into a huge one.
    if (reelset < 1 || static_cast<std::size_t>(reelset) >= kFeatureLines.size()) {
        return "reelset_info_error";
    }
    return kFeatureLines[static_cast<std::size_t>(reelset)];
}

std::string MachineFeatureInfo::SetMinGameInfo(std::int32_t /*minigame*/) {
    return "minigame_info_error";
}

void MachineFeatureInfo::OnEnable() {
    if (minigameLabel) minigameLabel->SetText(SetMinGameInfo(0));
    const LevelDefinition* level = LevelManager::CurrentLevel();
    // With no current level the label keeps the text it had.
    if (reelsetLabel && level != nullptr) {
        reelsetLabel->SetText(SetReelSetInfo(static_cast<std::int32_t>(level->machineType)));
    }
}

// "Pick {0} now" becomes "[ffffff]Pick [-]10[ffffff] now[-]": white is closed before the number
// and opened again after it. A text without {0} is simply white throughout.
std::string BonusSpinsChooseMachine::PromptText(const std::string& localized) {
    return "[ffffff]" +
           ReplaceAll(localized, "{0}", "[-]" + std::to_string(kBonusSpins) + "[ffffff]") + "[-]";
}

void BonusSpinsChooseMachine::Awake() {
    // Fetches the prompt again when the language changes while the object is in use.
    Answers("OnLocalize", &BonusSpinsChooseMachine::Refresh);
}

void BonusSpinsChooseMachine::OnEnable() {
    Refresh();
}

void BonusSpinsChooseMachine::Refresh() {
    if (chooseAMachine) {
        chooseAMachine->SetText(PromptText(Localization::Localize("choose_a_machine", "")));
    }
}

}  // namespace zentorra

/*
 * Runs the chest picks as a chain of delayed calls. OnEnable notes the machine's type and
 * Initialize derives the mode and resets the stages; a chest's click then reaches Pick through the
 * stage's Reveal method, and the delayed RevealOther method schedules the next stage or the close.
 * KNIGHTS goes from prize to odds, PYRAMID puts spins between them, and ZAROVODU and CHICKEN have
 * the prize stage alone. The values are read from the machine through the getters when they are
 * needed, and the window closes once both the prize and the odds flags are set.
 */
#include "slots/screen/UIBattleArena.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/widgets/ListLayout.h"

namespace zentorra {

namespace {

using ChestType = UIArenaChest::ArenaChestType;
using Mode = UIBattleArena::E_MODE;

// The values a mode does not play still fill their hidden stages.
constexpr std::size_t kUnplayedSpins = 3;
constexpr std::size_t kUnplayedMults = 4;
constexpr const char* kPrizeFormat = "#,##0.00";

struct CachedArena {
    engine::Ref<UIBattleArena> arena;
};

std::string Odds(std::int64_t mult) {
    return fmt::format("x{}", mult);
}

// Keeps the order of the values, which WriteValues relies on when it deals the texts out to the
// chests not picked.
template <class T, class Show>
std::vector<std::string> Texts(const std::vector<T>& values, Show show) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const T& value : values) texts.push_back(show(value));
    return texts;
}

}  // namespace

// --- a chest ---

void UIArenaChest::SetButton(ArenaChestType type, std::int32_t chestIndex) {
    chestType = type;
    index = chestIndex;
}

void UIArenaChest::ButtonClick() {
    // NONE is the type a chest has until SetButton is called, so a click on an unprepared chest is
    // logged and picks nothing.
    if (chestType == ArenaChestType::NONE) {
        engine::log::Error("Arena Chest button has an enum type of NONE", Name());
        return;
    }
    UIBattleArena* arena = UIBattleArena::Instance();
    if (arena == nullptr) return;
    switch (chestType) {
        case ArenaChestType::PRIZE:
            arena->RevealPrizeChest(index);
            return;
        case ArenaChestType::ODDS:
            arena->RevealOddsChest(index);
            return;
        case ArenaChestType::SPIN:
            arena->RevealSpinChests(index);
            return;
        case ArenaChestType::NONE:
            return;
    }
}

// --- the screen ---

UIBattleArena* UIBattleArena::Instance() {
    auto* cache = engine::StaticState<CachedArena>();
    if (cache == nullptr) return nullptr;
    // The search runs only while the cached reference is empty; OnDestroy empties it, so a screen
    // made later is found again.
    if (!cache->arena) cache->arena = engine::FindObjectOfType<UIBattleArena>(true);
    return cache->arena.Get();
}

void UIBattleArena::OnDestroy() {
    auto* cache = engine::StaticState<CachedArena>();
    // The cache is cleared only by the screen it refers to, so destroying another instance leaves
    // it intact.
    if (cache != nullptr && cache->arena.Get() == this) cache->arena = {};
}

// The mode is looked up by the type's distance from MachineType::Knight, so the table depends on
// the order of that enum: a type inserted in its range needs an entry at the same place here.
// Distance 0 gives KNIGHTS, 1 PYRAMID, 3 ZAROVODU and 8 CHICKEN; a negative distance, or 9 and
// more, falls back to KNIGHTS.
UIBattleArena::E_MODE UIBattleArena::SetMode(MachineType type) {
    constexpr std::array<Mode, 9> kByType{Mode::KNIGHTS,  Mode::PYRAMID, Mode::KNIGHTS,
                                          Mode::ZAROVODU, Mode::KNIGHTS, Mode::KNIGHTS,
                                          Mode::KNIGHTS,  Mode::KNIGHTS, Mode::CHICKEN};
    const auto offset =
        static_cast<std::int32_t>(type) - static_cast<std::int32_t>(MachineType::Knight);
    if (offset < 0 || offset >= static_cast<std::int32_t>(kByType.size())) return Mode::KNIGHTS;
    return kByType[static_cast<std::size_t>(offset)];
}

void UIBattleArena::OnEnable() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    machineType_ = machine != nullptr ? machine->type : MachineType::ReelsOne;
    // A machine without prize values is only logged. The screen still opens, because the free-spin
    // flow goes on from CloseWindow, which is reached by playing the picks.
    if (machine != nullptr && MachineValues<PrizePickMachine>(machine) == nullptr) {
        engine::log::Error("UIBattleArena - the " + MachineTypeName(machine->type) +
                               " machine has no prize to pick; its chests show zeros",
                           Name());
    }
    Initialize();
}

// Looked up at each call instead of being stored, so the getters follow the machine currently in
// the engine. The result can be null, and each getter has its own answer for that.
const PrizePickMachine* UIBattleArena::Machine() const {
    const SlotsEngine* slots = SlotsEngine::Instance();
    return MachineValues<PrizePickMachine>(slots != nullptr ? slots->machine() : nullptr);
}

// --- the values by mode ---

engine::Decimal UIBattleArena::GetBonusPrize() const {
    const PrizePickMachine* machine = Machine();
    return machine != nullptr ? machine->pickPrize() : Decimal();
}

// There is no test of the mode here or in GetBonusPrize, because the prize stage is played in all
// four modes.
std::vector<engine::Decimal> UIBattleArena::GetOtherBonusPrizes() const {
    const PrizePickMachine* machine = Machine();
    if (machine == nullptr) return {};
    const auto others = machine->pickOtherPrizes();
    return {others.begin(), others.end()};
}

std::int32_t UIBattleArena::GetSpinCount() const {
    const PrizePickMachine* machine = Machine();
    return arenaMode == Mode::PYRAMID && machine != nullptr ? machine->pickSpins() : 0;
}

std::vector<std::int32_t> UIBattleArena::GetOtherSpinCounts() const {
    const PrizePickMachine* machine = Machine();
    // The placeholders keep a stage that is not played at a steady size: three zeros here plus the
    // chest for the value won make four hidden chests.
    if (arenaMode != Mode::PYRAMID || machine == nullptr) {
        return std::vector<std::int32_t>(kUnplayedSpins, 0);
    }
    const auto others = machine->pickOtherSpins();
    return {others.begin(), others.end()};
}

engine::Decimal UIBattleArena::GetBonusMulti() const {
    const PrizePickMachine* machine = Machine();
    // Only these two modes reach the odds stage; GetOtherBonusMultis must test the same modes, or
    // the value won and the others would disagree.
    const bool plays = arenaMode == Mode::KNIGHTS || arenaMode == Mode::PYRAMID;
    return plays && machine != nullptr ? Decimal(machine->pickMultiplier()) : Decimal();
}

std::vector<std::int32_t> UIBattleArena::GetOtherBonusMultis() const {
    const PrizePickMachine* machine = Machine();
    const bool plays = arenaMode == Mode::KNIGHTS || arenaMode == Mode::PYRAMID;
    if (!plays || machine == nullptr) return std::vector<std::int32_t>(kUnplayedMults, 0);
    const auto others = machine->pickOtherMultipliers();
    return {others.begin(), others.end()};
}

// --- opening ---

void UIBattleArena::Initialize() {
    // The mode has to be set first: the getters and the MaxPerLine methods used for the stage
    // table below all read arenaMode.
    arenaMode = SetMode(machineType_);
    prizeSelected = -1;
    multiSelected = -1;
    spinSelected = -1;
    if (oddsLabel) oddsLabel->SetText("");
    prizeSelectionMade = false;
    oddSelectionMade = false;
    // Each count is the values not won plus one chest for the value won, so four other multipliers
    // make five odds chests. The table refers to the chest lists themselves, so CreateChests fills
    // the members.
    const struct {
        std::size_t count;
        UICenterableGrid* grid;
        Chests& chests;
        ChestType type;
        int perLine;
    } stages[] = {
        {GetOtherBonusPrizes().size() + 1, prizeGrid.Get(), prizeChests, ChestType::PRIZE,
         MaxPerLineForPrize()},
        {GetOtherSpinCounts().size() + 1, spinGrid.Get(), spinChests, ChestType::SPIN,
         MaxPerLineForSpin()},
        {GetOtherBonusMultis().size() + 1, oddsGrid.Get(), oddsChests, ChestType::ODDS,
         MaxPerLineForMultiplier()},
    };
    for (const auto& stage : stages) {
        CreateChests(stage.count, stage.grid, stage.chests);
        PrepareChests(stage.chests, stage.type);
        if (stage.grid != nullptr) {
            stage.grid->maxPerLine = stage.perLine;
            // The layout comes last, when the chests exist and the line length is set.
            stage.grid->Reposition();
        }
    }
    ShowOnly(prizeGroup);
}

void UIBattleArena::CreateChests(std::size_t count, UICenterableGrid* grid, Chests& chests) {
    if (chests.size() == count) return;
    // A machine's counts never change, so this is the first opening; a list of another
    // length is made again rather than grown, so that a stage never shows a wrong count.
    for (const auto& chest : chests) {
        if (chest) engine::Destroy(chest->gameObject());
    }
    chests.clear();
    // A stage without a grid still gets its chests, placed directly under the screen's own object.
    engine::GameObject* parent = grid != nullptr ? &grid->gameObject() : &gameObject();
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Instantiate(arenaChestPrefab, parent);
        auto* chest = made != nullptr ? made->GetComponent<UIArenaChest>() : nullptr;
        // Making chests stops at the first failure. The list is then shorter than count, so the
        // next opening clears it and tries again.
        if (chest == nullptr) {
            engine::log::Error("UIBattleArena - the chest template '" + arenaChestPrefab +
                                   "' makes no UIArenaChest",
                               Name());
            return;
        }
        chests.emplace_back(chest);
    }
}

// Undoes what the previous showing left on reused chests: the dimmed and visible numbers, the
// hidden chest pictures and the colliders that Pick switched off.
void UIBattleArena::PrepareChests(const Chests& chests, ChestType type) {
    std::int32_t index = 0;
    for (const auto& chest : chests) {
        if (!chest) continue;
        if (chest->numberLabel) {
            chest->numberLabel->SetColor({1, 1, 1, 1});
            chest->numberLabel->gameObject().SetActive(false);
        }
        if (chest->chestSprite) chest->chestSprite->SetActive(true);
        if (chest->buttonCollider) chest->buttonCollider->SetEnabled(true);
        chest->SetButton(type, index++);
    }
}

// The group is recognised by the object it refers to, so the caller passes one of the three
// members; the other two are hidden in the same pass.
void UIBattleArena::ShowOnly(const engine::Ref<engine::GameObject>& group) {
    for (const auto* stage : {&prizeGroup, &spinGroup, &oddsGroup}) {
        if (*stage) (*stage)->SetActive(stage->Get() == group.Get());
    }
}

// --- the picks ---

void UIBattleArena::ActivateColliders(const Chests& chests, bool isActive) {
    for (const auto& chest : chests) {
        if (chest && chest->buttonCollider) chest->buttonCollider->SetEnabled(isActive);
    }
}

void UIBattleArena::OpenPicked(const Chests& chests, std::int32_t picked) {
    // The index comes from a chest's button, and -1 stands for no pick yet; both are checked
    // before the list is read.
    if (picked < 0 || static_cast<std::size_t>(picked) >= chests.size()) return;
    const auto& chest = chests[static_cast<std::size_t>(picked)];
    if (!chest) return;
    if (chest->chestSprite) chest->chestSprite->SetActive(false);
    if (chest->numberLabel) chest->numberLabel->gameObject().SetActive(true);
}

void UIBattleArena::Pick(const Chests& chests, std::int32_t& selected, std::int32_t index,
                         void (UIBattleArena::*writeValues)(), const char* revealOthers,
                         void (UIBattleArena::*reveal)()) {
    // The order matters. `selected` refers to the stage's member, which writeValues reads to find
    // the picked chest, so it is stored first. The colliders go off for the whole stage, so that a
    // second click cannot start another pick, and the numbers are written before OpenPicked makes
    // one visible.
    selected = index;
    ActivateColliders(chests, false);
    (this->*writeValues)();
    OpenPicked(chests, index);
    // The other chests already hold their texts by now; the delayed call only has to show them.
    Invoke(revealOthers, reveal, kRevealDelay);
}

void UIBattleArena::RevealPrizeChest(std::int32_t index) {
    Pick(prizeChests, prizeSelected, index, &UIBattleArena::SetPrizeValues, "RevealOtherPrizes",
         &UIBattleArena::RevealOtherPrizes);
}

void UIBattleArena::RevealSpinChests(std::int32_t index) {
    Pick(spinChests, spinSelected, index, &UIBattleArena::SetSpinValues, "RevealOtherSpins",
         &UIBattleArena::RevealOtherSpins);
}

void UIBattleArena::RevealOddsChest(std::int32_t index) {
    Pick(oddsChests, multiSelected, index, &UIBattleArena::SetMultiValues, "RevealOtherOdds",
         &UIBattleArena::RevealOtherOdds);
}

void UIBattleArena::WriteValues(const Chests& chests, std::int32_t picked, const std::string& won,
                                const std::vector<std::string>& others) {
    // Counts the values not won separately from the chests. With four chests, chest 1 picked and
    // the others A, B, C, chest 0 shows A, chest 1 the value won, chest 2 B and chest 3 C. A chest
    // without a label uses up no value, and chests beyond the last value get an empty text.
    std::size_t other = 0;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (!chests[i] || !chests[i]->numberLabel) continue;
        if (static_cast<std::int32_t>(i) == picked) {
            chests[i]->numberLabel->SetText(won);
        } else {
            chests[i]->numberLabel->SetText(other < others.size() ? others[other] : "");
            ++other;
        }
    }
}

void UIBattleArena::SetPrizeValues() {
    const auto prize = [](const Decimal& value) { return value.Format(kPrizeFormat); };
    WriteValues(prizeChests, prizeSelected, prize(GetBonusPrize()),
                Texts(GetOtherBonusPrizes(), prize));
}

void UIBattleArena::SetSpinValues() {
    const auto spins = [](std::int32_t value) { return std::to_string(value); };
    WriteValues(spinChests, spinSelected, spins(GetSpinCount()),
                Texts(GetOtherSpinCounts(), spins));
}

void UIBattleArena::SetMultiValues() {
    // A multiplier that cannot be given as a 64-bit integer is shown as x0.
    const std::string won = Odds(GetBonusMulti().ToInt64().value_or(0));
    WriteValues(oddsChests, multiSelected, won,
                Texts(GetOtherBonusMultis(), [](std::int32_t value) { return Odds(value); }));
    // The multiplier also goes to the free-spin status bar, at the moment of the pick and not at
    // the close. The bar is optional, and the screen's own label is written either way.
    const FreeSpinUI* controller = FreeSpinUI::Instance();
    if (controller != nullptr && controller->freeSpinStatusBar &&
        controller->freeSpinStatusBar->oddsLabel) {
        controller->freeSpinStatusBar->oddsLabel->SetText("payout [ff0000]" + won);
    }
    if (oddsLabel) oddsLabel->SetText(won);
}

// --- the others and the next stage ---

void UIBattleArena::OpenOthers(const Chests& chests, std::int32_t picked) const {
    // Shows the texts that WriteValues put there at the pick, in the dimmed colour that sets them
    // apart from the value won. The picked chest is skipped and keeps its white number.
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const auto& chest = chests[i];
        if (!chest || static_cast<std::int32_t>(i) == picked) continue;
        if (chest->numberLabel) {
            chest->numberLabel->SetColor(disableColor);
            chest->numberLabel->gameObject().SetActive(true);
        }
        if (chest->chestSprite) chest->chestSprite->SetActive(false);
    }
}

void UIBattleArena::RevealOtherPrizes() {
    OpenOthers(prizeChests, prizeSelected);
    prizeSelectionMade = true;
    switch (arenaMode) {
        case Mode::KNIGHTS:
            Invoke("SwitchToOdds", &UIBattleArena::SwitchToOdds, kStageDelay);
            break;
        case Mode::PYRAMID:
            Invoke("SwitchToSpins", &UIBattleArena::SwitchToSpins, kStageDelay);
            break;
        case Mode::ZAROVODU:
        case Mode::CHICKEN:
            // These modes have no odds stage, so its flag is set here; otherwise OnComplete would
            // never schedule the close.
            oddSelectionMade = true;
            break;
    }
    // For KNIGHTS and PYRAMID this call does nothing yet, since the odds flag is still false;
    // their close comes from RevealOtherOdds.
    OnComplete();
}

void UIBattleArena::RevealOtherSpins() {
    OpenOthers(spinChests, spinSelected);
    // No flag is kept for the spins: the odds stage always follows them, and its own flag holds
    // the close back until then.
    Invoke("SwitchToOdds", &UIBattleArena::SwitchToOdds, kStageDelay);
}

void UIBattleArena::RevealOtherOdds() {
    OpenOthers(oddsChests, multiSelected);
    oddSelectionMade = true;
    OnComplete();
}

void UIBattleArena::SwitchToSpins() {
    ShowOnly(spinGroup);
}

void UIBattleArena::SwitchToOdds() {
    ShowOnly(oddsGroup);
}

void UIBattleArena::OnComplete() {
    // Both flags are needed, and Initialize clears them for the next showing. Each stage adds 1 s
    // before the others open and 1.5 s after, so besides the player's own time the screen takes
    // 2.5 s with one stage, 5 s for KNIGHTS and 7.5 s for PYRAMID.
    if (prizeSelectionMade && oddSelectionMade) {
        Invoke("CloseWindow", &UIBattleArena::CloseWindow, kStageDelay);
    }
}

void UIBattleArena::CloseWindow() {
    // The free-spin flow is told before the window hides. Without a controller the window still
    // closes, and the object is kept so that its chests can be used again.
    if (FreeSpinUI* controller = FreeSpinUI::Instance()) controller->SubmitBattleArena();
    gameObject().SetActive(false);
}

}  // namespace zentorra

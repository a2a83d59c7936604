/*
 * Keeps a drop-down list in step with the bet ladder and the slot engine's selected bet. A click
 * rebuilds the items and marks the current bet without notifying; a picked item comes back through
 * onSelectionChange and is turned into a bet by its index, because its text may be a play price.
 * The engine holds the bet, so captions, comparisons and tracking read it from there. Two small
 * labels beside the list show the top price and the line count.
 */
#include "slots/screen/BetPopupList.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SceneInstance.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/CurrentLevel.h"
#include "ui/layout/SizeLimits.h"
#include "ui/numbers/MetricSystem.h"

namespace zentorra {

namespace {

// Null while there is no slot engine; the list then falls back to plain bets and the two labels
// keep their text.
const SlotMachine* Machine() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

engine::Decimal CurrentBet() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->betLevelSelection : engine::Decimal();
}

}  // namespace

BetPopupList* BetPopupList::Instance() {
    return CachedSceneInstance<BetPopupList>(
        fmt::format("BetPopupList is not present in {}", engine::SceneManager::ActiveSceneName()));
}

// Looks the component up on first use and again whenever the kept reference is empty, so it works
// even before Awake has run; callers must still expect null.
engine::ui::UIPopupList* BetPopupList::betPopupList() {
    if (!popupList_) {
        popupList_ = engine::Ref<engine::ui::UIPopupList>(GetComponent<engine::ui::UIPopupList>());
    }
    return popupList_.Get();
}

// The items are rebuilt before the list's own click opens it: this behaviour comes first on the
// object.
void BetPopupList::Awake() {
    Answers("OnClick", &BetPopupList::OnClick);
    if (engine::ui::UIPopupList* list = betPopupList()) {
        // The handler holds a Ref instead of a bare this, so a selection reported after this
        // behaviour is gone is ignored.
        const engine::Ref<BetPopupList> self(this);
        list->onSelectionChange.Add([self](const std::string& item) {
            if (self) self->OnItemPressed(item);
        });
    }
}

void BetPopupList::Start() {
    if (engine::ui::UIPopupList* list = betPopupList()) {
        if (const CurrentLevelInfo* level = CurrentLevel()) {
            engine::ui::Color background = level->background;
            // Keeps the list readable over the scene: a level alpha of 0.5 is raised to 0.8, while
            // 0.9 stays.
            background.a = std::max(background.a, 0.8f);
            list->backgroundColor = background;
            list->textColor = level->buttons;
        }
    }
    SetText();
}

// Must format exactly as MakeBetList does, since UpdateBetSelection finds the current bet among
// the items by comparing text.
std::string BetPopupList::CurrentText() const {
    const SlotMachine* machine = Machine();
    const engine::Decimal bet = CurrentBet();
    const engine::Decimal amount =
        displayMultipliedBets && machine != nullptr ? machine->PlayPriceForBetLevel(bet) : bet;
    return amount.Format(BrevantoGame::numberFormat);
}

void BetPopupList::CheckLabelDigits() {
    if (!betPopupLabel) return;
    if (auto* limit = betPopupLabel->GetComponent<LimitIntLabelTextSize>())
        limit->checkLabelDigits();
}

void BetPopupList::SetText() {
    const std::string text = CurrentText();
    // This check needs the old caption, so it comes before both writes below; afterwards the texts
    // would match and the effect would not play.
    if (betPopupLabel && betPopupLabel->text() != text) {
        if (GameControlUI* hud = GameControlUI::Instance()) hud->PlayBetChangedEffect();
    }
    if (engine::ui::UIPopupList* list = betPopupList()) list->SetLabelText(text);
    // Written only if SetLabelText has not already put this text on the label.
    if (betPopupLabel && betPopupLabel->text() != text) betPopupLabel->SetText(text);
    CheckLabelDigits();
}

void BetPopupList::OnClick() {
    UpdateBetPopupChoices(false);
}

void BetPopupList::UpdateBetPopupChoices(bool selectMin) {
    engine::ui::UIPopupList* list = betPopupList();
    if (list != nullptr) list->items = MakeBetList();
    // With selectMin the lowest rung is picked through SetSelection, not the silent call. An empty
    // list goes to the other branch, where UpdateBetSelection returns at once.
    if (selectMin && list != nullptr && !list->items.empty()) {
        list->SetSelection(list->items.front());
    } else {
        UpdateBetSelection(true);
    }
}

std::vector<std::string> BetPopupList::MakeBetList() {
    // Recalculated before the count and the rungs are read, so the items match the ladder as it
    // stands now.
    BrevantoConstants::recalcPercentageBets();
    const SlotMachine* machine = Machine();
    std::vector<std::string> items;
    // Item i must stay rung i, lowest first: OnItemPressed passes the selected index straight to
    // getBet, and UpdateBetSelection takes the last item as the top rung. Skipping or sorting
    // items here would apply the wrong bet.
    for (int i = 0; i < BrevantoConstants::getBetCount(); ++i) {
        const engine::Decimal rung = BrevantoConstants::getBet(i);
        const engine::Decimal amount = displayMultipliedBets && machine != nullptr
                                           ? machine->PlayPriceForBetLevel(rung)
                                           : rung;
        items.push_back(amount.Format(BrevantoGame::numberFormat));
    }
    return items;
}

// A bet whose text is not among the items (the ladder moved with the credits) shows the top
// item as selected; the bet itself stays.
void BetPopupList::UpdateBetSelection(bool softChange) {
    engine::ui::UIPopupList* list = betPopupList();
    if (list == nullptr || list->items.empty()) return;
    const std::string text = CurrentText();
    const bool listed =
        std::find(list->items.begin(), list->items.end(), text) != list->items.end();
    // With items 10, 20 and 50 and a current bet of 100, the pick is 50; the soft path only marks
    // it, and the engine keeps 100.
    const std::string& pick = listed ? text : list->items.back();
    if (softChange) {
        list->SelectWithoutNotifying(pick);
    } else {
        list->SetSelection(pick);
    }
    CheckLabelDigits();
}

void BetPopupList::OnItemPressed(const std::string& item) {
    engine::ui::UIPopupList* list = betPopupList();
    // A missing list and a missing selection both end as -1, which is logged and leaves the bet
    // untouched.
    const int index = list != nullptr ? list->GetSelectedIndex() : -1;
    if (index < 0) {
        engine::log::Error(fmt::format("Selection not found in bet list: {}", item));
        return;
    }
    const engine::Decimal bet = BrevantoConstants::getBet(index);
    // Compared before SetBetLevel, because CurrentBet reads the engine's value and would already
    // equal the new bet afterwards.
    if (bet != CurrentBet()) {
        if (GameControlUI* hud = GameControlUI::Instance()) hud->PlayBetChangedEffect();
    }
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->SetBetLevel(bet);
    if (PlayerScore* score = PlayerScore::Instance()) score->ClearNewBetAvailable();
    // Comes after SetBetLevel, since the event reports the bet it reads back from the engine.
    TrackBetChange();
}

void BetPopupList::TrackBetChange() {
    const Player* player = App::Player();
    // Only a new player can send the first-change event: with no player, or one who is not new,
    // the flag drops before it is tested. A new player's first pick sends CHANGE_BET_FTUX with the
    // bet in the event's name; later picks send GAMEPLAY_CHANGE_BET.
    if (player == nullptr || !player->isNew) firstBetChangeEver = false;
    const engine::Decimal bet = CurrentBet();
    if (firstBetChangeEver) {
        TrackerManager::Instance().track(
            fmt::format("{} {}", Events::CHANGE_BET_FTUX, bet.ToString()),
            engine::JsonObject{{"Count", engine::Json("1")}});
        firstBetChangeEver = false;
    } else {
        TrackerManager::Instance().track(
            Events::GAMEPLAY_CHANGE_BET,
            engine::JsonObject{{"Bet Selected", engine::Json(bet.ToString())}});
    }
}

void GamePriceLabel::Awake() {
    label = engine::Ref<engine::ui::UILabel>(GetComponent<engine::ui::UILabel>());
}

namespace {
// A type of its own, by which the setter and the label reach the same entry in EngineState.
struct HighRollerSwitch {
    std::function<bool()> isEnabled;
};
}  // namespace

// An empty function is allowed and counts as off, because OnEnable tests it before the call.
void GamePriceLabel::SetHighRollerSwitch(std::function<bool()> isEnabled) {
    engine::EngineState<HighRollerSwitch>().isEnabled = std::move(isEnabled);
}

void GamePriceLabel::OnEnable() {
    BrevantoConstants::recalcPercentageBets();
    const int count = BrevantoConstants::getBetCount();
    const SlotMachine* machine = Machine();
    // The count check also protects getBet(count - 1) from an index of -1 on an empty ladder.
    if (count <= 0 || machine == nullptr || !label) return;
    const engine::Decimal top = machine->PlayPriceForBetLevel(BrevantoConstants::getBet(count - 1));
    engine::Decimal price;
    if (priceToDisplay == kDefaultPrice) {
        price = top;
    } else if (priceToDisplay == kPreHighRollerPrice) {
        // A hundredth of the top price: 5000 shows as 50.
        price = top / engine::Decimal(100);
    } else {
        engine::log::Error(fmt::format("'{}' not implemented in GamePriceLabel", priceToDisplay));
    }
    const auto& highRoller = engine::EngineState<HighRollerSwitch>().isEnabled;
    // High-roller mode replaces whichever price was worked out above. The switch is asked on each
    // enable, so a change of mode shows the next time the label is enabled.
    if (highRoller && highRoller()) {
        label->SetText(kNoLimit);
        return;
    }
    label->SetText(abbreviate ? MetricSystem::ConvertCurrencyToMetric(price, 2, 0, 1, 10)
                              : price.Format(BrevantoGame::numberFormat));
}

void MachineLinesLabel::Start() {
    const SlotMachine* machine = Machine();
    auto* label = GetComponent<engine::ui::UILabel>();
    if (machine != nullptr && label != nullptr)
        label->SetText(std::to_string(machine->numberOfLines()));
}

}  // namespace zentorra

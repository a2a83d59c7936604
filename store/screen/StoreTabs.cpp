/*
 * Fills and drives the store's tab strip: it makes a button and a contents object per purchase
 * type, puts packages into them and turns a press into a purchase call. Packages come from
 * StoreController::GetDisplayPurchases and pass through the contents' Setup to the Setup of a row
 * or button, which keeps its own copy for the later press. In the radio layout a checked row
 * reports up to its StoreTabContentsRadio, whose selectedIndex decides what the buy button buys;
 * in the grid layout a button buys by itself. Start and SwitchToTab both make sure the tabs exist
 * first. Press handlers hold an engine::Ref and test it, so a press after the target is gone does
 * nothing.
 */
#include "store/screen/StoreTabs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "store/PackagesManager.h"
#include "store/StoreConfig.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"
#include "store/billing/InAppPurchasesManager.h"
#include "store/screen/ItemDisplay.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {
namespace {

// The counter behind NewRadioGroup. It lives in engine::StaticState, so separate strips and
// contents draw from one sequence and their toggles do not share a group.
struct RadioGroups {
    int next = 1000;
};

std::string Price(double dollars, std::string_view pattern) {
    // An amount that cannot be converted falls back to a zero Decimal, so the label shows a zero
    // price instead of failing.
    const auto amount = engine::Decimal::FromDouble(dollars).value_or(engine::Decimal());
    return fmt::format("${}", amount.Format(pattern));
}

std::string Amount(const engine::Decimal& amount) {
    return amount.Format("#,##0");
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    // An unbound label is skipped, so a template may leave out labels it has no room for.
    if (label) label->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    // Compares the object's own flag, not whether its parents are shown, and skips SetActive when
    // nothing would change.
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

int NewRadioGroup() {
    RadioGroups* groups = engine::StaticState<RadioGroups>();
    // Post-increment hands out the stored number and then advances it: the first caller gets 1000,
    // the next 1001. When there is no state to read, the starting number is returned.
    return groups != nullptr ? groups->next++ : 1000;
}

void CentreGrid(engine::ui::UIGrid& grid) {
    // Laying out first puts the children back on the grid's plain positions, so the shift below
    // starts afresh on a repeated call and does not add up.
    grid.Reposition();
    const auto shown = engine::ui::LayoutChildren(grid.gameObject(), grid.sorted, true);
    if (shown.empty()) return;
    const bool horizontal = grid.arrangement == engine::ui::UIGrid::Arrangement::Horizontal;
    const float cell = horizontal ? grid.cellWidth : grid.cellHeight;
    // The span runs from the first child's centre to the last one's, hence one cell fewer than
    // children. Three children with a 60-wide cell stand at 0, 60 and 120; the span is 120, and
    // moving each by 60 gives -60, 0 and 60. The children are treated as a single line.
    const float span = cell * static_cast<float>(shown.size() - 1);
    for (engine::GameObject* child : shown) {
        auto& transform = engine::ui::Transform::Of(*child);
        auto position = transform.localPosition();
        if (horizontal) {
            position.x -= span / 2;
        } else {
            // A vertical grid grows downwards, towards negative y, so centring moves the children
            // up.
            position.y += span / 2;
        }
        transform.SetLocalPosition(position);
    }
}

// --- tab buttons and the strip ---

void StoreTabButton::SetSprite(Consumable consumable) {
    // Recorded before the sprite test, because SwitchToTab finds a tab by this value even when the
    // button has no picture.
    tabCurrency = consumable;
    if (!sprite) return;
    // Credits is the fallback picture: a type without a branch below, such as bundles, shows it.
    VariableSpriteType type = VariableSpriteType::credits;
    if (consumable == Consumable::powerups) type = VariableSpriteType::powerups;
    if (consumable == Consumable::keys) type = VariableSpriteType::keys;
    if (consumable == Consumable::eggs) type = VariableSpriteType::eggs;
    sprite->ChangeSprite(type, 1);
}

// Keeps the button's marker and its contents in step; Switch relies on this to close the other
// tabs and open the chosen one.
void StoreTabButton::ActivateTab(bool state) {
    if (checkbox) checkbox->SetChecked(state);
    SetShown(tab, state);
}

void StoreTabs::EnsureTabs() {
    if (created_) return;
    created_ = true;
    CreateTabs(StoreConfig::Current().availablePurchases);
}

void StoreTabs::CreateTabs(const std::vector<Consumable>& data) {
    // Set here as well as in EnsureTabs, so that calling CreateTabs directly also stops Start from
    // building a second set.
    created_ = true;
    // The group is drawn once per strip and shared by its buttons; a later call reuses it.
    if (group_ == 0) group_ = NewRadioGroup();
    const std::string& buttonPrefab = useRadio ? tabButtonPrefab : tabButtonPrefab_horizontal;
    const std::string& contentsPrefab = useRadio ? tabContentsRadioPrefab : tabContentsPrefab;
    engine::ui::UIGrid* buttonGrid =
        useRadio ? tabButtonsGrid.Get() : tabButtonsGrid_horizontal.Get();
    for (std::size_t index = 0; index < data.size(); ++index) {
        const Consumable type = data[index];
        if (std::find(hideInStore.begin(), hideInStore.end(), type) != hideInStore.end()) continue;
        engine::GameObject* buttonObject = engine::Instantiate(
            buttonPrefab, buttonGrid != nullptr ? &buttonGrid->gameObject() : nullptr);
        engine::GameObject* contents = engine::Instantiate(contentsPrefab, tabContentsRoot.Get());
        auto* button =
            buttonObject != nullptr ? buttonObject->GetComponent<StoreTabButton>() : nullptr;
        // A tab needs both halves. When one is missing the other is destroyed, so no button
        // without contents, or contents without a button, stays on screen.
        if (button == nullptr || contents == nullptr) {
            engine::log::Error(
                fmt::format("The store tab of {} could not be made", ConsumableName(type)));
            if (buttonObject != nullptr) engine::Destroy(*buttonObject);
            if (contents != nullptr) engine::Destroy(*contents);
            continue;
        }
        // The number is the position in data, counting hidden types too: with the second of three
        // types hidden, the names start with 0 and 2.
        buttonObject->SetName(fmt::format("{} - {}", index, ConsumableName(type)));
        button->SetSprite(type);
        button->SetTabContents(*contents);
        if (button->checkbox) button->checkbox->group = group_;
        const engine::Ref<StoreTabButton> pressed(button);
        const engine::Ref<StoreTabs> self(this);
        // The search includes children because BuildTabButton puts the UIButton on the plate below
        // the root, not on the root itself.
        if (auto* press = buttonObject->GetComponentInChildren<engine::ui::UIButton>(true)) {
            press->onClick.Add([self, pressed] {
                if (self) self->StartSwitch(pressed);
            });
        }
        if (useRadio) {
            if (auto* radio = contents->GetComponent<StoreTabContentsRadio>()) radio->Setup(type);
        }
        // Tested before the button is added, so the open tab is the first one really made, even if
        // earlier types were hidden or failed.
        const bool first = tabButtons.empty();
        tabButtons.emplace_back(button);
        if (first) {
            button->ActivateTab(true);
        } else {
            contents->SetActive(false);
        }
    }
    if (buttonGrid != nullptr) buttonGrid->Reposition();
}

void StoreTabs::SwitchToTab(Consumable selection) {
    EnsureTabs();
    for (const auto& button : tabButtons) {
        if (button && button->tabCurrency == selection) StartSwitch(button);
    }
}

void StoreTabs::StartSwitch(engine::Ref<StoreTabButton> chosen) {
    // A coroutine needs an active, enabled strip; a switch asked for while the strip is hidden is
    // dropped, not kept for later.
    if (IsActiveAndEnabled()) StartCoroutine(Switch(std::move(chosen)));
}

// Takes the Ref by value because the coroutine outlives the call that started it, and tests it
// after the wait because the button may be destroyed meanwhile. The other tabs close before the
// chosen one opens, so two contents are not left showing together.
engine::Routine StoreTabs::Switch(engine::Ref<StoreTabButton> chosen) {
    co_await engine::WaitForEndOfFrame{};
    if (!chosen) co_return;
    for (const auto& button : tabButtons) {
        if (button && button != chosen) button->ActivateTab(false);
    }
    chosen->ActivateTab(true);
    const bool credits = chosen->tabCurrency == Consumable::credits;
    for (const auto& partner : creditTabActivePartners) SetShown(partner, credits);
}

void StoreTabs::RefreshTabContents() {
    if (!tabContentsRoot) return;
    if (useRadio) {
        // Inactive objects are included, since the contents of the closed tabs are hidden and
        // would otherwise keep old packages. Setup also picks the default row again, so a row the
        // player chose gives way to the default when there is one.
        for (auto* radio : tabContentsRoot->GetComponentsInChildren<StoreTabContentsRadio>(true)) {
            radio->Setup(radio->TabType);
        }
        return;
    }
    for (auto* grid : tabContentsRoot->GetComponentsInChildren<StoreTabContents>(true)) {
        grid->Setup(grid->tabType);
    }
}

void StoreTabs::PickRandomTab() {
    if (tabButtons.empty()) return;
    // The result is used directly as an index, which needs Range to leave out its upper bound:
    // with four tabs it must give 0 to 3.
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tabButtons.size())));
    if (const auto& button = tabButtons[index]) {
        button->gameObject().SendMessage("OnClick",
                                         engine::SendMessageOptions::DontRequireReceiver);
    }
}

// --- package buttons and grid contents ---

void StoreItemButton::Setup(const PurchaseModel& purchase) {
    purchaseItem = purchase;
    packageId = purchase.Id;
    consumableType = purchase.PurchaseType;
    SetText(regPriceLabel, Price(purchase.FalsePrice, "#,##0.00"));
    SetText(salePriceLabel, Price(purchase.SalePrice, "#,##0.00"));
    SetShown(saleDisplayRoot, purchase.IsSale());
    gameObject().SetName(fmt::format("store_item_{}_{}", ConsumableName(purchase.PurchaseType),
                                     purchase.PurchaseScale()));
    if (purchase.PurchaseType == Consumable::bundles) {
        SetShown(bundleItemRoot, true);
        if (itemDisplay) itemDisplay->Hide();
        const Consumable kinds[] = {Consumable::credits, Consumable::keys, Consumable::powerups,
                                    Consumable::eggs};
        // Parallel to kinds and to the order of bundleItemDisplay. The first entry is a filler:
        // credits are a Decimal, so slot 0 takes its visibility and text from Credits() instead.
        const std::int32_t counts[] = {0, purchase.Keys(), purchase.Powerups(), purchase.Eggs()};
        // Bounded by both the displays bound and the four entries of the arrays, so a template
        // with fewer or more displays stays in range.
        for (std::size_t slot = 0; slot < bundleItemDisplay.size() && slot < 4; ++slot) {
            ItemDisplay* display = bundleItemDisplay[slot].Get();
            if (display == nullptr) continue;
            const bool shown =
                slot == 0 ? purchase.Credits() > engine::Decimal() : counts[slot] > 0;
            if (!shown) {
                display->Hide();
                continue;
            }
            display->Show();
            display->SetValue(slot == 0 ? Amount(purchase.Credits())
                                        : std::to_string(counts[slot]));
            display->SetSprite(kinds[slot], slot == 0 ? purchase.PurchaseScale() : 1);
        }
        // Centred after the loop, because the layout counts active children. A bundle of credits,
        // 2 keys, no power-ups and 1 egg closes up to three icons around the middle.
        if (bundleItemGrid) CentreGrid(*bundleItemGrid);
    } else {
        SetShown(bundleItemRoot, false);
        if (itemDisplay) {
            itemDisplay->Show();
            itemDisplay->SetSprite(purchase.PurchaseType, purchase.PurchaseScale());
            std::string value = Amount(purchase.Credits());
            // Credits are the starting value and a positive count replaces it: a package of 5 keys
            // shows "5". Should several counts be positive, the last in this order wins.
            for (const std::int32_t count :
                 {purchase.Keys(), purchase.Powerups(), purchase.Eggs()}) {
                if (count > 0) value = std::to_string(count);
            }
            itemDisplay->SetValue(value);
        }
    }
    DisplayFree(purchase.Id == kFreePackage);
}

void StoreItemButton::DisplayFree(bool isFree) {
    isFreeItem = isFree;
    SetShown(priceAndSale, !isFree);
    SetShown(freeDisplay, isFree);
}

void StoreItemButton::ClickedItem() {
    // The free package is redeemed through the controller and returns before the billing call, so
    // it does not start a payment.
    if (packageId == kFreePackage) {
        if (StoreController* controller = StoreController::GetInstance()) {
            controller->RedeemFreePackage(purchaseItem);
        }
        return;
    }
    engine::log::Warning(fmt::format("CLICKED ITEM {}. Purchasing {} ...", gameObject().Name(),
                                     purchaseItem.ToString()));
    InAppPurchasesManager::Instance().Purchase(packageId);
}

void StoreTabContents::Setup(Consumable consumable) {
    tabType = consumable;
    const std::size_t slots = buttons.size();
    const std::vector<PurchaseModel> list =
        StoreController::GetDisplayPurchases(consumable, slots, PackagePreference::LAST_PURCHASE);
    // Leaving here on an empty list also protects the size() - 1 and back() below, which need at
    // least one package.
    if (list.empty()) {
        for (const auto& button : buttons) {
            if (button) SetShown(engine::Ref<engine::GameObject>(button->gameObject()), false);
        }
        return;
    }
    for (std::size_t i = 0; i < list.size() && i < slots; ++i) {
        if (buttons[i]) buttons[i]->Setup(list[i]);
    }
    if (list.size() >= slots) return;
    // Starts at the slot the last package was just given, hides it and the ones after it, then
    // gives that package to the last slot. With 3 packages and 5 slots, slots 0 and 1 keep theirs,
    // 2 and 3 are hidden and slot 4 takes the third package. The condition i + 1 < slots spares
    // the last slot.
    for (std::size_t i = list.size() - 1; i + 1 < slots; ++i) {
        if (buttons[i]) buttons[i]->gameObject().SetActive(false);
    }
    if (buttons[slots - 1]) buttons[slots - 1]->Setup(list.back());
}

void StoreTabContents::Setup(const std::string& consumeableString) {
    // A name that matches no type leaves the contents as they are.
    if (const auto kind = ConsumableFromName(consumeableString)) Setup(*kind);
}

// --- radio rows ---

void StoreTabContentsRadioButton::Awake() {
    if (!buttonCheckbox) return;
    const engine::Ref<StoreTabContentsRadioButton> self(this);
    buttonCheckbox->onStateChange.Add([self](bool checked) {
        if (self) self->ClickedItem(checked);
    });
}

void StoreTabContentsRadioButton::Setup(const PurchaseModel& purchase,
                                        StoreTabContentsRadio& owner) {
    if (buttonCheckbox) buttonCheckbox->group = owner.RadioGroup();
    // Set before UpdateDisplay, which reads the owner's TabType to choose the picture.
    radioOwner = owner;
    package = purchase;
    UpdateDisplay();
}

bool StoreTabContentsRadioButton::IsMostPopular() const {
    // Prices are doubles, so equality is tested within a small tolerance instead of exactly.
    return std::abs(package.SalePrice - StoreTabContentsRadio::kMostPopularPrice) < 0.0005;
}

void StoreTabContentsRadioButton::UpdateDisplay(std::int32_t /*vipLevel*/) {
    const StoreServices& services = StoreServices::Current();
    const double percent = services.vipPurchasePercent(-1);
    const engine::Decimal amount = package.Amount();
    const engine::Decimal extra = services.vipAdditionalAmount(amount, true);
    SetText(initialValueLabel, Amount(amount));
    // The cast to float drops the noise of double arithmetic: 0.07 * 100 is 7.000000000000001 as a
    // double but prints as 7 once it is a float.
    SetText(purchasePercentLabel, fmt::format("+ {}% =", static_cast<float>(percent * 100)));
    SetText(finalValueLabel, Amount(amount + extra));
    SetText(priceLabel, Price(package.SalePrice, "#0.00"));
    // The multiplier mode suppresses the tag altogether. A row that is both most popular and best
    // value is labelled most popular.
    const bool tagged = !IsMultiplierWheel && (IsMostPopular() || IsBestValue);
    SetShown(specialTagDisplay, tagged);
    if (tagged) {
        SetText(specialTagLabel, IsMostPopular()
                                     ? LocalizedText("store_most_popular", "Most\nPopular")
                                     : LocalizedText("store_best_value", "Best\nValue"));
    }
    if (itemDisplay && radioOwner) {
        itemDisplay->SetSprite(radioOwner->TabType, package.PurchaseScale());
    }
}

void StoreTabContentsRadioButton::SelectedAsDefault(bool isSelected) {
    isDefault = isSelected;
    if (buttonCheckbox) buttonCheckbox->SetChecked(isSelected);
    // Called directly so that the tween and the owner's selection follow without depending on the
    // toggle's own report. A second report for the same row does no harm, since Selected stays
    // silent when the index has not changed.
    ClickedItem(isSelected);
}

void StoreTabContentsRadioButton::ClickedItem(bool isChecked) {
    if (checkGraphicTween) checkGraphicTween->Play(isChecked);
    // Unchecking only plays the tween; the owner keeps its selection until another row is checked.
    if (isChecked && radioOwner) radioOwner->Selected(*this);
}

void StoreTabContentsRadioButton::UpdateName() {
    gameObject().SetName(
        fmt::format("STCRadioButton_{}{}", package.Id, isDefault ? " (Default)" : ""));
}

// --- radio contents ---

void StoreTabContentsRadio::Awake() {
    // Drawn before the rows are made, because their Setup copies it into their toggles.
    group_ = NewRadioGroup();
    engine::GameObject* grid = RadioButtonGrid ? &RadioButtonGrid->gameObject() : &gameObject();
    for (int i = 0; i < numButtonsToMake; ++i) {
        engine::GameObject* row = engine::Instantiate(RadioButtonPrefab, grid);
        auto* button = row != nullptr ? row->GetComponent<StoreTabContentsRadioButton>() : nullptr;
        if (button == nullptr) continue;
        radioButtons.emplace_back(button);
    }
    if (RadioButtonGrid) RadioButtonGrid->Reposition();
    if (buyButton) {
        const engine::Ref<StoreTabContentsRadio> self(this);
        buyButton->onClick.Add([self] {
            if (self) self->BuyClicked();
        });
    }
}

void StoreTabContentsRadio::Setup(Consumable consumable) {
    TabType = consumable;
    buyClickedHereLast = false;
    std::vector<PurchaseModel> list = StoreController::GetDisplayPurchases(
        consumable, static_cast<std::size_t>(std::max(numButtonsToMake, 0)),
        PackagePreference::LAST_PURCHASE);
    // Dearest first. Best value goes to row 0 and the search for the default relies on this order;
    // equal prices keep the order they came in.
    std::stable_sort(list.begin(), list.end(), [](const PurchaseModel& a, const PurchaseModel& b) {
        return a.SalePrice > b.SalePrice;
    });
    for (std::size_t i = 0; i < radioButtons.size(); ++i) {
        // Flags are set before the rows' Setup, whose UpdateDisplay reads them for the tag.
        if (radioButtons[i]) radioButtons[i]->IsBestValue = i == 0;
    }
    for (std::size_t i = 0; i < list.size() && i < radioButtons.size(); ++i) {
        if (radioButtons[i]) radioButtons[i]->Setup(list[i], *this);
    }
    // Rows beyond the list are hidden and dropped, which keeps row indexes equal to list indexes:
    // with 6 rows and 4 packages the last two go.
    while (radioButtons.size() > list.size()) {
        if (radioButtons.back()) radioButtons.back()->gameObject().SetActive(false);
        radioButtons.pop_back();
    }
    if (RadioButtonGrid) RadioButtonGrid->Reposition();
    EstablishDefaultSelection();
}

void StoreTabContentsRadio::EstablishDefaultSelection() {
    for (const auto& row : radioButtons) {
        // Clearing the rows first leaves one default at the end, or none when no row fits.
        if (row) row->SelectedAsDefault(false);
    }
    // The record keeps prices as floats: compared as doubles, a last purchase of 49.99 would
    // stand above the 49.99 row.
    const Player* player = App::Player();
    const float total = player != nullptr ? player->TotalPurchase() : 0.0F;
    const float last = player != nullptr ? player->LastPurchasePrice() : 0.0F;
    StoreTabContentsRadioButton* chosen = nullptr;
    const auto mostPopular = [this]() -> StoreTabContentsRadioButton* {
        for (const auto& row : radioButtons) {
            if (row && row->IsMostPopular()) return row.Get();
        }
        return nullptr;
    };
    if (total <= 0 || last < static_cast<float>(kMostPopularPrice)) {
        chosen = mostPopular();
    } else {
        for (const auto& row : radioButtons) {
            // Going from dear to cheap and overwriting the choice ends on the cheapest row not
            // below the last price. With rows at 99.99, 49.99 and 19.99 and a last purchase of
            // 29.99, the 49.99 row wins; after a purchase of 149.99 no row fits and the most
            // popular one is used.
            if (row && static_cast<float>(row->package.SalePrice) >= last) chosen = row.Get();
        }
        if (chosen == nullptr) chosen = mostPopular();
    }
    defaultSelectedButton = chosen;
    if (chosen != nullptr) chosen->SelectedAsDefault(true);
}

void StoreTabContentsRadio::Selected(StoreTabContentsRadioButton& button) {
    const auto found = std::find(radioButtons.begin(), radioButtons.end(),
                                 engine::Ref<StoreTabContentsRadioButton>(button));
    if (found == radioButtons.end()) return;
    const int index = static_cast<int>(found - radioButtons.begin());
    const int previous = selectedIndex;
    selectedIndex = index;
    // The service hears of a change from one row to another. The first selection, coming from -1,
    // and a repeated one are not reported.
    if (previous != -1 && previous != index)
        StoreServices::Current().vipPackSelected(button.package);
}

StoreTabContentsRadioButton* StoreTabContentsRadio::SelectedRow() const {
    // The index can outlive its row, because Setup may shorten the list without resetting it.
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= radioButtons.size()) {
        return nullptr;
    }
    return radioButtons[static_cast<std::size_t>(selectedIndex)].Get();
}

void StoreTabContentsRadio::BuyClicked() {
    buyClickedHereLast = true;
    const StoreTabContentsRadioButton* row = SelectedRow();
    if (row == nullptr) {
        engine::log::Warning("No package selected on the store tab: nothing bought");
        return;
    }
    PurchaseModel purchase;
    // The order carries just the package id and whether the row was the default one.
    purchase.Id = row->package.Id;
    purchase.DefaultPackage = row->isDefault ? 1 : 0;
    InAppPurchasesManager::Instance().Purchase(std::move(purchase));
}

bool StoreTabContentsRadio::DidUserPurchaseDefault(const std::string& sku) const {
    // Three conditions must hold: the latest buy press came from these contents, the sku belongs
    // to this tab's type, and the row holding that sku is marked as default.
    if (!buyClickedHereLast || DeterminePackageType(sku) != TabType) return false;
    return std::any_of(radioButtons.begin(), radioButtons.end(), [&sku](const auto& row) {
        return row && row->isDefault && row->package.Id == sku;
    });
}

void StoreTabContentsRadio::TagAsMultiplierUnlock(std::size_t index) {
    if (index >= radioButtons.size() || !radioButtons[index]) return;
    StoreTabContentsRadioButton& row = *radioButtons[index];
    // Set before UpdateDisplay, which then hides the row's tag.
    row.IsMultiplierWheel = true;
    row.SelectedAsDefault(true);
    row.UpdateDisplay();
}

void StoreTabContentsRadio::ClearSpecialMode() {
    for (const auto& row : radioButtons) {
        if (!row) continue;
        row->IsMultiplierWheel = false;
        row->UpdateDisplay();
    }
}

// --- the grid of package buttons ---

void StoreItemGrid::Start() {
    // Buttons that are already bound are kept, and the grid is not filled a second time.
    if (!buttons.empty()) return;
    PopulateGrid(
        {"slots_credits1", "slots_credits2", "slots_credits3", "slots_credits4", "slots_credits5"},
        Consumable::credits);
}

void StoreItemGrid::PopulateGrid(const std::vector<std::string>& data, Consumable /*itemType*/) {
    engine::log::Error("Every day I'm populatin'");
    // Without a grid the buttons hang directly under this object and are not laid out.
    engine::GameObject* parent = grid ? &grid->gameObject() : &gameObject();
    for (std::size_t i = 0; i < data.size() && i < kMaxItems; ++i) {
        engine::GameObject* item = engine::Instantiate(buttonPrefab, parent);
        if (item == nullptr) continue;
        if (auto* button = item->GetComponent<StoreItemButton>()) buttons.emplace_back(button);
    }
    if (grid) grid->Reposition();
}

}  // namespace zentorra

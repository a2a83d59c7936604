#pragma once
// The tab strip of the main store window: one tab per purchase type of the store configuration,
// each listing that type's packages picked around what the player usually pays. The radio layout
// (the default) lists selectable rows with one buy button, the VIP bonus arithmetic on every row
// and a pre-selected default; the grid layout has a fixed set of package buttons, each bought by
// its own press.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class UIButton;
class UICheckbox;
class UIGrid;
class UILabel;
class UITweener;
}  // namespace engine::ui

namespace zentorra {

class ItemDisplay;
class StoreTabContentsRadio;
class VariableGameBasedSprite;

// A radio group number of its own for each owner of toggles.
int NewRadioGroup();
// Lays the grid's active children out and centres them on the grid's own position.
void CentreGrid(engine::ui::UIGrid& grid);

class StoreTabButton : public engine::Behaviour {
public:
    Consumable tabCurrency = Consumable::credits;
    engine::Ref<VariableGameBasedSprite> sprite;
    engine::Ref<engine::GameObject> tab;
    engine::Ref<engine::ui::UICheckbox> checkbox;

    void SetSprite(Consumable consumable);
    void SetTabContents(engine::GameObject& tabRoot) { tab = tabRoot; }
    void ActivateTab(bool state);
};

class StoreTabs : public engine::Behaviour {
public:
    std::string tabButtonPrefab;
    std::string tabButtonPrefab_horizontal;
    std::string tabContentsPrefab;
    bool useRadio = true;
    std::string tabContentsRadioPrefab;
    std::vector<Consumable> hideInStore;
    engine::Ref<engine::ui::UIGrid> tabButtonsGrid;
    engine::Ref<engine::ui::UIGrid> tabButtonsGrid_horizontal;
    engine::Ref<engine::GameObject> tabContentsRoot;
    std::vector<engine::Ref<StoreTabButton>> tabButtons;
    std::vector<engine::Ref<engine::GameObject>> creditTabActivePartners;

    void CreateTabs(const std::vector<Consumable>& data);
    // Completes at the end of the frame; a type without a tab changes nothing.
    void SwitchToTab(Consumable selection);
    void RefreshTabContents();
    void PickRandomTab();

protected:
    void Start() override { EnsureTabs(); }

private:
    // The tabs are made when the strip starts, or at the first switch asked before that.
    void EnsureTabs();
    void StartSwitch(engine::Ref<StoreTabButton> chosen);
    engine::Routine Switch(engine::Ref<StoreTabButton> chosen);

    bool created_ = false;
    int group_ = 0;
};

// One package button of the grid layout (also the upsell strip's).
class StoreItemButton : public engine::Behaviour {
public:
    enum class IconSize : std::int32_t { Default = 0, Small = 1, Large = 2 };
    static constexpr const char* kFreePackage = "FREE_PACKAGE_1";

    IconSize iconSize = IconSize::Default;
    engine::Ref<ItemDisplay> itemDisplay;
    engine::Ref<engine::ui::UIGrid> bundleItemGrid;
    engine::Ref<engine::GameObject> bundleItemRoot;
    // Credits, keys, power-ups, eggs.
    std::vector<engine::Ref<ItemDisplay>> bundleItemDisplay;
    engine::Ref<engine::ui::UILabel> costLabel;
    engine::Ref<engine::ui::UILabel> regLabel;
    engine::Ref<engine::ui::UILabel> regPriceLabel;
    engine::Ref<engine::GameObject> saleDisplayRoot;
    engine::Ref<engine::ui::UILabel> saleLabel;
    engine::Ref<engine::ui::UILabel> salePriceLabel;
    engine::Ref<engine::GameObject> selectedBox;
    bool isFreeItem = false;
    engine::Ref<engine::GameObject> freeDisplay;
    engine::Ref<engine::GameObject> priceAndSale;
    std::string packageId;
    std::string textureName;
    Consumable consumableType = Consumable::credits;
    PurchaseModel purchaseItem;

    void Setup(const PurchaseModel& purchase);
    void DisplayFree(bool isFree);
    void ClickedItem();
    const std::string& GetCurrencyTextureName() const { return textureName; }
};

// Grid contents: a fixed number of slots.
class StoreTabContents : public engine::Behaviour {
public:
    std::vector<engine::Ref<StoreItemButton>> buttons;
    Consumable tabType = Consumable::credits;

    // The last package always takes the last slot; the slots between stay hidden. With no
    // package every slot is hidden.
    void Setup(Consumable consumable);
    void Setup(const std::string& consumeableString);
    void Refresh() { Setup(tabType); }
};

class StoreTabContentsRadioButton : public engine::Behaviour {
public:
    PurchaseModel package;
    bool IsBestValue = false;
    bool IsMultiplierWheel = false;
    engine::Ref<engine::ui::UILabel> initialValueLabel;
    engine::Ref<engine::ui::UILabel> purchasePercentLabel;
    engine::Ref<engine::ui::UILabel> finalValueLabel;
    engine::Ref<engine::ui::UILabel> priceLabel;
    engine::Ref<engine::GameObject> specialTagDisplay;
    engine::Ref<engine::ui::UILabel> specialTagLabel;
    engine::Ref<ItemDisplay> itemDisplay;
    engine::Ref<engine::ui::UITweener> checkGraphicTween;
    engine::Ref<engine::ui::UICheckbox> buttonCheckbox;
    engine::Ref<StoreTabContentsRadio> radioOwner;
    bool isDefault = false;

    void Setup(const PurchaseModel& purchase, StoreTabContentsRadio& owner);
    void UpdateDisplay(std::int32_t vipLevel = -1);
    void SelectedAsDefault(bool isSelected);
    // The row's toggle reports its state here.
    void ClickedItem(bool isChecked);
    void UpdateName();

    const PurchaseModel& Package() const { return package; }
    const std::string& packageId() const { return package.Id; }
    bool IsDefault() const { return isDefault; }
    bool IsMostPopular() const;

protected:
    void Awake() override;
};

class StoreTabContentsRadio : public engine::Behaviour {
public:
    static constexpr double kMostPopularPrice = 19.99;

    engine::Ref<engine::ui::UIButton> buyButton;
    std::string RadioButtonPrefab;
    engine::Ref<engine::ui::UIGrid> RadioButtonGrid;
    int numButtonsToMake = 6;
    Consumable TabType = Consumable::credits;
    int selectedIndex = -1;
    engine::Ref<StoreTabContentsRadioButton> defaultSelectedButton;
    bool buyClickedHereLast = false;
    std::vector<engine::Ref<StoreTabContentsRadioButton>> radioButtons;

    void Setup(Consumable consumable);
    void Refresh() { Setup(TabType); }
    void Selected(StoreTabContentsRadioButton& button);
    // Buys the selected row's package; a selection no row holds any more buys nothing.
    void BuyClicked();
    void EstablishDefaultSelection();
    bool DidUserPurchaseFromHere() const { return buyClickedHereLast; }
    bool DidUserPurchaseDefault(const std::string& sku) const;
    void TagAsMultiplierUnlock(std::size_t index);
    void ClearSpecialMode();
    // The row the selection names; none when it names no row.
    StoreTabContentsRadioButton* SelectedRow() const;
    int RadioGroup() const { return group_; }

protected:
    void Awake() override;

private:
    int group_ = 0;
};

class StoreItemGrid : public engine::Behaviour {
public:
    static constexpr std::size_t kMaxItems = 5;

    std::string buttonPrefab;
    std::vector<engine::Ref<StoreItemButton>> buttons;
    engine::Ref<engine::ui::UIGrid> grid;

    void PopulateGrid(const std::vector<std::string>& data, Consumable itemType);

protected:
    void Start() override;
};

}  // namespace zentorra

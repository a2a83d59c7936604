/*
 * Builds the store's objects in code and registers the builders under template names. A builder
 * receives an empty root, adds widgets and behaviours under it, and binds the behaviours'
 * references to what it made. Templates refer to one another by name: the main window hands
 * StoreTabs the names of its tab templates, the radio contents name the row template, and these
 * are instantiated later. BuildStoreRoot joins the windows and stores them in StoreViewUI, through
 * which the rest of the store reaches them. Windows, popups and optional parts are left hidden, to
 * be shown by the behaviours that own them.
 */
#include "store/screen/StoreTemplates.h"

#include <fmt/format.h>

#include "engine/core/Templates.h"
#include "engine/core/TypeName.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweens.h"
#include "progression/vip/ScratchCard.h"
#include "progression/vip/VipBars.h"
#include "store/Offers.h"
#include "store/StoreController.h"
#include "store/screen/ItemDisplay.h"
#include "store/screen/ItemViews.h"
#include "store/screen/ItemsGranted.h"
#include "store/screen/SecondaryPages.h"
#include "store/screen/StoreFocusPlacement.h"
#include "store/screen/StoreFrontWindow.h"
#include "store/screen/StoreQueuePlaceHolder.h"
#include "store/screen/StoreReceipts.h"
#include "store/screen/StoreTabs.h"
#include "store/screen/StoreViewUI.h"
#include "store/screen/StoreWindowManager.h"
#include "store/screen/UIPlayerCard.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"
#include "ui/numbers/StatViewReplicator.h"
#include "ui/numbers/TickUpLabel.h"
#include "ui/screen/CameraManager.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;
using engine::ui::Vec3;

// Positions and sizes under the store screen are in units of a layout this high, with the origin
// in the centre: y runs from -540 to 540.
constexpr int kLayoutHeight = 1080;
// The store draws over every scene camera and the persistent root's.
constexpr float kStoreCameraDepth = 20;
// Above the windows' shared panel, which has depth 10, so a popup covers the main window.
constexpr int kPopupPanelDepth = 50;
// The secondary pages draw over the main window's frame, under the popups.
constexpr int kPagePanelDepth = 40;
constexpr Color kFrame{0.13F, 0.10F, 0.24F, 1};
constexpr Color kPopupFrame{0.20F, 0.14F, 0.34F, 1};
constexpr Color kGold{1, 0.84F, 0.30F, 1};
constexpr Color kRow{0.24F, 0.20F, 0.40F, 1};

void Hide(GameObject& object) {
    object.SetActive(false);
}

// A button whose press hides the object given; the button's object.
GameObject& AddCloser(GameObject& parent, const std::string& name, Vec3 position, Vec2 size,
                      const std::string& caption, GameObject& closes) {
    // The handler holds a Ref because it lives as long as the button, which may be longer than the
    // object it hides. The object may also be the window the button itself stands in.
    const engine::Ref<GameObject> target(closes);
    return windows::AddButton(parent, name, position, size, caption,
                              [target] {
                                  if (target) target->SetActive(false);
                              })
        .gameObject();
}

// A window another part of the game builds, made one of the store's popups when its template
// is registered; none otherwise.
engine::Ref<GameObject> AddTemplatePopup(GameObject& windowsRoot, std::string_view path) {
    // Checked before instantiating, so a store without that window still builds; the empty Ref
    // then ends up in the StoreViewUI field.
    if (!engine::HasTemplate(path)) return {};
    GameObject* popup = engine::Instantiate(path, &windowsRoot);
    if (popup == nullptr) return {};
    popup->AddComponent<StoreWindow>();
    // The window was built elsewhere and may have a panel already, so that one is reused and just
    // given the popups' depth.
    popup->GetOrAddComponent<engine::ui::UIPanel>().SetDepth(kPopupPanelDepth);
    Hide(*popup);
    return engine::Ref<GameObject>(*popup);
}

template <class T>
std::string WindowClassTemplate() {
    // A window class is found under the popup folder plus its type name, so the class has to be
    // registered under exactly this path for AddTemplatePopup to find it.
    return std::string(ConnectionlessPopupManager::kFolder) + engine::TypeName<T>();
}

// The VIP bar under the header, when its template is registered: a selected package previews
// on it, and its "?" opens the VIP help window.
void AddVipBar(GameObject& window) {
    if (!engine::HasTemplate(kStoreVipBarTemplate)) return;
    GameObject* bar = engine::Instantiate(kStoreVipBarTemplate, &window);
    if (bar == nullptr) return;
    engine::ui::Transform::Of(*bar).SetLocalPosition({0, 365, 0});
    // Inactive children are searched too. A bar without a display or a help button stays in the
    // window but gets no handler.
    const auto* display = bar->GetComponentInChildren<VIPBarDisplay>(true);
    if (display == nullptr || !display->helpButton) return;
    for (engine::ui::UIButton* help :
         display->helpButton->GetComponentsInChildren<engine::ui::UIButton>(true)) {
        help->onClick.Add([] {
            // The view is looked up at the press, not captured, so nothing here depends on how
            // long a particular view lives.
            if (StoreViewUI* view = StoreViewUI::Instance()) view->ShowVipWindow();
        });
    }
}

// Builds an icon with a value label next to it. The scale sits on the "Icon" object, not on the
// holder, so the icon shrinks without shrinking the text: the 120-unit tile is 48 units wide at
// scale 0.4 and 96 at 0.8.
ItemDisplay& AddItemDisplay(GameObject& parent, const std::string& name, Vec3 position,
                            float iconScale, float fontSize, Vec3 valueOffset) {
    GameObject& holder = windows::AddChild(parent, name, position);
    auto& display = holder.AddComponent<ItemDisplay>();
    GameObject& icon = windows::AddChild(holder, "Icon");
    engine::ui::Transform::Of(icon).SetLocalScale({iconScale, iconScale, 1});
    auto& tile = windows::AddSprite(icon, "Texture", {}, {120, 120}, {1, 1, 1, 1}, 3);
    display.textures.emplace_back(tile);
    auto& value = windows::AddLabel(holder, "Value", valueOffset, fontSize, 0, 4);
    value.SetColor(kGold);
    display.itemValue = value;
    return display;
}

// A store popup: a marked window under the store's queue with a frame, a title and a message.
GameObject& AddPopup(GameObject& windowsRoot, const std::string& name, const std::string& title,
                     const std::string& message, engine::ui::UILabel** messageLabel = nullptr) {
    GameObject& popup = windows::AddChild(windowsRoot, name);
    popup.AddComponent<StoreWindow>();
    popup.AddComponent<engine::ui::UIPanel>().SetDepth(kPopupPanelDepth);
    windows::AddSprite(popup, "Frame", {}, {980, 560}, kPopupFrame);
    auto& heading = windows::AddLabel(popup, "Title", {0, 200, 0}, 54, 900, 2);
    heading.SetText(title);
    heading.SetColor(kGold);
    auto& body = windows::AddLabel(popup, "Message", {0, 40, 0}, 38, 880, 2);
    body.SetText(message);
    // Handed out for popups whose text changes later; the others pass nothing and keep the message
    // given here.
    if (messageLabel != nullptr) *messageLabel = &body;
    Hide(popup);
    return popup;
}

// Builds one selectable package row, 1100 by 96, and binds the labels that
// StoreTabContentsRadioButton fills in UpdateDisplay.
void BuildRadioRow(GameObject& root) {
    engine::ui::Transform::Of(root);
    auto& row = root.AddComponent<StoreTabContentsRadioButton>();
    auto& plate = windows::AddSprite(root, "Plate", {}, {1100, 96}, kRow);
    // The collider covers the whole plate, so a press anywhere on the row toggles it, not just one
    // on the box.
    engine::ui::AddWidgetCollider(plate.gameObject());
    // A sprite's size is its scale: what stands on a sprite is its sibling, not its child.
    GameObject& check = windows::AddChild(root, "Check", {-505, 0, 0});
    windows::AddSprite(check, "Box", {}, {56, 56}, {0.9F, 0.9F, 0.9F, 1}, 2);
    // An extra object between the check and the tick, for the tween to scale. Scaling the tick
    // itself would overwrite its size, since a sprite's size is its scale.
    GameObject& pop = windows::AddChild(check, "TickPop");
    auto& tick = windows::AddSprite(pop, "Tick", {}, {40, 40}, {0.2F, 0.8F, 0.3F, 1}, 3);
    // Placed on the plate, next to the collider that receives the press, while the tick it shows
    // and hides stands elsewhere in the row.
    auto& checkbox = plate.gameObject().AddComponent<engine::ui::UICheckbox>();
    checkbox.checkSprite = engine::Ref<engine::ui::UIWidget>(tick);
    row.buttonCheckbox = checkbox;
    auto& tween = pop.AddComponent<engine::ui::TweenScale>();
    // From 0.6 to 1, the 40-unit tick grows from 24 units to its full size.
    tween.from = {0.6F, 0.6F, 1};
    tween.to = {1, 1, 1};
    tween.duration = 0.15F;
    // Disabled so it does not run on its own when the row appears; ClickedItem plays it forwards
    // or backwards.
    tween.SetEnabled(false);
    row.checkGraphicTween = engine::Ref<engine::ui::UITweener>(tween);
    row.itemDisplay = AddItemDisplay(root, "ItemDisplay", {-410, 0, 0}, 0.4F, 1, {});
    // The row has its own labels for the amounts, so the item display supplies just the picture
    // and its value label is switched off.
    row.itemDisplay->itemValue->gameObject().SetActive(false);
    row.initialValueLabel = windows::AddLabel(root, "InitialValue", {-215, 0, 0}, 36, 220, 2);
    row.purchasePercentLabel = windows::AddLabel(root, "PurchasePercent", {-30, 0, 0}, 30, 160, 2);
    row.finalValueLabel = windows::AddLabel(root, "FinalValue", {150, 0, 0}, 40, 220, 2);
    row.finalValueLabel->SetColor(kGold);
    row.priceLabel = windows::AddLabel(root, "Price", {335, 0, 0}, 36, 150, 2);
    GameObject& tag = windows::AddChild(root, "SpecialTag", {480, 0, 0});
    windows::AddSprite(tag, "Plate", {}, {120, 84}, {0.85F, 0.20F, 0.25F, 1}, 2);
    row.specialTagDisplay = tag;
    row.specialTagLabel = windows::AddLabel(tag, "Text", {}, 22, 110, 3);
    // The tag texts in UpdateDisplay contain a line break, as in "Most\nPopular".
    row.specialTagLabel->SetMultiLine(true);
    // Hidden until UpdateDisplay decides whether the row deserves a tag.
    Hide(tag);
}

void BuildKeyRing(GameObject& root) {
    engine::ui::Transform::Of(root);
    windows::AddSprite(root, "Ring", {}, {90, 90}, {0.85F, 0.75F, 0.35F, 1}, 4)
        .SetSpriteName("sprite_store_keyring");
    // Hangs below the ring's centre and is drawn over it, at depth 5 against 4. The picture is the
    // one an item display uses for keys at scale 1.
    windows::AddSprite(root, "Key", {0, -70, 0}, {40, 90}, {1, 1, 1, 1}, 5)
        .SetSpriteName(ItemDisplay::TexturePath(Consumable::keys, 1));
}

void BuildPowerUpIcon(GameObject& root) {
    engine::ui::Transform::Of(root);
    // The picture comes from ItemDisplay::TexturePath, so the page's icons match those on the
    // package buttons.
    windows::AddSprite(root, "Icon", {}, {110, 110}, {1, 1, 1, 1}, 4)
        .SetSpriteName(ItemDisplay::TexturePath(Consumable::powerups, 1));
}

void BuildEgg(GameObject& root) {
    engine::ui::Transform::Of(root);
    windows::AddSprite(root, "Shell", {}, {80, 100}, {1, 1, 1, 1}, 4)
        .SetSpriteName(ItemDisplay::TexturePath(Consumable::eggs, 1));
}

// A page of a secondary currency: its own panel, hidden until its tab shows. What is added to
// it wakes when it first shows, the view finding its visualiser then.
GameObject& AddPage(GameObject& parent, const std::string& name) {
    GameObject& page = windows::AddChild(parent, name, {0, 20, 0});
    page.AddComponent<engine::ui::UIPanel>().SetDepth(kPagePanelDepth);
    // Done before the caller adds components to the page; hiding it after that would let them wake
    // too early.
    Hide(page);
    return page;
}

// Gives a radio tab its pages for keys, power-ups and eggs. One template serves all the radio
// tabs, so each gets the same three pages, and the binding pairs a page with the currency it
// belongs to. Credits has no page.
void AddSecondaryPages(GameObject& root, StoreTabContentsRadio& contents) {
    auto& binding = root.AddComponent<SecondaryPageBinding>();
    binding.contents = contents;
    GameObject& pages = windows::AddChild(root, "Pages");

    GameObject& keyPage = AddPage(pages, "KeysPage");
    auto& keys = keyPage.AddComponent<storeKeys>();
    keys.keyRing = kKeyRingTemplate;
    keys.positionLeft = windows::AddChild(keyPage, "Left", {-260, 60, 0});
    keys.positionMiddle = windows::AddChild(keyPage, "Middle", {0, 40, 0});
    keys.positionRight = windows::AddChild(keyPage, "Right", {260, 60, 0});
    keys.keyParticles =
        windows::AddChild(keyPage, "Sparkles").AddComponent<engine::ui::ParticleSystem>();
    keys.keysRoot = windows::AddChild(keyPage, "Rings");
    binding.pages.emplace_back(Consumable::keys, keyPage.AddComponent<ItemViewKeys>());

    GameObject& powerUpPage = AddPage(pages, "PowerupsPage");
    auto& powerUps = powerUpPage.AddComponent<storePowerUps>();
    powerUps.powerUp = kPowerUpIconTemplate;
    GameObject& grid = windows::AddChild(powerUpPage, "Grid", {-260, 130, 0});
    auto& layout = grid.AddComponent<engine::ui::UIGrid>();
    // Three columns of 260 starting at x -260 stand at -260, 0 and 260, which centres the grid on
    // the page. A different column count or cell width needs a new start position too.
    layout.maxPerLine = 3;
    layout.cellWidth = 260;
    layout.cellHeight = 130;
    powerUps.grid = layout;
    // The icons' parent is the object that carries the grid, so that the grid lays them out.
    powerUps.parent = grid;
    binding.pages.emplace_back(Consumable::powerups, powerUpPage.AddComponent<ItemViewPowerups>());

    GameObject& eggPage = AddPage(pages, "EggsPage");
    auto& eggs = eggPage.AddComponent<StoreEggs>();
    eggs.eggPrefab = kEggTemplate;
    eggs.spawnPoint = windows::AddChild(eggPage, "Spawn", {0, 100, 0});
    GameObject& glow = windows::AddChild(eggPage, "Glow");
    windows::AddSprite(glow, "Light", {}, {500, 300}, {1, 0.9F, 0.5F, 0.35F}, 1);
    Hide(glow);
    eggs.glowEffect = glow;
    binding.pages.emplace_back(Consumable::eggs, eggPage.AddComponent<ItemViewEggs>());
}

void BuildTabContentsRadio(GameObject& root) {
    engine::ui::Transform::Of(root);
    auto& contents = root.AddComponent<StoreTabContentsRadio>();
    contents.RadioButtonPrefab = kRadioRowTemplate;
    GameObject& rows = windows::AddChild(root, "Rows", {0, 230, 0});
    auto& grid = rows.AddComponent<engine::ui::UIGrid>();
    grid.arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    // Rows are 96 high, leaving a gap of 10. Six rows starting at y 230 end with one at -300,
    // whose lower edge is at -348; the buy button's upper edge is at -350. More rows or taller
    // cells would run into the button.
    grid.cellHeight = 106;
    contents.RadioButtonGrid = grid;
    // The press handler is empty here because StoreTabContentsRadio::Awake adds the one that calls
    // BuyClicked.
    contents.buyButton =
        windows::AddButton(root, "BuyButton", {0, -400, 0}, {420, 100}, "BUY", [] {});
    AddSecondaryPages(root, contents);
}

void BuildItemButton(GameObject& root) {
    engine::ui::Transform::Of(root);
    auto& button = root.AddComponent<StoreItemButton>();
    windows::AddSprite(root, "Plate", {}, {260, 420}, kRow);
    button.itemDisplay = AddItemDisplay(root, "ItemDisplay", {0, 70, 0}, 0.8F, 36, {0, -110, 0});
    GameObject& bundle = windows::AddChild(root, "Bundle", {0, 60, 0});
    button.bundleItemRoot = bundle;
    GameObject& bundleGrid = windows::AddChild(bundle, "Grid");
    auto& grid = bundleGrid.AddComponent<engine::ui::UIGrid>();
    // Room for four small displays in a 260-wide plate: at full count they stand 60 apart, and
    // CentreGrid moves them to -90, -30, 30 and 90.
    grid.cellWidth = 60;
    button.bundleItemGrid = grid;
    // The order must match the kinds array in StoreItemButton::Setup, which addresses these
    // displays by index; swapping two names here would put keys under the power-ups' place.
    for (const char* slot : {"Credits", "Keys", "Powerups", "Eggs"}) {
        button.bundleItemDisplay.emplace_back(
            AddItemDisplay(bundleGrid, slot, {}, 0.3F, 24, {0, -50, 0}));
    }
    // Hidden like the sale price and the free label below; Setup turns on whichever the package
    // needs.
    Hide(bundle);
    GameObject& price = windows::AddChild(root, "PriceAndSale", {0, -150, 0});
    button.priceAndSale = price;
    button.regPriceLabel = windows::AddLabel(price, "RegularPrice", {0, 0, 0}, 34, 240, 2);
    GameObject& sale = windows::AddChild(price, "Sale", {0, 40, 0});
    button.saleDisplayRoot = sale;
    button.salePriceLabel = windows::AddLabel(sale, "SalePrice", {}, 30, 240, 2);
    Hide(sale);
    // Stands in the same place as the price group. DisplayFree shows one and hides the other, so
    // the two do not overlap.
    auto& free = windows::AddLabel(root, "Free", {0, -150, 0}, 40, 240, 2);
    free.SetText("FREE");
    button.freeDisplay = free.gameObject();
    Hide(free.gameObject());
    const engine::Ref<StoreItemButton> self(button);
    windows::AddButton(root, "Buy", {0, -200, 0}, {220, 60}, "BUY", [self] {
        if (self) self->ClickedItem();
    });
}

void BuildTabContentsGrid(GameObject& root) {
    engine::ui::Transform::Of(root);
    auto& contents = root.AddComponent<StoreTabContents>();
    GameObject& slots = windows::AddChild(root, "Slots", {-560, -20, 0});
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = engine::Instantiate(kItemButtonTemplate, &slots);
        // A slot that cannot be made is left out of the list, and the others keep their places
        // because the position comes from i.
        if (slot == nullptr) continue;
        // Slots are 280 apart for plates of 260. Counted from the parent's x of -560 they stand at
        // -560, -280, 0, 280 and 560, centred on the contents.
        engine::ui::Transform::Of(*slot).SetLocalPosition({280.0F * static_cast<float>(i), 0, 0});
        // Added from left to right. StoreTabContents::Setup treats the last entry as the slot for
        // the last package, so this order decides where that package appears.
        contents.buttons.emplace_back(slot->GetComponent<StoreItemButton>());
    }
}

void BuildTabButton(GameObject& root) {
    engine::ui::Transform::Of(root);
    auto& button = root.AddComponent<StoreTabButton>();
    auto& plate = windows::AddSprite(root, "Plate", {}, {240, 80}, kRow, 1);
    engine::ui::AddWidgetCollider(plate.gameObject());
    // On the plate because that object has the collider. StoreTabs::CreateTabs searches the
    // button's children for it and attaches the switch there.
    plate.gameObject().AddComponent<engine::ui::UIButton>();
    auto& marker = windows::AddSprite(root, "Active", {0, -44, 0}, {240, 8}, kGold, 2);
    // On the root, which has no collider of its own. A press goes through the plate's UIButton to
    // StoreTabs, which then sets this checkbox in ActivateTab, and the gold marker follows.
    auto& checkbox = root.AddComponent<engine::ui::UICheckbox>();
    checkbox.checkSprite = engine::Ref<engine::ui::UIWidget>(marker);
    button.checkbox = checkbox;
    auto& icon = windows::AddSprite(root, "Icon", {}, {220, 64}, {1, 1, 1, 1}, 2);
    auto& sprite = icon.gameObject().AddComponent<VariableGameBasedSprite>();
    sprite.makePixelPerfect = false;
    button.sprite = sprite;
}

// The spend card beside the packages.
UIPlayerCard& BuildPlayerCard(GameObject& parent) {
    GameObject& card = windows::AddChild(parent, "PlayerCard", {640, -40, 0});
    auto& player = card.AddComponent<UIPlayerCard>();
    windows::AddSprite(card, "Plate", {}, {420, 780}, kRow);
    auto& heading = windows::AddLabel(card, "Heading", {0, 340, 0}, 32, 380, 2);
    heading.SetText("YOUR SPENDING");
    player.totalSpentLabel = windows::AddLabel(card, "TotalSpent", {0, 280, 0}, 48, 380, 2);
    player.currentBonus = windows::AddLabel(card, "CurrentBonus", {0, 225, 0}, 36, 380, 2);
    player.currentBonus->SetColor(kGold);
    player.xAwayLabel = windows::AddLabel(card, "Message", {0, -350, 0}, 26, 380, 2);
    // The bar's origin is its lower end. The track is 480 high and centred at 240, so it covers 0
    // to 480 above that origin, which is -290 to 190 on the card.
    GameObject& bar = windows::AddChild(card, "Bar", {-120, -290, 0});
    windows::AddSprite(bar, "Track", {0, 240, 0}, {40, 480}, {0.1F, 0.1F, 0.15F, 1}, 2);
    auto& fillSprite = windows::AddSprite(bar, "Fill", {}, {40, 480}, {1, 1, 1, 1}, 3);
    // With the pivot at the bottom the fill grows upwards from the bar's origin and stays level
    // with the foot of the track.
    fillSprite.SetPivot(engine::ui::Pivot::Bottom);
    auto& slider = bar.AddComponent<engine::ui::UISlider>();
    slider.foreground = fillSprite.gameObject();
    slider.direction = engine::ui::UISlider::Direction::Vertical;
    // The same size as the track and the fill sprite; changing one of them alone would leave a
    // full bar too short or too long.
    slider.fullSize = {40, 480};
    player.progressBar = slider;
    player.barForegroundSprite = engine::Ref<engine::ui::UIWidget>(fillSprite);
    player.tierColors = {Color{0.55F, 0.55F, 0.60F, 1}, Color{0.35F, 0.75F, 0.35F, 1},
                         Color{0.25F, 0.55F, 0.95F, 1}, Color{0.65F, 0.35F, 0.90F, 1},
                         Color{0.95F, 0.55F, 0.20F, 1}, Color{1, 0.84F, 0.30F, 1}};
    for (int i = 0; i < 11; ++i) {
        // Eleven marks at 48 units divide the 480-unit bar into tenths: mark 0 is at -290, the
        // foot, mark 5 at -50, the middle, and mark 10 at 190, the top. The start and step have to
        // follow the bar's position and height.
        const float y = -290 + 48.0F * static_cast<float>(i);
        player.amountLabels.emplace_back(
            windows::AddLabel(card, fmt::format("Amount{}", i), {-10, y, 0}, 22, 120, 2));
        player.percentLabels.emplace_back(
            windows::AddLabel(card, fmt::format("Percent{}", i), {110, y, 0}, 22, 120, 2));
    }
    return player;
}

// Builds the window with the header, the tab strip and the spend card, and hands its parts to the
// view and to StoreFrontWindow. The tabs themselves are not made here: StoreTabs does that when it
// starts or at the first switch.
void BuildMainWindow(GameObject& windowsRoot, StoreViewUI& view) {
    GameObject& window = windows::AddChild(windowsRoot, "StoreWindow");
    window.AddComponent<StoreWindow>();
    auto& front = window.AddComponent<StoreFrontWindow>();
    windows::AddSprite(window, "Frame", {}, {1760, 1000}, kFrame);
    auto& title = windows::AddLabel(window, "Title", {-700, 445, 0}, 56, 300, 2);
    title.SetText("STORE");
    title.SetColor(kGold);
    auto& vip = windows::AddLabel(window, "VipLabel", {-380, 445, 0}, 34, 200, 2);
    vip.SetText("VIP LEVEL");
    front.VipLevelLabel = windows::AddLabel(window, "VipLevel", {-250, 445, 0}, 44, 80, 2);
    front.VipBonusLabel = windows::AddLabel(window, "VipBonus", {120, 445, 0}, 38, 620, 2);
    front.VipBonusLabel->SetColor(kGold);
    AddVipBar(window);

    // Moved left to make room for the card. The 1100-wide rows cover x -800 to 300, and the
    // 420-wide card at 640 covers 430 to 850, inside a frame that ends at 880.
    GameObject& tabsObject = windows::AddChild(window, "Tabs", {-250, 0, 0});
    auto& tabs = tabsObject.AddComponent<StoreTabs>();
    // Names for both layouts are given, so that useRadio alone decides which set StoreTabs
    // instantiates.
    tabs.tabButtonPrefab = kTabButtonTemplate;
    tabs.tabButtonPrefab_horizontal = kTabButtonHorizontalTemplate;
    tabs.tabContentsRadioPrefab = kTabContentsRadioTemplate;
    tabs.tabContentsPrefab = kTabContentsGridTemplate;
    GameObject& buttons = windows::AddChild(tabsObject, "TabButtons", {-430, 360, 0});
    auto& buttonGrid = buttons.AddComponent<engine::ui::UIGrid>();
    // Leaves 10 units between tab buttons 240 wide.
    buttonGrid.cellWidth = 250;
    tabs.tabButtonsGrid = buttonGrid;
    // At the same place as the first grid. StoreTabs puts buttons into just one of the two,
    // depending on useRadio.
    GameObject& horizontal = windows::AddChild(tabsObject, "TabButtonsHorizontal", {-430, 360, 0});
    auto& horizontalGrid = horizontal.AddComponent<engine::ui::UIGrid>();
    horizontalGrid.cellWidth = 250;
    tabs.tabButtonsGrid_horizontal = horizontalGrid;
    tabs.tabContentsRoot = windows::AddChild(tabsObject, "TabContents");
    auto& partner = windows::AddLabel(tabsObject, "CreditsNote", {0, -475, 0}, 26, 1100, 2);
    partner.SetText("Credits packages include your VIP bonus");
    // Registered as a partner of the credits tab, so a switch shows this note with credits and
    // hides it with other types.
    tabs.creditTabActivePartners.emplace_back(partner.gameObject());
    view.storeTabs = tabs;
    front.playerCard = BuildPlayerCard(window);
    AddCloser(window, "CloseButton", {820, 445, 0}, {90, 90}, "X", window);
    PlaceStoreTutorialFocus(window);
    view.storeWindow = window;
    Hide(window);
}

void BuildReceipts(GameObject& windowsRoot, StoreViewUI& view) {
    GameObject& queueObject = windows::AddChild(windowsRoot, "StoreReceiptQueue");
    queueObject.AddComponent<StoreWindow>();
    queueObject.AddComponent<engine::ui::UIPanel>().SetDepth(kPopupPanelDepth);
    auto& queue = queueObject.AddComponent<StoreReceiptQueue>();
    GameObject& panel = windows::AddChild(queueObject, "ReceiptPanel");
    auto& display = panel.AddComponent<StoreReceiptDisplay>();
    windows::AddSprite(panel, "Frame", {}, {900, 620}, kPopupFrame);
    display.receiptTitle = windows::AddLabel(panel, "Title", {0, 220, 0}, 50, 860, 2);
    display.receiptTitle->SetColor(kGold);
    // Allows a title that runs over more than one line.
    display.receiptTitle->SetMultiLine(true);
    display.itemDisplay = AddItemDisplay(panel, "ItemDisplay", {0, 40, 0}, 0.9F, 64, {0, -120, 0});
    const engine::Ref<StoreReceiptDisplay> shown(display);
    // AddButton returns the UIButton, which sits on a child of the control. The parent is kept
    // instead, so that hiding or showing it takes the caption along.
    display.collectButton =
        windows::AddButton(panel, "CollectButton", {0, -230, 0}, {340, 96}, "COLLECT",
                           [shown] {
                               if (shown) shown->Collect();
                           })
            .gameObject()
            .Parent();
    queue.storeReceiptDisplay = display;
    // Hides the queue's whole object, and the receipt panel with it, until there is something to
    // show.
    Hide(queueObject);
    view.storeReceiptQueue = queue;

    GameObject& club = windows::AddChild(windowsRoot, "ClubReceipt");
    club.AddComponent<StoreWindow>();
    club.AddComponent<engine::ui::UIPanel>().SetDepth(kPopupPanelDepth);
    auto& clubDisplay = club.AddComponent<StoreClubReceiptDisplay>();
    windows::AddSprite(club, "Frame", {}, {900, 520}, kPopupFrame);
    auto& clubTitle = windows::AddLabel(club, "Title", {0, 170, 0}, 50, 860, 2);
    clubTitle.SetText("CLUB POINTS");
    clubTitle.SetColor(kGold);
    auto& points = windows::AddLabel(club, "Points", {0, 20, 0}, 72, 860, 2);
    // The counter goes on the label's own object, as it has to find the label whose number it runs
    // up.
    clubDisplay.clubPointsAmount = points.gameObject().AddComponent<TickUpLabel>();
    const engine::Ref<StoreClubReceiptDisplay> clubShown(clubDisplay);
    clubDisplay.collectButton =
        windows::AddButton(club, "CollectButton", {0, -180, 0}, {340, 96}, "COLLECT",
                           [clubShown] {
                               if (clubShown) clubShown->Collect();
                           })
            .gameObject()
            .Parent();
    Hide(club);
    view.clubPointsReceipt = clubDisplay;
}

// Builds the whole store under one root: the controllers, the screen with its camera, the windows,
// and the view that ties them together. The root itself is left active.
void BuildStoreRoot(GameObject& root) {
    engine::ui::Transform::Of(root);
    // These behaviours sit on the root, not on the screen, so hiding the screen at the end does
    // not switch them off.
    root.AddComponent<StoreRoot>();
    root.AddComponent<StoreController>();
    root.AddComponent<CameraManager>();
    root.AddComponent<StoreClosedContextHandler>();
    root.AddComponent<StoreSpawner>();
    auto& replicator = root.AddComponent<StatViewReplicator>();

    GameObject& screen = windows::AddChild(root, "StoreScreen");
    auto& uiRoot = screen.AddComponent<engine::ui::UIRoot>();
    uiRoot.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    uiRoot.SetManualHeight(kLayoutHeight);
    screen.AddComponent<engine::ui::UIPanel>();
    auto& cameraOperator = screen.AddComponent<CameraOperator>();
    cameraOperator.ignoreOnEnable = true;
    GameObject& cameraObject = windows::AddChild(screen, "StoreCamera");
    auto& camera = cameraObject.AddComponent<engine::ui::UICamera>();
    camera.SetDepth(kStoreCameraDepth);

    GameObject& content = windows::AddChild(screen, "Content");
    // Far wider than the 1080-high layout, so no edge shows on wide displays; depth -10 keeps it
    // behind the other content.
    windows::AddSprite(content, "Backdrop", {}, {8000, 8000}, {0.05F, 0.04F, 0.10F, 1}, -10);
    GameObject& windowsRoot = windows::AddChild(content, "Windows");
    windowsRoot.AddComponent<engine::ui::UIPanel>().SetDepth(10);
    // Starts fully transparent and with its collider off, so it neither darkens the windows nor
    // catches presses. StoreWindowManager receives it as its background. At depth 20 in the
    // windows' shared panel it lies over the main window's frame and labels but below the popups,
    // which have deeper panels of their own.
    auto& dim =
        windows::AddSprite(windowsRoot, "PopupBackground", {}, {8000, 8000}, {0, 0, 0, 0}, 20);
    engine::ui::AddWidgetCollider(dim.gameObject()).SetEnabled(false);
    replicator.StatViewDuplicateParent = windows::AddChild(content, "CreditsCopy", {0, 500, 0});

    // Added before the windows, because BuildMainWindow and BuildReceipts write their results into
    // it.
    auto& view = root.AddComponent<StoreViewUI>();
    BuildMainWindow(windowsRoot, view);
    engine::ui::UILabel* messageLabel = nullptr;
    GameObject& outOfCredits = AddPopup(windowsRoot, "OutOfCreditsMessage", "OUT OF CREDITS",
                                        "Pick a package to keep playing!");
    AddCloser(outOfCredits, "OkButton", {0, -180, 0}, {300, 96}, "OK", outOfCredits);
    GameObject& failed = AddPopup(windowsRoot, "PurchaseFailedMessage", "PURCHASE FAILED",
                                  "Your purchase could not be completed.");
    AddCloser(failed, "OkButton", {0, -180, 0}, {300, 96}, "OK", failed);
    // The one popup here whose text is filled in later: AddPopup stores the label's address in
    // messageLabel, which the component takes over two lines down.
    GameObject& message = AddPopup(windowsRoot, "MessagePopup", "STORE", "", &messageLabel);
    auto& messagePopup = message.AddComponent<GeneralStoreMessagePopup>();
    messagePopup.messageLabel = messageLabel;
    messagePopup.buttonOk = AddCloser(message, "OkButton", {0, -180, 0}, {300, 96}, "OK", message);
    messagePopup.buttonClose =
        AddCloser(message, "CloseButton", {430, 220, 0}, {80, 80}, "X", message);
    // These three may come back empty. Registration is checked at this moment, so a window
    // registered after the store root is built does not appear in the view.
    view.vipHelpWindow = AddTemplatePopup(windowsRoot, kVipHelpWindowTemplate);
    view.vipStatusWindow = AddTemplatePopup(windowsRoot, WindowClassTemplate<VipStatusWindow>());
    view.scratchCard = AddTemplatePopup(windowsRoot, WindowClassTemplate<ScratchCard>());
    BuildReceipts(windowsRoot, view);
    GameObject& external = windows::AddChild(windowsRoot, "ExternalWindows");
    auto& control = external.AddComponent<ExternalStoreWindowControl>();
    control.externalWindowsParent = external;

    // On the object whose children are the store's windows, and added once they exist.
    auto& manager = windowsRoot.AddComponent<StoreWindowManager>();
    manager.background = engine::Ref<engine::ui::UIWidget>(dim);
    view.windowManager = manager;
    view.OutOfCreditsMessageWindow = outOfCredits;
    view.purchaseFailedMessage = failed;
    view.MessagePopup = message;
    view.externalWindowControl = control;
    view.statViewReplicator = replicator;
    view.StoreCamera = camera;
    view.camOperator = cameraOperator;
    view.testStoreReceipts = {{Consumable::credits, {}, 1, ReceiptType::PURCHASE},
                              {Consumable::credits, {}, 3, ReceiptType::PURCHASE},
                              {Consumable::keys, {}, 1, ReceiptType::PURCHASE}};
    // The camera is hidden separately from the screen. Showing the screen does not turn it on; it
    // needs its own SetActive.
    Hide(cameraObject);
    Hide(screen);
}

void BuildPlaceHolder(GameObject& root) {
    // No widgets are added and no darkening is asked for, so this window can take a turn in the
    // popup queue without being seen.
    windows::MakeWindowRoot(root, WindowDarkenType::None);
    root.AddComponent<StoreQueuePlaceHolder>();
}

void BuildReceiptTrigger(GameObject& root) {
    // Also without widgets or darkening: the window exists to carry its behaviour.
    windows::MakeWindowRoot(root, WindowDarkenType::None);
    root.AddComponent<StoreReceiptTrigger>();
}

// A currency group: an icon tile and its "+<amount>" label, the group being the label's parent.
engine::ui::UILabel& AddGroup(GameObject& parent, const std::string& name,
                              const std::string& icon) {
    // The icon and the label share this object, so one switch hides both. The caller keeps the
    // label and reaches the group through the label's parent; putting another object between them
    // would break that.
    GameObject& group = windows::AddChild(parent, name);
    windows::AddSprite(group, "Icon", {0, 40, 0}, {110, 110}, {1, 1, 1, 1}, 2).SetSpriteName(icon);
    auto& label = windows::AddLabel(group, "Amount", {0, -50, 0}, 40, 220, 3);
    label.SetColor(kGold);
    Hide(group);
    return label;
}

// The VIP and free-egg notices of a granted-items window, hidden until a showing needs them.
template <class Window>
void AddNotices(GameObject& root, float y, Window& window) {
    // Written as a template because the two granted-items windows have members of the same names.
    // The second notice stands 40 below the first: for y -110 they are at -110 and -150.
    auto& vip = windows::AddLabel(root, "VipNotification", {0, y, 0}, 28, 900, 2);
    vip.SetText("VIP BONUS APPLIED");
    window.VipNotification = vip.gameObject();
    Hide(vip.gameObject());
    auto& egg = windows::AddLabel(root, "FreeEggNotification", {0, y - 40, 0}, 28, 900, 2);
    egg.SetText("FREE EGG INCLUDED");
    window.FreeEggNotification = egg.gameObject();
    Hide(egg.gameObject());
}

// The collect control: the window's collect, then the window goes.
template <class Window>
engine::ui::UIButton& AddCollect(GameObject& root, Vec3 position, Window& window) {
    const engine::Ref<Window> self(window);
    return windows::AddButton(root, "CollectButton", position, {340, 96}, "COLLECT", [self] {
        if (!self) return;
        // Collecting comes before hiding, so the window is still active while it does its work.
        self->CollectButtonPressed();
        self->gameObject().SetActive(false);
    });
}

void BuildItemsGranted(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<ItemsGrantedWindow>();
    // The window is its own root object, so whatever it does to Window applies to the frame and
    // everything on it.
    window.Window = root;
    windows::AddSprite(root, "Frame", {}, {1000, 600}, kPopupFrame);
    window.MessageLabel = windows::AddLabel(root, "Message", {0, 210, 0}, 44, 920, 2);
    window.MessageLabel->SetColor(kGold);
    GameObject& groups = windows::AddChild(root, "Groups", {0, 30, 0});
    window.CreditsLabel =
        AddGroup(groups, "CreditsGroup", ItemDisplay::TexturePath(Consumable::credits, 1));
    window.KeysLabel = AddGroup(groups, "KeysGroup", ItemDisplay::TexturePath(Consumable::keys, 1));
    window.EggsLabel = AddGroup(groups, "EggsGroup", ItemDisplay::TexturePath(Consumable::eggs, 1));
    window.PowerupsLabel =
        AddGroup(groups, "PowerupsGroup", ItemDisplay::TexturePath(Consumable::powerups, 1));
    // One place per currency group, 220 apart and symmetrical about the centre. The spacing equals
    // the width given to the amount labels, so neighbours do not run into each other.
    window.GroupPositions = {{-330, 0, 0}, {-110, 0, 0}, {110, 0, 0}, {330, 0, 0}};
    AddNotices(root, -110, window);
    auto& collect = AddCollect(root, {0, -220, 0}, window);
    // Goes from the UIButton up to the control and down to its label. It depends on AddButton
    // naming that child "Caption"; renaming it there would leave this lookup without an object to
    // read from.
    window.ButtonLabel =
        collect.gameObject().Parent()->FindChild("Caption")->GetComponent<engine::ui::UILabel>();
}

void BuildItemsGrantedWithDescription(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<ItemsGrantedWithDescription>();
    windows::AddSprite(root, "Frame", {}, {1200, 640}, kPopupFrame);
    window.TitleLabel = windows::AddLabel(root, "Title", {0, 240, 0}, 48, 1100, 2);
    window.TitleLabel->SetColor(kGold);
    window.DetailsLabel = windows::AddLabel(root, "Details", {0, 170, 0}, 30, 1100, 2);
    GameObject& groups = windows::AddChild(root, "Groups", {0, 20, 0});
    window.CreditsLabel =
        AddGroup(groups, "CreditsGroup", ItemDisplay::TexturePath(Consumable::credits, 1));
    window.KeysLabel = AddGroup(groups, "KeysGroup", ItemDisplay::TexturePath(Consumable::keys, 1));
    window.EggsLabel = AddGroup(groups, "EggsGroup", ItemDisplay::TexturePath(Consumable::eggs, 1));
    window.PowerupsLabel =
        AddGroup(groups, "PowerupsGroup", ItemDisplay::TexturePath(Consumable::powerups, 1));
    // Club points are not looked up as a Consumable picture, so the sprite is named directly.
    window.ClubsLabel = AddGroup(groups, "ClubsGroup", "sprite_club_points");
    // Five places for five groups, at the same 220 step as in the smaller window, which is why the
    // frame is 1200 wide here and not 1000.
    window.GroupPositions = {{-440, 0, 0}, {-220, 0, 0}, {0, 0, 0}, {220, 0, 0}, {440, 0, 0}};
    AddNotices(root, -120, window);
    AddCollect(root, {0, -240, 0}, window);
}

}  // namespace

// Must run before the store root or one of its windows is instantiated, because builders look up
// other templates by name as they run: the grid contents, for instance, make their slots from
// kItemButtonTemplate.
void RegisterStoreTemplates() {
    engine::RegisterTemplate(StoreRootOnDemand::kTemplate, BuildStoreRoot);
    engine::RegisterTemplate(kTabButtonTemplate, BuildTabButton);
    // Both tab button names share one builder; the two layouts differ in the grid and the
    // contents, not in the button.
    engine::RegisterTemplate(kTabButtonHorizontalTemplate, BuildTabButton);
    engine::RegisterTemplate(kTabContentsRadioTemplate, BuildTabContentsRadio);
    engine::RegisterTemplate(kTabContentsGridTemplate, BuildTabContentsGrid);
    engine::RegisterTemplate(kRadioRowTemplate, BuildRadioRow);
    engine::RegisterTemplate(kItemButtonTemplate, BuildItemButton);
    engine::RegisterTemplate(kKeyRingTemplate, BuildKeyRing);
    engine::RegisterTemplate(kPowerUpIconTemplate, BuildPowerUpIcon);
    engine::RegisterTemplate(kEggTemplate, BuildEgg);
    // Window classes are registered by type instead of by a name constant.
    RegisterWindowClass<StoreQueuePlaceHolder>(BuildPlaceHolder);
    RegisterWindowClass<StoreReceiptTrigger>(BuildReceiptTrigger);
    RegisterWindowClass<ItemsGrantedWindow>(BuildItemsGranted);
    RegisterWindowClass<ItemsGrantedWithDescription>(BuildItemsGrantedWithDescription);
}

}  // namespace zentorra

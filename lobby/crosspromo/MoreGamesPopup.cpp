/*
 * Builds the partner popup and its tile template, fills the tiles from
 * InstalledAppsPlugin::PackagesToCheck, and turns a click into a request to open a partner.
 * Registration has to come first, since MakeTiles instantiates a tile by its template name. The
 * popup makes its tiles once, then refills the same ones on later openings and when new data
 * arrives. A tile does not open a partner itself: it posts kItemClick with its package name, and
 * the popup hears that and calls the bridge. The lobby button opens the window and hands it the
 * flag that decides whether closing leads back to the bonus popup.
 */
#include "lobby/crosspromo/MoreGamesPopup.h"

#include <fmt/format.h>

#include <memory>

#include "app/core/NotificationCenter.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"
#include "lobby/crosspromo/MoreGamesBonusManager.h"
#include "lobby/crosspromo/MoreGamesBonusViews.h"
#include "lobby/crosspromo/PartnerIcon.h"
#include "progression/bonuses/BonusCollectPopUp.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using plugins::InstalledAppsPlugin;

constexpr const char* kNetworkBonusReferrer = "utm_source=networkbonus";
constexpr engine::ui::Vec2 kWindowSize{1400, 800};
constexpr engine::ui::Vec2 kTileSize{240, 300};
constexpr float kAloneLineY = -20;

// Kept in the engine's state instead of a plain static; the buttons share this one value through
// the reference that bonusPopupIsShown() hands out.
struct ButtonState {
    bool bonusPopupIsShown = false;
};

// Changes ASCII a to z only, so the bytes of a multi-byte UTF-8 character pass through unchanged.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void BuildItem(engine::GameObject& root) {
    auto& item = root.AddComponent<MoreGamesItem>();
    item.radialLight = &windows::AddSprite(root, "RadialLight", {}, kTileSize, {1, 1, 1, 1}, 4);
    item.fluorescent =
        &windows::AddSprite(root, "Fluorescent", {0, 60, 0}, {200, 150}, {1, 1, 1, 1}, 5);
    auto& icon = windows::AddChild(root, "Icon", {0, 60, 0});
    auto& texture = icon.AddComponent<engine::ui::UITexture>();
    texture.SetDimensions(184, 134);
    texture.SetDepth(6);
    // Stays off until LoadIcon has a picture to show; the COMING SOON label fills the same spot
    // until then.
    texture.SetEnabled(false);
    item.texture = &texture;
    auto& soon = windows::AddLabel(root, "ComingSoon", {0, 60, 0}, 26, 180, 7);
    soon.SetText("COMING SOON");
    soon.SetColor({0.1F, 0.1F, 0.1F, 1});
    item.comingSoon = &soon.gameObject();
    item.gameTitle = &windows::AddLabel(root, "Title", {0, -44, 0}, 26, 220, 7);
    item.gameTitle->SetColor({0.1F, 0.05F, 0.2F, 1});
    // The handlers capture a Ref and test it before use, so a click after the item is gone does
    // nothing. Both buttons share one handler, which passes on only the package name and not which
    // button was hit.
    const engine::Ref<MoreGamesItem> self(&item);
    auto& play = windows::AddButton(
        root, "PlayButton", {0, -110, 0}, {190, 60}, "PLAY",
        [self] {
            if (self) self->OnButtonClick();
        },
        8);
    auto& install = windows::AddButton(
        root, "InstallButton", {0, -110, 0}, {190, 60}, "INSTALL",
        [self] {
            if (self) self->OnButtonClick();
        },
        8);
    item.playButtonUI = play.gameObject().Parent();
    item.installButtonUI = install.gameObject().Parent();
    // What an installed partner adds to the bonus, in place of the install button.
    auto& title = root.AddComponent<UIGameTitle>();
    auto& reward = windows::AddChild(root, "Reward", {80, 128, 0});
    title.amount = &windows::AddLabel(reward, "Amount", {}, 28, 80, 8);
    title.amount->SetColor({0.1F, 0.3F, 0.1F, 1});
    title.installButton = item.installButtonUI;
}

// The install bonus across the top: what is collectable now, what each install adds.
void BuildBonusRow(engine::GameObject& root, MoreGamesPopup& popup) {
    // Half of 800 is 400, so the panel sits at y 350, the label row at 290 and the none-installed
    // line at 254.
    const float top = kWindowSize.y / 2;
    auto& panelObject =
        windows::AddChild(root, "MoreGamesBonus", {-kWindowSize.x / 2 + 200, top - 50, 0});
    auto& panel = panelObject.AddComponent<UIMoreGamesBonus>();
    panel.amountLabel = &windows::AddLabel(panelObject, "Amount", {-60, 12, 0}, 24, 200, 1000);
    panel.installedLabel =
        &windows::AddLabel(panelObject, "Installed", {-60, -16, 0}, 20, 200, 1000);
    const engine::Ref<UIMoreGamesBonus> self(&panel);
    windows::AddButton(panelObject, "CollectButton", {110, 0, 0}, {170, 50}, "COLLECT", [self] {
        if (self) self->CollectButtonClick();
    });
    auto& mini = root.AddComponent<UIMoreGamesBonusMiniLabel>();
    const float row = top - 110;
    mini.bonusLabel = &windows::AddLabel(root, "Bonus", {-420, row, 0}, 28, 200, 1000);
    mini.bonusLabel->SetColor({1, 0.85F, 0.35F, 1});
    mini.installedLabel = &windows::AddLabel(root, "InstalledGames", {-140, row, 0}, 24, 320, 1000);
    mini.infoLabel = &windows::AddLabel(root, "PerInstall", {260, row, 0}, 24, 420, 1000);
    popup.noneInstalledLabel =
        &windows::AddLabel(root, "NoneInstalled", {0, top - 146, 0}, 24, 900, 1000);
    popup.noneInstalledLabel->SetText("NONE OF OUR OTHER GAMES IS INSTALLED YET");
    popup.noneInstalledLabel->SetColor({1, 0.6F, 0.5F, 1});
}

void BuildPopup(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kWindowSize, {0.16F, 0.1F, 0.3F, 1});
    auto& popup = root.AddComponent<MoreGamesPopup>();
    auto& title = windows::AddLabel(root, "Title", {0, kWindowSize.y / 2 - 50, 0}, 52, 1000);
    title.SetText("MORE GAMES");
    title.SetColor({1, 0.85F, 0.35F, 1});
    BuildBonusRow(root, popup);
    // Five columns 260 apart are centred by starting two cells left of the middle: -520, -260, 0,
    // 260, 520.
    auto& gridObject = windows::AddChild(root, "Grid", {-2 * (kTileSize.x + 20), 75, 0});
    auto& grid = gridObject.AddComponent<engine::ui::UIGrid>();
    grid.maxPerLine = 5;
    grid.cellWidth = kTileSize.x + 20;
    grid.cellHeight = kTileSize.y + 10;
    popup.moreGamesGrid = &grid;
    const engine::Ref<MoreGamesPopup> self(&popup);
    windows::AddButton(root, "CloseButton", {kWindowSize.x / 2 - 50, kWindowSize.y / 2 - 50, 0},
                       {70, 70}, "X", [self] {
                           if (self) self->ClosePopup();
                       });
}

}  // namespace

// --- MoreGamesItem ---

void MoreGamesItem::SetParams(const InstalledAppsPlugin::GameApp& app) {
    if (gameTitle) gameTitle->SetText(Upper(app.GetGameName()));
    packageName = app.GetPackageName();
    LoadIcon(app.GetAssetName());
    SetInstalled(app.isInstalled);
}

// The bridge prefetched the icon; the tile only reads the cache.
void MoreGamesItem::LoadIcon(const std::string& assetName) {
    // A tile takes an icon once. An empty asset name means there is none to load, and a tile whose
    // icon was not ready tries again at the next SetParams.
    if (imageLoaded || assetName.empty()) return;
    auto icon = LoadPartnerIcon(assetName);
    if (!icon) return;
    if (comingSoon) comingSoon->SetActive(false);
    // Set before the texture test, so a tile without its texture logs the error once and not at
    // each refill; isSetUp then stays false and the tile ignores clicks.
    imageLoaded = true;
    if (!texture) {
        engine::log::Error(fmt::format(
            "MoreGamesItem: an icon arrived for a tile that is gone ({})", ++ghostNumber));
        return;
    }
    texture->SetMainTexture(std::move(icon));
    texture->SetEnabled(true);
    isSetUp = true;
}

void MoreGamesItem::SetInstalled(bool installed) {
    // Refilling arms the tile again: after a click, hasClicked blocks further ones until SetParams
    // runs, on the next opening or data-ready notice.
    hasClicked = false;
    const engine::ui::Color tint = installed ? playColor : installColor;
    if (radialLight) radialLight->SetColor(tint);
    if (fluorescent) fluorescent->SetColor(tint);
    if (playButtonUI) playButtonUI->SetActive(installed);
    if (installButtonUI) installButtonUI->SetActive(!installed);
}

void MoreGamesItem::OnButtonClick() {
    engine::log::Info("MoreGamesItem - OnButtonClick " + packageName);
    // The first accepted click sets hasClicked before posting, so a quick second tap posts
    // nothing. Ignored clicks still show in the log line above.
    if (hasClicked || !isSetUp) return;
    hasClicked = true;
    auto data = std::make_shared<Hashtable>();
    // OnItemClick reads this value by the same key and as std::string; change both together.
    data->Set("packageName", packageName);
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), kItemClick, std::move(data));
    }
}

// --- MoreGamesPopup ---

void MoreGamesPopup::Awake() {
    ObserveNotification(*this, MoreGamesItem::kItemClick, &MoreGamesPopup::OnItemClick);
    ObserveNotification(*this, notification::OnDataReady, &MoreGamesPopup::OnDataReady);
}

void MoreGamesPopup::OnEnable() {
    if (InstalledAppsPlugin::PackagesToCheck().empty()) return;
    MakeTiles();
    Fill();
}

void MoreGamesPopup::MakeTiles() {
    // The tiles are made once and kept; later openings only refill them. Up to moreGameSize tiles
    // are made whatever the number of partners, and Fill hides the spare ones.
    if (!itemsToGenerate.empty() || !moreGamesGrid) return;
    for (std::int32_t i = 0; i < moreGameSize; ++i) {
        engine::GameObject* tile =
            engine::Instantiate(moreGamesItemPrefab, &moreGamesGrid->gameObject());
        if (tile == nullptr) return;
        // Two digits keep name order equal to index order: 02 sorts before 10.
        tile->SetName(fmt::format("MoreGamesItem{:02}", i));
        auto& transform = engine::ui::Transform::Of(*tile);
        transform.SetLocalPosition({0, 0, -10});
        transform.SetLocalScale({1, 1, 1});
        itemsToGenerate.emplace_back(tile->GetComponent<MoreGamesItem>());
    }
    moreGamesGrid->Reposition();
}

// A partner known only by its package id (the built-in list, before the server named them) has
// nothing to tell it apart from the others, so it gets no tile.
void MoreGamesPopup::Fill() {
    // Pointers into the bridge's list, not copies, so they must not be kept beyond this call.
    std::vector<const InstalledAppsPlugin::GameApp*> named;
    bool anyInstalled = false;
    for (const auto& app : InstalledAppsPlugin::PackagesToCheck()) {
        // Counts partners without a name too: with two named ones missing and an unnamed one
        // installed, two tiles appear and the none-installed line stays hidden.
        anyInstalled = anyInstalled || app.isInstalled;
        if (!app.GetGameName().empty()) named.push_back(&app);
    }
    for (std::size_t i = 0; i < itemsToGenerate.size(); ++i) {
        const auto& tile = itemsToGenerate[i];
        if (!tile) continue;
        // With ten tiles and 7 named partners, tiles 0 to 6 are filled and 7 to 9 are hidden; with
        // 12 partners, the last two get no tile.
        tile->gameObject().SetActive(i < named.size());
        if (i >= named.size()) continue;
        tile->SetParams(*named[i]);
        if (auto* title = tile->GetComponent<UIGameTitle>()) {
            title->SetParams(static_cast<std::int32_t>(i), named[i]->GetGameName(),
                             MoreGamesBonusManager::amountPerInstall, named[i]->isInstalled, "");
        }
    }
    if (noneInstalledLabel) {
        // Alone in the window's middle when there is no tile, else above the tiles.
        engine::GameObject& line = noneInstalledLabel->gameObject();
        line.SetActive(!anyInstalled);
        // With tiles the line sits at 400 - 146 = 254, the height BuildBonusRow gave it; without
        // them, at -20.
        engine::ui::Transform::Of(line).SetLocalPosition(
            {0, named.empty() ? kAloneLineY : kWindowSize.y / 2 - 146, 0});
    }
    if (moreGamesGrid) moreGamesGrid->Reposition();
}

void MoreGamesPopup::OnDataReady() {
    if (!itemsToGenerate.empty()) Fill();
}

void MoreGamesPopup::OnItemClick(const Notification& notification) {
    // A notice without data or without the package name is dropped.
    const std::string* package =
        notification.data ? notification.data->Get<std::string>("packageName") : nullptr;
    if (package != nullptr) InstalledAppsPlugin::OpenApp(*package, kNetworkBonusReferrer);
}

void MoreGamesPopup::ClosePopup() {
    gameObject().SetActive(false);
    if (!showFromBonusCollect) return;
    // Cleared before the bonus popup is enabled, so the return happens once for each opening that
    // asked for it.
    showFromBonusCollect = false;
    ConnectionlessPopupManager::EnableWindow<BonusCollectPopUp>(BonusCollectPopUp::kPriority);
}

// --- MoreGamesButton ---

bool& MoreGamesButton::bonusPopupIsShown() {
    return engine::EngineState<ButtonState>().bonusPopupIsShown;
}

void MoreGamesButton::Awake() {
    // The increase request of the install bonus reaches the button by name.
    Answers("OnClick", &MoreGamesButton::OnClick);
    ObserveNotification(*this, notification::BonusCollectShownPreviously,
                        &MoreGamesButton::OnBonusCollectShownPreviously);
    if (toUpdate) toUpdate->SetActive(MoreGamesBonusManager::CanShowMoreGames());
}

void MoreGamesButton::Start() {
    if (MoreGamesBonusManager::Instance() != nullptr) MoreGamesBonusManager::DelayedRefresh();
}

void MoreGamesButton::OnBonusCollectShownPreviously(const Notification& notification) {
    const bool* shown = notification.data ? notification.data->Get<bool>("ShownPopup") : nullptr;
    // A notice without data or without the flag counts as not shown, so an earlier true value does
    // not linger.
    bonusPopupIsShown() = shown != nullptr && *shown;
}

void MoreGamesButton::OnClick() {
    auto* popup = ConnectionlessPopupManager::EnableWindow<MoreGamesPopup>(128);
    // Written on each opening, false included, so that ClosePopup acts on the state at this click.
    // EnableWindow has already returned by now, so code that runs during the opening cannot rely
    // on the flag.
    if (popup != nullptr) popup->showFromBonusCollect = bonusPopupIsShown();
    if (MoreGamesBonusManager::Instance() != nullptr) MoreGamesBonusManager::DelayedRefresh();
}

void RegisterMoreGamesPopup() {
    engine::RegisterTemplate(MoreGamesPopup::kItemTemplate, BuildItem);
    RegisterWindowClass<MoreGamesPopup>(BuildPopup);
}

}  // namespace zentorra

/*
 * Offers the first partner game from the network promo list and pays credits once the player
 * installs it after seeing the offer. GameOfTheWeek waits for both the player data and the promo
 * list, then init decides from the player's networkPromo map whether to show the window, pay the
 * reward or do nothing. That map holds, per package, either the time of the last offer or the
 * INSTALLED mark, which stops a second payment. GameOfTheWeekWindow shows the name, reward and
 * icon, and its button opens the partner's app through InstalledAppsPlugin.
 */
#include "lobby/crosspromo/GameOfTheWeek.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/ImageRequest.h"
#include "appui/screens/LocalizedText.h"
#include "engine/core/Events.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"
#include "lobby/crosspromo/PartnerIcon.h"
#include "store/StoreController.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"
#include "ui/theme/GameCurrencyTheme.h"

namespace zentorra {
namespace {

using plugins::InstalledAppsPlugin;

// Offer times are written in this form and read back by DateTime::Parse in ShownWithinADay, so a
// change must stay parseable or the daily limit stops working.
constexpr const char* kDateFormat = "yyyy-MM-ddTHH:mm:ssZ";

std::string TextOf(const engine::JsonObject& promo, std::string_view key) {
    const engine::Json* value = promo.Find(key);
    const auto text = value != nullptr ? value->Text() : std::nullopt;
    return text ? std::string(*text) : std::string();
}

// An offer at 10:00 still counts at 09:59 the next day but no longer at 10:00. Text that does not
// parse counts as not shown, and a stored time ahead of the clock counts as shown.
bool ShownWithinADay(const std::string& stored, engine::DateTime now) {
    const auto shown = engine::DateTime::Parse(stored);
    if (!shown) return false;
    return now - *shown < std::chrono::duration_cast<engine::Ticks>(std::chrono::hours(24));
}

std::string MainCurrencyName() {
    const GameCurrencyTheme* configured = GameCurrencyTheme::Configured();
    if (configured == nullptr) return "Credits";
    GameCurrencyTheme theme = *configured;
    return theme.MainCurrencyPrettyName();
}

}  // namespace

// --- GameOfTheWeek ---

void GameOfTheWeek::Awake() {
    // Kept across scenes so that the notifications and the install check on resume still reach it
    // after a scene change.
    engine::DontDestroyOnLoad(gameObject());
    ObserveNotification(*this, notification::OnDataReady, &GameOfTheWeek::OnDataReady);
    ObserveNotification(*this, InstalledAppsPlugin::ON_INSTALLEDAPPS_RESPONDED,
                        &GameOfTheWeek::OnInstalledAppsResponded);
}

// The two notifications may come in either order. Each handler sets its own flag and calls init
// only if the other side is ready.
void GameOfTheWeek::OnDataReady() {
    onDataInitialized = true;
    const auto& promos = InstalledAppsPlugin::NetworkPromos();
    if (onInstalledAppInitialized && promos) init(*promos);
}

void GameOfTheWeek::OnInstalledAppsResponded() {
    const auto& promos = InstalledAppsPlugin::NetworkPromos();
    // An empty answer does not set the flag, so a later answer with promos can still start the
    // offer.
    if (!promos || promos->empty()) return;
    onInstalledAppInitialized = true;
    if (onDataInitialized) init(*promos);
}

void GameOfTheWeek::init(const std::vector<engine::JsonObject>& networkPromos) {
    Player* player = App::Player();
    if (networkPromos.empty() || player == nullptr || player->level < LEVEL_LOCKED) return;
    const engine::JsonObject& promo = networkPromos.front();
    promoPackageName = TextOf(promo, "package_name");
    const std::string name = TextOf(promo, "name");
    const std::string asset = TextOf(promo, "asset");
    const ApplicationConfig* config = App::Config();
    const auto ownPackage = config != nullptr ? config->Key("packageName") : std::nullopt;
    // The promo list may name this very app, which is never offered to its own player.
    if (ownPackage && *ownPackage == promoPackageName) return;
    const bool installed = InstalledAppsPlugin::IsInstalled(promoPackageName);
    auto& promos = player->networkPromo();
    // Worked out before the branches because the window, the payment below and the payment on
    // resume all use this one amount.
    installedReward = getInstalledReward(TARGET_PRICE_REWARD);
    const engine::DateTime now = engine::Clock::Current().UtcNow();
    const auto entry = promos.find(promoPackageName);
    if (entry != promos.end()) {
        if (entry->second == INSTALLED) return;
        // The map already holds an offer time, so the game was installed after an offer and the
        // reward is due. The mark is set first because addInsatalledReward saves the player, which
        // stores mark and credits together.
        if (installed) {
            entry->second = INSTALLED;
            addInsatalledReward(installedReward);
            return;
        }
        if (ShownWithinADay(entry->second, now)) {
            player->SaveState();
            return;
        }
        // Restarts the 24 hours from this offer.
        entry->second = now.Format(kDateFormat);
    } else if (installed) {
        // Installed before it was ever offered: recorded as INSTALLED without a reward, so later
        // runs stop at the check above.
        promos[promoPackageName] = INSTALLED;
        player->SaveState();
        return;
    } else {
        promos[promoPackageName] = now.Format(kDateFormat);
    }
    if (auto* window =
            ConnectionlessPopupManager::EnableWindow<GameOfTheWeekWindow>(kWindowPriority)) {
        window->init(name, asset, promoPackageName, installedReward);
    }
    // Lets OnApplicationPause look for the install when the player comes back from the store.
    checkInstallation = true;
    player->SaveState();
}

// Acts on resume, not on pause. The test for the INSTALLED mark keeps a second resume from paying
// again.
void GameOfTheWeek::OnApplicationPause(bool paused) {
    if (paused || !checkInstallation || promoPackageName.empty()) return;
    if (!InstalledAppsPlugin::IsInstalled(promoPackageName)) return;
    Player* player = App::Player();
    if (player == nullptr) return;
    auto& promos = player->networkPromo();
    const auto entry = promos.find(promoPackageName);
    if (entry == promos.end() || entry->second == INSTALLED) return;
    entry->second = INSTALLED;
    addInsatalledReward(installedReward);
}

// The reward is the credits of the store package whose price is nearest the target, or zero when
// the store offers none.
engine::Decimal GameOfTheWeek::getInstalledReward(double targetPrice) {
    const auto packages =
        StoreController::GetNearestPackagesToPrice(Consumable::credits, targetPrice, 1);
    return packages.empty() ? engine::Decimal() : packages.front().Credits();
}

void GameOfTheWeek::addInsatalledReward(const engine::Decimal& reward) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Capped before the conversion, as the player's credits are added as a 32-bit amount:
    // 3,000,000,000 becomes 2,147,483,647. Fractions are dropped, so 1250.75 pays 1250.
    const engine::Decimal capped = reward > engine::Decimal(kMax) ? engine::Decimal(kMax) : reward;
    const auto amount = static_cast<std::int32_t>(capped.Truncate().ToInt64().value_or(0));
    Player* player = App::Player();
    if (player == nullptr) return;
    player->AddCredits(amount, "");
    // Also stores the INSTALLED mark that both callers set just before.
    player->SaveState();
    // The receipt only displays the award; without a store controller the credits have still been
    // added and saved.
    if (StoreController* store = StoreController::GetInstance()) {
        store->View().QueueReceipts(
            {ConsumableAmountPair{Consumable::credits, engine::Decimal(amount), 1,
                                  ReceiptType::AWARD}},
            false);
    }
}

// --- GameOfTheWeekWindow ---

void GameOfTheWeekWindow::Awake() {
    engine::EventDispatcher* events = engine::Events();
    if (events == nullptr) return;
    listener_ = events->AddListener(
        engine::Ref<engine::Object>(this), kInstallEvent, {},
        engine::EventHandler::Plain([self = engine::Ref<GameOfTheWeekWindow>(this)] {
            if (self) self->OnInstallButton();
        }));
}

void GameOfTheWeekWindow::OnDestroy() {
    // An id of 0 means no listener is registered, either because Awake found no dispatcher or
    // because it was removed already.
    if (listener_ == 0) return;
    if (engine::EventDispatcher* events = engine::Events()) events->RemoveListener(listener_);
    listener_ = 0;
}

void GameOfTheWeekWindow::OnEnable() {
    // BuildWindow assigns the label after adding this component, so it can still be null here.
    if (bodyLabel)
        bodyLabel->SetText(LocalizedText("download_and_get_lower", "Download now and get"));
}

// Expects to be called after the window is enabled, with the amount that will be paid. A reward of
// 12500 reads "12,500 Credits" when no currency theme is configured.
void GameOfTheWeekWindow::init(const std::string& gameName, const std::string& asset,
                               const std::string& package, const engine::Decimal& reward) {
    assetName = asset;
    gamePackage = package;
    if (gameNameLabel) gameNameLabel->SetText(gameName);
    if (rewardLabel)
        rewardLabel->SetText(fmt::format("{} {}", reward.Format("#,##0"), MainCurrencyName()));
    LoadIcon();
}

void GameOfTheWeekWindow::LoadIcon() {
    if (assetName.empty()) return;
    const std::string cacheName = PartnerIconCacheName(assetName);
    // An icon not yet in the local cache is requested from the image server and shown when the
    // callback runs; a cached one is loaded at once.
    if (!net::ImageRequest::ImageInLocal(cacheName)) {
        const engine::Ref<GameOfTheWeekWindow> self(this);
        net::ImageRequest::Create(
            InstalledAppsPlugin::IMAGE_SERVER_URL() + assetName, cacheName,
            [self, this](const std::string&, const std::optional<engine::Texture>& texture) {
                // The request can outlast the window, so the captured this is used only after the
                // Ref shows the window still exists.
                if (self) {
                    OnImageLoaded(texture);
                } else {
                    engine::log::Error(
                        "GameOfTheWeekWindow: an icon arrived for a window that is gone");
                }
            },
            false, false, true);
        return;
    }
    if (imageLoaded) return;
    engine::log::Info("Loading local " + cacheName);
    OnImageLoaded(net::ImageRequest::LoadLocally({}, cacheName));
}

void GameOfTheWeekWindow::OnImageLoaded(const std::optional<engine::Texture>& texture) {
    // Marks that an answer came, even one without a picture; LoadIcon then skips loading from the
    // cache again.
    imageLoaded = true;
    if (!texture) return;
    if (!assetIconTexture) {
        engine::log::Error(
            fmt::format("GameOfTheWeekWindow: the icon widget is gone ({})", ++ghostNumber));
        return;
    }
    // The texture arrives by reference, so the widget gets its own shared copy. BuildWindow leaves
    // the widget disabled, which keeps an empty square from showing until this point.
    assetIconTexture->SetMainTexture(std::make_shared<const engine::Texture>(*texture));
    assetIconTexture->SetEnabled(true);
}

void GameOfTheWeekWindow::OnInstallButton() {
    if (!gamePackage.empty()) InstalledAppsPlugin::OpenApp(gamePackage, kReferrer);
}

// Only hides the window. The install listener stays registered until OnDestroy.
void GameOfTheWeekWindow::Close() {
    gameObject().SetActive(false);
}

namespace {

// Positions are offsets from the root's centre with y upward: for 900 by 620 the title sits at y =
// 310 - 55 = 255, the install button at y = -240 and the close button at (400, 260).
void BuildWindow(engine::GameObject& root) {
    constexpr engine::ui::Vec2 kSize{900, 620};
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, {0.1F, 0.2F, 0.38F, 1});
    auto& window = root.AddComponent<GameOfTheWeekWindow>();
    auto& title = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 55, 0}, 46, 820);
    title.SetText("GAME OF THE WEEK");
    title.SetColor({1, 0.85F, 0.35F, 1});
    windows::AddSprite(root, "IconFrame", {-210, 20, 0}, {300, 300}, {0.95F, 0.95F, 1, 1}, 2);
    auto& icon = windows::AddChild(root, "Icon", {-210, 20, 0});
    auto& texture = icon.AddComponent<engine::ui::UITexture>();
    texture.SetDimensions(280, 280);
    texture.SetDepth(3);
    texture.SetEnabled(false);
    window.assetIconTexture = &texture;
    window.gameNameLabel = &windows::AddLabel(root, "GameName", {160, 110, 0}, 40, 420, 3);
    window.bodyLabel = &windows::AddLabel(root, "Body", {160, 30, 0}, 30, 420, 3);
    auto& rewardGroup = windows::AddChild(root, "RewardGroup", {160, -40, 0});
    window.rewardLabel = &windows::AddLabel(rewardGroup, "Reward", {}, 44, 420, 3);
    window.rewardLabel->SetColor({0.55F, 1, 0.6F, 1});
    // The button only dispatches the global event; the window's listener from Awake does the
    // opening, so the two are joined by kInstallEvent alone.
    windows::AddButton(root, "InstallButton", {0, -kSize.y / 2 + 70, 0}, {300, 80}, "INSTALL", [] {
        if (engine::EventDispatcher* events = engine::Events()) {
            events->DispatchGlobal(GameOfTheWeekWindow::kInstallEvent);
        }
    });
    const engine::Ref<GameOfTheWeekWindow> self(&window);
    windows::AddButton(root, "CloseButton", {kSize.x / 2 - 50, kSize.y / 2 - 50, 0}, {70, 70}, "X",
                       [self] {
                           if (self) self->Close();
                       });
}

}  // namespace

// Must have run before GameOfTheWeek::init asks the popup manager for the window by its class.
void RegisterGameOfTheWeekWindow() {
    RegisterWindowClass<GameOfTheWeekWindow>(BuildWindow);
}

}  // namespace zentorra

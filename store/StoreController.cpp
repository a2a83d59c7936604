/*
 * Connects purchases and offers to the store's screens and picks the packages to show for a price
 * or an amount. A finished purchase refreshes the tabs, is announced by notification and then has
 * its receipts queued on the view. The package picks are static and work on models freshly
 * translated from the catalogue; they rely on its ascending order, since several take the first
 * package that is large enough. The static entry points find the controller through GetInstance
 * and do nothing when there is none.
 */
#include "store/StoreController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "appui/screens/ScreenRecognizer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "store/PackagesManager.h"
#include "store/StoreServices.h"
#include "store/screen/StoreViewUI.h"

namespace zentorra {
namespace {

struct ControllerState {
    engine::Ref<StoreController> instance;
};

// The name is lowered first, so "MainMenu" matches as well as "main". The lambda takes unsigned
// char because tolower is undefined for negative char values.
bool InMainScene() {
    std::string scene = engine::SceneManager::ActiveSceneName();
    std::transform(scene.begin(), scene.end(), scene.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scene.find("main") != std::string::npos;
}

// Prices compared as whole cents: the player record keeps its prices as floats, and 6.99 read
// back from one is 6.98999977, below the catalogue's 6.99.
std::int64_t Cents(double dollars) {
    // Rounding to the nearest cent turns 698.999977 into 699, the same as 6.99; truncating would
    // give 698.
    return std::llround(dollars * 100);
}

}  // namespace

// Tries the remembered controller, then one already in the scene. Failing that, asking for
// StoreViewUI can bring the store's objects into being, so the scene is searched again before a
// bare object is made. Null comes back only when the engine's static state is not available, which
// is why the static callers check for it.
StoreController* StoreController::GetInstance() {
    ControllerState* state = engine::StaticState<ControllerState>();
    if (state == nullptr) return nullptr;
    if (!state->instance) state->instance = engine::FindObjectOfType<StoreController>();
    if (!state->instance && StoreViewUI::GetInstance() != nullptr) {
        state->instance = engine::FindObjectOfType<StoreController>();
    }
    if (!state->instance) {
        state->instance = &engine::GameObject::Create("StoreRoot").AddComponent<StoreController>();
    }
    return state->instance.Get();
}

void StoreController::Awake() {
    // On the store template's root the store keeps the whole screen across scenes.
    if (GetComponent<StoreRoot>() != nullptr) return;
    // Detached from any parent first, so that the object kept across scenes is a root of its own.
    gameObject().Detach();
    engine::DontDestroyOnLoad(gameObject());
}

void StoreController::ForceOrientation(engine::ui::ScreenOrientation orientation) {
    engine::ui::Screen::SetOrientation(orientation);
    ScreenRecognizer::SetAutoRotation({.autoRotate = false,
                                       .landscapeLeft = false,
                                       .landscapeRight = false,
                                       .portrait = false,
                                       .portraitUpsideDown = false});
}

void StoreController::ResetAutorotation() {
    if (!InMainScene()) return;
    ScreenRecognizer::SetAutoRotation({});
}

void StoreController::ShowBuyWindow(Consumable tab, const std::string& specialMode) {
    // Orientation is forced only in a main scene, the same condition under which ResetAutorotation
    // lifts it.
    if (InMainScene()) ForceOrientation(engine::ui::ScreenOrientation::LandscapeLeft);
    view->OpenStore(tab, specialMode);
}

void StoreController::UpdateStore() {
    if (StoreController* controller = GetInstance()) controller->view->RefreshTabs();
}

void StoreController::ShowOutOfCreditsMessage() {
    view->ShowOutOfCreditsMessage();
    ShowBuyWindowAfterOOC = true;
}

// Opens the buy window only if the out-of-credits message was shown before. The flag is cleared
// either way, so one message leads to at most one opening.
void StoreController::ResumeAfterOutOfCredits() {
    if (ShowBuyWindowAfterOOC) ShowBuyWindow(Consumable::credits, "none");
    ShowBuyWindowAfterOOC = false;
}

void StoreController::HandlePurchased(const PurchaseModel& purchase) {
    if (StoreController* controller = GetInstance()) controller->DoHandlePurchase(purchase);
}

void StoreController::HandlePurchaseFailed(const NativePurchase& nativePurchase) {
    if (StoreController* controller = GetInstance()) {
        controller->view->ShowPurchaseFailed(nativePurchase);
    }
}

// Listeners to the notification run after the tabs are refreshed and before any receipt is queued.
void StoreController::DoHandlePurchase(const PurchaseModel& purchase) {
    view->RefreshTabs();
    NotifyPurchaseCompleted();
    DisplayReceipts(purchase);
}

void StoreController::NotifyPurchaseCompleted() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnPurchaseCompleted);
    }
}

void StoreController::DisplayReceipts(const PurchaseModel& purchase) {
    view->QueueReceipts(purchase.EasyAmountsList(), true);
    if (purchase.ClubsApplied) view->QueueClubReceipt(purchase.ClubsContribution);
    view->QueueVipStatus(purchase);
    // A zero amount means no card was given; the default scratchCard service leaves it at zero.
    if (purchase.ScratchCardAmount > engine::Decimal()) {
        view->QueueScratchCard(purchase, purchase.TypeOfScratchcard);
    }
}

// Grants the package at most once per stored flag; without a player nothing is granted and the
// flag stays unset. Credits and flag are saved before the receipts and the server flush, so
// neither of those can run ahead of the saved grant.
void StoreController::RedeemFreePackage(const PurchaseModel& freebie) {
    Player* player = App::Player();
    if (player == nullptr) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(kGotFreeItemKey)) {
        engine::log::Warning("The free package was taken already; " + freebie.Id + " not granted");
        return;
    }
    player->AddCredits(freebie.Credits(), "");
    prefs.SetInt(kGotFreeItemKey, 1);
    // The credits and the taken flag reach the store in one flush.
    player->SaveState();
    // The scratch-card step writes the card type and amount into the model, so it works on a copy
    // and the receipts are drawn from that copy.
    PurchaseModel card = freebie;
    StoreServices::Current().scratchCard(card);
    DisplayReceipts(card);
    if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
    UpdateStore();
}

std::vector<PurchaseModel> StoreController::TranslatePackages(Consumable kind) {
    std::vector<PurchaseModel> models;
    if (const auto list = PackagesManager::GetListToUseForGame(ConsumableName(kind))) {
        for (const Package& package : *list) models.push_back(MakePurchaseModel(package));
    }
    return models;
}

std::vector<PurchaseModel> StoreController::GetDisplayPurchases(Consumable kind, std::size_t count,
                                                                PackagePreference preference) {
    if (preference != PackagePreference::LAST_PURCHASE) return {};
    const Player* player = App::Player();
    const double last = player != nullptr ? player->LastPurchasePrice() : 0.0;
    // The last price paid is raised to the minimum: after a 4.99 purchase the target is 19.99,
    // after 49.99 it is 49.99. Without a player the target is also 19.99.
    return PullNearestPackagesFromList(TranslatePackages(kind),
                                       std::max(last, minimumPreferredPurchase), count, false);
}

std::vector<PurchaseModel> StoreController::GetNearestPackagesToPrice(Consumable kind,
                                                                      double priceTarget,
                                                                      std::size_t count) {
    return PullNearestPackagesFromList(TranslatePackages(kind), priceTarget, count, false);
}

std::vector<PurchaseModel> StoreController::PullNearestPackagesFromList(
    std::vector<PurchaseModel> packages, double priceTarget, std::size_t count,
    bool preferredIsCheapestPackage) {
    if (packages.empty() || count == 0) return {};
    std::size_t anchor = packages.size();
    for (std::size_t i = 0; i < packages.size(); ++i) {
        // The list ascends in price, so the first match is the cheapest package that reaches the
        // target.
        if (Cents(packages[i].SalePrice) >= Cents(priceTarget)) {
            anchor = i;
            break;
        }
    }
    if (anchor == packages.size()) {
        // No package reaches the target, so the closest price is taken. With <= a tie goes to the
        // later package.
        anchor = 0;
        for (std::size_t i = 1; i < packages.size(); ++i) {
            if (std::abs(packages[i].SalePrice - priceTarget) <=
                std::abs(packages[anchor].SalePrice - priceTarget)) {
                anchor = i;
            }
        }
    }
    // Here the list keeps its catalogue order; the anchor is not moved to the end as it is below.
    if (count >= packages.size()) return packages;
    std::ptrdiff_t start = static_cast<std::ptrdiff_t>(anchor);
    // Puts count / 2 packages before the anchor; with preferredIsCheapestPackage the window starts
    // at the anchor itself.
    if (!preferredIsCheapestPackage) start -= static_cast<std::ptrdiff_t>(count / 2);
    // The window is then pushed back inside the list. With six packages, a count of 3 and anchor
    // 5, start is 4, the window would end at 6, and start drops to 3. Since count is smaller than
    // the list here, start cannot fall below 0.
    start = std::max<std::ptrdiff_t>(start, 0);
    const auto size = static_cast<std::ptrdiff_t>(packages.size());
    const auto n = static_cast<std::ptrdiff_t>(count);
    while (start + n - 1 >= size) --start;
    std::vector<PurchaseModel> window;
    std::optional<PurchaseModel> anchored;
    for (std::ptrdiff_t i = start; i < start + n; ++i) {
        if (static_cast<std::size_t>(i) == anchor) {
            anchored = packages[static_cast<std::size_t>(i)];
        } else {
            window.push_back(packages[static_cast<std::size_t>(i)]);
        }
    }
    // The anchor always lies inside the window, so the result holds exactly count packages. Anchor
    // 4 of six with a count of 3 gives the order 3, 5, 4.
    if (anchored) window.push_back(std::move(*anchored));
    return window;
}

std::optional<PurchaseModel> StoreController::GetTargetPackageToPrice(Consumable kind,
                                                                      double priceTarget) {
    std::vector<PurchaseModel> packages = TranslatePackages(kind);
    if (packages.empty()) return std::nullopt;
    for (PurchaseModel& package : packages) {
        // Strictly above the target, unlike the at-or-above test in PullNearestPackagesFromList. A
        // package whose TargetSalePrice is 0 is passed over.
        if (package.TargetSalePrice != 0 && Cents(package.TargetSalePrice) > Cents(priceTarget)) {
            return std::move(package);
        }
    }
    // Nothing lies above the target, so the last package of the list stands in. Moving out of the
    // list is fine, as it is a local copy.
    return std::move(packages.back());
}

std::optional<PurchaseModel> StoreController::GetNearestPackageToAmount(
    const engine::Decimal& credits) {
    std::vector<PurchaseModel> packages = TranslatePackages(Consumable::credits);
    if (packages.empty()) return std::nullopt;
    for (PurchaseModel& package : packages) {
        // The first package that covers the wanted credits wins, even if a smaller one is closer
        // in amount.
        if (package.Credits() >= credits) return std::move(package);
    }
    const double wanted = credits.ToDouble();
    // Each package falls short, so the closest amount is taken, the later one on a tie.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < packages.size(); ++i) {
        if (std::abs(packages[i].Credits().ToDouble() - wanted) <=
            std::abs(packages[nearest].Credits().ToDouble() - wanted)) {
            nearest = i;
        }
    }
    return std::move(packages[nearest]);
}

std::vector<double> StoreController::GetAvailablePricePoints(Consumable kind) {
    std::vector<double> prices;
    for (const PurchaseModel& package : TranslatePackages(kind)) {
        // Packages without a positive sale price are not price points.
        if (package.SalePrice > 0) prices.push_back(package.SalePrice);
    }
    return prices;
}

std::optional<PurchaseModel> StoreController::FindLastPurchase() {
    const Player* player = App::Player();
    // An unsynced id names no catalogue package, so the search is skipped.
    if (player == nullptr || Player::IsUnsyncedId(player->MaxItemPurchased())) return std::nullopt;
    const std::string& id = player->MaxItemPurchased();
    for (Consumable kind : {Consumable::credits, Consumable::bundles, Consumable::special}) {
        for (PurchaseModel& package : TranslatePackages(kind)) {
            if (package.Id == id) return std::move(package);
        }
    }
    return std::nullopt;
}

}  // namespace zentorra

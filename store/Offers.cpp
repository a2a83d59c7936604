/*
 * Behaviour of the small offer windows and purchase buttons. The limited-time window picks a
 * bundle near the player's last price, labels it, and counts down to a deadline kept in the
 * preferences; purchases go through InAppPurchasesManager, from a button or from an event. The
 * free item and the restore button also keep their outcome in the preferences. Labels and objects
 * that a window lacks are skipped.
 */
#include "store/Offers.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/App.h"
#include "app/player/Player.h"
#include "appui/progress/ProgressHooks.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "store/PackagesManager.h"
#include "store/StoreController.h"
#include "store/billing/InAppPurchasesManager.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

// The name of the event that triggers BuyBundle; whatever raises it must use the same text.
constexpr const char* kBuyEvent = "buyLimitedTimePackage";

std::string Count(const engine::Decimal& amount) {
    return amount.Format("#,##0");
}

// The default text form of a floating-point price: no trailing zeros ("4.99", "5").
std::string PriceText(double price) {
    return fmt::format("{}", price);
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

engine::DateTime LimitedTimePackage::ExpirationDeadline() {
    engine::Prefs& prefs = engine::Prefs::Current();
    const engine::DateTime now = engine::Clock::Current().UtcNow();
    // Computed up front because it serves both as the answer with nothing stored and as the
    // replacement for a deadline that has passed.
    const engine::DateTime next = now + std::chrono::hours(expiredTimeHours);
    if (!prefs.HasKey(kDeadlineKey)) return next;
    const std::string stored = prefs.GetString(kDeadlineKey);
    const std::optional<engine::DateTime> deadline = engine::DateTime::Parse(stored);
    if (!deadline) {
        engine::log::Warning(std::string("The stored offer deadline does not read, a new period "
                                         "starts: ") +
                             kDeadlineKey + " = \"" + stored + "\"");
    }
    // A deadline equal to now still counts as running. At 10:00, a stored 11:30 is returned as it
    // is, while a stored 09:59 gives way to 12:00, which is written and flushed.
    if (deadline && !(now > *deadline)) return *deadline;
    prefs.SetString(kDeadlineKey, next.ToString());
    prefs.Flush();
    return next;
}

std::string LimitedTimePackage::CountdownText(engine::Ticks remaining) {
    // Fractions of a second are dropped and negative spans become 0.
    const auto seconds = std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
    // Only minutes and seconds wrap. 7265 seconds give "02:01:05", and 360000 seconds give
    // "100:00:00", since the width of two is a minimum.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void LimitedTimePackage::Awake() {
    if (engine::EventDispatcher* events = engine::Events()) {
        events->AddListener(engine::Ref<engine::Object>(this), kBuyEvent, {},
                            engine::EventHandler::Plain([this] { BuyBundle(); }));
    }
}

void LimitedTimePackage::OnDestroy() {
    // The handler captures a raw this, so it must be removed before the component goes away.
    if (engine::EventDispatcher* events = engine::Events()) events->RemoveListeners(*this);
}

void LimitedTimePackage::Start() {
    const Player* player = App::Player();
    // Without a player the target price is 0.
    const double last = player != nullptr ? player->LastPurchasePrice() : 0.0;
    purchasePackage = StoreController::GetTargetPackageToPrice(Consumable::bundles, last);
    Relabel();
}

void LimitedTimePackage::Update() {
    // The counter starts at 1, so the first refresh comes on the 30th update and then on every
    // 30th after it. Start has already filled in the label by then.
    if (currentFrame++ % frameSkipper == 0) RefreshCountdown();
}

void LimitedTimePackage::RefreshCountdown() {
    const engine::DateTime now = engine::Clock::Current().UtcNow();
    // The deadline is fetched again only once it has passed, so most refreshes do not read the
    // preferences.
    if (now > expirationTime) expirationTime = ExpirationDeadline();
    SetText(expirationTimeLabel, CountdownText(expirationTime - now));
}

void LimitedTimePackage::Relabel() {
    // Without a bundle, the labels and the deadline stay as they are.
    if (!purchasePackage) return;
    SetText(creditsLabel, Count(purchasePackage->Credits()));
    SetText(keysLabel, Count(purchasePackage->Keys()));
    SetText(eggsLabel, Count(purchasePackage->Eggs()));
    // Formatted through fmt: GCC 12's -O3 sees a false overlap in "$" + text (-Wrestrict).
    SetText(falsePriceLabel,
            fmt::format("${} {}", PriceText(purchasePackage->FalsePrice), Localize("value_lower")));
    SetText(priceLabel, fmt::format("${}", PriceText(purchasePackage->SalePrice)));
    // Read again on each relabel, so cycling to another bundle keeps the stored period instead of
    // starting a new one.
    expirationTime = ExpirationDeadline();
    SetText(expirationTimeLabel, CountdownText(expirationTime - engine::Clock::Current().UtcNow()));
}

void LimitedTimePackage::BuyBundle() {
    if (purchasePackage) InAppPurchasesManager::Instance().Purchase(*purchasePackage);
}

void LimitedTimePackage::CycleLTO() {
    const std::vector<PurchaseModel> bundles =
        StoreController::TranslatePackages(Consumable::bundles);
    // Also protects the modulo below from a division by zero.
    if (bundles.empty()) return;
    // currPackage starts at -1, so the first call shows the first bundle, whatever Start had
    // picked. With three bundles the index runs 0, 1, 2, 0. Taking the current size keeps it in
    // range even if the list has become shorter.
    currPackage = (currPackage + 1) % static_cast<int>(bundles.size());
    purchasePackage = bundles[static_cast<std::size_t>(currPackage)];
    Relabel();
}

std::vector<PurchaseModel> ScaledUpsellPackages(Consumable kind, std::size_t buttons,
                                                PackageOrder order, PackagePreference preference) {
    std::vector<PurchaseModel> packages =
        StoreController::GetDisplayPurchases(kind, buttons, preference);
    if (order == PackageOrder::PRICE) {
        // Sorting comes after the selection, so it changes the order of the buttons but not which
        // packages appear. Packages of equal price keep the order they were given in.
        std::stable_sort(packages.begin(), packages.end(),
                         [](const PurchaseModel& a, const PurchaseModel& b) {
                             return a.SalePrice < b.SalePrice;
                         });
    }
    return packages;
}

void GeneralFreeItemOffer::Start() {
    // A missing key reads as 0, meaning not yet taken. Until this runs the member holds 1, so the
    // offer counts as spent by default.
    gotFreeAlready = engine::Prefs::Current().GetInt(kGotFreeKey, 0);
    ShowVersion();
}

void GeneralFreeItemOffer::ShowVersion() {
    if (freeItem) freeItem->SetActive(ShowsFreeItem());
    if (normalItem) normalItem->SetActive(!ShowsFreeItem());
}

bool GeneralFreeItemOffer::isFreeOfferAvailable() const {
    if (gotFreeAlready == 1) {
        engine::log::Info("Free offer has been spent...");
        return false;
    }
    engine::log::Info("Free offer available!");
    return true;
}

void GeneralFreeItemOffer::ActivatedFreeItem() {
    engine::Prefs::Current().SetInt(kGotFreeKey, 1);
    // The member is updated along with the preference because ShowVersion reads only the member.
    gotFreeAlready = 1;
    ShowVersion();
}

StoreMessage GeneralStoreMessage(const std::string& message, PromptType prompt,
                                 bool messageIsLocalizationKey) {
    // The message is looked up only when it is a key; otherwise it is shown as given. OK_CLOSE
    // satisfies both tests, so both buttons appear.
    return {messageIsLocalizationKey ? Localize(message) : message,
            prompt == PromptType::OK || prompt == PromptType::OK_CLOSE,
            prompt == PromptType::CLOSE || prompt == PromptType::OK_CLOSE};
}

void GeneralStoreMessagePopup::Setup(const std::string& message, PromptType prompt,
                                     bool messageIsLocalizationKey) {
    const StoreMessage shown = GeneralStoreMessage(message, prompt, messageIsLocalizationKey);
    SetText(messageLabel, shown.text);
    if (buttonOk) buttonOk->SetActive(shown.okShown);
    if (buttonClose) buttonClose->SetActive(shown.closeShown);
}

void SaleWindowManager::SetSaleAndShow(const std::string& saleType) const {
    if (saleType != "limited") return;
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        // The queue is emptied before the offer is added; the other way round, the offer would be
        // cleared with the rest.
        queue->ClearQueueAndDisableCurrentWindow();
    }
    ConnectionlessPopupManager::EnableWindow<LimitedTimePackage>(kSalePriority);
}

void SimpleInAppPurchaseButton::OnClick() {
    // Buys by product name, whereas the limited-time window passes a complete purchase model.
    InAppPurchasesManager::Instance().Purchase(PackageName);
}

void ButtonRestoreTransactions::Start() {
    gameObject().SetActive(false);
}

void ButtonRestoreTransactions::OnClick() {
    InAppPurchasesManager::Instance().RestorePreviousPurchases();
}

void ButtonRestoreTransactions::Purchased(const std::string& packageId) {
    // Matches any id that contains this text, so prefixes and suffixes are accepted. Other
    // products change nothing here.
    if (packageId.find("removeads") == std::string::npos) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt(kRestoredKey, 2);
    // Flushed at once, so the record does not depend on a later save.
    prefs.Flush();
    gameObject().SetActive(false);
}

}  // namespace zentorra

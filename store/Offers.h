#pragma once
// The small offer windows and buttons outside the store: the limited-time bundle with its
// countdown, the scaled upsell's package order, the upsell's view count, the one-time free item,
// the store's message popup and the buttons that buy one fixed product. Their looks are their
// windows' templates; these hold what they show and what they buy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"
#include "store/StoreController.h"

namespace zentorra {

class LimitedTimePackage : public engine::Behaviour {
public:
    static constexpr const char* kDeadlineKey = "limited_offer_time";
    static constexpr int frameSkipper = 30;
    static constexpr int expiredTimeHours = 2;

    // The current period's deadline. A stored deadline not yet passed is kept; a passed or
    // unreadable one (logged) is replaced by now plus two hours, stored and saved. With none
    // stored the answer is now plus two hours and nothing is written.
    static engine::DateTime ExpirationDeadline();
    // "hh:mm:ss", the hours counted in full; "00:00:00" once passed.
    static std::string CountdownText(engine::Ticks remaining);

    // Buys the offered bundle; nothing without one.
    void BuyBundle();
    // The next bundle of the list, wrapping after the last.
    void CycleLTO();

    const std::optional<PurchaseModel>& Package() const { return purchasePackage; }
    engine::DateTime ExpirationTime() const { return expirationTime; }

    // The keys and eggs labels are optional.
    engine::Ref<engine::ui::UILabel> creditsLabel, keysLabel, eggsLabel, priceLabel,
        falsePriceLabel, expirationTimeLabel;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Relabel();
    void RefreshCountdown();

    std::optional<PurchaseModel> purchasePackage;
    engine::DateTime expirationTime;
    int currentFrame = 1;
    int currPackage = -1;
};

enum class PackageOrder { DEFAULT = 0, PRICE = 1 };

// The packages the scaled upsell's buttons show, in their order: for LAST_PURCHASE the ones
// nearest to what the player last paid.
std::vector<PurchaseModel> ScaledUpsellPackages(
    Consumable kind, std::size_t buttons, PackageOrder order,
    PackagePreference preference = PackagePreference::LAST_PURCHASE);

class GeneralFreeItemOffer : public engine::Behaviour {
public:
    static constexpr const char* kGotFreeKey = "GotFreeItemAlready";
    bool isFreeOfferAvailable() const;
    void ActivatedFreeItem();
    // Which of the two versions is on show.
    bool ShowsFreeItem() const { return gotFreeAlready != 1; }

    engine::Ref<engine::GameObject> freeItem;
    engine::Ref<engine::GameObject> normalItem;

protected:
    void Start() override;

private:
    void ShowVersion();

    std::int32_t gotFreeAlready = 1;
};

enum class PromptType { OK = 0, CLOSE = 1, OK_CLOSE = 2 };

struct StoreMessage {
    std::string text;
    bool okShown = false;
    bool closeShown = false;
};
// What the store's message popup shows.
StoreMessage GeneralStoreMessage(const std::string& message, PromptType prompt,
                                 bool messageIsLocalizationKey);

// The store's message popup: the message, and its OK and close buttons as the prompt asks.
class GeneralStoreMessagePopup : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> messageLabel;
    engine::Ref<engine::GameObject> buttonOk;
    engine::Ref<engine::GameObject> buttonClose;

    void Setup(const std::string& message, PromptType prompt, bool messageIsLocalizationKey);
};

// A button that buys one fixed product.
class SimpleInAppPurchaseButton : public engine::Behaviour {
public:
    std::string PackageName = "tarnel_burst_no_ads";
    void OnClick();
};

// The same for a product that is a switch or a one-off deal.
class SpecialPurchaseButton : public SimpleInAppPurchaseButton {};

// Opens a sale's window over whatever the queue holds.
class SaleWindowManager {
public:
    static constexpr int kSalePriority = 2;
    // A new one on every read: it keeps no state.
    static SaleWindowManager Instance() { return {}; }
    // "limited" empties the window queue, hides the window on screen and opens the limited-time
    // offer; other sale types do nothing.
    void SetSaleAndShow(const std::string& saleType) const;
};

// The store's restore button: hidden until a restored advert removal is reported.
class ButtonRestoreTransactions : public engine::Behaviour {
public:
    static constexpr const char* kRestoredKey = "player_restored";
    void OnClick();
    // A restored product; the advert removal is remembered and the button hidden.
    void Purchased(const std::string& packageId);

protected:
    void Start() override;
};

}  // namespace zentorra

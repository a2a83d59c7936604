#pragma once
// Credits handed out outside the store. AwardController turns gifts into server awards and
// queues the awards the server holds as receipts; ConsolationAward remembers after each purchase
// a gift worth a quarter of the player's reference package and offers it to a big spender who
// runs out of credits.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/core/OnDataReadySubscriber.h"
#include "app/server/Awards.h"
#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class AwardController : public OnDataReadySubscriber {
public:
    static constexpr int kReceiptPriority = 0;
    static constexpr int kWindowPriority = 2;

    // The one in the scene, else one on a new object "AwardController"; kept across scenes.
    // Null without a running engine.
    static AwardController* Instance();

    // Each pair becomes a server award, then the awards are queued as receipts.
    void AddAward(const std::vector<ConsumableAmountPair>& someAwards);
    // Queues the server handler's awards as receipts, each once per process: the receipt cashes
    // it, and one queued twice would be shown twice.
    void TryRetrieveAwards();

    // An empty kind reads as credits, in the award as well; nothing, with an error logged, for a
    // kind that names no consumable.
    static std::optional<ConsumableAmountPair> GeneratePairFromAward(Award& award);
    static Award GenerateAwardFromPair(const ConsumableAmountPair& cap);

protected:
    void DoAwake() override;
    void DoOnDataReady() override { TryRetrieveAwards(); }
    // A scene change drops the windows waiting in the queue, receipts among them, while the
    // awards they were to cash are still held: they are queued again in the new scene.
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    std::set<std::string> queued_;
};

class ConsolationAward : public engine::Behaviour {
public:
    static constexpr const char* kStoredKey = "locred_award";

    // The gift stored, in credits; 0 for a stored value that is not a finite, non-negative
    // number (logged).
    static float StoredLowCreditsAward();
    static void StoredLowCreditsAward(float credits);

    // Offers the stored gift to a whale; true when the popup was queued. The gift stays stored
    // until the popup is collected, so a popup that never shows loses nothing.
    static bool TryShowConsolation();
    // False without a gift; otherwise the gift is offered at the end of the next spin.
    static bool GetReadyToGrantLowCreditAward();
    // A quarter of the last-purchase package's credits, kept when above the stored gift.
    static void UpdateFromLastPurchase();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDataReady();
    void OnSpinEnded();

    bool isInitialized = false;
};

// The gift's popup: shows the amount and pays it at collect.
class ConsolationAwardPopup : public engine::Behaviour {
public:
    static constexpr int kPriority = 150;
    // Keeps the amount, shows it and queues the popup.
    void Show(std::int32_t creditsAmount);
    // Pays the gift shown, never more than the one still stored, and clears the stored gift in
    // the same save.
    void collectButtonPressed();

    std::int32_t CreditsToGive() const { return creditsToGive; }
    const std::string& CreditsGrantedLabel() const { return creditsGrantedLabel; }

    engine::Ref<engine::ui::UILabel> creditsLabel;

private:
    std::int32_t creditsToGive = 0;
    std::string creditsGrantedLabel;
};

}  // namespace zentorra

#pragma once
// The scratch card that comes with every paid credit package: its prize is drawn when the
// purchase completes and saved with it, then offered until the player collects it; the cards of
// several purchases wait in turn, each paid once. It also holds a pending instant upsell: extra
// credits paid with the next purchase of the upsell package.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "engine/decimal/Decimal.h"
#include "engine/random/RandomSet.h"
#include "progression/vip/VipHandler.h"

namespace zentorra {

class ScratchCardHandler {
public:
    static constexpr const char* kPendingKey = "pending_scratch_cards";
    static constexpr std::int32_t kJackpot = 4500000;

    // A drawn card not yet collected.
    struct Card {
        std::string purchaseId;
        ScratchCardType type = ScratchCardType::NONE;
        engine::Decimal amount;
        double salePrice = 0;
    };

    // The running engine's handler; a fresh one per engine.
    static ScratchCardHandler& Instance();

    // Draws the purchase's card (paid credit packages only) and keeps it pending, or pays a
    // pending upsell's extra with it through `reward`.
    void ProcessPurchase(PurchaseModel& currentPurchase, const VipHandler::RewardPlayer& reward);
    ScratchCardType GetTypeOfScratchcard();
    void SetupWeights();
    // Drops the pending upsell.
    void Clear();
    // Sets the upsell's extra and asks for its package through `purchase`.
    void PurchaseCurrentUpsell(const engine::Decimal& extraAmount);

    // The card to offer next; none when every drawn card was collected. Damaged entries of the
    // stored list are dropped with a log line.
    std::optional<Card> NextPendingCard() const;
    // The offered card was collected: it leaves the list (saved with the payment).
    void CardCollected();
    static std::vector<Card> PendingCards();

    engine::Decimal currentExtraAmount;
    std::string currentUpsellId;
    std::int32_t iter = 1;
    RandomSet weights;
    // The debug cycle: 10 %, 25 %, 50 %, jackpot, none, again.
    static bool toggleIter();
    static void toggleIter(bool on);

    ScratchCardHandler();

private:
    static void StorePending(const std::vector<Card>& cards);
};

// The prize of a card of that type on a package of those credits, whole and within 32 bits.
engine::Decimal ScratchCardAmount(ScratchCardType type, const engine::Decimal& credits);

}  // namespace zentorra

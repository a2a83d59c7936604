/*
 * Draws a prize card for a paid credit purchase, notes it on the purchase record and keeps it as a
 * JSON list in Prefs until it is collected. ProcessPurchase is the way in: a pending upsell pays
 * its extra instead of a card, otherwise a type is drawn, turned into an amount and added to the
 * end of the list. NextPendingCard and CardCollected both work on the front of that list, so cards
 * come out in purchase order. The list is read from Prefs again on each call; no copy stays in
 * memory.
 */
#include "progression/vip/ScratchCardHandler.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "progression/bonuses/BonusServices.h"

namespace zentorra {
namespace {

struct DebugCycle {
    bool on = false;
};

const engine::Decimal kMostCredits(std::numeric_limits<std::int32_t>::max());

}  // namespace

ScratchCardHandler::ScratchCardHandler() {
    SetupWeights();
}

ScratchCardHandler& ScratchCardHandler::Instance() {
    return engine::EngineState<ScratchCardHandler>();
}

bool ScratchCardHandler::toggleIter() {
    return engine::EngineState<DebugCycle>().on;
}

void ScratchCardHandler::toggleIter(bool on) {
    engine::EngineState<DebugCycle>().on = on;
}

void ScratchCardHandler::SetupWeights() {
    weights.clear();
    weights.replacement = true;
    // The weights add up to 5000, so the shares are 50 %, 30 %, 19.98 % and 0.02 %.
    weights.add(1, 2500);
    weights.add(2, 1500);
    weights.add(3, 999);
    weights.add(4, 1);
}

ScratchCardType ScratchCardHandler::GetTypeOfScratchcard() {
    std::int32_t k = 0;
    if (toggleIter()) {
        // iter starts at 1, so the remainders run 1, 2, 3, 4, 0, and the 0 step is the card
        // without a prize.
        k = iter % 5;
        ++iter;
        if (k == 0) return ScratchCardType::NONE;
    } else {
        k = weights.roll();
    }
    if (k < 1 || k > 4) {
        engine::log::Error("ScratchCardHandler.GetTypeOfScratchcard(). This should never happen.");
        return ScratchCardType::NONE;
    }
    // Draws 1 to 4 become type numbers 2 to 5, so the order of the enum and the values in
    // SetupWeights must change together.
    return static_cast<ScratchCardType>(k + 1);
}

engine::Decimal ScratchCardAmount(ScratchCardType type, const engine::Decimal& credits) {
    engine::Decimal amount;
    switch (type) {
        case ScratchCardType::FREE_CREDITS_10:
            // The shares are parsed from text to stay exact decimals; a binary 0.1 would already
            // be slightly off before the truncation below.
            amount = credits * *engine::Decimal::Parse("0.1");
            break;
        case ScratchCardType::FREE_CREDITS_25:
            amount = credits * *engine::Decimal::Parse("0.25");
            break;
        case ScratchCardType::FREE_CREDITS_50:
            amount = credits * *engine::Decimal::Parse("0.5");
            break;
        case ScratchCardType::JACKPOT:
            amount = engine::Decimal(ScratchCardHandler::kJackpot);
            break;
        default:
            return {};
    }
    // Cut, not rounded: 12345 credits at 25 % are 3086.25 and pay 3086. Nine credits at 10 % are
    // 0.9 and pay nothing.
    amount = amount.Truncate();
    return amount > kMostCredits ? kMostCredits : amount;
}

void ScratchCardHandler::ProcessPurchase(PurchaseModel& currentPurchase,
                                         const VipHandler::RewardPlayer& reward) {
    // Cleared before the early returns, so a purchase without a card carries no leftover type or
    // amount.
    currentPurchase.TypeOfScratchcard = ScratchCardType::NONE;
    currentPurchase.ScratchCardAmount = engine::Decimal();
    if (currentPurchase.PurchaseType != Consumable::credits || !(currentPurchase.SalePrice > 0))
        return;
    if (!currentUpsellId.empty()) {
        const engine::Decimal extra = currentExtraAmount.Truncate();
        const std::int64_t amount =
            (extra > kMostCredits ? kMostCredits : extra).ToInt64().value_or(0);
        currentPurchase.AddReward("credits", amount);
        if (reward) reward(Consumable::credits, amount);
        // Cleared once paid, so the next purchase draws a card again instead of paying the same
        // extra twice.
        Clear();
        return;
    }
    const ScratchCardType type = GetTypeOfScratchcard();
    const engine::Decimal amount = ScratchCardAmount(type, currentPurchase.Credits());
    if (type == ScratchCardType::JACKPOT) engine::log::Error("JACKPOT! " + amount.ToString());
    currentPurchase.TypeOfScratchcard = type;
    currentPurchase.ScratchCardAmount = amount;
    // A prize of zero stays on the purchase record but is not queued; PendingCards would drop it
    // as damaged anyway.
    if (amount > engine::Decimal()) {
        std::vector<Card> cards = PendingCards();
        cards.push_back({currentPurchase.Id, type, amount, currentPurchase.SalePrice});
        // Written beside the purchase's grant, so the purchase's own save keeps both.
        StorePending(cards);
    }
}

void ScratchCardHandler::Clear() {
    currentUpsellId.clear();
    currentExtraAmount = engine::Decimal();
}

void ScratchCardHandler::PurchaseCurrentUpsell(const engine::Decimal& extraAmount) {
    // Set before the purchase is asked for, because ProcessPurchase reads the extra when the
    // purchase completes.
    currentExtraAmount = extraAmount;
    BonusServices::Current().purchase(currentUpsellId);
}

std::vector<ScratchCardHandler::Card> ScratchCardHandler::PendingCards() {
    std::vector<Card> cards;
    const std::string text = engine::Prefs::Current().GetString(kPendingKey, "[]");
    const auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->IsArray()) {
        engine::log::Warning(fmt::format("\"{}\" is not a list; no card pending", kPendingKey));
        return cards;
    }
    for (const engine::Json& item : *parsed->AsArray()) {
        const engine::Json* id = item.Find("id");
        const engine::Json* type = item.Find("type");
        const engine::Json* amount = item.Find("amount");
        const engine::Json* price = item.Find("price");
        const std::int64_t typeNumber = type != nullptr ? type->AsInt64().value_or(0) : 0;
        const auto amountText = amount != nullptr ? amount->Text() : std::nullopt;
        const auto value = amountText ? engine::Decimal::Parse(*amountText) : std::nullopt;
        // An entry needs a text id, a type from 1 to 5 and an amount above zero and within the
        // cap. The price is optional and falls back to 0, so its loss does not cost the player the
        // card.
        if (id == nullptr || !id->AsString() || typeNumber < 1 || typeNumber > 5 || !value ||
            *value <= engine::Decimal() || *value > kMostCredits) {
            engine::log::Warning(
                fmt::format("A damaged pending scratch card {} dropped", item.Write()));
            continue;
        }
        cards.push_back({std::string(*id->AsString()), static_cast<ScratchCardType>(typeNumber),
                         *value, price != nullptr ? price->AsDouble().value_or(0) : 0});
    }
    return cards;
}

std::optional<ScratchCardHandler::Card> ScratchCardHandler::NextPendingCard() const {
    const std::vector<Card> cards = PendingCards();
    if (cards.empty()) return std::nullopt;
    return cards.front();
}

void ScratchCardHandler::CardCollected() {
    std::vector<Card> cards = PendingCards();
    // PendingCards has already left out damaged entries, so the front is the same card that
    // NextPendingCard offered. Storing the result also removes those entries for good.
    if (!cards.empty()) cards.erase(cards.begin());
    StorePending(cards);
}

void ScratchCardHandler::StorePending(const std::vector<Card>& cards) {
    engine::JsonArray list;
    for (const Card& card : cards) {
        // The amount is written as text, which PendingCards parses back to the same decimal.
        list.push_back(engine::JsonObject{{"id", card.purchaseId},
                                          {"type", static_cast<std::int32_t>(card.type)},
                                          {"amount", card.amount.ToString()},
                                          {"price", card.salePrice}});
    }
    engine::Prefs::Current().SetString(kPendingKey, engine::Json(std::move(list)).Write());
}

}  // namespace zentorra

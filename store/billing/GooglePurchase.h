#pragma once
// The billing plugin's records as its callbacks carry them: one purchase, one product of the
// store's inventory. Read leniently from JSON: a key is read only when present.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace zentorra::QMR::Billing {

enum class GooglePurchaseState { Purchased = 0, Canceled = 1, Refunded = 2 };

struct GooglePurchase {
    std::string packageName;
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string type;
    std::int64_t purchaseTime = 0;
    std::string state;
    GooglePurchaseState purchaseState = GooglePurchaseState::Purchased;
    std::string purchaseToken;
    std::string signature;
    std::string originalJson;

    // Every value but "type" taken as its text (a number too); "type" only when a string.
    static GooglePurchase FromJson(const engine::JsonObject& object);
    // One purchase per element that is an object; other elements are skipped, with a warning.
    static std::vector<GooglePurchase> fromList(const engine::JsonArray& list);
    // Parsed from a callback's text; nothing when it is not a JSON object.
    static std::optional<GooglePurchase> Parse(std::string_view text);
    // A line for the log. The token and the signature are left out: they are proof of payment.
    std::string ToString() const;
};

struct GoogleSkuInfo {
    std::string title;
    std::string price;
    std::string type;
    std::string description;
    std::string productId;
    std::string priceCurrencyCode;
    std::int64_t priceAmountMicros = 0;

    // Only strings are taken; "price_amount_micros" is parsed from its string.
    static GoogleSkuInfo FromJson(const engine::JsonObject& object);
    static std::vector<GoogleSkuInfo> fromList(const engine::JsonArray& list);
    std::string ToString() const;
};

}  // namespace zentorra::QMR::Billing

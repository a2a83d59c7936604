/*
 * Builds purchase and product records from the plugin's JSON and prints them for the log. Each
 * field is read on its own, so a missing or unsuitable value leaves that field at its default and
 * does not reject the record. Only a text that is not a JSON object yields no purchase. Numbers
 * pass through text first and become 0 when they cannot be read in full.
 */
#include "store/billing/GooglePurchase.h"

#include <charconv>

#include "engine/log/Log.h"

namespace zentorra::QMR::Billing {
namespace {

// Takes any value that has a text form, where ReadString below accepts strings only; both leave
// the field untouched when the key is absent or the value does not fit.
void ReadText(const engine::JsonObject& object, const char* key, std::string& field) {
    const engine::Json* value = object.Find(key);
    if (value == nullptr) return;
    if (const auto text = value->Text()) field = std::string(*text);
}

void ReadString(const engine::JsonObject& object, const char* key, std::string& field) {
    const engine::Json* value = object.Find(key);
    if (value == nullptr) return;
    if (const auto text = value->AsString()) field = std::string(*text);
}

// The whole text must be one decimal integer that fits 64 bits: "1990000" gives 1990000, while "",
// "12a", "+5" and an overflowing number all give 0.
std::int64_t Integer(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

GooglePurchase GooglePurchase::FromJson(const engine::JsonObject& object) {
    GooglePurchase purchase;
    ReadText(object, "packageName", purchase.packageName);
    ReadText(object, "orderId", purchase.orderId);
    ReadText(object, "productId", purchase.productId);
    ReadText(object, "developerPayload", purchase.developerPayload);
    ReadString(object, "type", purchase.type);
    std::string time;
    // Read as text and then converted, so the time may arrive as a JSON number or as a string.
    ReadText(object, "purchaseTime", time);
    purchase.purchaseTime = Integer(time);
    ReadText(object, "purchaseState", purchase.state);
    ReadText(object, "purchaseToken", purchase.purchaseToken);
    ReadText(object, "signature", purchase.signature);
    // Entries of a history list have only this key as their source text; code that parses a single
    // purchase overwrites the field with the text it was given.
    ReadText(object, "originalJson", purchase.originalJson);
    return purchase;
}

std::vector<GooglePurchase> GooglePurchase::fromList(const engine::JsonArray& list) {
    std::vector<GooglePurchase> purchases;
    for (const engine::Json& element : list) {
        if (const engine::JsonObject* object = element.AsObject()) {
            purchases.push_back(FromJson(*object));
        } else {
            engine::log::Warning("GooglePurchase: a list entry that is not a purchase was skipped");
        }
    }
    return purchases;
}

std::optional<GooglePurchase> GooglePurchase::Parse(std::string_view text) {
    const auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->IsObject()) return std::nullopt;
    // An empty object also passes and gives a purchase with empty fields, so callers must check
    // the product and token themselves.
    return FromJson(*parsed->AsObject());
}

std::string GooglePurchase::ToString() const {
    return "GooglePurchase: packageName=" + packageName + ", orderId=" + orderId +
           ", productId=" + productId + ", developerPayload=" + developerPayload +
           ", type=" + type + ", purchaseTime=" + std::to_string(purchaseTime) +
           ", purchaseState=" + state;
}

GoogleSkuInfo GoogleSkuInfo::FromJson(const engine::JsonObject& object) {
    GoogleSkuInfo info;
    ReadString(object, "title", info.title);
    ReadString(object, "price", info.price);
    ReadString(object, "type", info.type);
    ReadString(object, "description", info.description);
    ReadString(object, "productId", info.productId);
    ReadString(object, "price_currency_code", info.priceCurrencyCode);
    std::string micros;
    // The price must arrive as a string: "1990000" is converted, but a bare JSON number is not
    // read and leaves 0.
    ReadString(object, "price_amount_micros", micros);
    info.priceAmountMicros = Integer(micros);
    return info;
}

std::vector<GoogleSkuInfo> GoogleSkuInfo::fromList(const engine::JsonArray& list) {
    std::vector<GoogleSkuInfo> products;
    for (const engine::Json& element : list) {
        // Entries that are not objects are dropped without a log line, unlike in the purchase
        // list, so the result may be shorter than the input.
        if (const engine::JsonObject* object = element.AsObject()) {
            products.push_back(FromJson(*object));
        }
    }
    return products;
}

std::string GoogleSkuInfo::ToString() const {
    return "GoogleSkuInfo: title=" + title + ", price=" + price + ", type=" + type +
           ", description=" + description + ", productId=" + productId +
           ", priceCurrencyCode=" + priceCurrencyCode +
           ", priceAmountMicros=" + std::to_string(priceAmountMicros);
}

}  // namespace zentorra::QMR::Billing

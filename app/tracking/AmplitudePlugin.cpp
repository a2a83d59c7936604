/*
 * Forwards what the app tracks to the analytics service, mixing in the current player's figures on
 * the way. An event with a single property is wrapped in a map and passed to the map overload,
 * which fills the event's map, builds a separate set of user properties and sends both. The player
 * is looked up anew for each event, and fixed defaults stand in while there is none. The
 * constructor has to run first, since it gives the service its key and sets the flag shared by all
 * instances.
 */
#include "app/tracking/AmplitudePlugin.h"

#include "app/App.h"
#include "app/player/Player.h"
#include "app/tracking/AdapterSupport.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "platform/Analytics.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

// Gives text, not a JSON boolean: "buyer" and "repeat_buyer" are sent as "True" or "False", while
// "alt_payer" stays a boolean.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// A float that has no Decimal form is written as the text of a default Decimal instead of failing
// the event.
std::string FloatText(float value) {
    return engine::Decimal::FromFloat(value).value_or(engine::Decimal()).ToString();
}

// The caller's own value wins, so an event that already carries "credits" or "level" keeps it.
void SetIfMissing(engine::JsonObject& map, const char* key, engine::Json value) {
    if (!map.Contains(key)) map.Set(key, std::move(value));
}

}  // namespace

AmplitudePlugin::AmplitudePlugin(const std::string& apiKey, const std::string& deviceId) {
    platform::AnalyticsService::Current().Init(apiKey, deviceId);
    initialized = true;
}

void AmplitudePlugin::identify(const std::string& userId) {
    platform::AnalyticsService::Current().SetUserId(userId);
}

void AmplitudePlugin::trackEvent(const std::string& eventName, engine::JsonObject& data) {
    Log("Amplitude trackEvent " + eventName);
    const engine::Prefs& prefs = engine::Prefs::Current();
    const Player* player = App::Player();
    engine::JsonObject user{
        {"bucket", player != nullptr ? player->playerBucket : std::string()},
        {"idfa", DeviceProperties::Idfa()},
        {"fbauid", prefs.GetString("facebook_app_user_id", "")},
        {"alt_payer", prefs.GetInt("altPayer", 0) == 1},
        {"tarvo_crashed", prefs.GetInt("tarvo_crashed", 0) == 1},
    };
    // Made once because the same text serves twice, as the event's "credits" and as the user's
    // "Balance".
    const std::string credits = player != nullptr ? player->credits().ToString() : "0";
    const std::int32_t level = player != nullptr ? player->level : 0;
    const std::int32_t purchases = player != nullptr ? player->NumPurchase() : 0;
    SetIfMissing(data, "credits", credits);
    SetIfMissing(data, "level", std::to_string(level));
    SetIfMissing(data, "xp", player != nullptr ? player->experience().ToString() : "0");
    user.Set("Balance", credits);
    user.Set("Last Seen", engine::Clock::Current().UtcNow().ToString());
    user.Set("Current Level", level);
    user.Set("total_transactions", purchases);
    // With 1 purchase, buyer is "True" and repeat_buyer "False"; from 2 on both are "True".
    user.Set("buyer", TrueFalse(purchases > 0));
    user.Set("repeat_buyer", TrueFalse(purchases > 1));
    // Unlike the three values above, these two replace whatever the caller had put under the same
    // names.
    data.Set("total_purchase", FloatText(player != nullptr ? player->TotalPurchase() : 0));
    data.Set("num_purchase", std::to_string(purchases));
    user.Set("lifetime_ads_clicked", player != nullptr ? player->NumAdClicks() : 0);
    // This build has no customer-support button.
    user.Set("contact_us_button_active", false);
    auto& service = platform::AnalyticsService::Current();
    // User properties are handed over before the event, so the service already has the new balance
    // and level when the event is logged.
    service.SetUserProperties(user);
    service.LogEvent(eventName, data);
}

void AmplitudePlugin::trackEvent(const std::string& eventName, const std::string& propertyName,
                                 const std::string& propertyValue) {
    Log("Amplitude trackEvent " + eventName + " {" + propertyName + ": " + propertyValue + "}");
    // The map is local, so what the other overload adds to it never reaches the caller.
    engine::JsonObject data{{propertyName, propertyValue}};
    trackEvent(eventName, data);
}

void AmplitudePlugin::peopleProperty(const std::string& propertyName,
                                     const std::string& propertyValue) {
    superProperty(propertyName, propertyValue);
}

void AmplitudePlugin::superProperty(const std::string& propertyName,
                                    const std::string& propertyValue) {
    Log("Amplitude superProperty " + propertyName);
    platform::AnalyticsService::Current().SetUserProperties({{propertyName, propertyValue}});
}

void AmplitudePlugin::TrackRevenue(const std::string& amount, const engine::JsonObject& data) {
    // A missing record or "Sku" only leaves the product id empty; the revenue is still logged. An
    // amount that can't be parsed is what stops it, with a warning.
    const engine::Json* record = data.Find("Purchase_Info");
    const engine::Json* sku = record != nullptr ? record->Find("Sku") : nullptr;
    const std::string productId(sku != nullptr ? sku->Text().value_or("") : "");
    const auto price = tracking::ParseAmount(amount);
    if (!price) {
        engine::log::Warning("Amplitude: revenue of " + productId + " is not an amount: " + amount);
        return;
    }
    platform::AnalyticsService::Current().LogRevenue(productId, 1, *price);
}

std::string AmplitudePlugin::errorMessage() const {
    return tracking::StatusMessage(isInitialized(), isWorking());
}

}  // namespace zentorra

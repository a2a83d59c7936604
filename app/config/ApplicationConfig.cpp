/*
 * Fills configuration records from JSON through tables that pair each member name with a pointer
 * to the field it sets. Each Load starts from the defaults in the header, asks Sources for the
 * documents that exist, and applies them in order, so a later document overrides an earlier one
 * field by field. Read sends plain fields through ReadFields and nested product records through
 * ReadRecord. The same tables serve lookups by name in Key and the token list in Tokens, so a
 * field missing from its table is neither read nor found.
 */
#include "app/config/ApplicationConfig.h"

#include <cstdlib>
#include <functional>
#include <variant>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace zentorra {
namespace {

constexpr const char* kApplicationConfigResource = "config/ApplicationConfig";
constexpr const char* kAdjustConfigResource = "config/AdjustConfig";
constexpr const char* kDeploymentVariable = "BREVANTO_PRODUCT_CONFIG";

// A field of a configuration record, by name; reading and Key() go through this table only.
template <class Record>
using FieldRef = std::variant<std::string Record::*, int Record::*, TapButtonAlign Record::*,
                              std::vector<std::string> Record::*>;

// The name is the exact, case-sensitive JSON member name. It is stored as a bare pointer, so it
// has to outlive the table, as the string literals used below do.
template <class Record>
struct Field {
    const char* name;
    FieldRef<Record> ref;
};

template <class Record>
using Fields = std::vector<Field<Record>>;

// The fields every product record shares, for a record type derived from ProductConfig.
template <class Record>
Fields<Record> ProductFields() {
    // For a derived record these expressions are pointers to members of ProductConfig, which
    // convert implicitly to pointers to members of Record. That lets one list serve both the
    // Android and the iOS record.
    return {
        {"appName", &Record::appName},
        {"packageName", &Record::packageName},
        {"gameCode", &Record::gameCode},
        {"freeOrHd", &Record::freeOrHd},
        {"icons", &Record::icons},
        {"splashScreens", &Record::splashScreens},
        {"allowedOrientations", &Record::allowedOrientations},
        {"noAdsUpgrade", &Record::noAdsUpgrade},
        {"googlePlayKey", &Record::googlePlayKey},
        {"marketUrl", &Record::marketUrl},
        {"applovinSdkKey", &Record::applovinSdkKey},
        {"helpshiftApiKey", &Record::helpshiftApiKey},
        {"helpshiftDomainName", &Record::helpshiftDomainName},
        {"helpshiftAppId", &Record::helpshiftAppId},
        {"supportEmail", &Record::supportEmail},
        {"adjustAppToken", &Record::adjustAppToken},
        {"bannerAdUnitId", &Record::bannerAdUnitId},
        {"rewardedVideAdUnitId", &Record::rewardedVideAdUnitId},
        {"interstitialAdUnitId", &Record::interstitialAdUnitId},
        {"safeDKAppId", &Record::safeDKAppId},
        {"safeDKAppKey", &Record::safeDKAppKey},
        {"adMobAppID", &Record::adMobAppID},
    };
}

const Fields<AndroidConfig>& AndroidFields() {
    // Built once, on the first call, and shared from then on. The language makes this
    // initialization thread-safe, and returning a reference avoids copying the table for each
    // lookup.
    static const Fields<AndroidConfig> fields = [] {
        Fields<AndroidConfig> all = ProductFields<AndroidConfig>();
        all.insert(all.end(),
                   {
                       {"tapForCreditsAmount", &AndroidConfig::tapForCreditsAmount},
                       {"limitOfTapCreditsAmount", &AndroidConfig::limitOfTapCreditsAmount},
                       {"tapButtonAlign", &AndroidConfig::tapButtonAlign},
                       {"tapPaddingSide", &AndroidConfig::tapPaddingSide},
                       {"tapPaddingButton", &AndroidConfig::tapPaddingButton},
                       {"loadingDialogTitle", &AndroidConfig::loadingDialogTitle},
                       {"loadingDialogMessage", &AndroidConfig::loadingDialogMessage},
                       {"loadingDialogCurrency", &AndroidConfig::loadingDialogCurrency},
                       {"supportUrl", &AndroidConfig::supportUrl},
                       {"supportText", &AndroidConfig::supportText},
                       {"androidPlatform", &AndroidConfig::androidPlatform},
                       {"leaderboardId", &AndroidConfig::leaderboardId},
                       {"fcmSenderId", &AndroidConfig::fcmSenderId},
                       {"propertiesFile", &AndroidConfig::propertiesFile},
                   });
        return all;
    }();
    return fields;
}

const Fields<IosConfig>& IosFields() {
    static const Fields<IosConfig> fields = [] {
        Fields<IosConfig> all = ProductFields<IosConfig>();
        all.push_back({"KEYCHAIN_ACCESS_GROUP", &IosConfig::KEYCHAIN_ACCESS_GROUP});
        return all;
    }();
    return fields;
}

const Fields<ApplicationConfig>& ApplicationFields() {
    // Free_Android and Free_Ios are absent because they are nested records that no alternative of
    // FieldRef can hold; ApplicationConfig::Read handles them with ReadRecord.
    static const Fields<ApplicationConfig> fields = {
        {"gameName", &ApplicationConfig::gameName},
        {"gamePathName", &ApplicationConfig::gamePathName},
        {"facebook_app_id", &ApplicationConfig::facebook_app_id},
        {"facebook_display_name", &ApplicationConfig::facebook_display_name},
        {"amplitudeApiKey", &ApplicationConfig::amplitudeApiKey},
        {"companyName", &ApplicationConfig::companyName},
        {"gmsAppId", &ApplicationConfig::gmsAppId},
        {"deeplinkScheme", &ApplicationConfig::deeplinkScheme},
        {"vip_email", &ApplicationConfig::vip_email},
        {"facebookRecommenderUrl", &ApplicationConfig::facebookRecommenderUrl},
        {"recommenderUrl", &ApplicationConfig::recommenderUrl},
        {"smsViralText", &ApplicationConfig::smsViralText},
        {"twitterViralText", &ApplicationConfig::twitterViralText},
        {"emailSubjectViralText", &ApplicationConfig::emailSubjectViralText},
        {"emailBodyViralText", &ApplicationConfig::emailBodyViralText},
        {"facebook_permissions", &ApplicationConfig::facebook_permissions},
        {"domainName", &ApplicationConfig::domainName},
        {"APPLOVIN_SDK_KEY", &ApplicationConfig::APPLOVIN_SDK_KEY},
        {"antProjectName", &ApplicationConfig::antProjectName},
        {"gameObjectName", &ApplicationConfig::gameObjectName},
        {"StagingServerURL", &ApplicationConfig::StagingServerURL},
        {"ProductionServerURL", &ApplicationConfig::ProductionServerURL},
        {"ResourcesDataPath", &ApplicationConfig::ResourcesDataPath},
        {"EnabledScenes", &ApplicationConfig::EnabledScenes},
        {"ResourcesToDisable", &ApplicationConfig::ResourcesToDisable},
        {"CurrencyName", &ApplicationConfig::CurrencyName},
        {"contentHostUrl", &ApplicationConfig::contentHostUrl},
        {"bundleFileExtension", &ApplicationConfig::bundleFileExtension},
    };
    return fields;
}

// The event tokens, in declaration order: the order they are handed to the attribution service.
const Fields<AdjustProductConfig>& AdjustFields() {
    // Every entry has to be a text field: Tokens takes the string alternative with std::get, which
    // throws for any other type.
    static const Fields<AdjustProductConfig> fields = {
        {"app_launched", &AdjustProductConfig::app_launched},
        {"signup", &AdjustProductConfig::signup},
        {"game_initiated", &AdjustProductConfig::game_initiated},
        {"purchase_intent", &AdjustProductConfig::purchase_intent},
        {"level_up_2", &AdjustProductConfig::level_up_2},
        {"level_up_3", &AdjustProductConfig::level_up_3},
        {"level_up_5", &AdjustProductConfig::level_up_5},
        {"level_up_10", &AdjustProductConfig::level_up_10},
        {"buy_button", &AdjustProductConfig::buy_button},
        {"level_up", &AdjustProductConfig::level_up},
        {"revenue", &AdjustProductConfig::revenue},
    };
    return fields;
}

// Takes names only, so a key or token with the wrong form does not end up in the log.
void WrongForm(std::string_view record, std::string_view field) {
    engine::log::Warning("Configuration: " + std::string(record) + "." + std::string(field) +
                         " has the wrong form; keeping its value");
}

// A list whose items are all texts; a list holding anything else has the wrong form as a whole,
// so a half-read list never replaces a good one.
std::optional<std::vector<std::string>> TextList(const engine::Json& value) {
    const engine::JsonArray* items = value.AsArray();
    // Not a list at all. An empty list is different: it passes the loop and yields an empty
    // result, which replaces the old value.
    if (items == nullptr) return std::nullopt;
    std::vector<std::string> texts;
    for (const engine::Json& item : *items) {
        const auto text = item.AsString();
        if (!text) return std::nullopt;
        texts.emplace_back(*text);
    }
    return texts;
}

// Walks the table and not the JSON object, so members without a table entry are ignored silently.
// Each field is judged on its own: one with the wrong form is reported and keeps its value while
// the others are still read.
template <class Record>
void ReadFields(Record& record, const Fields<Record>& fields, const engine::Json& object,
                std::string_view recordName) {
    for (const auto& field : fields) {
        const engine::Json* value = object.Find(field.name);
        if (value == nullptr) continue;
        // The lambda returns as soon as it has stored a value, which ends the visit for this field
        // only. Falling out of the branches means the JSON value did not fit and leads to the
        // warning at the end.
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                // The choice is made at compile time because the assignments in the other branches
                // would not compile for this member type.
                if constexpr (std::is_same_v<Member, std::string Record::*>) {
                    if (const auto text = value->AsString()) {
                        record.*member = std::string(*text);
                        return;
                    }
                } else if constexpr (std::is_same_v<Member, int Record::*>) {
                    // The range is tested before narrowing: 2147483647 is stored, while 2147483648
                    // is reported and the old number stays.
                    if (const auto number = value->AsInt64();
                        number && *number >= INT32_MIN && *number <= INT32_MAX) {
                        record.*member = static_cast<int>(*number);
                        return;
                    }
                } else if constexpr (std::is_same_v<Member, TapButtonAlign Record::*>) {
                    // The two words are matched exactly, so "left" counts as the wrong form and
                    // does not fall through to Right.
                    if (const auto text = value->AsString();
                        text && (*text == "Left" || *text == "Right")) {
                        record.*member =
                            *text == "Left" ? TapButtonAlign::Left : TapButtonAlign::Right;
                        return;
                    }
                } else {
                    if (auto texts = TextList(*value)) {
                        record.*member = std::move(*texts);
                        return;
                    }
                }
                WrongForm(recordName, field.name);
            },
            field.ref);
    }
}

// Distinguishes three cases for a nested record: a missing member leaves it as it is, an explicit
// null removes it, and an object is merged into it. Any other form is reported and changes
// nothing.
template <class Record>
void ReadRecord(std::shared_ptr<Record>& record, const Fields<Record>& fields,
                const engine::Json& object, std::string_view name) {
    const engine::Json* value = object.Find(name);
    if (value == nullptr) return;
    if (value->IsNull()) {
        record.reset();
        return;
    }
    if (!value->IsObject()) {
        WrongForm("ApplicationConfig", name);
        return;
    }
    // Works on a copy, so anyone already holding the old shared pointer keeps an unchanged record.
    // The copy also carries earlier values over: if one source sets tapPaddingSide to 10 and the
    // next gives only tapPaddingButton as 50, the result has 10 and 50. Without an earlier record
    // the defaults are the base.
    auto updated = record ? std::make_shared<Record>(*record) : std::make_shared<Record>();
    ReadFields(*updated, fields, *value, name);
    record = std::move(updated);
}

// Absent text yields nothing without a message, since some sources are optional and the caller
// decides whether that matters. Text that does not parse, or whose top level is not an object, is
// logged here.
std::optional<engine::Json> ReadDocument(std::optional<std::string> text, std::string_view what) {
    if (!text) return std::nullopt;
    auto document = engine::Json::Parse(*text);
    if (!document || !document->IsObject()) {
        engine::log::Error("Configuration: " + std::string(what) + " is not a JSON object");
        return std::nullopt;
    }
    return document;
}

// The packed asset, then the product's packed asset of that name (when a product is named and
// has one), then the deployment file's member of the same name, when there is one.
std::vector<engine::Json> Sources(const char* resource, std::string_view member,
                                  std::string_view product = {}) {
    // The order of this list is the order of precedence, lowest first, because the Load functions
    // apply it from front to back.
    std::vector<engine::Json> sources;
    if (auto packed = ReadDocument(engine::Resources::LoadText(resource), resource)) {
        sources.push_back(std::move(*packed));
    } else {
        engine::log::Error(std::string("Configuration: no packed ") + resource +
                           "; using the placeholders");
    }
    if (!product.empty()) {
        const std::string own = "config/" + std::string(product) + "/" + std::string(member);
        // A product without its own asset is normal, so nothing is logged for its absence.
        if (auto packed = ReadDocument(engine::Resources::LoadText(own), own)) {
            sources.push_back(std::move(*packed));
        }
    }
    const char* path = std::getenv(kDeploymentVariable);
    // An unset variable and an empty one both mean that there is no deployment file.
    if (path == nullptr || *path == '\0') return sources;
    // The variable's name is passed as the label, so messages mention it and not the path it
    // holds.
    auto deployment = ReadDocument(engine::Files::ReadText(path), kDeploymentVariable);
    if (!deployment) {
        engine::log::Error(std::string("Configuration: the file named by ") + kDeploymentVariable +
                           " could not be read");
        return sources;
    }
    // A deployment file may give just one of the two members; for the other this finds nothing and
    // the packed values stand.
    if (const engine::Json* part = deployment->Find(member)) {
        if (part->IsObject()) {
            // Copied, because part points into deployment, which is destroyed on return.
            sources.push_back(*part);
        } else {
            engine::log::Error(std::string("Configuration: ") + std::string(member) +
                               " in the file named by " + kDeploymentVariable +
                               " is not a JSON object; keeping the packed values");
        }
    }
    return sources;
}

std::string IntegerText(int value) {
    return std::to_string(value);
}

}  // namespace

// Can be called repeatedly on the same object; each call overlays only the members it finds on
// what earlier calls left.
void ApplicationConfig::Read(const engine::Json& object) {
    ReadFields(*this, ApplicationFields(), object, "ApplicationConfig");
    ReadRecord(Free_Android, AndroidFields(), object, "Free_Android");
    ReadRecord(Free_Ios, IosFields(), object, "Free_Ios");
}

ApplicationConfig ApplicationConfig::Load(std::string_view product) {
    // Starts with the defaults from the header, which remain when no source can be read.
    ApplicationConfig config;
    for (const engine::Json& source :
         Sources(kApplicationConfigResource, "ApplicationConfig", product)) {
        config.Read(source);
    }
    return config;
}

std::optional<std::string> ApplicationConfig::Key(std::string_view name) const {
    // Has to come before the table search, because the Android table also has an applovinSdkKey
    // and would return that record's value. It also answers when there is no Android record.
    if (name == "applovinSdkKey") return APPLOVIN_SDK_KEY;
    if (!Free_Android) return std::nullopt;
    for (const auto& field : AndroidFields()) {
        if (name != field.name) continue;
        return std::visit(
            [this](auto member) -> std::optional<std::string> {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, std::string AndroidConfig::*>) {
                    return (*Free_Android).*member;
                } else if constexpr (std::is_same_v<Member, int AndroidConfig::*>) {
                    return IntegerText((*Free_Android).*member);
                } else if constexpr (std::is_same_v<Member, TapButtonAlign AndroidConfig::*>) {
                    return (*Free_Android).*member == TapButtonAlign::Left ? "Left" : "Right";
                } else {
                    // List fields have no single text form, so a name such as "icons" gives
                    // nothing even though it is in the table.
                    return std::nullopt;
                }
            },
            field.ref);
    }
    return std::nullopt;
}

std::optional<std::string> ApplicationConfig::GetSupportEmail(int amountPurchased) const {
    // The limit itself is excluded: 90 gives the Android record's address, 91 the VIP one. The VIP
    // address does not depend on that record being present.
    if (amountPurchased > 90) return vip_email;
    if (!Free_Android) return std::nullopt;
    return Free_Android->supportEmail;
}

std::vector<std::pair<std::string, std::string>> AdjustProductConfig::Tokens() const {
    std::vector<std::pair<std::string, std::string>> tokens;
    for (const auto& field : AdjustFields()) {
        // Fields without a token are included with an empty text, so the result has one pair for
        // every table entry.
        tokens.emplace_back(field.name,
                            this->*std::get<std::string AdjustProductConfig::*>(field.ref));
    }
    return tokens;
}

void AdjustConfig::Read(const engine::Json& object) {
    // All the platform records have the same type, so one table serves them and only the member
    // name differs.
    const auto& fields = AdjustFields();
    ReadRecord(Free_Android, fields, object, "Free_Android");
    ReadRecord(Free_Ios, fields, object, "Free_Ios");
    ReadRecord(Free_Kindle, fields, object, "Free_Kindle");
    ReadRecord(Hd_Android, fields, object, "Hd_Android");
    ReadRecord(Hd_Ios, fields, object, "Hd_Ios");
    ReadRecord(Hd_Kindle, fields, object, "Hd_Kindle");
    ReadRecord(Free_Ipad, fields, object, "Free_Ipad");
}

AdjustConfig AdjustConfig::Load() {
    AdjustConfig config;
    // No product is passed, so only the packed asset and the deployment file are considered.
    for (const engine::Json& source : Sources(kAdjustConfigResource, "AdjustConfig")) {
        config.Read(source);
    }
    return config;
}

}  // namespace zentorra

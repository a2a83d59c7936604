/*
 * Turns the JSON text of the "ad_display" knob into AdSettings and answers small questions about
 * an AdConfig. ReadAdDisplay parses the text and hands the object to ReadMembers, which writes
 * straight into the caller's settings, member by member in a fixed order. The readers of required
 * values throw StopReading at one they cannot read, and ReadAdDisplay catches it, so whatever
 * comes later in that order stays as it was. The reward, the caps, the tiers and the purchaser
 * days do not stop the reading: they fall back to zero or an empty list.
 */
#include "ads/AdSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/player/JsonFields.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

// Indexed by the numeric value of InterstitialContext in ContextName, so the order here must
// follow the enum; a context added there needs its name at the same position.
constexpr std::array<std::string_view, 12> kContextNames{"",
                                                         "OnMinimize",
                                                         "OnLevelComplete",
                                                         "OnAppQuit",
                                                         "OnOutOfCredits",
                                                         "OnAppStart",
                                                         "OnSpinComplete",
                                                         "OnIdle",
                                                         "PostFreeCard",
                                                         "MAIN_LOOP",
                                                         "EXTERNAL_FEATURE",
                                                         "OOCFLOW"};

// Only `text` is lowered, so `word` must already be in lower case. The four-iterator std::equal
// also compares lengths, so "tru" does not match "true".
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        // std::tolower is undefined for a negative char, hence the cast to unsigned char first.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// "true" or "false" in any letter case, from a JSON bool or text.
std::optional<bool> BoolOf(const engine::Json& value) {
    const auto text = value.Text();
    if (!text) return std::nullopt;
    if (EqualsIgnoringCase(*text, "true")) return true;
    if (EqualsIgnoringCase(*text, "false")) return false;
    return std::nullopt;
}

// Raised when a member ends the reading; carries the member's name for the log.
struct StopReading {
    // A view, not a copy: the keys thrown here are string literals and outlive the unwinding. A
    // key built at run time would dangle by the time the catch block logs it.
    std::string_view member;
};

// Absent and unreadable are treated alike: both throw. For an optional member the caller tests
// Find first and calls this only when the key is there.
std::int32_t IntMember(const engine::Json& object, std::string_view key) {
    const engine::Json* value = object.Find(key);
    const auto number = value != nullptr ? fields::Int32(*value) : std::nullopt;
    if (!number) throw StopReading{key};
    return *number;
}

bool BoolMember(const engine::Json& object, std::string_view key) {
    const engine::Json* value = object.Find(key);
    const auto flag = value != nullptr ? BoolOf(*value) : std::nullopt;
    if (!flag) throw StopReading{key};
    return *flag;
}

// The key must be present, since the result of Find is dereferenced unchecked; ReadMembers tests
// for it before each call. The returned reference points into `knob` and lives no longer than it.
const engine::Json& ObjectMember(const engine::Json& knob, std::string_view key) {
    const engine::Json& value = *knob.Find(key);
    if (!value.IsObject()) throw StopReading{key};
    return value;
}

// {"enabled", "level"}, both required.
void ReadSwitch(const engine::Json& knob, std::string_view key, AdConfig& config) {
    const engine::Json& value = ObjectMember(knob, key);
    // A missing inner member is reported under the outer key, such as "banner_ads", while one that
    // is present but unreadable is reported by the calls below as "enabled" or "level".
    if (value.Find("enabled") == nullptr || value.Find("level") == nullptr) throw StopReading{key};
    config.Enabled = BoolMember(value, "enabled");
    config.UnlockLevel = IntMember(value, "level");
}

// Each member of "on_level" is optional and leaves its setting alone when absent, whereas the idle
// minutes and the allowed contexts are replaced on each reading.
void ReadInterstitial(const engine::Json& value, std::int32_t minutes, std::int32_t games,
                      AdConfig& config) {
    // An "on_level" that is not an object, or is an empty one, is passed over without stopping the
    // reading.
    if (const engine::Json* onLevel = value.Find("on_level");
        onLevel != nullptr && onLevel->IsObject() && !onLevel->AsObject()->empty()) {
        if (onLevel->Find("seconds") != nullptr) {
            config.InterstitialSeconds = IntMember(*onLevel, "seconds");
        }
        if (onLevel->Find("level") != nullptr) config.UnlockLevel = IntMember(*onLevel, "level");
        if (onLevel->Find("enabled") != nullptr) config.Enabled = BoolMember(*onLevel, "enabled");
    }
    // Without "android_minutes_displayAd" this is -1, which makes AdsManager::InterstitialEnabled
    // refuse every context. Zero does not: it only leaves out the two contexts below that need
    // minutes above zero.
    config.InterstitialIdleMinutes = minutes;
    // Cleared first because the knob is read repeatedly over the same settings; otherwise the
    // defaults and earlier readings would pile up.
    config.AllowedContext.clear();
    const bool onQuit = value.Find("on_quit") == nullptr || BoolMember(value, "on_quit");
    const bool onMinimize =
        value.Find("on_minimize") == nullptr || BoolMember(value, "on_minimize");
    // With minutes 5, games 0, no "on_quit" and "on_minimize" false, the list becomes
    // OnOutOfCredits, OnAppQuit, OnLevelComplete, PostFreeCard, OnIdle.
    auto& contexts = config.AllowedContext;
    if (minutes > 0) contexts.push_back(InterstitialContext::OnOutOfCredits);
    if (onQuit) contexts.push_back(InterstitialContext::OnAppQuit);
    if (onMinimize) contexts.push_back(InterstitialContext::OnMinimize);
    contexts.push_back(InterstitialContext::OnLevelComplete);
    contexts.push_back(InterstitialContext::PostFreeCard);
    if (games > 0) contexts.push_back(InterstitialContext::OnSpinComplete);
    if (minutes > 0) contexts.push_back(InterstitialContext::OnIdle);
}

// The text of a whole number of credits, cut toward zero and kept within 0 to the cap: a
// negative reward would take credits for watching.
engine::Decimal VideoReward(const engine::Json& value) {
    const auto text = value.AsString();
    const auto parsed = text ? engine::Decimal::Parse(*text) : std::nullopt;
    // A reward that cannot be parsed becomes zero and does not keep the value of an earlier
    // reading.
    if (!parsed) {
        engine::log::Error(fmt::format("unable to parse video ad reward of {}",
                                       value.Text().value_or(value.Write())));
        return engine::Decimal();
    }
    // Cut before the limits are applied: "12.7" gives 12, "75.9" gives 75 and then the cap of 50,
    // "-3" gives 0.
    const engine::Decimal whole = parsed->Truncate();
    if (whole > engine::Decimal(AdSettings::kMaxVideoReward)) return AdSettings::kMaxVideoReward;
    if (whole < engine::Decimal()) return engine::Decimal();
    return whole;
}

// Starts from zeros, so the result replaces all three caps at once: a key that is missing or
// unreadable sets its cap to 0 and does not keep the former one.
VideoAdCaps Caps(const engine::Json& value) {
    VideoAdCaps caps;
    if (!value.IsObject()) return caps;
    const auto cap = [&value](std::string_view key) {
        const engine::Json* member = value.Find(key);
        return member != nullptr ? fields::Int32(*member).value_or(0) : 0;
    };
    caps.credits = cap("c");
    caps.powerUps = cap("pu");
    caps.freeCards = cap("fc");
    return caps;
}

// Unreadable entries are skipped and the others keep their order. A value that is not an array
// gives an empty list, which then replaces the default tiers.
std::vector<std::int32_t> Tiers(const engine::Json& value) {
    std::vector<std::int32_t> tiers;
    const engine::JsonArray* list = value.AsArray();
    if (list == nullptr) return tiers;
    for (const engine::Json& entry : *list) {
        if (const auto tier = fields::Int32(entry)) tiers.push_back(*tier);
    }
    return tiers;
}

void ReadMembers(const engine::Json& knob, AdSettings& settings) {
    const auto has = [&knob](std::string_view key) { return knob.Find(key) != nullptr; };
    // Both numbers are read before anything is written, because ReadInterstitial needs them; if
    // either is present but unreadable, the settings stay wholly unchanged.
    const std::int32_t minutes =
        has("android_minutes_displayAd") ? IntMember(knob, "android_minutes_displayAd") : -1;
    const std::int32_t games =
        has("android_games_to_show") ? IntMember(knob, "android_games_to_show") : -1;
    if (const engine::Json* days = knob.Find("recent_purchaser_days")) {
        // An unreadable number of days counts as 0, and then a past purchase no longer makes the
        // player a recent purchaser.
        settings.recentPurchaserDays = fields::Int32(*days).value_or(0);
    }
    if (has("banner_ads")) ReadSwitch(knob, "banner_ads", settings.banner);
    if (has("interstitial_ads")) {
        ReadInterstitial(ObjectMember(knob, "interstitial_ads"), minutes, games,
                         settings.interstitial);
    }
    if (has("video_ads")) ReadSwitch(knob, "video_ads", settings.video);
    if (const engine::Json* reward = knob.Find("video_ad_reward")) {
        settings.videoAdRewardValue = VideoReward(*reward);
    } else {
        engine::log::Error("not finding video_ad_reward");
    }
    if (const engine::Json* caps = knob.Find("rv_dl")) settings.videoAdCaps = Caps(*caps);
    if (const engine::Json* tiers = knob.Find("rv_fc_t"))
        settings.rewardedCardTierCaps = Tiers(*tiers);
}

}  // namespace

std::string_view ContextName(InterstitialContext context) {
    const auto index = static_cast<std::size_t>(context);
    // A value beyond the table gives an empty view, so a context without a name cannot read out of
    // bounds.
    return index < kContextNames.size() ? kContextNames[index] : std::string_view();
}

bool AdConfig::Allows(InterstitialContext context) const {
    return std::find(AllowedContext.begin(), AllowedContext.end(), context) != AllowedContext.end();
}

std::string AdConfig::ToString() const {
    engine::JsonArray names;
    for (const InterstitialContext context : AllowedContext) {
        // The names go through a JSON array so that Write supplies the brackets, quotes and
        // commas.
        names.push_back(engine::Json(std::string(ContextName(context))));
    }
    return fmt::format("[AdConfig] Enabled: {}, UnlockLevel: {}, Seconds: {}, AllowedContext: {}",
                       Enabled ? "True" : "False", UnlockLevel, InterstitialSeconds,
                       engine::Json(std::move(names)).Write());
}

void ReadAdDisplay(std::string_view knobText, AdSettings& settings) {
    const auto knob = engine::Json::Parse(knobText);
    // A knob holding nothing but "video_ad_reward" has one member and is therefore ignored whole.
    if (!knob || !knob->IsObject() || knob->AsObject()->size() < 2) return;
    try {
        ReadMembers(*knob, settings);
    } catch (const StopReading& stop) {
        engine::log::Warning(
            fmt::format("ad_display: unreadable \"{}\", reading stopped", stop.member));
    }
}

}  // namespace zentorra

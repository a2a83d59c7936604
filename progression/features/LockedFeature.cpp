/*
 * Reads a scene's feature list from JSON and supplies the localized texts of a feature.
 * LoadFeatureList walks the rows and FromJson checks each one through small readers that share one
 * rule: a missing optional key keeps its default, while a value of the wrong kind fails the row.
 * One bad row costs only itself.
 */
#include "progression/features/LockedFeature.h"

#include <fmt/format.h>

#include <limits>

#include "appui/screens/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace zentorra {
namespace {

using engine::Json;

// A missing key counts as success and leaves out untouched; FromJson adds its own test for the
// name, which must not be empty.
bool ReadText(const engine::JsonObject& row, const char* key, std::string& out) {
    const Json* value = row.Find(key);
    if (value == nullptr) return true;
    const auto text = value->AsString();
    if (!text) return false;
    out = std::string(*text);
    return true;
}

bool ReadFlag(const engine::JsonObject& row, const char* key, bool& out) {
    const Json* value = row.Find(key);
    if (value == nullptr) return true;
    const auto flag = value->AsBool();
    if (!flag) return false;
    out = *flag;
    return true;
}

// A whole number in [lowest, highest]; "3.0" and "1e2" are refused, as a level is written plainly.
bool ReadWhole(const engine::JsonObject& row, const char* key, std::int32_t lowest,
               std::int32_t highest, bool required, std::int32_t& out) {
    const Json* value = row.Find(key);
    // Only a required key fails by its absence: a row needs unlockLevel but may omit
    // localizeInfoKey.
    if (value == nullptr) return !required;
    const auto lexeme = value->NumberText();
    if (!lexeme || lexeme->find_first_of(".eE") != std::string_view::npos) return false;
    const auto whole = value->AsInt64();
    // The range is tested on the 64-bit value, before narrowing, so a level of 3000000000 is
    // refused and does not wrap to a negative one.
    if (!whole || *whole < lowest || *whole > highest) return false;
    out = static_cast<std::int32_t>(*whole);
    return true;
}

}  // namespace

std::string LockedFeature::GetLocalizedInfoFromKey() const {
    switch (localizeInfoKey) {
        case InfoKey::NONE:
            return {};
        case InfoKey::COUPONS:
            return LocalizedText("feature_coupons", "");
        case InfoKey::DAILYGOALS:
            return LocalizedText("feature_daily_goals", "");
        case InfoKey::HAPPYHOUR:
            return LocalizedText("feature_happy_hour", "");
        case InfoKey::LEADERBOARDS:
            return LocalizedText("feature_leaderboards", "");
        case InfoKey::SCRAPBOOKS:
            return LocalizedText("feature_scrapbooks", "");
        case InfoKey::TOURNAMENTS:
            return LocalizedText("feature_tournaments", "");
        case InfoKey::CLUBS:
            return LocalizedText("feature_locker_clubs", "");
    }
    // Reached only by a value outside the enumerators, which FromJson does not let in.
    return {};
}

// Two keys have a localized name of their own. For the others the result is empty, which
// FeaturePopUp::SetUp takes as the sign to show featureName.
std::string LockedFeature::GetLocalizedFeatureName() const {
    if (localizeInfoKey == InfoKey::TOURNAMENTS) return LocalizedText("tournaments_upper", "");
    if (localizeInfoKey == InfoKey::CLUBS) return LocalizedText("CLUBS", "");
    return {};
}

bool LockedFeature::FromJson(const Json& json, LockedFeature& out) {
    const engine::JsonObject* row = json.AsObject();
    if (row == nullptr) return false;
    // Filled apart from out, so a row that fails halfway leaves the caller's object unchanged.
    LockedFeature feature;
    std::int32_t infoKey = 0;
    // The chain stops at the first field that fails, so the order of the reads matters only for
    // the name: it is read before it is tested for being empty.
    const bool read = ReadText(*row, "featureName", feature.featureName) &&
                      !feature.featureName.empty() &&
                      ReadWhole(*row, "unlockLevel", 0, std::numeric_limits<std::int32_t>::max(),
                                true, feature.unlockLevel) &&
                      ReadText(*row, "spriteAtlas", feature.spriteAtlas) &&
                      ReadText(*row, "spriteName", feature.spriteName) &&
                      ReadFlag(*row, "displaysPopUp", feature.displaysPopUp) &&
                      ReadFlag(*row, "launchOptions", feature.launchOptions) &&
                      ReadFlag(*row, "showWarning", feature.showWarning) &&
                      ReadFlag(*row, "onTimeLine", feature.onTimeLine) &&
                      ReadWhole(*row, "localizeInfoKey", 0,
                                static_cast<std::int32_t>(InfoKey::CLUBS), false, infoKey);
    if (!read) return false;
    // The cast gives a real enumerator because ReadWhole held the number to 0 through CLUBS, which
    // is 7; a missing key leaves 0, which is NONE.
    feature.localizeInfoKey = static_cast<InfoKey>(infoKey);
    out = std::move(feature);
    return true;
}

std::vector<LockedFeature> LoadFeatureList(std::string_view resourcePath) {
    std::vector<LockedFeature> features;
    const auto text = engine::Resources::LoadText(resourcePath);
    const auto document = text ? Json::Parse(*text) : std::nullopt;
    const Json* rows = document ? document->Find("features") : nullptr;
    // A missing file, text that does not parse, a missing "features" key and a value that is not
    // an array all end here with an empty list.
    if (rows == nullptr || !rows->IsArray()) {
        engine::log::Error(
            fmt::format("The feature list {} cannot be read; no feature is listed", resourcePath));
        return features;
    }
    // Counts the skipped rows too, from 0, so the log names the position in the file: if the
    // second of three rows is bad, it reports row 1 and two features are returned.
    std::size_t index = 0;
    for (const Json& row : *rows->AsArray()) {
        LockedFeature feature;
        if (LockedFeature::FromJson(row, feature)) {
            features.push_back(std::move(feature));
        } else {
            engine::log::Warning(fmt::format("Feature list {}: row {} is malformed and skipped",
                                             resourcePath, index));
        }
        ++index;
    }
    return features;
}

}  // namespace zentorra

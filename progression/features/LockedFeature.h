#pragma once
// One feature of a scene's list: the level at which it opens, its icon and how it is announced,
// and the reading of a scene's list from its data file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace zentorra {

struct LockedFeature {
    enum class InfoKey : std::int32_t {
        NONE = 0,
        COUPONS = 1,
        DAILYGOALS = 2,
        HAPPYHOUR = 3,
        LEADERBOARDS = 4,
        SCRAPBOOKS = 5,
        TOURNAMENTS = 6,
        CLUBS = 7
    };

    std::string featureName;
    std::string spriteAtlas;
    std::string spriteName;
    std::int32_t unlockLevel = 0;
    bool displaysPopUp = false;
    bool launchOptions = false;
    bool showWarning = false;
    InfoKey localizeInfoKey = InfoKey::NONE;
    bool onTimeLine = false;

    std::string GetLocalizedInfoFromKey() const;
    std::string GetLocalizedFeatureName() const;

    // A row of a list file; false (the row is skipped) without a name, with a level that is not
    // a whole number of at least 0, or with a field of the wrong kind.
    static bool FromJson(const engine::Json& row, LockedFeature& out);
};

// The features of a packed list file ({"features": [rows]}); a bad row is skipped with a log
// line and an unreadable file gives no rows.
std::vector<LockedFeature> LoadFeatureList(std::string_view resourcePath);

}  // namespace zentorra

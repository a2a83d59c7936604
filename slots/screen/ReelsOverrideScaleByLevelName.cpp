/*
 * Finds the reels' scale factor by searching an ordered list for a machine name, which
 * GetScaleOverride takes from the current level, if there is one.
 */
#include "slots/screen/ReelsOverrideScaleByLevelName.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "ui/CurrentLevel.h"

namespace zentorra {

namespace {

// Comparing sizes first keeps std::equal inside b; the unsigned char parameters keep tolower from
// getting a negative value.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

float ReelsOverrideScaleByLevelName::ScaleFor(const std::string& levelName) const {
    for (const ReelsScaleOverrideDef& entry : reelsScaleOverride) {
        if (SameIgnoringCase(entry.levelName, levelName)) return entry.scaleBy;
    }
    return 1;
}

float ReelsOverrideScaleByLevelName::GetScaleOverride() const {
    const CurrentLevelInfo* level = CurrentLevel();
    return level != nullptr ? ScaleFor(level->levelName) : 1;
}

}  // namespace zentorra

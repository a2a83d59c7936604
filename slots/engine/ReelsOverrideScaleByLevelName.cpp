/*
 * Gives the scale factor for the level in play by comparing its name, ignoring case, with a list
 * of overrides; the first match wins, and no match or no current level gives 1.
 */
#include "slots/engine/ReelsOverrideScaleByLevelName.h"

#include <algorithm>
#include <cctype>

#include "ui/CurrentLevel.h"

namespace zentorra {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

float ReelsOverrideScaleByLevelName::ScaleFor(const std::string& levelName) const {
    const std::string wanted = Lower(levelName);
    for (const ReelsScaleOverrideDef& entry : reelsScaleOverride) {
        if (Lower(entry.levelName) == wanted) return entry.scaleBy;
    }
    return 1;
}

float ReelsOverrideScaleByLevelName::GetScaleOverride() const {
    const CurrentLevelInfo* level = CurrentLevel();
    return level != nullptr ? ScaleFor(level->levelName) : 1;
}

}  // namespace zentorra

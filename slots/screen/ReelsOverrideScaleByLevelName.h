#pragma once
// A per-machine size of the reels' symbols: on the reels manager's object, it scales the symbols
// and their motion blur of the machines it names.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace zentorra {

class ReelsOverrideScaleByLevelName
    : public engine::Cloneable<ReelsOverrideScaleByLevelName, engine::Behaviour> {
public:
    struct ReelsScaleOverrideDef {
        std::string levelName;
        float scaleBy = 1;
    };
    std::vector<ReelsScaleOverrideDef> reelsScaleOverride;

    // The factor of the first entry naming the machine in play (case aside); 1 when none does.
    float GetScaleOverride() const;
    // The same for a machine named so.
    float ScaleFor(const std::string& levelName) const;
};

}  // namespace zentorra

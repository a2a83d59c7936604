/*
 * Maps a contribution condition to its constant's name through a switch without a default.
 */
#include "social/ClubRecords.h"

namespace zentorra {

const char* ContributionConditionName(ContributionCondition condition) {
    switch (condition) {
        case ContributionCondition::LEVEL_UP:
            return "LEVEL_UP";
        case ContributionCondition::PURCHASE_PACKAGE:
            return "PURCHASE_PACKAGE";
        case ContributionCondition::BONUS_COLLECT:
            return "BONUS_COLLECT";
        case ContributionCondition::FLUSH_OR_BETTER:
            return "FLUSH_OR_BETTER";
        case ContributionCondition::BIG_WIN:
            return "BIG_WIN";
    }
    // Only a value cast from outside the enum gets here, so callers test for null before
    // formatting.
    return nullptr;
}

}  // namespace zentorra

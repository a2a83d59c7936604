/*
 * Passes club points to the installed function or, since calling an empty std::function throws,
 * keeps them in the list.
 */
#include "progression/bonuses/BonusServices.h"

#include "engine/loop/Engine.h"

namespace zentorra {

void BonusServices::ContributeClubPoints(std::int32_t points) {
    if (contributeClubPoints) {
        contributeClubPoints(points);
    } else {
        recordedClubPoints.push_back(points);
    }
}

BonusServices& BonusServices::Current() {
    return engine::EngineState<BonusServices>();
}

}  // namespace zentorra

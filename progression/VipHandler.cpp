/*
 * Delegates the price conversion to the player code and answers each level query with 1.
 */
#include "progression/VipHandler.h"

#include "app/player/VipPoints.h"

namespace zentorra {

std::int32_t VipHandler::CalculateVIPPointsFromPrice(float price) {
    return VipPointsFromPrice(price);
}

std::int32_t VipHandler::GetVIPLevel(std::int32_t /*fromPoints*/) {
    return 1;
}

}  // namespace zentorra

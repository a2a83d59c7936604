#pragma once
// VIP points and levels earned from purchases.

#include <cstdint>

namespace zentorra {

class VipHandler {
public:
    // The VIP points a total spend (dollars) earns: a step function, each further 199.99
    // dollars adding another 18500 points. Huge and infinite prices give the most points an
    // int32 holds; a price that is not a number earns none (with a warning).
    static std::int32_t CalculateVIPPointsFromPrice(float price);
    // The player's VIP level, at least 1, for the given points (-1: the player's own). No VIP
    // configuration is loaded yet, so every player is at the first level.
    static std::int32_t GetVIPLevel(std::int32_t fromPoints = -1);
};

}  // namespace zentorra

#pragma once
// VIP points and levels earned from purchases.

#include <cstdint>

namespace zentorra {

class VipHandler {
public:
    // The VIP points a total spend (dollars) earns: a step function, each further 199.99
    // dollars adding another 18500 points. Saturates rather than overflow.
    static std::int32_t CalculateVIPPointsFromPrice(float price);
};

}  // namespace zentorra

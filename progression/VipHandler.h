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
};

}  // namespace zentorra

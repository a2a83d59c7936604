#pragma once
// The VIP points a total spend earns. The VIP service (VipHandler) answers with it; it sits with
// the player record, which converts the spend of old records with it while it loads.

#include <cstdint>

namespace zentorra {

// Points for a total spend in dollars: a step function, each further 199.99 dollars adding
// another 18500 points. Huge and infinite prices give the most points an int32 holds; a price
// that is not a number earns none (with a warning).
std::int32_t VipPointsFromPrice(float price);

}  // namespace zentorra

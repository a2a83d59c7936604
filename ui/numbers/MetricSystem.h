#pragma once
// Amounts abbreviated with coloured thousand suffixes (K, M, B, T), only as far as the trailing
// zeros and the allowed decimals keep them exact, unless the integer part would be too long.
// Separators are the invariant comma and point: the texts are built around them.

#include <array>
#include <string>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class MetricSystem {
public:
    static constexpr std::array<const char*, 5> affix = {"", "[ccbbaa] K[-]", "[bbbbcc] M[-]",
                                                         "[ffcc77] B[-]", "[99bbff] T[-]"};

    static std::string ConvertCurrencyToMetric(const engine::Decimal& number, int maxDecimals,
                                               int minDecimals, int minDigits, int condenseAfter);
};

}  // namespace zentorra

#include "ui/numbers/MetricSystem.h"

#include <algorithm>

namespace zentorra {
namespace {

using engine::Decimal;

struct DigitCounts {
    int digits = 0;
    int trailingZeros = 0;
};

// The integer part's digit count (0 below 1, negatives included) and, for a whole amount, its
// trailing zeros; read off the digits rather than by repeated division.
DigitCounts Count(const Decimal& amount) {
    DigitCounts counts;
    if (amount < Decimal(1)) return counts;
    const Decimal whole = amount.Truncate();
    const std::string digits = whole.ToString();
    counts.digits = static_cast<int>(digits.size());
    if (whole == amount) {
        const auto last = digits.find_last_not_of('0');
        counts.trailingZeros = static_cast<int>(digits.size() - 1 - last);
    }
    return counts;
}

Decimal PowerOfThousand(int level) {
    Decimal power = 1;
    for (int i = 0; i < level; ++i) power = power * Decimal(1000);
    return power;
}

}  // namespace

std::string MetricSystem::ConvertCurrencyToMetric(const Decimal& number, int maxDecimals,
                                                  int minDecimals, int minDigits,
                                                  int condenseAfter) {
    if (number.IsZero()) return "0";
    maxDecimals = std::clamp(maxDecimals, 0, Decimal::kMaxScale);
    minDecimals = std::clamp(minDecimals, 0, maxDecimals);
    const DigitCounts counts = Count(number);
    int level = std::min((counts.trailingZeros + maxDecimals) / 3, 4);
    if (counts.digits - 3 * level < minDigits) --level;
    while (counts.digits - 3 * level > condenseAfter) ++level;
    level = std::clamp(level, 0, 4);
    const Decimal scaled =
        Decimal::TryDivide(number, PowerOfThousand(level)).value_or(number).Round(maxDecimals);
    std::string pattern = "#,###";
    if (maxDecimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(minDecimals), '0');
        pattern.append(static_cast<std::size_t>(maxDecimals - minDecimals), '#');
    }
    std::string text = scaled.Format(pattern);
    // A tiny amount rounds to nothing; the pattern's optional digits would leave a blank label.
    if (text.empty()) text.push_back('0');
    text.append(affix[static_cast<std::size_t>(level)]);
    return text;
}

}  // namespace zentorra

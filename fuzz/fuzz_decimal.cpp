// Feeds arbitrary text to the three parsers, then checks what must hold for every value read:
// the text form reads back to the same value and scale, and arithmetic between two values read
// from the input stays well defined (the build runs under UBSan and ASan).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/decimal/Decimal.h"

namespace {

using engine::Decimal;

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckTextRoundTrip(const Decimal& value) {
    const std::string text = value.ToString();
    const auto again = Decimal::Parse(text);
    Check(again.has_value());
    Check(*again == value);
    Check(again->Scale() == value.Scale());
    Check(again->ToString() == text);
    const auto json = Decimal::ParseJsonNumber(text);
    Check(json.has_value() && json->ToString() == text);
    Check(Decimal::ParseAny(text)->ToString() == text);
}

std::optional<Decimal> ReadAny(std::string_view text) {
    if (auto exact = Decimal::Parse(text)) return exact;
    if (auto json = Decimal::ParseJsonNumber(text)) return json;
    return Decimal::ParseAny(text);
}

void Exercise(const Decimal& a, const Decimal& b) {
    const auto sum = Decimal::TryAdd(a, b);
    const auto difference = Decimal::TrySubtract(a, b);
    const auto product = Decimal::TryMultiply(a, b);
    const auto quotient = Decimal::TryDivide(a, b);
    Check(sum.has_value() == Decimal::TryAdd(b, a).has_value());
    if (sum) Check(*sum == *Decimal::TryAdd(b, a));
    if (product) Check(*product == *Decimal::TryMultiply(b, a));
    if (difference) Check((difference->Sign() < 0) == (a < b) && difference->IsZero() == (a == b));
    if (b.IsZero()) Check(!quotient.has_value());
    for (const auto& result : {sum, difference, product, quotient}) {
        if (result) CheckTextRoundTrip(*result);
    }
    if (a == b) Check(a.Hash() == b.Hash());
    for (int decimals = 0; decimals <= Decimal::kMaxScale; decimals += 7) {
        CheckTextRoundTrip(a.Round(decimals));
        CheckTextRoundTrip(a.RoundAwayFromZero(decimals));
    }
    CheckTextRoundTrip(a.Floor());
    CheckTextRoundTrip(a.Ceiling());
    CheckTextRoundTrip(a.Truncate());
    static_cast<void>(a.Format("#,##0.00"));
    static_cast<void>(a.Format("N2"));
    static_cast<void>(a.ToDouble());
    static_cast<void>(a.ToInt64());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    for (const auto& parsed :
         {Decimal::Parse(input), Decimal::ParseJsonNumber(input), Decimal::ParseAny(input)}) {
        if (parsed) CheckTextRoundTrip(*parsed);
    }
    // The input also carries a display pattern for a fixed value.
    static_cast<void>(Decimal::MinValue.Format(input));

    // Two operands, split at the first newline.
    const std::size_t split = input.find('\n');
    if (split == std::string_view::npos) return 0;
    const auto a = ReadAny(input.substr(0, split));
    const auto b = ReadAny(input.substr(split + 1));
    if (a && b) {
        Exercise(*a, *b);
        Exercise(*b, *a);
    }
    return 0;
}

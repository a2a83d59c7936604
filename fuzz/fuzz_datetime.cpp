// Feeds arbitrary text to the date-time reader, then checks what must hold for every value read:
// the general text reads back to the same instant cut to whole seconds (that text has no
// fraction), and the round-trip text with seven fraction digits reads back exactly.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/time/DateTime.h"

namespace {

using engine::DateTime;

void Check(bool condition) {
    if (!condition) std::abort();
}

DateTime WholeSeconds(const DateTime& value) {
    return DateTime::FromTimePoint(std::chrono::floor<std::chrono::seconds>(value.ToTimePoint()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<DateTime> parsed = DateTime::Parse(input);
    if (!parsed) return 0;

    const auto general = DateTime::Parse(parsed->ToString());
    Check(general.has_value() && *general == WholeSeconds(*parsed));

    const auto exact = DateTime::Parse(parsed->Format("yyyy-MM-ddTHH:mm:ss.fffffffZ"));
    Check(exact.has_value() && *exact == *parsed);
    return 0;
}

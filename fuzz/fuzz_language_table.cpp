// Feeds arbitrary bytes to the language-table reader and to the indexed formatter that fills
// localised texts. The first byte picks how many values the format gets; the rest is both the
// table's text and, line by line, the formats. Checks what must hold for any input: every key
// and value is UTF-8 without line ends in the key, keys are trimmed and non-empty, and a format
// with no placeholder of a known index comes back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/TextFormat.h"
#include "engine/json/Utf8.h"
#include "engine/log/Log.h"
#include "ui/text/LanguageTable.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool HasKnownPlaceholder(std::string_view format, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (format.find("{" + std::to_string(i) + "}") != std::string_view::npos) return true;
    }
    // Leading zeros name the same index: "{01}" is value 1.
    return count > 0 && format.find("{0") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const bool quiet = [] {
        engine::log::SetEcho(false);
        return true;
    }();
    static_cast<void>(quiet);
    const std::size_t count = data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    for (const auto& [key, value] : zentorra::LanguageTable::Parse(text, "fuzz")) {
        Check(!key.empty());
        Check(key.find_first_of("\r\n") == std::string::npos);
        Check(key.front() != ' ' && key.back() != ' ');
        Check(engine::utf8::IsValid(key) && engine::utf8::IsValid(value));
        Check(value.find('\r') == std::string::npos);
    }

    std::vector<std::string> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back("<" + std::to_string(i) + ">");
    const std::string filled = zentorra::FormatIndexed(text, values);
    if (!HasKnownPlaceholder(text, count)) Check(filled == text);
    Check(zentorra::FormatIndexed(text, {}) == text);
    return 0;
}

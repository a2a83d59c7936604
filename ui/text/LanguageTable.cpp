/*
 * Reads a language table line by line into a dictionary. Parse cuts the text at line ends, drops
 * comments and unusable lines, splits the rest at the equals sign, trims both halves and expands
 * the line breaks in the value. The work is done on views into the caller's text, and strings are
 * only built for the entries that are kept.
 */
#include "ui/text/LanguageTable.h"

#include <fmt/format.h>

#include "engine/json/Utf8.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string WithLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Only a backslash followed by "n" is converted; any other backslash, including one at the
        // very end, is copied as it stands.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

LanguageDictionary LanguageTable::Parse(std::string_view text, std::string_view tableName) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    LanguageDictionary dictionary;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Each CR or LF ends a line by itself, so CRLF leaves an empty piece that is skipped
        // below.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        while (!line.empty() && static_cast<unsigned char>(line.front()) < 0x20)
            line.remove_prefix(1);
        if (line.empty() || line.starts_with("//")) continue;
        if (line.size() > kMaxLineLength) {
            engine::log::Warning(
                fmt::format("Language table {}: line {} is longer than {} bytes, "
                            "left out",
                            tableName, lineNumber, kMaxLineLength));
            continue;
        }
        if (!engine::utf8::IsValid(line)) {
            engine::log::Warning(fmt::format("Language table {}: line {} is not UTF-8, left out",
                                             tableName, lineNumber));
            continue;
        }
        // The first equals sign splits the line, so "a=b=c" gives key "a" and value "b=c".
        const std::size_t equals = line.find('=');
        // Nothing after the sign drops the line, while "key= " is kept with an empty value.
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == line.size()) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        if (key.empty()) continue;
        // A key that occurs twice keeps its last value.
        dictionary[std::string(key)] = WithLineBreaks(Trim(line.substr(equals + 1)));
    }
    return dictionary;
}

}  // namespace zentorra

#pragma once
// The language tables' text format: UTF-8 lines of "key = value", "//" comments, "\n" in a value
// for a line break. Tables are packed with the app but written by translators, so the reader
// copes with any bytes: a byte-order mark is dropped, CR, LF and CRLF all end lines, and a line
// that is too long or not UTF-8 is left out with a warning.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zentorra {

using LanguageDictionary = std::unordered_map<std::string, std::string>;

struct LanguageTable {
    static constexpr std::size_t kMaxLineLength = 4096;

    // tableName only names the table in warnings.
    static LanguageDictionary Parse(std::string_view text, std::string_view tableName);
};

}  // namespace zentorra

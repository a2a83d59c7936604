#pragma once
// Fills a text used as a composite format: "{n}" becomes the n-th value when n is below the
// number of values; every other brace, an index past the values and a malformed placeholder stay
// as written. Localised texts and authored sprite-name formats are data, so a stray brace must
// never fail or read past the values.

#include <string>
#include <string_view>
#include <vector>

namespace zentorra {

std::string FormatIndexed(std::string_view format, const std::vector<std::string>& values);

// Every occurrence of `from` replaced by `to`, left to right; an empty `from` changes nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace zentorra

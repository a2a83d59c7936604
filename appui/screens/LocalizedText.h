#pragma once
// The localised text of a key for the app's own screens. The localisation tables install
// their lookup here; until then every key reads as the default given.

#include <functional>
#include <string>

namespace zentorra {

void SetLocalizedTextSource(
    std::function<std::string(const std::string& key, const std::string& defaultText)> source);
std::string LocalizedText(const std::string& key, const std::string& defaultText = {});

}  // namespace zentorra

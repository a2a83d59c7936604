#pragma once
// The localised text of a key for the app's own screens: the language table's text (through
// the toolkit's lookup), unless a source of its own was set here.

#include <functional>
#include <string>

namespace zentorra {

void SetLocalizedTextSource(
    std::function<std::string(const std::string& key, const std::string& defaultText)> source);
std::string LocalizedText(const std::string& key, const std::string& defaultText = {});

}  // namespace zentorra

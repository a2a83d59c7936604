#pragma once
// Opening a store page or web page that the server or a deep link names. Only https addresses
// and the platform store's own scheme are opened: the address comes from outside. The desktop
// has no store, so by default an accepted address is only logged; a platform bridge installs
// the real opener.

#include <functional>
#include <string>
#include <string_view>

namespace zentorra {

void SetUrlOpener(std::function<void(const std::string& url)> opener);
bool IsOpenableUrl(std::string_view url);
// Whether the address was handed on.
bool OpenUrl(const std::string& url);

}  // namespace zentorra

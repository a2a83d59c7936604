#pragma once
// What the game is made of, installed in the order the layers need: the hooks of the higher
// layers into the lower ones, the desktop stand-ins of the native plugins, and the product's
// scenes. main() runs it once before the first scene loads; the tests of the assembled product
// run the same.

#include <string>

#include "apps/brevanto/Products.h"

namespace zentorra {

// deeplinkAction: what the desktop deep link hands the game at start ("" for none).
void InstallGame(Product product, const std::string& deeplinkAction);

}  // namespace zentorra

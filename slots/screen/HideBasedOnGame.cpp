/*
 * Switches its object off on enabling when the current game's membership differs from invert.
 */
#include "slots/screen/HideBasedOnGame.h"

#include <algorithm>

namespace zentorra {

void HideBasedOnGame::OnEnable() {
    const bool listed =
        std::ranges::find(GameNames, BrevantoConstants::getGame()) != GameNames.end();
    if (listed != invert) gameObject().SetActive(false);
}

}  // namespace zentorra

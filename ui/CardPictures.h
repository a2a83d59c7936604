#pragma once
// Pictures drawn in code for the table's sprites that ship no art: the suits and the face cards'
// centres, double-up's cards, the chips and the coins. Sprites of other kinds get none.

#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace zentorra {

std::optional<engine::Texture> DrawCardPicture(std::string_view sprite);

}  // namespace zentorra

#pragma once
// Pictures drawn in code for the reels' symbols, which ship no art. Each machine maps its symbol
// codes to a glyph and a colour in "art/symbols/<level name>.json"; the special symbols (wild,
// scatter, free spins, mini-game, ruby and the like) look alike on every machine, from
// "art/symbols/specials.json". The blurred form of a symbol (its code and " BLUR") is drawn from
// the same picture. A machine's tile in the lobby ("machine_<level name>") shows its best symbol,
// the mapping's "top". In builds with the debug tools the code is written in a corner.

#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace zentorra {

class SymbolPictures {
public:
    // For the machine of the current level; nothing for a code neither file maps, or with no
    // current level.
    static std::optional<engine::Texture> Draw(std::string_view sprite);
    // The best symbol of the machine; nothing when its mapping names none it maps.
    static std::optional<engine::Texture> DrawMachine(std::string_view levelName);
    // The machine on show changed: the pictures of the last one are drawn anew when asked.
    static void MachineChanged();
};

}  // namespace zentorra

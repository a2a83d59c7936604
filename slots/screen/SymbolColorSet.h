#pragma once
// The tint of the background tile behind each symbol code, found in the machine scene by the
// reels' strips.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace zentorra {

class SymbolColorSet : public engine::Behaviour {
public:
    struct SymbolColorSetDef {
        std::string symbolName;
        engine::ui::Color tileColor{1, 1, 1, 1};
    };

    std::vector<SymbolColorSetDef> colors;

    // The colour of the first entry naming the code; white when none does.
    engine::ui::Color GetColor(std::string_view symbol) const;
};

}  // namespace zentorra

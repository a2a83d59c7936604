/*
 * Searches a plain list from front to back, so entry order decides between duplicate codes and
 * matching is exact, including case.
 */
#include "slots/screen/SymbolColorSet.h"

#include <algorithm>

namespace zentorra {

engine::ui::Color SymbolColorSet::GetColor(std::string_view symbol) const {
    const auto found = std::find_if(colors.begin(), colors.end(), [symbol](const auto& entry) {
        return entry.symbolName == symbol;
    });
    return found != colors.end() ? found->tileColor : engine::ui::Color{1, 1, 1, 1};
}

}  // namespace zentorra

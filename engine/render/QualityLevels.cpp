/*
 * Set clamps the one shared level into 0-5 (9 becomes 5), so CurrentName can index the names
 * without a check.
 */
#include "engine/render/QualityLevels.h"

#include <algorithm>

namespace engine::render {
namespace {
int current = QualityLevels::kDefault;
}  // namespace

int QualityLevels::Current() {
    return current;
}

std::string_view QualityLevels::CurrentName() {
    return kNames[static_cast<std::size_t>(current)];
}

void QualityLevels::Set(int level) {
    current = std::clamp(level, 0, static_cast<int>(kNames.size()) - 1);
}

}  // namespace engine::render

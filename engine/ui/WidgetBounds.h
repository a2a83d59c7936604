#pragma once
// Bounds of widgets, for colliders and layout.

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// The box around every active widget in content's hierarchy (content itself included), in
// relativeTo's local plane; none when there is no widget.
std::optional<Rect> CalculateRelativeWidgetBounds(const GameObject& relativeTo,
                                                  const GameObject& content);

}  // namespace engine::ui

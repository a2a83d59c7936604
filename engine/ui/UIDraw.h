#pragma once
// Turns the UI into a frame's draw commands.

#include "engine/render/DrawList.h"

namespace engine::ui {

// Replaces the list's commands with every active UI root's widgets, back to front: cameras by
// depth; under a camera, the widgets of its roots (a root belongs to the camera of its
// hierarchy, see UICamera::ForObject) on the layers it draws, by panel depth, then widget
// depth, then creation order. The list takes the screen's size. Widgets with nothing to show (alpha
// 0, or wholly outside their clipping panels) add nothing.
void FillDrawList(render::DrawList& list);

}  // namespace engine::ui

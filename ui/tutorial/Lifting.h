#pragma once
// What the tutorial does to a control it lifts out of its place and puts back.

#include "engine/core/GameObject.h"

namespace zentorra {

// Tells every widget under the object that its parent changed, so it draws in its new place.
void RedrawWidgets(engine::GameObject& object);

}  // namespace zentorra

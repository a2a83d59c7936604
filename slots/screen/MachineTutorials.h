#pragma once
// The machine screen's tutorials: the tutorial manager with its darkening panel and one pointer
// group for each control it teaches (the change-bet list, the max-bet button and the store's
// MORE button), each group standing at its control in both layouts.

#include "engine/core/GameObject.h"

namespace zentorra {

// `screen` holds the controls under their built paths; the tutorials go on top of it.
void BuildMachineTutorials(engine::GameObject& screen);

}  // namespace zentorra

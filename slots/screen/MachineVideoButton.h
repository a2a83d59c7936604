#pragma once
// The machine screen's rewarded-video button: beside the reels, it plays a video for credits at
// once; a badge shows when a video is loaded. It hides while videos are not allowed.

#include "engine/core/GameObject.h"

namespace zentorra {

void BuildVideoButton(engine::GameObject& screen);

}  // namespace zentorra

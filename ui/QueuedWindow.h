#pragma once
// Marks a window's root object with the background the window queue shows behind it and
// whether touches behind it still reach the screen. A window without one gets no background
// and never blocks clicks.

#include "engine/core/Behaviour.h"

namespace zentorra {

enum class WindowDarkenType {
    Full = 0,    // full-screen dimming
    Banner = 1,  // banner-shaped dimming
    None = 2,    // no dimming: the backgrounds fade out
    Game = 3,    // the backgrounds are left as they are
};

class QueuedWindow : public engine::Cloneable<QueuedWindow, engine::Behaviour> {
public:
    WindowDarkenType DarkenBackgroundType = WindowDarkenType::Full;
    bool AllowClickThrough = false;
};

}  // namespace zentorra

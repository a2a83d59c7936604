/*
 * Compares the screen's current width and height; a square counts as portrait.
 */
#include "ui/ScreenLayout.h"

#include "engine/ui/Screen.h"

namespace zentorra::ScreenLayout {

bool IsPortrait() {
    return engine::ui::Screen::width() <= engine::ui::Screen::height();
}

}  // namespace zentorra::ScreenLayout

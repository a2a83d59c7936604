#pragma once
// The small video windows: the stand-alone watch-videos popup with its button (the mark of a
// video showing and, at a blackjack table, the table's video bonus), and the plain video window.

#include "engine/core/Behaviour.h"

namespace zentorra {

// Opened by the window-type button of its type; nothing of its own to do when shown.
class WatchVideosPopupStandalone : public engine::Behaviour {};

// In the stand-alone popup: marks a video as showing, gives a blackjack table its video bonus,
// and hides the popup.
class WatchVideoButton : public engine::Behaviour {
public:
    void OnClick();
};

// A window with nothing of its own to do when shown or hidden.
class VideoWindow : public engine::Behaviour {};

// The stand-alone popup's and the video window's templates.
void RegisterVideoWindows();

}  // namespace zentorra

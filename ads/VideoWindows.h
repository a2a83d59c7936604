#pragma once
// The small video windows: the stand-alone watch-videos popup with its button (the mark of a
// video showing and, at a blackjack table, the table's video bonus), and the plain video window.

#include "engine/core/Behaviour.h"

namespace zentorra {

// Opened at priority 128 by the more-games bonus and by the window-type button of its type.
class WatchVideosPopupStandalone : public engine::Behaviour {
public:
    static constexpr int kPriority = 128;
};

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

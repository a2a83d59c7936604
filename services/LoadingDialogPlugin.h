#pragma once
// The phone's native loading dialog, which also counts the player's taps while it shows. This
// build has no such dialog: hiding it does nothing and it counted no taps.

#include <string>

namespace zentorra {

class LoadingDialogPlugin {
public:
    static void hide() {}
    // The taps counted, as text; always "0" here.
    static std::string getTaps();
};

}  // namespace zentorra

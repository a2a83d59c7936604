#pragma once
// The interstitials the game asks for at its natural breaks.

#include <functional>

namespace zentorra {

class InterstitialAdsManager {
public:
    static constexpr const char* kRoundFinished = "round_finished";

    // At the end of a deal: shows the end-of-deal interstitial when one is ready and none is up;
    // onDismissed runs when it closes. Whether one was shown.
    static bool ShowOnRoundFinished(std::function<void()> onDismissed);
};

}  // namespace zentorra

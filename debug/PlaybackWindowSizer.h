#pragma once
// Marks the common phone and tablet screen sizes on the screen for layout checks: each size's
// "WxH" at the bottom right of where such a screen would end, with a small box at its corner,
// and the current screen's size at the top left.

#include <array>
#include <string>
#include <vector>

#include "debug/DebugBehaviour.h"

namespace zentorra::debug {

class PlaybackWindowSizer : public DebugBehaviour {
public:
    struct Size {
        int width;
        int height;
    };
    // 1200 × 800 twice, as the table has always had it.
    static constexpr std::array<Size, 11> kResolutions{{{320, 240},
                                                        {400, 240},
                                                        {800, 480},
                                                        {854, 480},
                                                        {960, 540},
                                                        {1024, 600},
                                                        {800, 600},
                                                        {1200, 800},
                                                        {1200, 800},
                                                        {1024, 768},
                                                        {960, 640}}};

    // One mark: its text right-aligned in a 50 × 15 area at (x, y), and a 5 × 5 box at
    // (boxX, boxY).
    struct Mark {
        std::string text;
        float x, y, boxX, boxY;
    };
    static std::vector<Mark> Marks();

    std::string currentResolution;

    void Draw(float screenWidth, float screenHeight);

protected:
    void AwakeOnRegisteredDevice() override;
};

}  // namespace zentorra::debug

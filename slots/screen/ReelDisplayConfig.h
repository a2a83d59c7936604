#pragma once
// How the reels look and move. The display configuration is shared by every reel and cell of a
// machine scene; each reel keeps its own copy of the animation configuration.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tween/Easing.h"

namespace zentorra {

struct ReelDisplayConfig {
    float symbolScale = 1;
    // Factor on the row spacing; recomputed for machines with neither 3 nor 5 rows.
    float symbolAspectRatio = 1;
    float highlightBurstScale = 1.22f;
    // Distance between two rows, UI units.
    float symbolSpacing = 150;
    bool useMotionBlur = true;
    float motionBlurScale = 3.53f;
    float motionBlurMaxWidth = 163;
    float motionBlurStretch = 1;
    // Column width of the reels grid, in the reels view's units (see ReelsManager::kUnitsPerCell).
    float gridColumnWidth = 0.48f;
    float motionBlurRadius = 4.5f;
    std::int32_t motionBlurSymbolsCount = 40;
    bool useSymbolRankFrames = false;
    // Quick stop: reel k stops stopDelay x k seconds after the press.
    float stopDelay = 0.018f;
    // Near hit: the extra wait of the reels after the near-hit reel.
    float spinLongerTime = 1.66f;

    // The row spacing after the aspect ratio.
    float RowSpacing() const { return symbolSpacing * symbolAspectRatio; }

    // The packed form: a JSON object of the fields above by name, each optional. Text that does
    // not parse, a field of the wrong type, a ring of no sprites or a negative time gives the
    // defaults, with a log line.
    static ReelDisplayConfig FromPacked(std::string_view text);
    // The product's packed configuration; none (and a log line) when it is not shipped.
    static std::optional<ReelDisplayConfig> GetReelDisplayConfig();
    static std::string PackedPath();
};

struct ReelAnimationConfiguration {
    // Ring turn in degrees per frame.
    float spinSpeed = 3.51f;
    float spinSpeedRandomize = 0.5f;
    float spinTime = 0.8f;
    float spinTimeIncrement = 0.25f;
    float stopBounceAmt = 1.85f;
    float stopBounceTime = 0.54f;
    float windUpAmt = 0.1f;
    float windUpTime = 0.25f;
    float staggerTime = 0.05f;
    engine::tween::Ease windUpEaseType = engine::tween::Ease::InOutCirc;
    float tumbleInDelay = 0.25f;
    float tumbleInTime = 0.45f;
    engine::tween::Ease tumbleInTweenType = engine::tween::Ease::InSine;
    float tumbleBetweenIncrement = 0.05f;
    float tumbleOutDelay = 0.02f;
    float tumbleOutTime = 0.47f;
    engine::tween::Ease tumbleOutTweenType = engine::tween::Ease::InQuad;
};

}  // namespace zentorra

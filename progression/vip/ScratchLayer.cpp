/*
 * Keeps the coating of a scratch card as a picture in memory and rubs it away by setting alpha
 * bytes to zero. ScratchPoint walks the brush's disc, ClearPixelAt counts each pixel once, and the
 * count is compared with a threshold fixed at construction.
 */
#include "progression/vip/ScratchLayer.h"

#include <algorithm>
#include <cmath>

namespace zentorra {
namespace {

constexpr std::size_t kAlpha = 3;

}  // namespace

ScratchLayer::ScratchLayer(const engine::Texture& layer)
    : texture_(std::make_shared<engine::Texture>(layer)) {
    // Rounded down: a 33 by 33 layer has 1089 pixels, 90 % is 980.1, and the card reveals at 980.
    scratchRevealThreshold = static_cast<std::int64_t>(
        std::trunc(static_cast<double>(texture_->Width()) *
                   static_cast<double>(texture_->Height()) * kRevealShare));
    Reset();
}

void ScratchLayer::Reset() {
    auto pixels = texture_->Pixels();
    // Only alpha bytes are touched. Scratching leaves the colours in place, so restoring alpha
    // brings the whole picture back.
    for (std::size_t i = kAlpha; i < pixels.size(); i += 4) pixels[i] = 255;
    revealScratchCount = 0;
    texture_->MarkChanged();
}

bool ScratchLayer::ClearPixelAt(int x, int y) {
    // Four bytes a pixel, row by row: x 2, y 1 in a layer 10 wide is byte (10 + 2) * 4 + 3 = 51.
    // There is no range check, so the caller clamps first.
    const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture_->Width()) +
                        static_cast<std::size_t>(x)) *
                           4 +
                       kAlpha;
    std::uint8_t& alpha = texture_->Pixels()[index];
    if (alpha == 0) return false;
    alpha = 0;
    ++revealScratchCount;
    return true;
}

int ScratchLayer::ScratchPoint(int x, int y) {
    const int width = texture_->Width();
    const int height = texture_->Height();
    if (width <= 0 || height <= 0) return 0;
    // The brush reaches i² + j² < TOUCHSIZE: at most 17 pixels either way.
    const int reach = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(TOUCHSIZE)))) - 1;
    int cleared = 0;
    for (int j = -reach; j <= reach; ++j) {
        const int row = std::clamp(y + j, 0, height - 1);
        for (int i = -reach; i <= reach; ++i) {
            if (i * i + j * j >= TOUCHSIZE) continue;
            // Samples beyond the edge land on the border pixels. Several may hit the same one, but
            // only the first finds it opaque and counts.
            if (ClearPixelAt(std::clamp(x + i, 0, width - 1), row)) ++cleared;
        }
    }
    texture_->MarkChanged();
    return cleared;
}

engine::Texture MakeSilverLayer(int width, int height) {
    engine::Texture layer(width, height);
    auto pixels = layer.Pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A brushed-metal sheen: diagonal bands over a light grey.
            const auto shade = static_cast<std::uint8_t>(170 + 30 * std::sin((x + y) * 0.05) +
                                                         ((x * 7 + y * 3) % 11));
            const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                               4;
            pixels[index] = shade;
            pixels[index + 1] = shade;
            // Shade lies between 140 and 210, so the bluish lift of 12 stays within a byte.
            pixels[index + 2] = static_cast<std::uint8_t>(std::min(255, shade + 12));
            pixels[index + 3] = 255;
        }
    }
    return layer;
}

}  // namespace zentorra

#pragma once
// The coating of a scratch card: the card's own copy of the layer picture, whose pixels a brush
// clears. Each brush sample writes its pixels in place and uploads the picture once.

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace zentorra {

class ScratchLayer {
public:
    // Squared radius of the brush in pixels.
    static constexpr int TOUCHSIZE = 300;
    // The share of the pixels to clear before the card reveals.
    static constexpr double kRevealShare = 0.9;

    // A copy of the layer picture.
    explicit ScratchLayer(const engine::Texture& layer);

    // Every pixel opaque again, nothing cleared.
    void Reset();
    // Clears the brush's disc around the pixel, clamped into the layer; the pixels newly
    // cleared (those already clear are not counted again).
    int ScratchPoint(int x, int y);
    bool ReachedThreshold() const { return revealScratchCount >= scratchRevealThreshold; }

    const std::shared_ptr<engine::Texture>& texture() const { return texture_; }
    int scratchWidth() const { return texture_->Width(); }
    int scratchHeight() const { return texture_->Height(); }
    // Uploads of the picture so far.
    std::uint64_t uploads() const { return texture_->Revision(); }

    std::int64_t revealScratchCount = 0;
    std::int64_t scratchRevealThreshold = 0;

private:
    // False when the pixel was clear already.
    bool ClearPixelAt(int x, int y);

    std::shared_ptr<engine::Texture> texture_;
};

// A silver coating of that size, for cards without a layer picture of their own.
engine::Texture MakeSilverLayer(int width, int height);

}  // namespace zentorra

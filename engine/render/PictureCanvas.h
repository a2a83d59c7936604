#pragma once
// Draws simple pictures in code into a Texture: rounded boxes, discs, rings and lines of text in
// the UI font, each blended over what is already there with smooth edges. For the pictures the
// game makes for sprites that ship no art (cards, chips, symbols). Main thread only.

#include <string_view>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine::render {

class PictureCanvas {
public:
    // A transparent picture of the given size in pixels.
    PictureCanvas(int width, int height);

    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }

    void RoundedBox(float left, float top, float width, float height, float radius,
                    const Rgba& color);
    void Disc(float centreX, float centreY, float radius, const Rgba& color);
    void Ring(float centreX, float centreY, float radius, float thickness, const Rgba& color);
    // One line of text centred on the point, its line box lineHeight pixels high, shrunk to
    // maxWidth when wider. False when no font can draw it (the picture is left as it was).
    bool Text(std::string_view utf8, float centreX, float centreY, float lineHeight, float maxWidth,
              const Rgba& color);

    // The picture drawn so far.
    const Texture& Picture() const { return picture_; }
    Texture Take() { return std::move(picture_); }

private:
    // Blends the colour over one pixel at the given coverage (0-1).
    void Blend(int x, int y, const Rgba& color, float coverage);

    Texture picture_;
};

}  // namespace engine::render

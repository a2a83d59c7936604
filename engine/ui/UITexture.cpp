#include "engine/ui/UITexture.h"

#include <algorithm>

#include "engine/ui/SpriteGeometry.h"

namespace engine::ui {

void UITexture::SetMainTexture(std::shared_ptr<const Texture> texture) {
    if (texture == mainTexture_) return;
    mainTexture_ = std::move(texture);
    MarkAsChanged();
}

std::shared_ptr<const Texture> UITexture::WhiteTexture() {
    static const std::shared_ptr<const Texture> white = [] {
        auto texture = std::make_shared<Texture>(2, 2);
        std::fill(texture->Pixels().begin(), texture->Pixels().end(), std::uint8_t{255});
        return texture;
    }();
    return white;
}

void UITexture::SetUvRect(Rect rect) {
    uvRect_ = rect;
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    if (mainTexture_ && !mainTexture_->Empty()) {
        SetDimensions(static_cast<float>(mainTexture_->Width()) * uvRect_.width,
                      static_cast<float>(mainTexture_->Height()) * uvRect_.height);
    }
    UIWidget::MakePixelPerfect();
}

void UITexture::Draw(Painter& painter) {
    // The second colour is drawn only in a gradient; finding it costs a walk up to the panel.
    const bool gradient = BeGradient() == E_Check::Yes;
    const SpriteColors colors{FillColor(), gradient ? FillColor01() : Color{}, GradientDir(),
                              gradient};
    LocalQuad quad = SimpleQuad(LocalRect(), colors);
    quad.uv = {Vec2{uvRect_.x, uvRect_.y}, Vec2{uvRect_.x + uvRect_.width, uvRect_.y},
               Vec2{uvRect_.x + uvRect_.width, uvRect_.y + uvRect_.height},
               Vec2{uvRect_.x, uvRect_.y + uvRect_.height}};
    QuadArt art;
    art.texture = mainTexture_;
    painter.AddQuad(quad, art);
}

}  // namespace engine::ui

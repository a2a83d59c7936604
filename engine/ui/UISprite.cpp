#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Transform.h"

namespace engine::ui {

namespace {
constexpr std::size_t kMaxTiles = 4096;

float Fraction(float part, float whole) {
    return whole > 0 ? part / whole : 0.0F;
}

// Two opposite borders that do not fit shrink in proportion.
void FitBorders(float& first, float& second) {
    const float sum = first + second;
    if (sum > 1) {
        first /= sum;
        second /= sum;
    }
}
}  // namespace

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> atlas) {
    if (atlas == atlas_) return;
    atlas_ = std::move(atlas);
    MarkAsChanged();
}

void UISprite::SetSpriteName(std::string name) {
    if (name == spriteName_) return;
    spriteName_ = std::move(name);
    MarkAsChanged();
}

const AtlasSprite* UISprite::GetAtlasSprite() const {
    return atlas_ ? atlas_->GetSprite(spriteName_) : nullptr;
}

void UISprite::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    MarkAsChanged();
}

void UISprite::SetFillDirection(FillDirection direction) {
    if (direction == fillDirection_) return;
    fillDirection_ = direction;
    MarkAsChanged();
}

void UISprite::SetFillAmount(float amount) {
    const float clamped = std::clamp(amount, 0.0F, 1.0F);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    MarkAsChanged();
}

void UISprite::SetInvert(bool invert) {
    if (invert == invert_) return;
    invert_ = invert;
    MarkAsChanged();
}

void UISprite::SetFillCenter(bool fill) {
    if (fill == fillCenter_) return;
    fillCenter_ = fill;
    MarkAsChanged();
}

Vec2 UISprite::NaturalSize() const {
    const AtlasSprite* sprite = GetAtlasSprite();
    return sprite != nullptr ? Vec2{sprite->width, sprite->height} : Vec2{};
}

void UISprite::MakePixelPerfect() {
    const Vec2 natural = NaturalSize();
    if (natural.x > 0 && natural.y > 0 && type_ != Type::Sliced && type_ != Type::Tiled) {
        SetDimensions(natural.x, natural.y);
    }
    UIWidget::MakePixelPerfect();
}

QuadArt UISprite::Art() const {
    QuadArt art;
    art.sprite = spriteName_;
    if (atlas_) {
        const UIAtlas& holder = atlas_->Resolved();
        art.atlas = holder.name();
        if (GetAtlasSprite() != nullptr) art.texture = holder.texture();
    }
    return art;
}

void UISprite::Draw(Painter& painter) {
    const Rect rect = LocalRect();
    // The second colour is drawn only in a gradient; finding it costs a walk up to the panel.
    const bool gradient = BeGradient() == E_Check::Yes;
    const SpriteColors colors{FillColor(), gradient ? FillColor01() : Color{}, GradientDir(),
                              gradient};
    const AtlasSprite* sprite = GetAtlasSprite();
    std::vector<LocalQuad> quads;
    switch (type_) {
        case Type::Simple:
            quads.push_back(SimpleQuad(rect, colors));
            break;
        case Type::Sliced: {
            const Vec2 size = localSize();
            SliceBorders borders;
            if (sprite != nullptr) {
                borders = {Fraction(sprite->borderLeft, std::fabs(size.x)),
                           Fraction(sprite->borderRight, std::fabs(size.x)),
                           Fraction(sprite->borderTop, std::fabs(size.y)),
                           Fraction(sprite->borderBottom, std::fabs(size.y)),
                           Fraction(sprite->borderLeft, sprite->width),
                           Fraction(sprite->borderRight, sprite->width),
                           Fraction(sprite->borderTop, sprite->height),
                           Fraction(sprite->borderBottom, sprite->height)};
                FitBorders(borders.left, borders.right);
                FitBorders(borders.top, borders.bottom);
            }
            quads = SlicedQuads(rect, borders, colors, fillCenter_);
            break;
        }
        case Type::Tiled: {
            const Vec2 size = localSize();
            const Vec2 natural = NaturalSize();
            quads = TiledQuads(
                rect,
                {Fraction(natural.x, std::fabs(size.x)), Fraction(natural.y, std::fabs(size.y))},
                colors, kMaxTiles);
            break;
        }
        case Type::Filled:
            quads = FilledQuads(rect, fillDirection_, fillAmount_, invert_, colors);
            break;
    }
    QuadArt art = Art();
    if (art.texture && sprite != nullptr && !art.texture->Empty()) {
        // The sprite's coordinates become the atlas picture's.
        const auto width = static_cast<float>(art.texture->Width());
        const auto height = static_cast<float>(art.texture->Height());
        for (LocalQuad& quad : quads) {
            for (Vec2& uv : quad.uv) {
                uv = {(sprite->x + uv.x * sprite->width) / width,
                      (sprite->y + uv.y * sprite->height) / height};
            }
        }
    } else {
        art.texture.reset();
    }
    for (const LocalQuad& quad : quads) painter.AddQuad(quad, art);
}

}  // namespace engine::ui

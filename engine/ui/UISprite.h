#pragma once
// A sprite by name from an atlas, drawn simple (stretched), sliced (nine parts: the borders keep
// their pixel size), tiled (repeated at its natural size) or filled (a part of it shown, for
// progress bars and timers).

#include <memory>
#include <string>

#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UISprite : public Cloneable<UISprite, UIWidget> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    using FillDirection = ui::FillDirection;

    const std::shared_ptr<UIAtlas>& atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas);
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name);
    // The sprite's entry in its atlas; nullptr when the atlas lacks it.
    const AtlasSprite* GetAtlasSprite() const;

    Type type() const { return type_; }
    void SetType(Type type);
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool invert() const { return invert_; }
    void SetInvert(bool invert);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);

    // The sprite's size in the atlas, in pixels (0 x 0 when the atlas lacks it).
    Vec2 NaturalSize() const;
    void MakePixelPerfect() override;

    void Draw(Painter& painter) override;

private:
    QuadArt Art() const;
    std::shared_ptr<UIAtlas> atlas_;
    std::string spriteName_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
    bool fillCenter_ = true;
};

}  // namespace engine::ui

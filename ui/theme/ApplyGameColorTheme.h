#pragma once
// Puts the product's colour theme on the label, widget, sprite or button of its object: colours
// (optionally a two-colour gradient), the label's effect and largest font size, the sprite's
// name and, for bevel overlays, its stretch over the background.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "ui/theme/GameColorTheme.h"

namespace engine::ui {
class UIStretch;
}

namespace zentorra {

class ApplyGameColorTheme : public engine::Behaviour {
public:
    GameColorThemeSettings applyColor = GameColorThemeSettings::None;
    float colorMultiply = 1;
    bool preserveAlpha = false;
    bool preserveMaxFontSize = false;
    bool setSprite = false;
    GameColorThemeSettings gradientColor = GameColorThemeSettings::None;
    float gradientColorMultiply = 1;
    std::string lastSpriteUsed;
    std::shared_ptr<const GameColorTheme> CurrentTheme;

    void ApplyColorTheme();

protected:
    void Awake() override { ApplyColorTheme(); }

private:
    // False when the theme's sprite step ends the application (no sprite, or an overlay
    // without a stretch over its background).
    bool ApplySprite(const GameColorTheme& theme);
    void ApplyButton(const GameColorTheme& theme);

    engine::Ref<engine::ui::UIStretch> stretch_;
};

// The colour of a machine, by what it colours.
enum class ColorTheme : std::int32_t {
    ButtonColor = 0,
    BackgroundColor = 1,
    ReelColor = 2,
    MachineLevelColor = 3,
    SpinButtonColor = 4
};

class SetLabelColorFromTheme : public engine::Behaviour {
public:
    bool applyFontColor = true;
    ColorTheme fontColor = ColorTheme::ButtonColor;
    float fontColorMultiply = 1;
    bool applyEffectColor = true;
    ColorTheme effectColor = ColorTheme::BackgroundColor;
    float effectColorMultiply = 1;

protected:
    void Awake() override;
};

// Colours multiplied: red, green and blue by rgb, alpha by a.
Color Scaled(const Color& color, float rgb, float a);

}  // namespace zentorra

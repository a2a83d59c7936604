/*
 * Colours UI elements from a theme or from the current level. ApplyColorTheme fetches the current
 * theme, tints the label or else the widget on its object, then optionally picks the sprite and
 * finally sets the button's state colours. The steps run in that order, and a sprite step that
 * fails ends the work before the button. SetLabelColorFromTheme is separate: it takes its colours
 * from the current level, once, in Awake.
 */
#include "ui/theme/ApplyGameColorTheme.h"

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "ui/CurrentLevel.h"

namespace zentorra {

using S = GameColorThemeSettings;

// Multiplies without clamping, so factors above 1 can carry a channel past 1. The alpha has its
// own factor; passing 1 leaves it unchanged.
Color Scaled(const Color& color, float rgb, float a) {
    return {color.r * rgb, color.g * rgb, color.b * rgb, color.a * a};
}

namespace {
Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

void ApplyGameColorTheme::ApplyColorTheme() {
    if (!Enabled()) return;
    CurrentTheme = GameColorTheme::currentGameColorTheme();
    // Without a theme the element keeps its present look; the warning names the game if a
    // configuration is loaded.
    if (!CurrentTheme) {
        const ApplicationConfig* config = App::Config();
        engine::log::Warning("No current color theme for " + gameObject().Name() + " in game " +
                             (config != nullptr ? config->gamePathName : std::string()));
        return;
    }
    // None means that nothing is themed, so the sprite and button steps are skipped too.
    if (applyColor == S::None) return;
    const GameColorTheme& theme = *CurrentTheme;
    const bool gradient = gradientColor != S::None;
    // Labels are handled apart from other widgets because they take a text setting with effect and
    // font size, not just one colour.
    if (auto* label = GetComponent<engine::ui::UILabel>()) {
        const TextColorSetting text = theme.GetTextColorSetting(applyColor);
        const float alpha = preserveAlpha ? label->alpha() : text.color.a;
        const Color c1 = WithAlpha(Scaled(text.color, colorMultiply, 1), alpha);
        label->SetColor(Scaled(c1, colorMultiply, colorMultiply));
        label->SetEffectColor(Scaled(text.effectColor, colorMultiply, colorMultiply));
        label->SetEffectDistance(text.effectDistance);
        label->SetEffectStyle(text.effect);
        if (!preserveMaxFontSize) label->SetMaxFontSize(static_cast<float>(text.maxFontScale));
        // For a gradient the themed colour becomes the first colour and the gradient colour
        // replaces the one set above. Both get the same alpha, so the text does not fade from one
        // end to the other.
        if (gradient) {
            label->SetBeGradient(engine::ui::E_Check::Yes);
            label->SetColor01(c1);
            label->SetColor(WithAlpha(
                Scaled(theme.GetTextEffectColor(gradientColor, false), gradientColorMultiply, 1),
                alpha));
        }
    } else if (auto* widget = GetComponent<engine::ui::UIWidget>()) {
        const Color themed = theme.GetColor(applyColor);
        // preserveAlpha keeps the widget's present opacity; otherwise the theme's own alpha
        // applies.
        const float alpha = preserveAlpha ? widget->alpha() : themed.a;
        const Color c = WithAlpha(Scaled(themed, colorMultiply, 1), alpha);
        if (gradient) {
            widget->SetBeGradient(engine::ui::E_Check::Yes);
            widget->SetColor01(c);
            widget->SetColor(
                WithAlpha(Scaled(theme.GetColor(gradientColor), gradientColorMultiply, 1), alpha));
        } else {
            widget->SetColor(c);
        }
    }
    if (setSprite && !ApplySprite(theme)) return;
    ApplyButton(theme);
}

// Works in two steps: applyColor selects the sprite name and, for the two overlays, a border and a
// visibility flag; then the sprite is set up. False means the caller must stop, because there is
// no sprite or an overlay has nothing to stretch over.
bool ApplyGameColorTheme::ApplySprite(const GameColorTheme& theme) {
    std::string name;
    const BorderSettings* border = nullptr;
    bool overlayShown = true;
    switch (applyColor) {
        case S::ButtonDefault:
        case S::ButtonImportant:
        case S::VIP:
        case S::ButtonSecondary:
            name = theme.buttonSpriteName;
            break;
        case S::Trough:
        case S::Window:
        case S::WindowBackground:
        case S::VIPBackground:
            name = theme.windowSpriteName;
            break;
        case S::ButtonBevelOverlay:
            name = theme.buttonBevelOverlaySprite;
            border = &theme.buttonOverlayBorder;
            overlayShown = theme.useButtonBevelOverlay;
            break;
        case S::WindowBevelOverlay:
            name = theme.windowBevelOverlaySprite;
            border = &theme.windowOverlayBorder;
            overlayShown = theme.useBevelOverlayOnWindow;
            break;
        // Other colours select no name, so the sprite already set stays and is only given a filled
        // centre.
        default:
            break;
    }
    auto* sprite = GetComponent<engine::ui::UISprite>();
    if (sprite == nullptr) {
        engine::log::Error("No sprite!!!");
        return false;
    }
    // The name is set only when it differs from the last one applied here, so applying the same
    // theme again does not set it anew.
    if (!name.empty() && name != lastSpriteUsed) {
        sprite->SetSpriteName(name);
        lastSpriteUsed = name;
    }
    if (border == nullptr) {
        sprite->SetFillCenter(true);
        return true;
    }
    // The stretch is looked up once and kept. An overlay takes its size from the stretch's
    // container, so without one it cannot be placed.
    if (!stretch_) stretch_ = GetComponent<engine::ui::UIStretch>();
    if (!stretch_ || !stretch_->container) return false;
    sprite->SetEnabled(overlayShown);
    stretch_->style = engine::ui::UIStretch::Style::Both;
    // The borders grow the overlay past the background by that many pixels on each side; the
    // offset places it when the sides differ.
    stretch_->pixelOffset = {static_cast<float>(border->left + border->right),
                             static_cast<float>(border->top + border->bottom)};
    engine::ui::Transform::Of(gameObject()).SetLocalPosition(border->positionOffset);
    // Only the edges of the overlay are drawn; a filled centre would cover the background it
    // frames.
    sprite->SetFillCenter(false);
    return true;
}

// Derives the state colours from one base. With colorMultiply 1 and preserveAlpha off, a channel
// of 0.4 gives 0.2 when disabled, 0.5 on hover and 0.6 when pressed.
void ApplyGameColorTheme::ApplyButton(const GameColorTheme& theme) {
    auto* button = GetComponent<engine::ui::UIButton>();
    if (button == nullptr) return;
    const Color themed = theme.GetColor(applyColor);
    const Color c = WithAlpha(Scaled(themed, colorMultiply, 1), preserveAlpha ? 1 : themed.a);
    button->SetDefaultColor(c);
    Color disabled = Scaled(Scaled(c, 0.5F, 0.5F), colorMultiply, 1);
    // The halving above also applies to alpha; this sets a disabled button back to fully opaque.
    if (preserveAlpha) disabled.a = 1;
    button->disabledColor = disabled;
    button->hover = Scaled(c, 1.25F, 1.25F);
    button->pressed = Scaled(c, 1.5F, 1.5F);
}

void SetLabelColorFromTheme::Awake() {
    const CurrentLevelInfo* level = CurrentLevel();
    auto* label = GetComponent<engine::ui::UILabel>();
    // Both are needed: without a current level or a label, the label keeps the colours it was
    // given.
    if (level == nullptr || label == nullptr) return;
    const auto machineColor = [level](ColorTheme which) -> Color {
        switch (which) {
            case ColorTheme::ButtonColor:
                return level->buttons;
            case ColorTheme::BackgroundColor:
                return level->background;
            case ColorTheme::ReelColor:
                return level->reelsBG;
            default:
                // A value with no level colour falls back to opaque magenta.
                return {1, 0, 1, 1};
        }
    };
    // Font and effect colour are switched separately, each with its own multiplier, and both are
    // made fully opaque whatever alpha the level's colour has.
    if (applyFontColor) {
        label->SetColor(WithAlpha(Scaled(machineColor(fontColor), fontColorMultiply, 1), 1));
    }
    if (applyEffectColor) {
        label->SetEffectColor(
            WithAlpha(Scaled(machineColor(effectColor), effectColorMultiply, 1), 1));
    }
}

}  // namespace zentorra

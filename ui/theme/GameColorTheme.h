#pragma once
// The product's look: colours, sprite names and border settings for buttons, troughs, windows,
// VIP screens and texts, by GameColorThemeSettings. One theme per product, the packed resource
// "game/<gamePathName>/ColorTheme_<gamePathName>": a JSON object whose members override the
// class defaults by field name (colours as [r, g, b, a]).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"

namespace engine {
class Json;
}

namespace zentorra {

using engine::ui::Color;

enum class GameColorThemeSettings : std::int32_t {
    None = 0,
    ButtonDefault = 1,
    ButtonImportant = 2,
    Trough = 3,
    Window = 4,
    WindowBackground = 5,
    VIP = 6,
    VIPBackground = 7,
    VIPWindow = 8,
    VIPLight = 9,
    ButtonBevelOverlay = 10,
    WindowBevelOverlay = 11,
    SpecialOverlay = 12,
    PlayerExprienceBar = 13,
    SpinButton = 14,
    ButtonSecondary = 15,
    TitleText = 16,
    DescriptionText = 17,
    Subtext = 18,
    WindowGradientTop = 19,
    WindowGradientBottom = 20
};

std::string_view SettingName(GameColorThemeSettings setting);

struct TextColorSetting {
    Color color{1, 1, 1, 1};
    engine::ui::UILabel::Effect effect = engine::ui::UILabel::Effect::None;
    Color effectColor{0.25F, 0.25F, 0.25F, 0.25F};
    engine::ui::Vec2 effectDistance{1, 1};
    std::int32_t maxFontScale = 0;
};

struct BorderSettings {
    BorderSettings() = default;
    BorderSettings(std::int32_t l, std::int32_t r, std::int32_t t, std::int32_t b,
                   engine::ui::Vec3 offset)
        : left(l), right(r), top(t), bottom(b), positionOffset(offset) {}
    std::int32_t left = 2;
    std::int32_t right = 2;
    std::int32_t top = 2;
    std::int32_t bottom = 2;
    engine::ui::Vec3 positionOffset;
};

class GameColorTheme {
public:
    std::string name;
    Color buttonDefault{0.04F, 1, 0.58F, 1};
    TextColorSetting buttonDefaultText;
    Color buttonSecondary{0, 1, 1, 1};
    TextColorSetting buttonSecondaryText;
    Color buttonImportant{0, 1, 1, 1};
    TextColorSetting buttonImportantText;
    bool useButtonBevelOverlay = true;
    Color buttonBevelOverlay{1, 1, 1, 1};
    std::string buttonSpriteName = "sliced_btn_fill_bg";
    BorderSettings buttonFillAdjust;
    std::string buttonBevelOverlaySprite = "sliced_btn_overlay";
    BorderSettings buttonOverlayBorder;
    TextColorSetting titleText;
    TextColorSetting descriptionText;
    TextColorSetting subtext;
    Color trough{1, 1, 1, 1};
    std::string troughSpriteName = "box_trough";
    Color windowTop{0.05F, 0.23F, 0.29F, 1};
    Color windowBottom{0.2F, 0.43F, 0.49F, 1};
    std::string windowSpriteName = "sliced_window_fill_bg";
    bool useBevelOverlayOnWindow = true;
    Color windowBevelOverlay{1, 1, 1, 1};
    std::string windowBevelOverlaySprite = "button_white03_overlay";
    BorderSettings windowOverlayBorder;
    Color windowSolid{0, 0.13F, 0.16F, 1};
    Color windowBackground{0, 0, 0, 0.5F};
    Color VIP{0.46F, 0.149F, 0.717F, 1};
    Color VIPBackground{0.46F, 0.149F, 0.717F, 1};
    Color VIPWindow{0.46F, 0.149F, 0.717F, 1};
    Color VIPLight{0.46F, 0.149F, 0.717F, 1};
    Color playerXPFill{0, 1, 0.56F, 1};
    std::string spriteSuffix = "Default";

    // The loaded theme; on first use the theme of the configured game. Empty while missing.
    static std::shared_ptr<const GameColorTheme> currentGameColorTheme();
    static void LoadGameColorTheme(const std::string& gameName);
    static void FlushStatics();
    static void SetCurrent(std::shared_ptr<const GameColorTheme> theme);
    // The class defaults with the members of a theme asset applied.
    static GameColorTheme FromJson(const engine::Json& asset, std::string themeName);

    Color GetColor(GameColorThemeSettings setting) const;
    TextColorSetting GetTextColorSetting(GameColorThemeSettings setting) const;
    Color GetTextEffectColor(GameColorThemeSettings setting, bool getEffectColor) const;
    std::string GetSpriteSuffix() const { return spriteSuffix == "Default" ? "" : spriteSuffix; }
};

// An asset's colour under `key`: four numbers, red, green, blue and alpha; anything else leaves
// `color` as it was.
void ReadJsonColor(const engine::Json& asset, std::string_view key, engine::ui::Color& color);

}  // namespace zentorra

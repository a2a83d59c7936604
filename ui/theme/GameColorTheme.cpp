/*
 * Keeps one shared colour theme in the engine's static state and answers lookups by setting. The
 * first request loads the theme from a packed JSON resource and lays its members over the class
 * defaults, so a partial asset still yields a complete theme. A failed load leaves the state
 * empty, and the next request tries again. The lookups do not change the theme; a setting they
 * have no entry for logs a warning and gets a fallback value.
 */
#include "ui/theme/GameColorTheme.h"

#include <array>
#include <utility>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Resources.h"
#include "ui/PlainName.h"

namespace zentorra {
namespace {

// An empty pointer stands both for "not loaded yet" and for "load failed"; the two are not told
// apart.
struct ThemeState {
    std::shared_ptr<const GameColorTheme> current;
};

// Can be null, so each caller tests it: a read then gives no theme and a write does nothing.
ThemeState* State() {
    return engine::StaticState<ThemeState>();
}

// Indexed by the numeric value of GameColorThemeSettings, so the order must follow the enum: index
// 13 is "PlayerExprienceBar" and index 20, the last, "WindowGradientBottom". A new setting needs
// its name at the matching position and a larger array size.
constexpr std::array<std::string_view, 21> kSettingNames = {"None",
                                                            "ButtonDefault",
                                                            "ButtonImportant",
                                                            "Trough",
                                                            "Window",
                                                            "WindowBackground",
                                                            "VIP",
                                                            "VIPBackground",
                                                            "VIPWindow",
                                                            "VIPLight",
                                                            "ButtonBevelOverlay",
                                                            "WindowBevelOverlay",
                                                            "SpecialOverlay",
                                                            "PlayerExprienceBar",
                                                            "SpinButton",
                                                            "ButtonSecondary",
                                                            "TitleText",
                                                            "DescriptionText",
                                                            "Subtext",
                                                            "WindowGradientTop",
                                                            "WindowGradientBottom"};

// A member that is absent or not a string leaves `text` as it was, which is how the class default
// survives.
void ReadText(const engine::Json& asset, std::string_view key, std::string& text) {
    const engine::Json* value = asset.Find(key);
    if (value == nullptr) return;
    if (const auto read = value->AsString()) text = std::string(*read);
}

void ReadFlag(const engine::Json& asset, std::string_view key, bool& flag) {
    const engine::Json* value = asset.Find(key);
    if (value == nullptr) return;
    if (const auto read = value->AsBool()) flag = *read;
}

}  // namespace

std::string_view SettingName(GameColorThemeSettings setting) {
    // A negative value becomes a huge index in this cast, so the one upper bound test below
    // catches it too.
    const auto index = static_cast<std::size_t>(setting);
    return index < kSettingNames.size() ? kSettingNames[index] : "Unknown";
}

// Starts from a default theme and overwrites only what the asset supplies in the expected type, so
// unknown members are ignored and a bad one does not stop the rest. The border settings, and the
// effect kind, effect distance and largest font scale of the texts, are not read here and keep
// their defaults.
GameColorTheme GameColorTheme::FromJson(const engine::Json& asset, std::string themeName) {
    GameColorTheme theme;
    theme.name = std::move(themeName);
    // Each row pairs a JSON key with a pointer to the member it fills. A new colour field is read
    // from assets only once it has a row here.
    const std::pair<std::string_view, Color GameColorTheme::*> colors[] = {
        {"buttonDefault", &GameColorTheme::buttonDefault},
        {"buttonSecondary", &GameColorTheme::buttonSecondary},
        {"buttonImportant", &GameColorTheme::buttonImportant},
        {"buttonBevelOverlay", &GameColorTheme::buttonBevelOverlay},
        {"trough", &GameColorTheme::trough},
        {"windowTop", &GameColorTheme::windowTop},
        {"windowBottom", &GameColorTheme::windowBottom},
        {"windowBevelOverlay", &GameColorTheme::windowBevelOverlay},
        {"windowSolid", &GameColorTheme::windowSolid},
        {"windowBackground", &GameColorTheme::windowBackground},
        {"VIP", &GameColorTheme::VIP},
        {"VIPBackground", &GameColorTheme::VIPBackground},
        {"VIPWindow", &GameColorTheme::VIPWindow},
        {"VIPLight", &GameColorTheme::VIPLight},
        {"playerXPFill", &GameColorTheme::playerXPFill}};
    for (const auto& [key, field] : colors) ReadJsonColor(asset, key, theme.*field);
    const std::pair<std::string_view, std::string GameColorTheme::*> texts[] = {
        {"buttonSpriteName", &GameColorTheme::buttonSpriteName},
        {"buttonBevelOverlaySprite", &GameColorTheme::buttonBevelOverlaySprite},
        {"troughSpriteName", &GameColorTheme::troughSpriteName},
        {"windowSpriteName", &GameColorTheme::windowSpriteName},
        {"windowBevelOverlaySprite", &GameColorTheme::windowBevelOverlaySprite},
        {"spriteSuffix", &GameColorTheme::spriteSuffix}};
    for (const auto& [key, field] : texts) ReadText(asset, key, theme.*field);
    ReadFlag(asset, "useButtonBevelOverlay", theme.useButtonBevelOverlay);
    ReadFlag(asset, "useBevelOverlayOnWindow", theme.useBevelOverlayOnWindow);
    const std::pair<std::string_view, TextColorSetting GameColorTheme::*> settings[] = {
        {"buttonDefaultText", &GameColorTheme::buttonDefaultText},
        {"buttonSecondaryText", &GameColorTheme::buttonSecondaryText},
        {"buttonImportantText", &GameColorTheme::buttonImportantText},
        {"titleText", &GameColorTheme::titleText},
        {"descriptionText", &GameColorTheme::descriptionText},
        {"subtext", &GameColorTheme::subtext}};
    // Text settings are nested objects. With "titleText" holding only "color": [1, 0, 0, 1], the
    // title turns red while its effect colour stays at the default of 0.25 in each channel.
    for (const auto& [key, field] : settings) {
        if (const engine::Json* setting = asset.Find(key)) {
            ReadJsonColor(*setting, "color", (theme.*field).color);
            ReadJsonColor(*setting, "effectColor", (theme.*field).effectColor);
        }
    }
    return theme;
}

// The result shares ownership, so a caller that keeps it still has a valid theme after a flush or
// a new load.
std::shared_ptr<const GameColorTheme> GameColorTheme::currentGameColorTheme() {
    ThemeState* state = State();
    if (state == nullptr) return nullptr;
    // While no theme can be loaded, every call comes through here and repeats the load and its
    // warning. Without a configuration nothing is tried and the result is empty.
    if (!state->current) {
        const ApplicationConfig* config = App::Config();
        if (config != nullptr) LoadGameColorTheme(config->gamePathName);
    }
    return state->current;
}

void GameColorTheme::LoadGameColorTheme(const std::string& gameName) {
    ThemeState* state = State();
    if (state == nullptr) return;
    // Dropped before the checks below, so a failed load ends with no theme rather than with the
    // previous game's.
    state->current.reset();
    // For the game "abc" this is "game/abc/ColorTheme_abc". It is built ahead of the name check
    // because that warning quotes it too.
    const std::string path = "game/" + gameName + "/ColorTheme_" + gameName;
    if (!IsPlainName(gameName)) {
        engine::log::Warning("Color scheme not found: " + path + " (not a plain game name)");
        return;
    }
    const auto text = engine::Resources::LoadText(path);
    const auto asset = text ? engine::Json::Parse(*text) : std::nullopt;
    // A missing resource, text that does not parse and JSON whose top level is not an object all
    // end in the same warning.
    if (!asset || !asset->IsObject()) {
        engine::log::Warning("Color scheme not found: " + path);
        return;
    }
    state->current = std::make_shared<const GameColorTheme>(FromJson(*asset, gameName));
}

// The next currentGameColorTheme() loads the configured game's theme again, even if SetCurrent had
// installed a different one.
void GameColorTheme::FlushStatics() {
    if (ThemeState* state = State()) state->current.reset();
}

// An installed theme is served without any load until it is replaced or flushed. Passing null has
// the same effect as FlushStatics.
void GameColorTheme::SetCurrent(std::shared_ptr<const GameColorTheme> theme) {
    if (ThemeState* state = State()) state->current = std::move(theme);
}

// Window gives the solid window colour; the gradient's two ends have settings of their own. None,
// SpecialOverlay, SpinButton and the three text settings have no case: they log a warning and give
// opaque white, which changes nothing when multiplied with another colour.
Color GameColorTheme::GetColor(GameColorThemeSettings setting) const {
    using S = GameColorThemeSettings;
    switch (setting) {
        case S::ButtonDefault:
            return buttonDefault;
        case S::ButtonImportant:
            return buttonImportant;
        case S::Trough:
            return trough;
        case S::Window:
            return windowSolid;
        case S::WindowBackground:
            return windowBackground;
        case S::VIP:
            return VIP;
        case S::VIPBackground:
            return VIPBackground;
        case S::VIPWindow:
            return VIPWindow;
        case S::VIPLight:
            return VIPLight;
        case S::ButtonBevelOverlay:
            return buttonBevelOverlay;
        case S::WindowBevelOverlay:
            return windowBevelOverlay;
        case S::PlayerExprienceBar:
            return playerXPFill;
        case S::ButtonSecondary:
            return buttonSecondary;
        case S::WindowGradientTop:
            return windowTop;
        case S::WindowGradientBottom:
            return windowBottom;
        default:
            break;
    }
    engine::log::Warning("Color not implemented? GameColorThemeSettings." +
                         std::string(SettingName(setting)));
    return {1, 1, 1, 1};
}

// Several settings share one text. The grouping differs from that of GetTextEffectColor: VIP gives
// the description text here but the title text there, so an edit to one switch does not carry over
// to the other.
TextColorSetting GameColorTheme::GetTextColorSetting(GameColorThemeSettings setting) const {
    using S = GameColorThemeSettings;
    switch (setting) {
        case S::ButtonDefault:
            return buttonDefaultText;
        case S::ButtonImportant:
            return buttonImportantText;
        case S::Trough:
        case S::VIP:
        case S::VIPBackground:
        case S::DescriptionText:
            return descriptionText;
        case S::Window:
        case S::TitleText:
            return titleText;
        case S::WindowBackground:
        case S::Subtext:
            return subtext;
        case S::ButtonSecondary:
            return buttonSecondaryText;
        default:
            break;
    }
    engine::log::Warning("Warning: Text setting not implemented for GameColorThemeSettings." +
                         std::string(SettingName(setting)));
    // The fallback comes from the theme itself, so VIPWindow, which has no case, gets the title
    // text along with the warning.
    return titleText;
}

Color GameColorTheme::GetTextEffectColor(GameColorThemeSettings setting,
                                         bool getEffectColor) const {
    using S = GameColorThemeSettings;
    // Points at a member of this theme; still being null after the switch marks a setting that has
    // no text.
    const TextColorSetting* text = nullptr;
    switch (setting) {
        case S::ButtonDefault:
            text = &buttonDefaultText;
            break;
        case S::ButtonImportant:
            text = &buttonImportantText;
            break;
        case S::Trough:
        case S::DescriptionText:
            text = &descriptionText;
            break;
        case S::Window:
        case S::WindowBackground:
        case S::VIP:
        case S::VIPBackground:
        case S::TitleText:
            text = &titleText;
            break;
        case S::ButtonSecondary:
            text = &buttonSecondaryText;
            break;
        case S::Subtext:
            text = &subtext;
            break;
        default:
            break;
    }
    if (text == nullptr) {
        engine::log::Warning("Text Effect Color not implemented? GameColorThemeSettings." +
                             std::string(SettingName(setting)));
        return {1, 1, 1, 1};
    }
    return getEffectColor ? text->effectColor : text->color;
}

void ReadJsonColor(const engine::Json& asset, std::string_view key, Color& color) {
    const engine::Json* value = asset.Find(key);
    const engine::JsonArray* channels = value != nullptr ? value->AsArray() : nullptr;
    // Exactly four entries are needed: [1, 0, 0] is ignored as a whole, not completed with an
    // alpha.
    if (channels == nullptr || channels->size() != 4) return;
    // Collected here first, so that a bad third entry cannot leave `color` half overwritten.
    // Values are not limited to a range: a channel of 2 passes through.
    std::array<float, 4> read{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto channel = (*channels)[i].AsFloat();
        if (!channel) return;
        read[i] = *channel;
    }
    color = {read[0], read[1], read[2], read[3]};
}

}  // namespace zentorra

/*
 * Keeps the configured currency theme in the engine's static state and resolves names and assets
 * from a theme's fields. Getters for required assets return a pointer to the theme's own string,
 * or log an error and return null when it is empty. Sprite suffixes depend on the currency type
 * alone, and the static suffix lookup goes through the configured theme.
 */
#include "ui/theme/GameCurrencyTheme.h"

#include <algorithm>

#include "app/core/TextFormat.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

struct Configuration {
    std::shared_ptr<const GameCurrencyTheme> theme;
};

// Returns the address of `field` itself, so it must be a member that outlives the call, never a
// temporary, and the result is valid only as long as the theme.
const std::string* Required(const std::string& field, const char* what, StoreCurrencySprites type) {
    if (!field.empty()) return &field;
    engine::log::Error(std::string("No currency ") + what + " found for " +
                       GameCurrencyTheme::TypeName(type) + " - check the GameCurrencyTheme");
    return nullptr;
}

}  // namespace

// The raw pointer does not keep the theme alive: it may dangle once SetConfigured installs
// another, so it should not be stored.
const GameCurrencyTheme* GameCurrencyTheme::Configured() {
    const auto* state = engine::StaticState<Configuration>();
    return state != nullptr ? state->theme.get() : nullptr;
}

void GameCurrencyTheme::SetConfigured(std::shared_ptr<const GameCurrencyTheme> theme) {
    if (auto* state = engine::StaticState<Configuration>()) state->theme = std::move(theme);
}

const char* GameCurrencyTheme::TypeName(StoreCurrencySprites type) {
    switch (type) {
        case StoreCurrencySprites::Credits:
            return "Credits";
        case StoreCurrencySprites::Coins:
            return "Coins";
        case StoreCurrencySprites::Chips:
            return "Chips";
        case StoreCurrencySprites::Cash:
            return "Cash";
        case StoreCurrencySprites::GoldChips:
            return "GoldChips";
    }
    return "Unknown";
}

const std::string& GameCurrencyTheme::MainCurrencyPrettyName() {
    // Filled in once and then kept, which is why this getter is not const: a later change of
    // mainCurrencyType does not alter a name already derived.
    if (mainCurrencyPrettyName.empty()) mainCurrencyPrettyName = TypeName(mainCurrencyType);
    return mainCurrencyPrettyName;
}

const std::string* GameCurrencyTheme::GetCurrencyStackPrefab() const {
    if (!currencyFlatPrefab.empty()) return &currencyFlatPrefab;
    engine::log::Error(std::string("Did not find ") + TypeName(mainCurrencyType) +
                       " Prefab defined in GameCurrencyTheme");
    return nullptr;
}

const std::string* GameCurrencyTheme::GetParticleMaterial2D() const {
    return Required(currencyParticleMaterial2D, "2D material", mainCurrencyType);
}

const std::string* GameCurrencyTheme::GetParticleMaterial3D() const {
    return Required(currencyParticleMaterial3D, "3D material", mainCurrencyType);
}

const std::string* GameCurrencyTheme::GetParticleMesh() const {
    return Required(currencyParticleMesh, "mesh", mainCurrencyType);
}

std::shared_ptr<const engine::Texture> GameCurrencyTheme::GetCurrencyTexture(int scale) const {
    if (currencyTextures.empty()) {
        engine::log::Warning("No Currency Textures defined in " + name +
                             " - check GameCurrencyTheme");
        return nullptr;
    }
    const int last = static_cast<int>(currencyTextures.size()) - 1;
    // With three textures, scales 1 to 3 give indices 0 to 2, while 0 gives the first and 7 the
    // last.
    return currencyTextures[static_cast<std::size_t>(std::clamp(scale - 1, 0, last))];
}

std::string GameCurrencyTheme::GetCurrencySpriteName(int scale) const {
    // Unlike the texture lookup, the scale is passed on without clamping.
    return FormatIndexed(atlasSpriteNameFormat, {std::to_string(scale)});
}

std::string GameCurrencyTheme::SpriteSuffixOf(StoreCurrencySprites type) {
    switch (type) {
        case StoreCurrencySprites::Coins:
            return "_gold";
        case StoreCurrencySprites::Chips:
            return "_chips";
        case StoreCurrencySprites::Cash:
            return "_cash";
        case StoreCurrencySprites::GoldChips:
            return "_goldChips";
        case StoreCurrencySprites::Credits:
            break;
    }
    return "";
}

// A missing theme and a Credits theme both give an empty suffix, so callers cannot tell them
// apart.
std::string GameCurrencyTheme::GetCurrencySpriteSuffix() {
    const GameCurrencyTheme* theme = Configured();
    return theme != nullptr ? SpriteSuffixOf(theme->mainCurrencyType) : std::string();
}

}  // namespace zentorra

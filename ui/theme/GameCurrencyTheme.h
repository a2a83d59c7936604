#pragma once
// The visuals of the product's main currency: its name, number format, icons, textures by size
// and particle look. The store configuration holds the product's theme and installs it here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine {
class Texture;
}
namespace engine::ui {
class UIAtlas;
}

namespace zentorra {

enum class StoreCurrencySprites : std::int32_t {
    Credits = 0,
    Coins = 1,
    Chips = 2,
    Cash = 3,
    GoldChips = 4
};

class GameCurrencyTheme {
public:
    std::string name = "GameCurrencyTheme";
    std::string NumberFormat = "#,##0.00";
    StoreCurrencySprites mainCurrencyType = StoreCurrencySprites::Coins;
    std::string mainCurrencyPrettyName;
    // Template paths and look names of the currency's stack and particles.
    std::string currencyFlatPrefab;
    std::string currencyParticleMaterial2D;
    std::string currencyParticleMaterial3D;
    std::string currencyParticleMesh;
    engine::ui::Color currencyColor{1, 1, 1, 1};
    std::vector<std::shared_ptr<const engine::Texture>> currencyTextures;
    std::shared_ptr<engine::ui::UIAtlas> atlas;
    std::string atlasSpriteNameFormat = "sprite_store_credits_{0}_something";

    // The store configuration's theme; nullptr until the store installs one.
    static const GameCurrencyTheme* Configured();
    static void SetConfigured(std::shared_ptr<const GameCurrencyTheme> theme);

    const std::string& MainCurrencyPrettyName();
    const std::string* GetCurrencyStackPrefab() const;
    const std::string* GetParticleMaterial2D() const;
    const std::string* GetParticleMaterial3D() const;
    const std::string* GetParticleMesh() const;
    engine::ui::Color GetCurrencyColor() const { return currencyColor; }
    const std::string& GetNumberFormat() const { return NumberFormat; }
    // By size, counted from 1 and clamped to the list; nullptr for an empty list.
    std::shared_ptr<const engine::Texture> GetCurrencyTexture(int scale) const;
    std::string GetCurrencySpriteName(int scale) const;
    // The sprite-name suffix of the configured theme's currency ("_gold" for Coins).
    static std::string GetCurrencySpriteSuffix();
    static std::string SpriteSuffixOf(StoreCurrencySprites type);
    static const char* TypeName(StoreCurrencySprites type);
};

}  // namespace zentorra

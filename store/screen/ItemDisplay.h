#pragma once
// A currency icon with an amount, used by the package rows, the package buttons and the
// receipts. The icons are the store's packed currency pictures "currencies/<type name>" (for
// credits, the currency theme's suffix and the package scale, at most 6).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"

namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class VariableGameBasedSprite;

// One packed currency picture: where it comes from and its size in pixels.
struct CurrencyTexture {
    std::string path;
    float width = 0;
    float height = 0;
};

// The currency pictures the build ships: the packed file when the data folder has one, else the
// placeholder tile drawn for its path.
class CurrencyTextures {
public:
    static std::optional<CurrencyTexture> Load(const std::string& path);
    // Leaves one shipped picture out, as a build that lacks it would.
    static void Remove(std::string_view path);
};

class ItemDisplay : public engine::Behaviour {
public:
    static constexpr int kMaxTextureScale = 6;
    static constexpr float kSmallCreditsScale = 0.7F;

    engine::Ref<engine::ui::UILabel> itemValue;
    std::vector<engine::Ref<VariableGameBasedSprite>> itemSprites;
    // Widgets that show the packed picture, sized to its pixels.
    std::vector<engine::Ref<engine::ui::UISprite>> textures;

    void SetValue(const std::string& value);
    // A missing picture leaves each widget with the picture it had.
    void SetSprite(Consumable consumable, int packageScale);
    // None, with the error "could not find: <path>", when the build has no such picture.
    static std::optional<CurrencyTexture> GetTexture(Consumable consumable, int packageScale);
    static std::string TexturePath(Consumable consumable, int packageScale);
    void Show();
    void Hide();
};

}  // namespace zentorra

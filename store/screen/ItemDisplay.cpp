/*
 * Shows a consumable's picture and value on a store item. SetSprite passes the consumable and
 * scale to the item sprites, then builds a texture path, loads that texture and applies its name
 * and size to the texture widgets. Loading tries the packed textures first and then a built-in
 * table of known paths with fixed sizes, from which single paths can be removed at run time.
 */
#include "store/screen/ItemDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/theme/GameCurrencyTheme.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {
namespace {

constexpr float kOtherTextureSize = 120;

float CreditsTextureSize(int scale) {
    // Grows by 20 for each scale step: scale 1 gives 120 and scale 3 gives 160.
    return 100.0F + 20.0F * static_cast<float>(scale);
}

struct ShippedTextures {
    std::set<std::string, std::less<>> removed;
};

// Credits pictures come in every currency look, at each of the six sizes.
std::optional<CurrencyTexture> Shipped(std::string_view path) {
    // A path is recognised by building each known name and comparing it whole, so a path with any
    // other suffix or scale finds nothing.
    for (const char* kind : {"keys", "eggs", "powerups"}) {
        if (path == fmt::format("currencies/{}", kind)) {
            return CurrencyTexture{std::string(path), kOtherTextureSize, kOtherTextureSize};
        }
    }
    for (const auto look :
         {StoreCurrencySprites::Credits, StoreCurrencySprites::Coins, StoreCurrencySprites::Chips,
          StoreCurrencySprites::Cash, StoreCurrencySprites::GoldChips}) {
        // The sizes start at 1 and end at the same limit to which TexturePath caps the scale, so a
        // larger package still finds its picture.
        for (int scale = 1; scale <= ItemDisplay::kMaxTextureScale; ++scale) {
            if (path == fmt::format("currencies/credits{}_{}",
                                    GameCurrencyTheme::SpriteSuffixOf(look), scale)) {
                const float size = CreditsTextureSize(scale);
                return CurrencyTexture{std::string(path), size, size};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<CurrencyTexture> CurrencyTextures::Load(const std::string& path) {
    // A packed texture gives its real size and is found even when its path has been removed, since
    // removal affects only the built-in table.
    if (const auto packed = LoadPackedTexture(path)) {
        return CurrencyTexture{path, static_cast<float>(packed->Width()),
                               static_cast<float>(packed->Height())};
    }
    const ShippedTextures* shipped = engine::StaticState<ShippedTextures>();
    // Without the static state nothing counts as removed and the table is used as it is.
    if (shipped != nullptr && shipped->removed.contains(path)) return std::nullopt;
    return Shipped(path);
}

void CurrencyTextures::Remove(std::string_view path) {
    if (ShippedTextures* shipped = engine::StaticState<ShippedTextures>()) {
        shipped->removed.emplace(path);
    }
}

void ItemDisplay::SetValue(const std::string& value) {
    if (itemValue) itemValue->SetText(value);
}

std::string ItemDisplay::TexturePath(Consumable consumable, int packageScale) {
    if (consumable == Consumable::credits) {
        return fmt::format("currencies/{}{}_{}", ConsumableName(consumable),
                           GameCurrencyTheme::GetCurrencySpriteSuffix(),
                           std::min(packageScale, kMaxTextureScale));
    }
    return fmt::format("currencies/{}", ConsumableName(consumable));
}

std::optional<CurrencyTexture> ItemDisplay::GetTexture(Consumable consumable, int packageScale) {
    const std::string path = TexturePath(consumable, packageScale);
    std::optional<CurrencyTexture> texture = CurrencyTextures::Load(path);
    if (!texture) engine::log::Error("could not find: " + path);
    return texture;
}

void ItemDisplay::SetSprite(Consumable consumable, int packageScale) {
    for (const auto& sprite : itemSprites) {
        // The sprites get the scale uncapped, and they change even if the texture lookup below
        // fails.
        if (sprite) sprite->ChangeSprite(static_cast<std::int32_t>(consumable), packageScale);
    }
    // Leaving here spares a display without texture widgets the lookup, and the error it would log
    // for a missing picture.
    if (textures.empty()) return;
    const std::optional<CurrencyTexture> texture = GetTexture(consumable, packageScale);
    // GetTexture has logged the missing path; the widgets keep the picture and size they had.
    if (!texture) return;
    for (const auto& widget : textures) {
        if (!widget) continue;
        // The smallest credits picture is drawn smaller still.
        const float factor =
            packageScale == 1 && consumable == Consumable::credits ? kSmallCreditsScale : 1.0F;
        widget->SetSpriteName(texture->path);
        widget->SetDimensions(texture->width * factor, texture->height * factor);
    }
}

void ItemDisplay::Show() {
    gameObject().SetActive(true);
}

void ItemDisplay::Hide() {
    gameObject().SetActive(false);
}

}  // namespace zentorra

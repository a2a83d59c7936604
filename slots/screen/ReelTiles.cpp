/*
 * Gives the reels of a MysteryStacks machine a tile template and a table of symbol colours.
 * PlaceReelTiles finds the reels manager under the screen, builds a hidden template sprite and
 * hands it over, then adds the colour set to a child of its own. The art comes from a registered
 * atlas or, failing that, from two small pictures painted here side by side in one texture. They
 * are registered under the same name, so a later call finds them and paints nothing.
 */
#include "slots/screen/ReelTiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SymbolColorSet.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

constexpr const char* kAtlas = "ReelTiles";
constexpr const char* kTileSprite = "Background_Tile";
// A cell's tile: a frame of colour round the symbol, which is 140 x 105 on four rows.
constexpr float kTileWidth = 162;
// Against a symbol of 140 x 105 this leaves 11 units of tile on the left and right and 2.5 above
// and below.
constexpr float kTileHeight = 110;

// Both pictures are white, so that the colour set tints them: the cell's tile lit at its rim,
// the blur's tile streaked, brightest across its middle.
constexpr int kSide = 32;
constexpr int kRim = 6;

std::array<std::uint8_t, 4> CellTilePixel(int x, int y) {
    // Distance to the nearest side, 0 on the outermost pixels. The shade falls from 255 there by
    // 12 a pixel to 195 at distance 5, then drops to a flat 150 inside the rim.
    const int edge = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
    const auto shade = static_cast<std::uint8_t>(edge < kRim ? 255 - 12 * edge : 150);
    return {shade, shade, shade, 255};
}

std::array<std::uint8_t, 4> BlurTilePixel(int /*x*/, int y) {
    // The middle of 32 rows lies between rows 15 and 16, at 15.5. Row 0 gives 15.5 / 16 = 0.97 and
    // an alpha of 14, row 15 gives 0.03 and 229. The value stays below 1, so the alpha can't turn
    // negative before the cast.
    const float fromMiddle = std::abs(static_cast<float>(y) - (kSide - 1) / 2.0F) / (kSide / 2.0F);
    const auto alpha = static_cast<std::uint8_t>(230 * (1 - fromMiddle * fromMiddle));
    return {255, 255, 255, alpha};
}

// Paints a kSide square whose left edge is at column left. The picture must be at least left +
// kSide wide and kSide high, as nothing is checked here.
template <typename Paint>
void PaintTile(engine::Texture& picture, int left, Paint paint) {
    auto pixels = picture.Pixels();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::array<std::uint8_t, 4> colour = paint(x, y);
            // Four bytes a pixel, row after row: in the 64 wide picture, x 0 and y 1 of the right
            // tile start at (64 + 32) * 4 = 384.
            const auto at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) +
                 static_cast<std::size_t>(left + x)) *
                4;
            std::copy(colour.begin(), colour.end(),
                      pixels.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
}

// The tiles' art: the atlas of that name when one is registered, else these pictures.
std::shared_ptr<engine::ui::UIAtlas> TileAtlas() {
    if (auto atlas = engine::ui::UIAtlas::Find(kAtlas)) return atlas;
    auto picture = std::make_shared<engine::Texture>(kSide * 2, kSide);
    PaintTile(*picture, 0, CellTilePixel);
    PaintTile(*picture, kSide, BlurTilePixel);
    auto atlas = std::make_shared<engine::ui::UIAtlas>(kAtlas);
    // One pixel more than the rim, so that the lit edge keeps its thickness and the sliced sprite
    // stretches just the flat middle.
    constexpr auto kBorder = static_cast<float>(kRim + 1);
    atlas->AddSprite({kTileSprite, 0, 0, kSide, kSide, kBorder, kBorder, kBorder, kBorder});
    // The right half of the texture, without borders.
    atlas->AddSprite({Reel::kRingTileSprite, kSide, 0, kSide, kSide});
    atlas->SetTexture(std::move(picture));
    engine::ui::UIAtlas::Register(atlas);
    return atlas;
}

// Low symbols cool, high ones warm, the wild gold and the free-spin symbol white.
void FillColours(SymbolColorSet& set) {
    set.colors = {
        {"01", {0.25F, 0.45F, 0.85F, 1}}, {"02", {0.2F, 0.6F, 0.8F, 1}},
        {"03", {0.2F, 0.7F, 0.6F, 1}},    {"04", {0.3F, 0.7F, 0.35F, 1}},
        {"05", {0.55F, 0.75F, 0.25F, 1}}, {"06", {0.85F, 0.7F, 0.2F, 1}},
        {"07", {0.9F, 0.5F, 0.2F, 1}},    {"08", {0.9F, 0.3F, 0.25F, 1}},
        {"09", {0.85F, 0.25F, 0.55F, 1}}, {"10", {0.6F, 0.3F, 0.85F, 1}},
        {"wi", {1, 0.85F, 0.3F, 1}},      {"bo", {0.95F, 0.95F, 0.95F, 1}},
    };
}

}  // namespace

void PlaceReelTiles(engine::GameObject& screen) {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    // Other machines leave here with the template unset, which is how their reels go without
    // tiles.
    if (machine == nullptr || machine->type != MachineType::MysteryStacks) return;
    engine::GameObject* reels = screen.FindChild("ReelArea/Reels");
    auto* manager = reels != nullptr ? reels->GetComponent<ReelsManager>() : nullptr;
    if (manager == nullptr) return;
    engine::GameObject& tile = windows::AddChild(screen, "ReelTileTemplate");
    auto& sprite = tile.AddComponent<engine::ui::UISprite>();
    sprite.SetAtlas(TileAtlas());
    sprite.SetSpriteName(kTileSprite);
    sprite.SetType(engine::ui::UISprite::Type::Sliced);
    sprite.SetDimensions(kTileWidth, kTileHeight);
    // A pattern for the reels and not a tile to be seen, so it stays inactive.
    tile.SetActive(false);
    manager->symbolBackgroundTemplate = &tile;
    FillColours(windows::AddChild(screen, "ReelTileColours").AddComponent<SymbolColorSet>());
}

}  // namespace zentorra

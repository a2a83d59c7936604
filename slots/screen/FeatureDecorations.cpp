/*
 * Scene pieces are assembled in code from tiles, labels and sprites, then tied to the behaviours
 * that drive them by storing references in those behaviours' fields. BuildFiveStarFillBar fills a
 * root of its own, while BuildFeatureDecorations hangs the other pieces under the machine screen.
 * The bar and its marker are built apart and meet only when the bar awakes and looks the marker up
 * by type. Pieces that depend on the state of play, such as banners, stars and wild overlays,
 * start inactive and wait for a behaviour to show them.
 */
#include "slots/screen/FeatureDecorations.h"

#include <string>

#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "slots/screen/FiveStarFillBar.h"
#include "slots/screen/FreeSpinWindows.h"
#include "slots/screen/HotStreakControls.h"
#include "slots/screen/PrizeCellValues.h"
#include "slots/screen/TemplateParts.h"
#include "slots/screen/WereWolfHotStreakEffect.h"

namespace zentorra {
namespace {

using namespace template_parts;

constexpr Color kStar{1, 0.8F, 0.2F, 1};
constexpr Color kWild{0.55F, 0.1F, 0.75F, 1};
constexpr Color kWarming{0.95F, 0.55F, 0.1F, 0.95F};
constexpr Color kHot{0.85F, 0.1F, 0.1F, 0.95F};
constexpr Color kDark{0.1F, 0.05F, 0.2F, 0.9F};
// Over the reels, under the free-spin windows.
constexpr int kDecorationDepth = 68;
// Over the paylines and the win boxes' top symbols, under the other decorations.
constexpr int kPrizeValueDepth = 66;
constexpr float kStarSpacing = 42;
constexpr float kStarSize = 36;

// Both banners fill the same 520 by 44 area, so showing them together would overlap them. Each is
// switched through its own root object, which hides the tile and its caption in one step.
void BuildHotStreakEffect(GameObject& screen) {
    GameObject& object = AddChild(screen, "HotStreakEffect", {0, 277, 0});
    object.AddComponent<engine::ui::UIPanel>().SetDepth(kDecorationDepth);
    auto& effect = object.AddComponent<WereWolfHotStreakEffect>();
    GameObject& warming = AddChild(object, "Warming");
    Tile(warming, "Tile", {}, {520, 44}, kWarming, "WARMING UP - BET LOCKED", 28);
    warming.SetActive(false);
    effect.warmingRoot = &warming;
    GameObject& hot = AddChild(object, "HotStreak");
    Tile(hot, "Tile", {}, {520, 44}, kHot, "HOT STREAK!", 34);
    hot.SetActive(false);
    effect.hotStreakRoot = &hot;
    object.AddComponent<HotStreakControls>();
}

void BuildPrizeCellValues(GameObject& screen) {
    GameObject& object = AddChild(screen, "PrizeCellValues");
    object.AddComponent<engine::ui::UIPanel>().SetDepth(kPrizeValueDepth);
    auto& values = object.AddComponent<PrizeCellValues>();
    // The loop runs over the behaviour's own array, so the number of labels built follows its
    // size. Each plate is a child of its label and therefore moves and hides with it.
    for (auto& value : values.valueLabels) {
        auto& label = ColouredLabel(object, "Value", {}, 34, 1, kStar);
        AddSprite(label.gameObject(), "Plate", {}, {160, 46}, kDark, 0);
        value = &label;
    }
}

}  // namespace

void BuildFiveStarFillBar(GameObject& root) {
    root.AddComponent<FreeSpinUIElement>().machineType = {MachineType::FiveStar};
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kDecorationDepth);
    GameObject& barObject = AddChild(root, "Bar");
    auto& bar = barObject.AddComponent<FiveStarFillBar>();
    AddSprite(barObject, "Back", {}, {kStarSpacing * 5 + 10, kStarSize + 8}, kDark, 0);
    for (int index = 0; index < FiveStarFillBar::kStars; ++index) {
        // Subtracting 2, the middle index of five, centres the row: index 0 stands at -84, index 2
        // at 0 and index 4 at 84. A different star count needs a different middle index here and a
        // new factor in the width of the back.
        const Vec3 place{(static_cast<float>(index) - 2) * kStarSpacing, 0, 0};
        // The slot the star fills, shown whether or not its star is.
        AddSprite(barObject, "Slot" + std::to_string(index + 1), place, {kStarSize, kStarSize},
                  {0.3F, 0.3F, 0.4F, 1}, 1);
        GameObject& starObject = AddChild(barObject, "Star" + std::to_string(index + 1), place);
        auto& star = starObject.AddComponent<FiveStarFilledSprite>();
        Tile(starObject, "Tile", {}, {kStarSize, kStarSize}, kStar, std::to_string(index + 1), 24,
             2);
        GameObject& wild = AddChild(starObject, "Wild");
        Tile(wild, "Tile", {}, {kStarSize, kStarSize}, kWild, "WILD", 13, 4);
        wild.SetActive(false);
        star.wildActivate = &wild;
        star.flyToPoint = &AddChild(starObject, "Landing");
        starObject.SetActive(false);
        // The position in this array is the reel index used by the bar, so the star captioned 1
        // belongs to reel 0.
        bar.filledStars[static_cast<std::size_t>(index)] = &star;
    }
}

void BuildFeatureDecorations(GameObject& screen) {
    // Without a top bar no marker is made, and the star bar then keeps the place its parent gives
    // it.
    if (GameObject* topBar = screen.FindChild("TopBar")) {
        AddChild(*topBar, "FiveStarBarMount", {-440, -53, 0})
            .AddComponent<FiveStarBarTransformMount>();
    }
    BuildHotStreakEffect(screen);
    BuildPrizeCellValues(screen);
}

}  // namespace zentorra

/*
 * Builds the slot machine's screen in code, as a tree of objects under one UI root.
 * BuildSlotsGameScene drives it: it registers the templates, makes an inactive screen object, runs
 * the builders on it and activates it last. The builders tie the parts together by storing
 * pointers in the GameControlUI and FullScreenManager handed to them, while some later steps find
 * earlier parts by child name, so both the order of the calls and the names matter. Groups that
 * move between landscape and portrait carry one saved layout for each.
 */
#include "slots/screen/SlotsGameScene.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/render/Texture.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/LinesManager.h"
#include "slots/engine/ReelColumnsBG.h"
#include "slots/engine/ReelsManager.h"
#include "slots/screen/BetPopupList.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/CurrencyStatView.h"
#include "slots/screen/DevelopmentKeys.h"
#include "slots/screen/DoubleUp.h"
#include "slots/screen/FeatureDecorations.h"
#include "slots/screen/FreeSpinTemplates.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/HoldForAutoButton.h"
#include "slots/screen/LastWinFlourish.h"
#include "slots/screen/LineEffects.h"
#include "slots/screen/MachineBoundWidgets.h"
#include "slots/screen/MachineHelp.h"
#include "slots/screen/MachineLook.h"
#include "slots/screen/MachineScreenWidgets.h"
#include "slots/screen/MachineTutorials.h"
#include "slots/screen/MachineVideoButton.h"
#include "slots/screen/MiniGameHolds.h"
#include "slots/screen/NearHitBorder.h"
#include "slots/screen/ReelTiles.h"
#include "slots/screen/ReelsDebugDisplay.h"
#include "slots/screen/SpinButton.h"
#include "slots/screen/SpinStateBehaviours.h"
#include "slots/screen/TemplateParts.h"
#include "slots/screen/WinPresentationParts.h"
#include "store/screen/StoreQueuePlaceHolder.h"
#include "ui/ConnectionlessPopupButton.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/PrefabsFromFolder.h"
#include "ui/SlotsSoundsTemplate.h"
#include "ui/SymbolPictures.h"
#include "ui/WindowBuilder.h"
#include "ui/layout/UISavedLayouts.h"
#include "ui/layout/UISavedLayoutsManager.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra {

namespace {

using namespace template_parts;

constexpr Color kBar{0.05f, 0.04f, 0.12f, 0.92f};
constexpr Color kCaption{0.75f, 0.75f, 0.9f, 1};
constexpr Color kSpinColour{0.2f, 0.8f, 0.35f, 1};
// The HUD's sprites and labels use depths 20 to 23 and the prompts 60 to 62, so a prompt covers
// any HUD part it overlaps. A new HUD layer has to stay below 60 to keep that order.
constexpr int kHudDepth = 20;
constexpr int kPromptDepth = 60;

// Where a control group stands in each orientation: shown at `shown`, hidden at `shown` +
// `hiddenOffset`, scaled by `scale`.
struct GroupPlace {
    Vec3 shown;
    // Applies to x and y alike; z stays 1.
    float scale = 1;
};

// Stores both orientations' resting places and the two ends of the slide in each. For the top bar,
// shown at y 330 in landscape and 585 in portrait with an offset of 160, the hidden ends come out
// at 490 and 745.
void PlaceByLayout(GameObject& group, GroupPlace landscape, GroupPlace portrait,
                   Vec3 hiddenOffset) {
    auto& place = group.AddComponent<UISavedLayoutTransform>();
    place.landscapeLayout = {landscape.shown, {}, {landscape.scale, landscape.scale, 1}};
    place.portraitLayout = {portrait.shown, {}, {portrait.scale, portrait.scale, 1}};
    auto& motion = group.AddComponent<UISavedLayoutTweenPosition>();
    // The hidden end comes first and the shown end second, the same direction as from and to in
    // AddControlsMotion, so that the end of the motion means shown in both.
    motion.landscapeLayout = {landscape.shown + hiddenOffset, landscape.shown};
    motion.portraitLayout = {portrait.shown + hiddenOffset, portrait.shown};
}

// The group's hide and show motion; it rests at the shown end.
HideSpinControlsTween& AddControlsMotion(GameObject& group,
                                         HideSpinControlsTween::ControlsType type,
                                         GroupPlace landscape, Vec3 hiddenOffset) {
    // The tween is set up with the landscape ends only; the portrait ones are in the
    // UISavedLayoutTweenPosition that PlaceByLayout adds. Callers must therefore pass both
    // functions the same landscape place and the same offset.
    auto& tween = group.AddComponent<engine::ui::TweenPosition>();
    tween.from = landscape.shown + hiddenOffset;
    tween.to = landscape.shown;
    tween.duration = 0.35f;
    tween.method = engine::ui::UITweener::Method::EaseInOut;
    // Factor 1 is the "to" end, the shown place. With the tween disabled as well, the group stays
    // there until something plays the motion.
    tween.SetTweenFactor(1);
    tween.SetEnabled(false);
    auto& motion = group.AddComponent<HideSpinControlsTween>();
    motion.controlsType = type;
    motion.tween = engine::Ref<engine::ui::UITweener>(&tween);
    return motion;
}

// One depth above the bar's sprite, which lies at kHudDepth; at the same depth nothing would put
// the text in front of the bar.
engine::ui::UILabel& Caption(GameObject& parent, std::string name, Vec3 at, const char* text) {
    auto& caption = AddLabel(parent, std::move(name), at, 18, 0, kHudDepth + 1);
    caption.SetText(text);
    caption.SetColor(kCaption);
    return caption;
}

// Sets no text. The caller passes the returned label on to the HUD or the bet list, so the
// reference has to be kept, not just the object's name.
engine::ui::UILabel& Amount(GameObject& parent, std::string name, Vec3 at, float size) {
    auto& amount = AddLabel(parent, std::move(name), at, size, 0, kHudDepth + 1);
    amount.SetColor({1, 1, 1, 1});
    return amount;
}

// An object placed per orientation: at `landscape` or `portrait`, with those scales.
GameObject& LaidOut(GameObject& parent, std::string name, UISavedLayoutData landscape,
                    UISavedLayoutData portrait) {
    // The child starts at the landscape position, but the scales exist only in the layout
    // component, so a part placed here gets its scale from that component alone.
    GameObject& object = AddChild(parent, std::move(name), landscape.position);
    auto& place = object.AddComponent<UISavedLayoutTransform>();
    place.landscapeLayout = landscape;
    place.portraitLayout = portrait;
    return object;
}

// These names are the keys of RegisterTemplate below and are also what ReelColumnsBG and
// LinesManager are given, so using the constants on both sides keeps them in step.
constexpr const char* kColumnBox = "prefabs/MachineScreen/ReelColumnBG";
constexpr const char* kLineLight = "prefabs/MachineScreen/LineLight";
constexpr const char* kColumnBoxAtlas = "ReelColumns";

// One picture of a column box: a glow fading in over the outer 12 pixels, a frame line inside
// it and a see-through fill, sliced so the glow and the frame keep their pixel size.
constexpr int kBoxSide = 40;
// Glow and frame take 12 + 3 pixels on each side, which leaves a middle of 40 - 30 = 10 pixels for
// the fill. The side must stay larger than twice their sum, or no fill would be left.
constexpr int kBoxGlow = 12;
constexpr int kBoxFrame = 3;

// The glow has no alpha of its own because PaintBox works it out for each pixel; the fill brings
// its alpha along.
struct BoxLook {
    const char* sprite;
    std::array<std::uint8_t, 3> glow;
    std::array<std::uint8_t, 4> fill;
};

// Paints one square of kBoxSide pixels whose left column is at `left`. The picture must hold four
// bytes per pixel, be at least `left` + kBoxSide wide and kBoxSide high, as nothing here checks
// the range.
void PaintBox(engine::Texture& picture, int left, const BoxLook& look) {
    auto pixels = picture.Pixels();
    for (int y = 0; y < kBoxSide; ++y) {
        for (int x = 0; x < kBoxSide; ++x) {
            // Distance in pixels to the nearest side, 0 on the rim itself. At x 5, y 20 it is
            // min(5, 20, 34, 19) = 5, which falls in the glow.
            const int edge = std::min({x, y, kBoxSide - 1 - x, kBoxSide - 1 - y});
            std::array<std::uint8_t, 4> colour{look.glow[0], look.glow[1], look.glow[2], 255};
            if (edge < kBoxGlow) {
                // Alpha climbs inward in whole-number steps: 160 * 1 / 12 = 13 on the rim, 160 *
                // 12 / 12 = 160 at distance 11. The largest value is 160, so the cast to a byte
                // loses nothing.
                colour[3] = static_cast<std::uint8_t>(160 * (edge + 1) / kBoxGlow);
            } else if (edge >= kBoxGlow + kBoxFrame) {
                // Distances 12 to 14 match neither branch and keep the glow colour at full alpha;
                // that is the frame line. The fill starts at 15.
                colour = look.fill;
            }
            // Rows are as wide as the whole picture, not one box, because the boxes lie side by
            // side in it. For the second box, left 40 in a picture 80 wide, the pixel x 0, y 1
            // starts at byte (80 + 40) * 4 = 480.
            const auto at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) +
                 static_cast<std::size_t>(left + x)) *
                4;
            std::copy(colour.begin(), colour.end(),
                      pixels.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
}

// The boxes' art: the atlas of that name when one is registered, else these placeholders.
std::shared_ptr<engine::ui::UIAtlas> ColumnBoxAtlas() {
    // An atlas registered by an earlier call is found here too, so the placeholders are painted
    // once and then shared for as long as that atlas stays registered.
    if (auto atlas = engine::ui::UIAtlas::Find(kColumnBoxAtlas)) return atlas;
    static constexpr std::array<BoxLook, 2> kLooks{{
        {"box_tint_n_glow", {140, 200, 255}, {20, 26, 60, 230}},
        {"box_tan_n_glow", {255, 205, 110}, {70, 52, 30, 230}},
    }};
    auto picture = std::make_shared<engine::Texture>(kBoxSide * 2, kBoxSide);
    auto atlas = std::make_shared<engine::ui::UIAtlas>(kColumnBoxAtlas);
    // 12 + 3 + 1 = 16: the extra pixel is already fill, so the part that stretches, pixels 16 to
    // 23, has fill on both sides and the frame line is not drawn into it.
    constexpr auto kBorder = static_cast<float>(kBoxGlow + kBoxFrame + 1);
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        const int left = static_cast<int>(i) * kBoxSide;
        PaintBox(*picture, left, kLooks[i]);
        atlas->AddSprite({kLooks[i].sprite, static_cast<float>(left), 0, kBoxSide, kBoxSide,
                          kBorder, kBorder, kBorder, kBorder});
    }
    atlas->SetTexture(std::move(picture));
    // Registered only once the sprites and the texture are in, so whoever finds the atlas by name
    // gets a complete one.
    engine::ui::UIAtlas::Register(atlas);
    return atlas;
}

// Template builder for one column box. It names no sprite, since the atlas holds one picture per
// look, and the size of 1 by 1 is a placeholder smaller than the 16 pixel borders.
void BuildColumnBox(GameObject& root) {
    auto& box = root.AddComponent<engine::ui::UISprite>();
    box.SetAtlas(ColumnBoxAtlas());
    box.SetType(engine::ui::UISprite::Type::Sliced);
    box.SetDimensions(1, 1);
    // Over the reels' backdrop, under the win boxes.
    box.SetDepth(2);
}

// The reels' background: the column boxes behind the reels, which it fades with them. Their
// grid sits in the reels' units and makes its own pixels.
engine::ui::UIPanel& BuildReelsBackground(GameObject& area) {
    GameObject& background = AddChild(area, "ReelsBG");
    auto& panel = background.AddComponent<engine::ui::UIPanel>();
    GameObject& units = AddChild(background, "ReelUnits");
    // Scales multiply down the tree, so this one and its inverse on the child below cancel out:
    // the child's position counts in cells while its contents are measured in pixels. Changing one
    // without the other would resize the boxes.
    engine::ui::Transform::Of(units).SetLocalScale(
        {ReelsManager::kUnitsPerCell, ReelsManager::kUnitsPerCell, 1});
    GameObject& columns = AddChild(units, "ReelColumnsBG");
    engine::ui::Transform::Of(columns).SetLocalScale(
        {1 / ReelsManager::kUnitsPerCell, 1 / ReelsManager::kUnitsPerCell, 1});
    columns.AddComponent<engine::ui::UIGrid>();
    columns.AddComponent<ReelColumnsBG>().reelColumnBGPrefab = kColumnBox;
    return panel;
}

// The light a payline plays at its start when it shows: a small burst of sparks about the
// line's end, in the line's colour.
void BuildLineLight(GameObject& root) {
    // At no more than 45 units a second on each axis and a life of 0.45 seconds, a spark drifts
    // about 20 units at most, which keeps the burst close to the line's end. No colour is set
    // here.
    auto& sparks = root.AddComponent<engine::ui::ParticleSystem>();
    sparks.startSize = 9;
    sparks.startLifetime = 0.45F;
    sparks.minVelocity = {-45, -45};
    sparks.maxVelocity = {45, 45};
    sparks.rateOverTime = 40;
    root.AddComponent<engine::fx::ParticleQuads>();
}

// The number of the line on show, captioned, over the reels' top left corner.
engine::ui::UILabel& BuildShownLineLabel(GameObject& area) {
    // The reel frame is 506 high, so its top edge is at y 253 and this row sits 17 above it.
    GameObject& holder = AddChild(area, "ShownLine", {-410, 270, 0});
    auto& caption = AddLabel(holder, "Caption", {}, 22, 0, kHudDepth + 1);
    caption.SetText("LINE");
    caption.SetColor(kCaption);
    // The caption ends at x 0 and the number starts at x 8, each growing away from the other, so
    // the gap stays 8 whatever the number of digits.
    caption.SetPivot(engine::ui::Pivot::Right);
    caption.gameObject().SetActive(false);
    auto& number = AddLabel(holder, "Number", {8, 0, 0}, 22, 0, kHudDepth + 1);
    number.SetPivot(engine::ui::Pivot::Left);
    auto& follow = holder.AddComponent<ShownLineCaption>();
    // ShownLineCaption gets both the number and the caption's object, which starts hidden; the
    // number's label is also returned, for LinesManager to use.
    follow.number = &number;
    follow.caption = &caption.gameObject();
    return number;
}

void BuildReelArea(GameObject& root, FullScreenManager& view) {
    GameObject& area = AddChild(root, "ReelArea");
    area.AddComponent<engine::ui::UIPanel>();
    auto& place = area.AddComponent<UISavedLayoutTransform>();
    place.landscapeLayout = {{0, 0, 0}, {}, {1, 1, 1}};
    // At 0.78 the 900 wide frame becomes 702, which fits the 720 wide bars of the portrait layout.
    place.portraitLayout = {{0, 130, 0}, {}, {0.78f, 0.78f, 1}};
    // The backdrop on the next depth is 16 smaller both ways, so 8 pixels of this sprite show all
    // round as the frame.
    auto& border = AddSprite(area, "ReelsBorder", {}, {900, 506}, {0.55f, 0.42f, 0.15f, 1}, 0);
    auto& background =
        AddSprite(area, "ReelsBackground", {}, {884, 490}, {0.02f, 0.02f, 0.06f, 1}, 1);
    // Built before the reels because ReelsManager needs this panel for its reelsBGPanel.
    engine::ui::UIPanel& reelsBackground = BuildReelsBackground(area);
    GameObject& reels = AddChild(area, "Reels");
    // Above the win boxes, which frame the cells from behind.
    reels.AddComponent<engine::ui::UIPanel>().SetDepth(2);
    // Children of this object are placed in cells: one unit here is kUnitsPerCell pixels of the
    // reel area. The paylines are a sibling, not a child, and so escape this scale.
    engine::ui::Transform::Of(reels).SetLocalScale(
        {ReelsManager::kUnitsPerCell, ReelsManager::kUnitsPerCell, 1});
    auto& manager = reels.AddComponent<ReelsManager>();
    manager.reelsBGPanel = &reelsBackground;
    manager.spinLoopsSounds = {kSpinLoopClip};
    manager.borderTracerEffect = kNearHitBorder;
    // The paylines over the reels, in the root's pixels.
    GameObject& lines = AddChild(area, "Lines");
    lines.AddComponent<engine::ui::UIPanel>().SetDepth(10);
    auto& paylines = lines.AddComponent<LinesManager>();
    // The backdrop is what a win darkens; it goes with the reels when they fade.
    paylines.darkenBG = &background;
    paylines.currentShownLineLabel = &BuildShownLineLabel(area);
    paylines.lineDotHighlightPrefab = kLineLight;
    view.panelFG_ReelsBorder = &border.gameObject();
    view.panelBG_ReelsBackground = &background.gameObject();
    // Border, backdrop, reels and paylines are all children of this object, so scaling it resizes
    // them together.
    view.reelScale = &area;
}

// Each button calls the HUD of the scene by name when clicked.
engine::ui::UIButton& HudButton(GameObject& parent, std::string name, Vec3 at, Vec2 size,
                                const char* caption, void (GameControlUI::*press)()) {
    // The handler captures just the member pointer and looks the HUD up at the click, so a button
    // holds no pointer to a HUD that may be gone. Without a HUD the click does nothing.
    return AddButton(
        parent, std::move(name), at, size, caption,
        [press] {
            if (GameControlUI* screen = GameControlUI::Instance()) (screen->*press)();
        },
        kHudDepth + 1);
}

// The power-up meter, in place of which the power-spin button shows while the power-up runs;
// both only on machines with power spins.
void BuildPowerUpMeter(GameObject& parent, GameControlUI& hud) {
    // The meter and the power button take the same spot, so they must not be active together; the
    // button starts inactive and the HUD gets pointers to both.
    GameObject& meter = AddChild(parent, "PowerUpMeter", {-120, 0, 0});
    meter.AddComponent<HideIfPowerSpinsDisabled>();
    AddSprite(meter, "Trough", {}, {164, 20}, {0.02f, 0.02f, 0.05f, 1}, kHudDepth + 1);
    auto& fill = AddSprite(meter, "Fill", {}, {160, 16}, {0.4f, 1, 0.7f, 1}, kHudDepth + 2);
    fill.SetType(engine::ui::UISprite::Type::Filled);
    auto& slider = meter.AddComponent<engine::ui::UISlider>();
    // The slider needs its foreground before the value is set, so that the meter starts out empty.
    slider.foreground = &fill.gameObject();
    slider.SetValue(0);
    auto& charging = AddLabel(meter, "Charging", {0, -20, 0}, 14, 0, kHudDepth + 3);
    charging.SetColor(kCaption);
    hud.powerUpSlider = &slider;
    hud.powerUpSliderSprite = &fill;
    hud.powerUpChargingLabel = &charging;
    auto& power = HudButton(parent, "PowerSpin", {-120, 0, 0}, {160, 44}, "POWER",
                            &GameControlUI::OnButtonGetMorePressed);
    // AddButton returns the button on the face; its parent is the named holder, which also
    // contains the caption. Switching the holder hides the whole button, not just the face.
    GameObject& powerButton = *power.gameObject().Parent();
    powerButton.AddComponent<HideIfPowerSpinsDisabled>();
    powerButton.SetActive(false);
    hud.powerSpinButton = &powerButton;
}

// Shown when the meter is full; its close button only closes it.
void BuildPowerSpinChoice(GameObject& root, GameControlUI& hud) {
    GameObject& panel = AddChild(root, "PowerSpinChoice");
    AddSprite(panel, "Back", {}, {560, 220}, {0.35f, 0.15f, 0.05f, 0.97f}, kPromptDepth);
    AddLabel(panel, "Title", {0, 50, 0}, 34, 0, kPromptDepth + 1).SetText("POWER SPINS READY!");
    // The click handler keeps a Ref instead of a bare pointer and tests it, so a click that
    // arrives after the panel has gone is ignored.
    const engine::Ref<GameObject> self(&panel);
    AddButton(
        panel, "Close", {0, -50, 0}, {160, 56}, "CLOSE",
        [self] {
            if (self) self->SetActive(false);
        },
        kPromptDepth + 2);
    panel.SetActive(false);
    hud.powerUpActivate = &panel;
}

// The bonus spins left, above the reels while they run.
void BuildBonusSpinCount(GameObject& root, GameControlUI& hud) {
    // 24 above the top edge of the reel frame in landscape, which is at y 253.
    GameObject& counter = AddChild(root, "BonusSpinCount", {0, 277, 0});
    Caption(counter, "Caption", {-60, 0, 0}, "BONUS SPINS");
    hud.bonusSpinsRemainingLabel = &Amount(counter, "Remaining", {50, 0, 0}, 24);
    counter.SetActive(false);
    hud.bonusSpinCount = &counter;
}

// The credits on their trough, the more button at its right end, in a panel of their own over
// the bar (the counter sets its parts' depths within it). Built inactive, so that the counter
// wakes with its parts.
void BuildCreditsCounter(GameObject& amounts) {
    constexpr float kWidth = 280;
    constexpr float kHeight = 44;
    GameObject& view = AddChild(amounts, "CreditsView", {235, 0, 0});
    view.SetActive(false);
    view.SetTag(GameControlUI::kCreditsViewTag);
    view.AddComponent<engine::ui::UIPanel>().SetDepth(1);
    auto& counter = view.AddComponent<CurrencyStatView>();
    counter.width = kWidth;
    counter.height = kHeight;
    counter.UI.trough = &AddSprite(view, "Trough", {}, {1, 1}, {0.02f, 0.02f, 0.05f, 1}, 0);
    // The text and the coins' landing point move left by half of this, to the centre of what the
    // button leaves free. If it were 60, the free part of the 280 wide trough would run from -140
    // to 80, with its centre at -30.
    const float more = counter.MORE_BUTTON_WIDTH();
    auto& credits = AddLabel(view, "Credits", {-more / 2, 0, 0}, 30, 0, 1);
    credits.SetColor({1, 1, 1, 1});
    credits.SetShrinkToFit(true);
    counter.UI.label = &credits;
    counter.UI.tickLabel = &credits.gameObject().AddComponent<TickUpLabel>();
    // The click handler is empty because ButtonOpenStore, added to the same object below, does the
    // work. The face keeps 4 pixels clear of the trough's right end and 2 above and below.
    auto& button = AddButton(
        view, "More", {kWidth / 2 - more / 2 - 2, 0, 0}, {more - 4, kHeight - 4}, "MORE", [] {}, 1);
    if (auto* caption = button.gameObject().Parent()->FindChild("Caption")) {
        caption->GetComponent<engine::ui::UILabel>()->SetMaxFontSize(26);
    }
    counter.UI.moreButton = &button.gameObject().AddComponent<ButtonOpenStore>();
    // The coins land on the counter; the tag of their landing point is its own.
    AddChild(view, "CoinDestination", {-more / 2, 0, 0});
    // Has to follow the last assignment to counter.UI; parts set after the counter wakes could be
    // missed.
    view.SetActive(true);
}

// One row in landscape; in portrait the amounts above the help and quit buttons.
void BuildTopBar(GameObject& root, GameControlUI& hud) {
    GameObject& bar = AddChild(root, "TopBar");
    const GroupPlace landscape{{0, 330, 0}};
    PlaceByLayout(bar, landscape, {{0, 585, 0}}, {0, 160, 0});
    // The HUD keeps a reference to the motion in this list, where BuildSpinControls adds its own
    // as well.
    hud.hideSpinControlsTweens.emplace_back(&AddControlsMotion(
        bar, HideSpinControlsTween::ControlsType::TopStatusBar, landscape, {0, 160, 0}));
    // The bar's size is given as its object's scale. It needs an object of its own for that, since
    // the scale would stretch anything placed under it.
    GameObject& back =
        LaidOut(bar, "Bar", {{}, {}, {1280, 60, 1}}, {{0, -25, 0}, {}, {720, 110, 1}});
    auto& backSprite = back.AddComponent<engine::ui::UISprite>();
    backSprite.SetColor(kBar);
    backSprite.SetDepth(kHudDepth);

    // In portrait the row shrinks to fit a width of 720, or 360 to each side: the credits trough
    // ends at (235 + 140) * 0.85 + 35, about 354.
    GameObject& amounts =
        LaidOut(bar, "Amounts", {{}, {}, {1, 1, 1}}, {{35, 0, 0}, {}, {0.85f, 0.85f, 1}});
    Caption(amounts, "WinCaption", {-420, 0, 0}, "WIN");
    hud.lastWinLabel = &Amount(amounts, "LastWin", {-300, 0, 0}, 30);
    Caption(amounts, "CreditsCaption", {40, 0, 0}, "CREDITS");
    BuildCreditsCounter(amounts);

    BuildPowerUpMeter(amounts, hud);

    // The shift of -250 brings the buttons from x 470 and 570 to 220 and 320 in portrait, inside
    // the narrower bar, and -52 puts them below the amounts.
    GameObject& buttons =
        LaidOut(bar, "Buttons", {{}, {}, {1, 1, 1}}, {{-250, -52, 0}, {}, {1, 1, 1}});
    auto& help = AddButton(
        buttons, "Help", {470, 0, 0}, {60, 44}, "?", [] {}, kHudDepth + 1);
    // Takes the place of the empty click handler above.
    help.gameObject().AddComponent<ButtonFullScreenHelpToggle>();
    AddButton(
        buttons, "Quit", {570, 0, 0}, {60, 44}, "X",
        [] {
            if (GameControlUI* screen = GameControlUI::Instance()) screen->OnQuitGamePressed();
        },
        kHudDepth + 1);
}

void BuildBetList(GameObject& bar, GameControlUI& hud) {
    GameObject& holder = AddChild(bar, "BetList", {-440, -8, 0});
    auto& face = AddSprite(holder, "Face", {}, {150, 56}, {0.15f, 0.12f, 0.3f, 1}, kHudDepth + 1);
    // The face is a plain sprite, so it needs a collider before it can be clicked.
    engine::ui::AddWidgetCollider(face.gameObject());
    // The bet list comes before the toolkit's list on the object: its items are rebuilt first.
    auto& list = face.gameObject().AddComponent<BetPopupList>();
    auto& popup = face.gameObject().AddComponent<engine::ui::UIPopupList>();
    auto& caption = Amount(holder, "Bet", {}, 28);
    // The popup and BetPopupList share this one label, so both act on the same text.
    popup.textLabel = &caption;
    popup.fontSize = 26;
    list.betPopupLabel = &caption;
    Caption(bar, "BetCaption", {-440, 34, 0}, "BET");
    hud.betPopupList = &list;
}

// One row in landscape; in portrait the bet controls above the auto-spin and spin buttons.
void BuildSpinControls(GameObject& root, GameControlUI& hud) {
    // The counterpart of the top bar: it hides downwards, from y -305 to -605 in landscape and
    // from -520 to -820 in portrait.
    GameObject& bar = AddChild(root, "SpinControls");
    const GroupPlace landscape{{0, -305, 0}};
    PlaceByLayout(bar, landscape, {{0, -520, 0}}, {0, -300, 0});
    hud.hideSpinControlsTweens.emplace_back(&AddControlsMotion(
        bar, HideSpinControlsTween::ControlsType::SpinControls, landscape, {0, -300, 0}));
    GameObject& back =
        LaidOut(bar, "Bar", {{0, -5, 0}, {}, {1280, 110, 1}}, {{0, -5, 0}, {}, {720, 250, 1}});
    auto& backSprite = back.AddComponent<engine::ui::UISprite>();
    backSprite.SetColor(kBar);
    backSprite.SetDepth(kHudDepth);

    // In portrait this row goes up by 55 and the spin buttons go down by 60, which makes two rows
    // in a bar 250 high.
    GameObject& bets =
        LaidOut(bar, "BetControls", {{}, {}, {1, 1, 1}}, {{180, 55, 0}, {}, {0.85f, 0.85f, 1}});
    auto& minus =
        HudButton(bets, "BetMinus", {-560, -8, 0}, {64, 56}, "-", &GameControlUI::BetMinusButton);
    auto& plus =
        HudButton(bets, "BetPlus", {-320, -8, 0}, {64, 56}, "+", &GameControlUI::BetPlusButton);
    auto& maxBet = HudButton(bets, "MaxBet", {-160, -8, 0}, {190, 56}, "MAX BET",
                             &GameControlUI::OnMaxBetPress);
    hud.maxBetButton = &maxBet;
    // The bet buttons rest while the reels turn.
    for (engine::ui::UIButton* button : {&minus, &plus, &maxBet}) {
        button->gameObject().AddComponent<DisableButtonDuringSpins>();
    }
    BuildBetList(bets, hud);
    Caption(bets, "LinesCaption", {-10, 26, 0}, "LINES");
    hud.linesLabel = &Amount(bets, "Lines", {-10, -14, 0}, 30);
    Caption(bets, "TotalBetCaption", {120, 26, 0}, "TOTAL BET");
    hud.betTotal = &Amount(bets, "TotalBet", {120, -14, 0}, 30);

    // In portrait auto-spin moves from x 300 to -100 and spin from 500 to 100, so the pair ends up
    // around the middle.
    GameObject& spins =
        LaidOut(bar, "SpinButtons", {{}, {}, {1, 1, 1}}, {{-400, -60, 0}, {}, {1, 1, 1}});
    GameObject& autoSpin = AddChild(spins, "AutoSpin", {300, -8, 0});
    auto& autoFace =
        AddSprite(autoSpin, "Face", {}, {120, 56}, {0.3f, 0.3f, 0.45f, 1}, kHudDepth + 1);
    engine::ui::AddWidgetCollider(autoFace.gameObject());
    autoFace.gameObject().AddComponent<engine::ui::UICheckbox>();
    auto& autoButton = autoFace.gameObject().AddComponent<ButtonAutoSpin>();
    auto& off = AddLabel(autoSpin, "Off", {}, 24, 0, kHudDepth + 2);
    off.SetText("AUTO");
    auto& on = AddLabel(autoSpin, "On", {}, 24, 0, kHudDepth + 2);
    // The code in brackets colours the text up to the closing [-].
    on.SetText("[ffd040]AUTO ON[-]");
    // Both labels lie on the same spot, so only one of them may show at a time; ButtonAutoSpin
    // holds both objects for that purpose.
    autoButton.showWhenOff = &off.gameObject();
    autoButton.showWhenOn = &on.gameObject();

    GameObject& spin = AddChild(spins, "Spin", {500, 0, 0});
    auto& face = AddSprite(spin, "Face", {}, {220, 90}, kSpinColour, kHudDepth + 1);
    engine::ui::AddWidgetCollider(face.gameObject());
    auto& button = face.gameObject().AddComponent<engine::ui::UIButton>();
    auto& spinButton = face.gameObject().AddComponent<SpinButton>();
    // Sits on the same face as SpinButton, so a tap and a long press reach the same collider.
    face.gameObject().AddComponent<HoldForAutoButton>();
    auto& caption = AddLabel(spin, "Caption", {}, 44, 0, kHudDepth + 2);
    // Uses SpinButton's own caption text, so the label agrees with that class from the start.
    caption.SetText(SpinButton::kSpinCaption);
    caption.SetColor({0.05f, 0.1f, 0.05f, 1});
    spinButton.spinLabel = &caption;
    spinButton.button = &button;
}

// Slides down under the top bar when the credits run low.
void BuildPrompts(GameObject& root, GameControlUI& hud) {
    // 20 below the top bar, whose lower edge is at y 300 in landscape, as this prompt is 60 high
    // around y 250. Both prompts start inactive, and the HUD gets their objects.
    GameObject& low = AddChild(root, "LowCreditsPrompt", {0, 250, 0});
    AddSprite(low, "Back", {}, {560, 60}, {0.55f, 0.1f, 0.1f, 0.95f}, kPromptDepth);
    AddLabel(low, "Text", {}, 26, 0, kPromptDepth + 1).SetText("Running low on credits!");
    low.SetActive(false);
    hud.lowCreditsSlideDownPrompt = &low;
    // Reaches down to y -230, 25 above the spin controls' bar, whose top edge is at -305 - 5 + 55
    // = -255.
    GameObject& maxBet = AddChild(root, "MaxBetPrompt", {0, -200, 0});
    AddSprite(maxBet, "Back", {}, {620, 60}, {0.2f, 0.15f, 0.45f, 0.95f}, kPromptDepth);
    AddLabel(maxBet, "Text", {}, 24, 0, kPromptDepth + 1)
        .SetText("Not enough credits for the max bet");
    maxBet.SetActive(false);
    hud.notCreditsMaxBetPrompt = &maxBet;
}

// Builder for a separate window: its root is passed in when the window is made and is not part of
// the machine screen, so it gets no HUD pointers.
void BuildMiniGameWaitWindow(GameObject& root) {
    windows::MakeWindowRoot(root, WindowDarkenType::Full);
    root.AddComponent<WaitForMiniGameComplete>();
    AddSprite(root, "Back", {}, {700, 240}, {0.15f, 0.1f, 0.35f, 1}, windows::kWindowPanelDepth);
    AddLabel(root, "Text", {}, 44, 0, windows::kWindowPanelDepth + 1).SetText("BONUS GAME!");
}

// Above the spin button, clear of the reel frame's corner (the frame ends at x 450); the HUD
// shows it after a win that can be gambled.
void BuildDoubleUpButton(GameObject& root, GameControlUI& hud) {
    // The face is 176 wide, so it starts at x 458, 8 beyond the frame, and ends at 634. Its lower
    // edge at y -245 stays 10 above the spin controls' bar.
    GameObject& holder = AddChild(root, "DoubleUp", {546, -215, 0});
    auto& button = AddButton(
        holder, "Button", {}, {176, 60}, "DOUBLE UP", [] {}, kHudDepth + 1);
    // The narrower face needs a smaller caption.
    if (auto* caption = holder.FindChild("Button/Caption")) {
        caption->GetComponent<engine::ui::UILabel>()->SetMaxFontSize(28);
    }
    // The empty click handler leaves the click to this component, and the window type tells it
    // what to open.
    button.gameObject().AddComponent<ConnectionlessPopupButton>().windowType =
        ConnectionlessWindowType::DoubleUp;
    holder.SetActive(false);
    hud.doubleUpButton = &holder;
}

// Over the reels and the controls; its windows come from its template folder.
void BuildFreeSpins(GameObject& screen) {
    GameObject& object = AddChild(screen, "FreeSpinUI");
    // The folder name is FreeSpinUI's own constant, so the loader and the class that uses the
    // windows cannot name different folders.
    object.AddComponent<PrefabsFromFolder>().folder = FreeSpinUI::kFolder;
    object.AddComponent<FreeSpinUI>();
}

}  // namespace

// Passes on builder functions without running them, so the column box atlas is not looked up or
// painted until a box is made. It runs again with each build of the scene, so a registration added
// here must bear being repeated.
void RegisterMachineScreenTemplates() {
    RegisterMachineHelpTemplates();
    engine::RegisterTemplate(kColumnBox, BuildColumnBox);
    engine::RegisterTemplate(kLineLight, BuildLineLight);
    RegisterNearHitBorderTemplate();
    RegisterWindowClass<WaitForMiniGameComplete>(BuildMiniGameWaitWindow);
    RegisterWinPresentationTemplates();
    RegisterLastWinFlourishTemplates();
    RegisterFreeSpinTemplates();
    RegisterDoubleUpTemplates();
}

// The templates come first because the parts built below refer to them by name, and the layouts
// manager is placed before any group that carries saved layouts.
void BuildSlotsGameScene() {
    RegisterMachineScreenTemplates();
    SymbolPictures::MachineChanged();
    PlaceSavedLayoutsManager();
    PlaceSlotsSounds();
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create();
    // Built inactive, so that every behaviour wakes with its references set.
    GameObject& screen = AddChild(root.gameObject(), "MachineScreen");
    screen.SetActive(false);
    GameObject& hudObject = AddChild(screen, "GameControlUI");
    auto& hud = hudObject.AddComponent<GameControlUI>();
    // Searched for at once, so the camera has to be under the root by now.
    hud.cameraBackground = root.gameObject().GetComponentInChildren<engine::ui::UICamera>();
    // Shares the HUD's object. BuildReelArea fills in its reel references, and BuildMachineHelp
    // receives it too.
    auto& view = hudObject.AddComponent<FullScreenManager>();
    hudObject.AddComponent<DoubleUpRecovery>();
#if defined(BREVANTO_DEBUG_TOOLS)
    hudObject.AddComponent<DevelopmentKeys>();
#endif
    // The reel area goes first: the steps below look it up by name and hang more parts on it.
    BuildReelArea(screen, view);
    BuildTopBar(screen, hud);
    BuildSpinControls(screen, hud);
    BuildPrompts(screen, hud);
    BuildPowerSpinChoice(screen, hud);
    BuildBonusSpinCount(screen, hud);
    BuildDoubleUpButton(screen, hud);
    BuildVideoButton(screen);
    BuildMachineHelp(screen, view);
    // This lookup and the one for CoinDestination are dereferenced without a test. Renaming
    // ReelArea, TopBar, Amounts, CreditsView or CoinDestination in the builders means changing
    // these paths as well.
    GameObject& reelArea = *screen.FindChild("ReelArea");
    BuildWinPresentation(screen, reelArea,
                         *screen.FindChild("TopBar/Amounts/CreditsView/CoinDestination"), hud);
    // The win boxes' layer, which the reels view shows and hides with the reels.
    if (GameObject* highlighters = reelArea.FindChild("Highlighters")) {
        // This can only be done after BuildWinPresentation, as BuildReelArea itself makes no child
        // of this name. If there is none, the reels keep their default for this panel.
        reelArea.FindChild("Reels")->GetComponent<ReelsManager>()->highlightersPanel =
            highlighters->GetComponent<engine::ui::UIPanel>();
    }
    BuildFeatureDecorations(screen);
    BuildFreeSpins(screen);
    BuildMachineTutorials(screen);
    PlaceMachineLook(screen);
    PlaceMachineScreenWidgets(screen);
    PlaceReelTiles(screen);
    PlaceLastWinFlourish(screen);
    PlaceReelsDebugDisplay(screen);
    // Must stay the last step: it wakes the behaviours, which then find the references set above.
    // Anything added to the screen belongs before this line.
    screen.SetActive(true);
}

}  // namespace zentorra

/*
 * Builds the object trees of the free-spin screens in code and registers the builders under the
 * names they are loaded by. A builder adds the screen's component to the root, lays out sprites
 * and labels with shared helpers, and stores the parts that change later in that component's
 * fields, so the controller can fill them without searching by name. The start window and the
 * multiplier pick get a window root because they go through the window queue. The other panels
 * built here carry their own UIPanel, stacked by an offset from kScreenDepth, while a chest is
 * only a piece placed inside the arena.
 */
#include "slots/screen/FreeSpinTemplates.h"

#include <string>
#include <tuple>

#include "engine/core/Templates.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"
#include "slots/screen/BirthdayPartyChoiceSelection.h"
#include "slots/screen/ChooseABonus.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/FeatureDecorations.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/FreeSpinWindows.h"
#include "slots/screen/TemplateParts.h"
#include "slots/screen/UIBattleArena.h"
#include "slots/screen/WinMessages.h"
#include "slots/screen/ZarovoduCityResults.h"
#include "ui/PrefabsFromFolder.h"
#include "ui/WindowBuilder.h"
#include "ui/layout/UISavedLayouts.h"
#include "ui/widgets/ListLayout.h"

namespace zentorra {

namespace {

using namespace template_parts;

constexpr Color kGold{1, 0.85F, 0.25F, 1};
constexpr Color kPanel{0.12F, 0.05F, 0.3F, 0.97F};
constexpr Color kFrame{0.75F, 0.5F, 0.1F, 1};
// Over the machine screen's controls and prompts.
constexpr int kScreenDepth = 70;

// The free-spin bar stands in the gap between the reels' frame and the top bar (landscape: 253
// to 300; portrait: 327 to 505, the reels being scaled and raised there), so that it covers
// neither; it hides above the screen's top.
constexpr float kStatusHeight = 46;
// One orientation's resting place, off-screen place and scale for the bar. The banners reuse it
// but read only the shown place and the scale.
struct StatusPlace {
    Vec3 shown;
    Vec3 hidden;
    float scale = 1;
};
// The bar is 46 high and centred on y 277, so it spans 254 to 300 and just fits the landscape gap.
// Changing the height or the centre alone makes it touch the reels' frame or the top bar.
constexpr StatusPlace kStatusLandscape{{0, 277, 0}, {0, 420, 0}};
// At scale 0.85 the bar is about 39 high, centred on 416 in the middle of the portrait gap.
constexpr StatusPlace kStatusPortrait{{0, 416, 0}, {0, 700, 0}, 0.85F};

// The banners that stand in for the bar (a winning streak, the respins) take its place.
void PlaceInGap(GameObject& root) {
    auto& place = root.AddComponent<UISavedLayoutTransform>();
    const auto record = [](const StatusPlace& at) {
        return UISavedLayoutData{at.shown, {}, {at.scale, at.scale, 1}};
    };
    place.landscapeLayout = record(kStatusLandscape);
    place.portraitLayout = record(kStatusPortrait);
}

void PlaceStatusBar(GameObject& root) {
    PlaceInGap(root);
    // The pair is stored as shown, then hidden, the same direction as the TweenPosition in
    // BuildStatusBar. Swapping the two here would turn the slide round after a layout change.
    auto& motion = root.AddComponent<UISavedLayoutTweenPosition>();
    motion.landscapeLayout = {kStatusLandscape.shown, kStatusLandscape.hidden};
    motion.portraitLayout = {kStatusPortrait.shown, kStatusPortrait.hidden};
}

std::string Path(const char* name) {
    return std::string(FreeSpinUI::kFolder) + "/" + name;
}

// A total that counts up to each amount it is given, over `seconds`.
CountUpLabel& CountingTotal(engine::ui::UILabel& total, float seconds) {
    // The counter sits on the label's own object and writes to it. Counting on enable is switched
    // off, so a total moves only when an amount is set and not each time its window appears.
    auto& count = total.gameObject().AddComponent<CountUpLabel>();
    count.uiLabel = &total;
    count.countUpOnEnable = false;
    count.countDuration = seconds;
    return count;
}

// A gold-framed panel of that size with its title near the top.
void FramedPanel(GameObject& root, engine::ui::Vec2 size, const char* title, float titleSize) {
    // The back is 24 smaller than the frame both ways, which leaves a gold border 12 wide. Frame,
    // back and title take orders 0, 1 and 2, so content added by a caller needs 2 or more to show
    // above the back.
    AddSprite(root, "Frame", {}, size, kFrame, 0);
    AddSprite(root, "Back", {}, {size.x - 24, size.y - 24}, kPanel, 1);
    // The title's centre is 100 below the top edge: a panel 500 high puts it at y 150.
    auto& label = AddLabel(root, "Title", {0, size.y / 2 - 100, 0}, titleSize, 0, 2);
    label.SetText(title);
    label.SetColor(kGold);
}

void BuildStartWindow(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<FreeSpinStartBar>();
    FramedPanel(root, {980, 500}, "FREE SPINS!", 84);
    // Left without text here; FreeSpinUI::AnnounceSpins writes the number of spins before it
    // queues the window.
    window.spinsStartLabel = &AddLabel(root, "Spins", {0, 20, 0}, 54, 880, 2);
    auto& button = AddButton(
        root, "SpinEm", {0, -150, 0}, {420, 110}, "SPIN 'EM!", [] {}, 3);
    // The button's own callback is empty; the press is left to this component on the same object.
    button.gameObject().AddComponent<FreeSpinSpinEmButton>();
}

void BuildChooseABonus(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& screen = root.AddComponent<ChooseABonus>();
    FramedPanel(root, {1200, 620}, "PICK YOUR MULTIPLIER", 64);
    screen.winAmount = &AddLabel(root, "Total", {0, 110, 0}, 56, 0, 2);
    auto& total = ColouredLabel(root, "MultipliedTotal", {0, -230, 0}, 56, 2, kGold);
    // The multiplied total takes 1.5 seconds to count up, against 1 second for the running total
    // in the status bar.
    screen.resultCountUpTotal = &CountingTotal(total, 1.5F);
    // The picked result lands after the total's "x".
    screen.resultTweenTo = &AddChild(root, "ResultLanding", {200, 110, 0});
    // Five choices stand 210 apart around the centre: index 0 lands at x -420, index 2 at 0 and
    // index 4 at 420. Faces 170 wide leave gaps of 40.
    for (int i = 0; i < 5; ++i) {
        const float x = static_cast<float>(i - 2) * 210;
        GameObject& holder = AddChild(root, "Choice" + std::to_string(i), {x, -40, 0});
        auto& choice = holder.AddComponent<ChooseBonusButton>();
        choice.fallFrom = &AddChild(holder, "FallFrom");
        // Far enough down to leave the window's frame.
        choice.fallTo = &AddChild(holder, "FallTo", {0, -700, 0});
        choice.button = &AddButton(
            holder, "Face", {}, {170, 170}, "?", [] {}, 3);
        choice.fallAnimationTween = choice.button->gameObject().Parent();
        // The result hangs under a root of its own beside the face, so it can be switched or moved
        // apart from the button that covers it.
        GameObject& resultRoot = AddChild(holder, "ResultRoot");
        choice.resultRoot = &resultRoot;
        auto& result = ColouredLabel(resultRoot, "Result", {}, 90, 5, kGold);
        choice.resultLabel = &result;
        screen.chooseButtons.emplace_back(&choice);
    }
}

void BuildStatusBar(GameObject& root) {
    // Built switched off. FreeSpinUI::yieldSpinUISetActive switches the bar on before it slides
    // in, and off again once it has slid out.
    root.SetActive(false);
    engine::ui::Transform::Of(root).SetLocalPosition(kStatusLandscape.hidden);
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth);
    auto& bar = root.AddComponent<FreeSpinStatusBar>();
    auto& tween = root.AddComponent<engine::ui::TweenPosition>();
    // Forward runs from shown to hidden, so playing forward hides the bar and playing backward
    // shows it. FreeSpinUI relies on this when it passes the negated flag to Play.
    tween.from = kStatusLandscape.shown;
    tween.to = kStatusLandscape.hidden;
    tween.duration = 0.4F;
    tween.method = engine::ui::UITweener::Method::EaseInOut;
    // Factor 1 parks the tween at its hidden end, so the first backward play slides the bar in
    // from above. It stays disabled until it is played.
    tween.SetTweenFactor(1);
    tween.SetEnabled(false);
    bar.spinHUDTween = &tween;
    PlaceStatusBar(root);
    AddSprite(root, "Frame", {}, {820, kStatusHeight}, kFrame, 0);
    // Ten smaller than the frame in both directions, which leaves a border 5 wide.
    AddSprite(root, "Back", {}, {810, kStatusHeight - 10}, kPanel, 1);
    AddLabel(root, "RemainingCaption", {-290, 0, 0}, 22, 0, 2).SetText("FREE SPINS");
    auto& remaining = ColouredLabel(root, "Remaining", {-170, 0, 0}, 32, 2, kGold);
    bar.spinsRemainingLabel = &remaining;
    AddLabel(root, "TotalCaption", {-20, 0, 0}, 22, 0, 2).SetText("WON");
    auto& total = ColouredLabel(root, "Total", {130, 0, 0}, 32, 2, kGold);
    bar.spinsTotalWonLabel = &CountingTotal(total, 1);
    // Both marks share one place and start hidden; the controller switches them by the machine's
    // winnings multiplier. The first character of the text picks the field, so "2x" fills
    // freeSpin2XLabel and anything else would fill freeSpin3XLabel.
    for (const auto& [name, x, text] :
         {std::tuple{"Mult2x", 250.0F, "2x"}, std::tuple{"Mult3x", 250.0F, "3x"}}) {
        auto& mark = AddLabel(root, name, {x, 0, 0}, 30, 0, 3);
        mark.SetText(text);
        mark.SetColor({1, 0.4F, 0.3F, 1});
        mark.gameObject().SetActive(false);
        (text[0] == '2' ? bar.freeSpin2XLabel : bar.freeSpin3XLabel) = &mark.gameObject();
    }
    // At the bar's right end: under it, it lay over the win messages at the reels' top.
    bar.oddsLabel = &AddLabel(root, "Odds", {330, 0, 0}, 22, 0, 2);
    // At the same x as the total, so coins sent to the bar land on the number they add to.
    GameObject& coins = AddChild(root, "CoinDestination", {130, 0, 0});
    bar.freeSpinCoinDestination = &coins;
    GameObject& starsObject = AddChild(root, "BonusStars", {330, 0, 0});
    auto& stars = starsObject.AddComponent<BonusStarsBar>();
    // Three stars 20 wide stand at -26, 0 and 26 around the holder, with gaps of 6. They are
    // stored from left to right.
    for (int i = 0; i < 3; ++i) {
        auto& star = AddSprite(starsObject, "Star" + std::to_string(i),
                               {static_cast<float>(i - 1) * 26, 0, 0}, {20, 20}, kGold, 3);
        stars.stars.emplace_back(&star.gameObject());
    }
}

// Built switched off and stacked 5 above the bar, which may still be sliding out when the results
// appear. FreeSpinUI::SpinResults writes the amount and then switches the window on.
void BuildResults(GameObject& root) {
    root.SetActive(false);
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth + 5);
    auto& results = root.AddComponent<FreeSpinResults>();
    FramedPanel(root, {780, 400}, "FREE SPINS OVER", 60);
    results.spinsResultsLabel = &AddLabel(root, "Won", {0, 10, 0}, 44, 720, 2);
    results.continueButton = &AddButton(
        root, "Continue", {0, -120, 0}, {320, 90}, "CONTINUE", [] {}, 3);
    // Centred on the continue button, so the particles come from it. If the button moves, this
    // position must move with it.
    GameObject& effect = AddChild(root, "ContinueEffect", {0, -120, 0});
    auto& particles = effect.AddComponent<engine::ui::ParticleSystem>();
    particles.startColor = kGold;
    results.continueEffect = &particles;
}

// Two columns at x -170 and 170, each a caption over its number. The numbers stay blank here and
// are reached through the component, which FreeSpinUI opens at the end of a ZarovoduCity run.
void BuildZarovoduResults(GameObject& root) {
    root.SetActive(false);
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth + 6);
    auto& results = root.AddComponent<ZarovoduCityResults>();
    FramedPanel(root, {860, 440}, "CITY BONUS", 60);
    AddLabel(root, "CountCaption", {-170, 40, 0}, 30, 0, 2).SetText("BONUS SYMBOLS");
    auto& count = ColouredLabel(root, "Count", {-170, -20, 0}, 56, 2, kGold);
    results.zarovoduTotalBonusCount = &count;
    AddLabel(root, "ValueCaption", {170, 40, 0}, 30, 0, 2).SetText("BONUS");
    auto& value = ColouredLabel(root, "Value", {170, -20, 0}, 56, 2, kGold);
    results.zarovoduTotalBonusValue = &value;
    results.continueButton = &AddButton(
        root, "Continue", {0, -150, 0}, {320, 90}, "CONTINUE", [] {}, 3);
}

void BuildBirthdayPartyChoice(GameObject& root) {
    root.SetActive(false);
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth + 6);
    auto& panel = root.AddComponent<BirthdayPartyChoiceSelection>();
    FramedPanel(root, {1180, 560}, "PICK YOUR PARTY", 60);
    // The two arrays are parallel: index 0 offers 10 spins with wilds of x2 to x4, index 2 offers
    // 5 spins with x4 to x10. Reordering one without the other would show the player a false
    // offer.
    const char* const spins[] = {"10 SPINS", "7 SPINS", "5 SPINS"};
    const char* const wilds[] = {"WILDS x2 TO x4", "WILDS x3 TO x6", "WILDS x4 TO x10"};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 340;
        auto& button = AddButton(
            root, "Set" + std::to_string(i), {x, 40, 0}, {300, 140}, spins[i], [] {}, 3);
        // Buttons are stored in the order of the arrays, so a button's index in choiceButtons is
        // the index of its offer.
        panel.choiceButtons.emplace_back(&button.gameObject());
        AddLabel(root, "Wilds" + std::to_string(i), {x, -60, 0}, 28, 0, 3).SetText(wilds[i]);
    }
    panel.randomPick = &AddButton(
        root, "RandomPick", {0, -170, 0}, {360, 90}, "SURPRISE ME", [] {}, 3);
}

void BuildFlyingStarsPanel(GameObject& root) {
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth + 2);
    // Unlike the bar, this panel starts active. It stands 2 above the bar in depth, so stars on
    // their way to the bar are drawn over it.
    root.AddComponent<FreeSpinFlyingStarsPanel>().flyingStarMidPoint = {0, 120, 0};
}

void BuildAdditionalSpinsMessage(GameObject& root) {
    engine::ui::Transform::Of(root).SetLocalPosition({0, 190, 0});
    auto& panel = root.AddComponent<engine::ui::UIPanel>();
    panel.SetDepth(kScreenDepth + 3);
    auto& message = root.AddComponent<WinMessage>();
    // The message gets the panel as well as the label, so it can act on the whole message and not
    // only on its text. FreeSpinUI::freeSpinReachedBonusStar supplies the text.
    message.panel = &panel;
    auto& text = ColouredLabel(root, "Text", {}, 48, 1, kGold);
    message.messageLabel = &text;
}

// Takes the bar's place at the bar's own depth. The two would overlap, so FreeSpinUI::OnSpinEnded
// makes the bar transparent while a streak's banner is up.
void BuildStreakMessage(GameObject& root) {
    root.SetActive(false);
    engine::ui::Transform::Of(root).SetLocalPosition(kStatusLandscape.shown);
    PlaceInGap(root);
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth);
    root.AddComponent<RespinStreakMessage>();
    AddSprite(root, "Back", {}, {640, kStatusHeight}, kPanel, 0);
    AddLabel(root, "Text", {}, 32, 0, 1).SetText("WINNING STREAK!");
}

void BuildRespinIndicator(GameObject& root) {
    root.SetActive(false);
    engine::ui::Transform::Of(root).SetLocalPosition(kStatusLandscape.shown);
    PlaceInGap(root);
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth);
    // The wild and high marks are stored as objects, so they can be switched one by one, while the
    // respin count is stored as a label because its text changes.
    auto& indicator = root.AddComponent<FreeSpinLockedSymbolsIndicator>();
    AddSprite(root, "Back", {}, {640, kStatusHeight}, kPanel, 0);
    indicator.lockedIn = &AddLabel(root, "LockedIn", {-200, 0, 0}, 28, 0, 1);
    indicator.lockedIn->SetText("LOCKED IN");
    auto& wild = AddLabel(root, "Wild", {-40, 0, 0}, 28, 0, 1);
    wild.SetText("WILD");
    indicator.unlockedWild = &wild.gameObject();
    auto& high = AddLabel(root, "High", {80, 0, 0}, 28, 0, 1);
    high.SetText("HIGH");
    indicator.unlockedHigh = &high.gameObject();
    indicator.respinsRemaining = &AddLabel(root, "Respins", {230, 0, 0}, 32, 0, 1);
}

constexpr engine::ui::Vec2 kChestSize{150, 130};

// A chest is a closed group and a hidden number side by side under one root. Being siblings, they
// let the closed art be hidden while the number shows in its place.
void BuildArenaChest(GameObject& root) {
    auto& chest = root.AddComponent<UIArenaChest>();
    GameObject& closed = AddChild(root, "Closed");
    // The body is 114 high and centred at -8, so it spans -65 to 49. The lid spans 28 to 58 and
    // covers the body's top edge.
    AddSprite(closed, "Body", {0, -8, 0}, {kChestSize.x, kChestSize.y - 16}, {0.55F, 0.3F, 0.1F, 1},
              4);
    AddSprite(closed, "Lid", {0, kChestSize.y / 2 - 22, 0}, {kChestSize.x + 10, 30}, kFrame, 5);
    AddSprite(closed, "Lock", {0, 10, 0}, {30, 36}, kGold, 6);
    auto& mark = AddLabel(closed, "Mark", {0, -36, 0}, 36, 0, 7);
    mark.SetText("?");
    mark.SetColor(kGold);
    chest.chestSprite = &closed;
    auto& value = AddLabel(root, "Value", {}, 34, 0, 7);
    value.gameObject().SetActive(false);
    chest.numberLabel = &value;
    // The collider is on the root and not in the closed group, so its area of 150 by 130 does not
    // depend on whether the art is shown.
    auto& collider = root.AddComponent<engine::ui::BoxCollider>();
    collider.SetSize({kChestSize.x, kChestSize.y, 0});
    chest.buttonCollider = &collider;
    auto& button = root.AddComponent<engine::ui::UIButton>();
    button.tweenTarget = &closed;
    // The chest is held through a Ref that is tested at the press, so the callback never uses a
    // raw pointer to it.
    button.onClick.Add([picked = engine::Ref<UIArenaChest>(&chest)] {
        if (picked) picked->ButtonClick();
    });
}

// One stage's panel: its call to pick and the grid of its chests.
GameObject& ArenaStage(GameObject& root, const char* name, const char* caption,
                       engine::Ref<UICenterableGrid>& grid) {
    GameObject& group = AddChild(root, name);
    AddLabel(group, "Caption", {0, 150, 0}, 40, 0, 3).SetText(caption);
    // The grid starts empty; chests come from their own template. Cells of 210 by 165 leave 60
    // between chests sideways and 35 between rows.
    auto& chests = AddChild(group, "Grid", {0, 30, 0}).AddComponent<UICenterableGrid>();
    chests.cellWidth = 210;
    chests.cellHeight = 165;
    grid = &chests;
    return group;
}

void BuildBattleArena(GameObject& root) {
    root.SetActive(false);
    root.AddComponent<engine::ui::UIPanel>().SetDepth(kScreenDepth + 8);
    auto& arena = root.AddComponent<UIBattleArena>();
    AddSprite(root, "Shade", {}, {1400, 800}, {0, 0, 0, 0.6F}, 0);
    FramedPanel(root, {1120, 620}, "PICK A CHEST!", 64);
    // The three stages share one position, so their captions and grids would overlap if more than
    // one were shown. ArenaStage returns the group and fills the grid's field through its last
    // argument.
    arena.prizeGroup = &ArenaStage(root, "PrizeGroup", "Pick your prize", arena.prizeGrid);
    arena.spinGroup = &ArenaStage(root, "SpinGroup", "Pick your free spins", arena.spinGrid);
    arena.oddsGroup = &ArenaStage(root, "OddsGroup", "Pick your multiplier", arena.oddsGrid);
    auto& odds = ColouredLabel(root, "Odds", {0, -255, 0}, 40, 3, kGold);
    arena.oddsLabel = &odds;
}

}  // namespace

// The folder names must be registered before the controller loads its folder, or its lookups find
// nothing. The chest is registered outside the folder under its own key, because the arena needs
// several of it and the folder's load should not make one.
void RegisterFreeSpinTemplates() {
    RegisterFolderTemplate(Path("FreeSpinStartBar"), BuildStartWindow);
    RegisterFolderTemplate(Path("FreeSpinStatusBar"), BuildStatusBar);
    RegisterFolderTemplate(Path("FreeSpinResults"), BuildResults);
    RegisterFolderTemplate(Path("ChooseABonus"), BuildChooseABonus);
    RegisterFolderTemplate(Path("FreeSpinFlyingStarsPanel"), BuildFlyingStarsPanel);
    RegisterFolderTemplate(Path("AdditionalSpinsMessage"), BuildAdditionalSpinsMessage);
    RegisterFolderTemplate(Path("RespinStreakMessage"), BuildStreakMessage);
    RegisterFolderTemplate(Path("RespinLockedSymbolsIndicator"), BuildRespinIndicator);
    RegisterFolderTemplate(Path("BattleArena"), BuildBattleArena);
    RegisterFolderTemplate(Path("FiveStarFillBar"), BuildFiveStarFillBar);
    engine::RegisterTemplate(UIBattleArena::kChestTemplate, BuildArenaChest);
    RegisterFolderTemplate(Path("ZarovoduCityResults"), BuildZarovoduResults);
    RegisterFolderTemplate(Path("BirthdayPartyChoice"), BuildBirthdayPartyChoice);
}

}  // namespace zentorra

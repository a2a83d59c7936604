/*
 * Builds the retention pieces of the blackjack scenes in code: the bonus panel, the secret gift
 * indicator and the out-of-credits countdown. Install registers the windows and the gift hook, and
 * the Place functions then fill a scene whose UI root already exists. Each piece carries a
 * landscape and a portrait position, and its labels and objects are handed to a progression
 * component that drives them afterwards.
 */
#include "blackjack/BlackjackRetention.h"

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"
#include "progression/RetentionPlacement.h"
#include "progression/bonuses/BonusCollectCountdown.h"
#include "progression/bonuses/BonusCollectEffect.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/SecretGift.h"
#include "social/ClubPointsBanner.h"
#include "ui/ConnectionlessPopupButton.h"
#include "ui/WindowBuilder.h"
#include "ui/layout/UISavedLayouts.h"

namespace zentorra::BlackjackRetention {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec3;

// An object's centre on a landscape screen and on a portrait one.
struct Place {
    Vec3 landscape;
    Vec3 portrait;
};

constexpr Color kPanel{0.02f, 0.12f, 0.07f, 0.92f};
constexpr Color kGold{1, 0.85f, 0.35f, 1};
constexpr Color kCaption{0.75f, 0.9f, 0.8f, 1};
constexpr Color kPipOff{0.1f, 0.25f, 0.17f, 1};
constexpr Color kButton{0.9f, 0.6f, 0.1f, 1};
constexpr int kPips = 5;

// Moved to its place whenever the screen turns, by the scene's saved-layouts manager.
GameObject& Piece(GameObject& parent, std::string name, const Place& place) {
    // The object starts at its landscape place; the layout component holds both positions, so a
    // piece moved in code alone would jump back at the next layout change.
    GameObject& object = windows::AddChild(parent, std::move(name), place.landscape);
    auto& layout = object.AddComponent<UISavedLayoutTransform>();
    layout.landscapeLayout.position = place.landscape;
    layout.portraitLayout.position = place.portrait;
    return object;
}

engine::ui::UILabel& Label(GameObject& parent, std::string name, Vec3 position, float fontSize,
                           int depth) {
    return windows::AddLabel(parent, std::move(name), position, fontSize, 0, depth);
}

engine::ui::UISprite& Sprite(GameObject& parent, std::string name, Vec3 position,
                             engine::ui::Vec2 size, Color color, int depth) {
    return windows::AddSprite(parent, std::move(name), position, size, color, depth);
}

// The width of a landscape screen of this root, at the lobby's 16:9.
float HalfWidth(const engine::ui::UIRoot& root) {
    // Half of height * 16 / 9, hence the 18: a manual height of 720 gives 640, the distance from
    // the centre to either side edge. The cast comes first so that the division is not done in
    // integers.
    return static_cast<float>(root.manualHeight()) * 16 / 18;
}

// The amount on offer, five pips towards the mega bonus and the collect button, which shows the
// time left while the bonus is not ready.
void BuildBonusPanel(GameObject& parent, const Place& place) {
    GameObject& panel = Piece(parent, "PeriodicBonus", place);
    Sprite(panel, "Background", {}, {400, 150}, kPanel, 4);
    auto& caption = Label(panel, "Caption", {-90, 48, 0}, 24, 6);
    caption.SetText("BONUS");
    caption.SetColor(kCaption);
    auto& effect = panel.AddComponent<BonusCollectEffect>();
    effect.amountLabel = Label(panel, "Amount", {70, 48, 0}, 30, 6);
    effect.amountLabel->SetColor(kGold);
    for (int i = 0; i < kPips; ++i) {
        // Centres the row on the panel: with five pips, 46 apart, x runs -92, -46, 0, 46, 92. Each
        // pip is 34 wide, which leaves gaps of 12.
        const float x = (static_cast<float>(i) - static_cast<float>(kPips - 1) / 2) * 46;
        // The trough has the pip's place and size but lies one depth lower, so it shows whenever
        // the pip above it is hidden. Only the pips are handed to the effect.
        Sprite(panel, "PipTrough" + std::to_string(i), {x, 18, 0}, {34, 12}, kPipOff, 5);
        effect.pips.push_back(
            Sprite(panel, "Pip" + std::to_string(i), {x, 18, 0}, {34, 12}, kGold, 6).gameObject());
    }
    effect.megaBonusUntil = Label(panel, "MegaBonus", {0, -8, 0}, 18, 6);
    effect.megaBonusUntil->SetColor(kCaption);
    GameObject& button = windows::AddChild(panel, "BonusCollectButton", {0, -46, 0});
    Sprite(button, "Background", {}, {240, 44}, kButton, 6);
    engine::ui::AddWidgetCollider(button);
    auto& press = button.AddComponent<engine::ui::UIButton>();
    // The press handler holds a Ref and tests it, so a press after the effect is gone does
    // nothing.
    const engine::Ref<BonusCollectEffect> self(effect);
    press.onClick.Add([self] {
        if (self) self->collectBonus();
    });
    effect.buttonCollider = press;
    effect.collectButtonLabel = Label(button, "Label", {}, 24, 7);
}

// "SECRET GIFT" and the level that pays it; a press tells about the gift.
void BuildGiftIndicator(GameObject& parent, const Place& place) {
    GameObject& holder = Piece(parent, "SecretGift", place);
    // Two objects on purpose: the holder carries the saved layout, while the inner indicator
    // carries the component whose object the gift hook switches on and off. Hiding the gift
    // therefore leaves the holder and its layout active.
    GameObject& indicator = windows::AddChild(holder, "SecretGiftIndicator", {});
    Sprite(indicator, "Background", {}, {280, 64}, kPanel, 4);
    auto& caption = Label(indicator, "Caption", {-30, 0, 0}, 22, 6);
    caption.SetText("SECRET GIFT AT");
    caption.SetColor(kCaption);
    engine::ui::AddWidgetCollider(indicator);
    indicator.AddComponent<ConnectionlessPopupButton>().windowType =
        ConnectionlessWindowType::SecretGiftPopUp;
    auto& gift = indicator.AddComponent<SecretGiftIndicator>();
    gift.levelCounterLabel = Label(indicator, "Level", {100, 0, 0}, 32, 6);
    gift.levelCounterLabel->SetColor(kGold);
    // Called last because the counter's label has to be assigned before its text can be filled in.
    gift.UpdateLevelCounter();
}

// Out of credits at the table: the bonus waits in the lobby, or it comes in so much time.
void BuildBonusCountdown(GameObject& parent, const Place& place) {
    GameObject& panel = Piece(parent, "BonusCountdown", place);
    auto& countdown = panel.AddComponent<BonusCollectCountdown>();
    // This group and the waiting one below share the panel's centre and the same 300 by 56
    // background, so they cover each other if both are active. The countdown component receives
    // both as separate objects.
    GameObject& ready = windows::AddChild(panel, "ReturnToLobby", {});
    Sprite(ready, "Background", {}, {300, 56}, kPanel, 4);
    auto& readyText = Label(ready, "Text", {}, 22, 6);
    readyText.SetText("BONUS READY IN THE LOBBY");
    readyText.SetColor(kGold);
    countdown.ReturnToLobbyGroup = ready;
    GameObject& waiting = windows::AddChild(panel, "NextBonus", {});
    Sprite(waiting, "Background", {}, {300, 56}, kPanel, 4);
    auto& waitingCaption = Label(waiting, "Caption", {-50, 0, 0}, 22, 6);
    waitingCaption.SetText("NEXT BONUS");
    waitingCaption.SetColor(kCaption);
    countdown.timerLabel = Label(waiting, "Timer", {85, 0, 0}, 24, 6);
    countdown.timerLabel->SetColor(kGold);
    countdown.OOCGroup = waiting;
}

// Null both when no object has the name and when the object found has no UIRoot; the callers then
// build nothing.
engine::ui::UIRoot* RootNamed(const char* name) {
    GameObject* object = engine::Find(name);
    return object != nullptr ? object->GetComponent<engine::ui::UIRoot>() : nullptr;
}

}  // namespace

void Install() {
    RegisterRetentionWindows();
    RegisterClubPointsBanner();
    // Looks the indicator up on each call instead of capturing it, so one installation serves
    // whichever scene is loaded, and a scene without an indicator ignores the call.
    BonusServices::Current().toggleGiftIndicator = [](bool shown) {
        if (SecretGiftIndicator* indicator = SecretGiftIndicator::Instance())
            indicator->gameObject().SetActive(shown);
    };
}

void PlaceInEveryScene() {
    PlaceVipRecognition();
    PlaceClubPointsBanner();
}

void PlaceInLobby() {
    // Placed before the root is looked up, so a lobby without "UI Root" still gets the login
    // check.
    PlaceLoginCheck();
    engine::ui::UIRoot* root = RootNamed("UI Root");
    if (root == nullptr) return;
    GameObject& top = root->gameObject();
    const auto height = static_cast<float>(root->manualHeight());
    // With a manual height of 720 the half width is 640. The bonus panel's landscape centre is
    // then (410, -275), and its 400 by 150 background ends 30 units from the right edge and 10
    // from the bottom. The gift indicator lands at (-465, 310), 35 units from the left edge.
    const float halfWidth = HalfWidth(*root);
    // Landscape: the lower right corner, opposite the goals; portrait: under them.
    BuildBonusPanel(top, {{halfWidth - 230, -height / 2 + 85, 0}, {0, -height / 2 - 200, 0}});
    // Landscape: the upper left corner; portrait: under the title.
    BuildGiftIndicator(top, {{-halfWidth + 175, height / 2 - 50, 0}, {0, height / 2 - 140, 0}});
}

void PlaceAtTable() {
    engine::ui::UIRoot* root = RootNamed("TableUI");
    if (root == nullptr) return;
    GameObject& top = root->gameObject();
    const auto height = static_cast<float>(root->manualHeight());
    const float halfWidth = HalfWidth(*root);
    // The gift and the countdown share a height in both orientations. In portrait their centres
    // are 400 apart; with widths of 280 and 300 the gift covers x from -340 to -60 and the
    // countdown 50 to 350, which leaves 110 between them. Widening either background eats into
    // that gap.
    BuildGiftIndicator(top, {{-halfWidth + 175, height / 2 - 130, 0}, {-200, height / 2 + 260, 0}});
    BuildBonusCountdown(top, {{halfWidth - 190, height / 2 - 130, 0}, {200, height / 2 + 260, 0}});
}

}  // namespace zentorra::BlackjackRetention

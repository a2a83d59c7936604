#include "lobby/menus/PlayerBar.h"

#include <string>

#include "ads/RewardedVideoButton.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISlider.h"
#include "lobby/menus/FeatureWidgets.h"
#include "lobby/menus/GameLobby.h"
#include "lobby/menus/LobbyWidgets.h"
#include "slots/screen/CurrencyStatView.h"
#include "slots/screen/GameControlUI.h"
#include "store/screen/StoreQueuePlaceHolder.h"
#include "ui/ConnectionlessPopupButton.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra::player_bar {
namespace {

using engine::GameObject;
using lobby_widgets::Button;
using lobby_widgets::Child;
using lobby_widgets::Label;
using lobby_widgets::Sprite;

constexpr engine::ui::Color kTrough{0, 0, 0, 0.6f};
constexpr engine::ui::Color kGold{0.95f, 0.75f, 0.1f, 1};
constexpr engine::ui::Color kCaption{0.8f, 0.8f, 0.92f, 1};
constexpr float kBarWidth = 200;
constexpr const char* kDailyGoalsFeature = "DAILY_GOALS";

// A lobby button that tints when pressed and can be switched off, as the store's and the
// advert's behaviours expect of theirs.
engine::ui::UIButton& TintedButton(GameObject& parent, std::string name, std::string caption,
                                   engine::ui::Vec3 at, engine::ui::Vec2 size,
                                   engine::ui::Color color) {
    GameObject& object = Button(parent, std::move(name), std::move(caption), at, size, color);
    return object.AddComponent<engine::ui::UIButton>();
}

// The piece's object at its place, following the screen's orientation.
GameObject& Piece(GameObject& parent, std::string name, const Place& place) {
    GameObject& object = Child(parent, std::move(name), place.landscape);
    lobby_widgets::FollowOrientation(object, place);
    return object;
}

}  // namespace

void BuildLevelBar(GameObject& parent, Place place) {
    GameObject& bar = Piece(parent, "LevelBar", place);
    auto& updater = bar.AddComponent<LobbyExpUpdater>();
    auto& caption = Label(bar, "LevelCaption", {-180, 0, 0}, 24, 6);
    caption.SetText("LEVEL");
    caption.SetColor(kCaption);
    updater.PlayerLevel = &Label(bar, "Level", {-115, 0, 0}, 30, 6);
    Sprite(bar, "Trough", {30, 0, 0}, {kBarWidth, 22}, kTrough, 5);
    // Pinned at the trough's left end, so the progress grows from there.
    auto& fill = Sprite(bar, "Fill", {30 - kBarWidth / 2, 0, 0}, {kBarWidth, 22}, kGold, 6);
    fill.SetPivot(engine::ui::Pivot::Left);
    auto& slider = bar.AddComponent<engine::ui::UISlider>();
    slider.foreground = &fill.gameObject();
    updater.ExpBar = &slider;
    updater.PlayerExperience = &Label(bar, "Percent", {185, 0, 0}, 24, 6);
}

void BuildBalance(GameObject& parent, Place place) {
    constexpr float kWidth = 220;
    constexpr float kHeight = 50;
    GameObject& balance = Piece(parent, "Balance", place);
    auto& caption = Label(balance, "CreditsCaption", {-175, 0, 0}, 24, 6);
    caption.SetText("CREDITS");
    caption.SetColor(kCaption);

    // Built inactive, so that the counter wakes with its parts.
    GameObject& view = Child(balance, "CreditsView", {10, 0, 0});
    view.SetActive(false);
    view.SetTag(GameControlUI::kCreditsViewTag);
    auto& counter = view.AddComponent<CurrencyStatView>();
    counter.width = kWidth;
    counter.height = kHeight;
    counter.UI.trough = &Sprite(view, "Trough", {}, {1, 1}, {0.02f, 0.02f, 0.05f, 1}, 5);
    auto& credits = Label(view, "Credits", {}, 30, 6);
    credits.SetShrinkToFit(true);
    counter.UI.label = &credits;
    counter.UI.tickLabel = &credits.gameObject().AddComponent<TickUpLabel>();
    auto& buy = TintedButton(balance, "BuyButton", "BUY", {180, 0, 0}, {100, kHeight},
                             {0.1f, 0.7f, 0.3f, 1});
    counter.UI.moreButton = &buy.gameObject().AddComponent<ButtonOpenStore>();
    view.SetActive(true);
}

void BuildRewardedVideoButton(GameObject& parent, Place place) {
    // The behaviour hides its children while videos are not allowed: the button is its child.
    GameObject& holder = Piece(parent, "RewardedVideo", place);
    holder.SetActive(false);
    auto& offer = holder.AddComponent<RewardedVideoButton>();
    offer.button = &TintedButton(holder, "RewardedVideoButton", "FREE CREDITS", {}, {230, 50},
                                 {0.55f, 0.25f, 0.8f, 1});
    offer.notificationIcon =
        &Sprite(holder, "VideoReady", {105, 20, 0}, {18, 18}, kGold, 22).gameObject();
    holder.SetActive(true);
}

void BuildDailyGoalsButton(GameObject& parent, Place place) {
    GameObject& object = Button(Piece(parent, "DailyGoals", place), "DailyGoalsButton", "GOALS", {},
                                {230, 50}, {0.9f, 0.45f, 0.1f, 1});
    object.AddComponent<ConnectionlessPopupButton>().windowType =
        ConnectionlessWindowType::DailyGoals;
    // Below the goals' level the window would close as it opens: the lock takes the taps until
    // the level.
    feature_widgets::AddLockOverlay(object, kDailyGoalsFeature, {230, 50});
}

}  // namespace zentorra::player_bar

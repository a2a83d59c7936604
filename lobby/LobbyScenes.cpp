#include "lobby/LobbyScenes.h"

#include <functional>

#include "engine/core/Find.h"
#include "engine/fx/HingeJoint.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweens.h"
#include "lobby/LevelManager.h"
#include "lobby/crosspromo/MoreGamesBonusManager.h"
#include "lobby/crosspromo/MoreGamesPopup.h"
#include "lobby/menus/BLLCreator.h"
#include "lobby/menus/ButtonBackToMenu.h"
#include "lobby/menus/FeatureWidgets.h"
#include "lobby/menus/GameLobby.h"
#include "lobby/menus/HighRollerManager.h"
#include "lobby/menus/LobbyMenus.h"
#include "lobby/menus/LobbyTile.h"
#include "lobby/menus/LobbyWidgets.h"
#include "lobby/menus/PlayerBar.h"
#include "lobby/menus/UnlockLocationDialog.h"
#include "lobby/menus/Welcome.h"
#include "lobby/settings/SettingsWindowTemplate.h"
#include "slots/screen/SlotsGameScene.h"
#include "social/ClubDailyReport.h"
#include "social/ClubsScene.h"
#include "social/UIClubButton.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/OtherWindowsManager.h"
#include "ui/QuitConfirmPopup.h"
#include "ui/carousel/UICarousel.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace zentorra::LobbyScenes {
namespace {

constexpr engine::ui::Color kBackColor{0.85f, 0.2f, 0.25f, 1};
constexpr engine::ui::Color kLobbyColor{0.12f, 0.06f, 0.2f, 1};
constexpr engine::ui::Color kHighRollerColor{0.02f, 0.02f, 0.03f, 1};
constexpr engine::ui::Color kGold{0.95f, 0.75f, 0.1f, 1};
// The other menu forms' measures, in the lobby's units.
constexpr engine::ui::Vec2 kGridCell{250, 330};
constexpr float kGridScale = 0.42f;
constexpr float kRowSpacing = 290;
constexpr float kMenuHalfWidth = 560;
constexpr float kRingRadius = 1100;
constexpr float kRingFrontShare = 0.75f;  // of the radius: the ring shows its front quarter

// A colour tween between the high-roller look (its start) and the normal look (its end),
// resting at the normal look until the switch plays it.
engine::ui::TweenColor& LookTween(engine::GameObject& object, engine::ui::Color highRoller,
                                  engine::ui::Color normal) {
    auto& tween = object.AddComponent<engine::ui::TweenColor>();
    tween.from = highRoller;
    tween.to = normal;
    tween.SetTweenFactor(1);
    tween.SetEnabled(false);
    return tween;
}

void OnClick(engine::GameObject& button, std::function<void()> action) {
    engine::ui::UIEventListener::Get(button).onClick.Add(
        [action = std::move(action)](engine::GameObject&) { action(); });
}

// The high-roller switch: its button, the look it changes, the banner and sparkles of the mode,
// and the more-games button beside it.
void BuildLobbyControls(engine::GameObject& top, UICarousel& carousel,
                        engine::GameObject& background, engine::ui::UILabel& title, float height) {
    using lobby_widgets::Button;
    using lobby_widgets::Child;
    using lobby_widgets::Label;
    using lobby_widgets::Sprite;
    const float halfWidth = height * 16 / 18;
    auto& manager = top.AddComponent<HighRollerManager>();
    manager.menuCarousel = &carousel;
    manager.toggleTweens = {&LookTween(background, kHighRollerColor, kLobbyColor),
                            &LookTween(title.gameObject(), kGold, {1, 1, 1, 1})};

    engine::GameObject& sparkles = Child(top, "HighRollerParticles", {0, height / 2 - 60, 0});
    auto& particles = sparkles.AddComponent<engine::ui::ParticleSystem>();
    particles.startColor = kGold;
    particles.startLifetime = 1.2f;
    particles.startSize = 10;
    particles.minVelocity = {-260, -180};
    particles.maxVelocity = {260, 60};
    particles.gravityModifier = 0.2f;
    sparkles.AddComponent<engine::fx::ParticleQuads>().SetDepth(7);
    manager.transitionParticles = &particles;

    // Below the wheel, clear of the greeting under the title.
    engine::GameObject& banner = Child(top, "HighRollerBanner", {0, -height / 2 + 110, 0});
    Sprite(banner, "Plate", {}, {560, 56}, kGold, 8);
    auto& caption = Label(banner, "Caption", {}, 32, 9);
    caption.SetText("HIGH ROLLER - NO LIMIT");
    caption.SetColor({0.1f, 0.05f, 0, 1});
    auto& show = top.AddComponent<ActivateBasedOnHighRoller>();
    show.target = &banner;
    show.state = true;
    show.showDelay = 0.5f;

    // The top row; on a portrait screen the top corners, above the title.
    const lobby_widgets::Place togglePlace{{halfWidth - 130, height / 2 - 50, 0},
                                           {240, height / 2 + 230, 0}};
    engine::GameObject& toggle = Button(top, "ButtonToggleHighRoller", "HIGH ROLLER",
                                        togglePlace.landscape, {230, 60}, kGold);
    lobby_widgets::FollowOrientation(toggle, togglePlace);
    auto& button = toggle.AddComponent<ButtonToggleHighRoller>();
    button.highRollerManager = &manager;
    const engine::Ref<ButtonToggleHighRoller> toggleRef(&button);
    OnClick(toggle, [toggleRef] {
        if (toggleRef) toggleRef->OnClick();
    });

    top.AddComponent<MoreGamesBonusManager>();
    const lobby_widgets::Place morePlace{{-halfWidth + 130, height / 2 - 50, 0},
                                         {-240, height / 2 + 230, 0}};
    engine::GameObject& more = Button(top, "MoreGamesButton", "MORE GAMES", morePlace.landscape,
                                      {230, 60}, {0.2f, 0.55f, 0.9f, 1});
    lobby_widgets::FollowOrientation(more, morePlace);
    more.SetTag(MoreGamesBonusManager::kButtonTag);
    auto& moreGames = more.AddComponent<MoreGamesButton>();
    moreGames.toUpdate = &more;
    const engine::Ref<MoreGamesButton> moreRef(&moreGames);
    OnClick(more, [moreRef] {
        if (moreRef) moreRef->OnClick();
    });
}

// The club button (its summary refreshed by the club syncs, its tap the clubs scene) and the
// club's daily report, which opens after a sync on a new club day.
void BuildClubCorner(engine::GameObject& top, float height) {
    using lobby_widgets::Button;
    using lobby_widgets::Label;
    const float halfWidth = height * 16 / 18;
    // The bottom left corner; on a portrait screen centred at the bottom, under the balance.
    const lobby_widgets::Place place{{-halfWidth + 130, -height / 2 + 60, 0},
                                     {0, -height / 2 - 200, 0}};
    engine::GameObject& object =
        Button(top, "ClubButton", "CLUBS", place.landscape, {230, 60}, {0.15f, 0.6f, 0.35f, 1});
    lobby_widgets::FollowOrientation(object, place);
    auto& club = object.AddComponent<UIClubButton>();
    auto& summary = Label(object, "ClubSummary", {0, 52, 0}, 22, 21);
    summary.SetColor({0.85f, 1, 0.85f, 1});
    club.clubLabel = &summary;
    club.mvpLabel = &Label(object, "Mvp", {0, 78, 0}, 20, 21);
    const engine::Ref<UIClubButton> clubRef(&club);
    OnClick(object, [clubRef] {
        if (clubRef) clubRef->OnClick();
    });
    RegisterClubPlateTemplates();
    BuildDailyReport(top);
    top.AddComponent<ClubDailyReportManager>();
}

// Along the bottom edge beside the clubs, the level bar and the balance with the store's button;
// under the high-roller switch, the rewarded video's offer.
// On a portrait screen they stand in the rows above and below the wheel, centred.
void BuildPlayerCorner(engine::GameObject& top, float height) {
    const float halfWidth = height * 16 / 18;
    player_bar::BuildLevelBar(top, {{-140, -height / 2 + 60, 0}, {0, -height / 2 + 40, 0}});
    player_bar::BuildBalance(top,
                             {{halfWidth - 245, -height / 2 + 60, 0}, {0, -height / 2 - 40, 0}});
    player_bar::BuildRewardedVideoButton(
        top, {{halfWidth - 130, height / 2 - 115, 0}, {0, height / 2 + 90, 0}});
}

// Under the settings, the happy hour; under the rewarded video, the daily goals. On a portrait
// screen the two stand either side of the video's offer.
void BuildFeatureCorner(engine::GameObject& top, float height) {
    const float halfWidth = height * 16 / 18;
    feature_widgets::BuildHappyHourButton(
        top, {{-halfWidth + 130, height / 2 - 185, 0}, {-240, height / 2 + 75, 0}});
    player_bar::BuildDailyGoalsButton(
        top, {{halfWidth - 130, height / 2 - 185, 0}, {240, height / 2 + 75, 0}});
}

// The way out of the game, in the top row beside the high-roller switch (the bottom row holds
// the player's standing): it asks before quitting, and the back key presses it.
void BuildQuitButton(engine::GameObject& top, const lobby_widgets::Place& place) {
    engine::GameObject& quit =
        lobby_widgets::Button(top, "QuitButton", "QUIT", place.landscape, {150, 56}, kBackColor);
    lobby_widgets::FollowOrientation(quit, place);
    quit.AddComponent<QuitConfirmButton>();
}

// The ring and the row turn by the arrows beside them; the grid stands still, scaled to show
// every machine at once.
void BuildOtherMenu(engine::GameObject& top, engine::GameObject& wheel, UICarousel& carousel,
                    LobbyMenuForm form, UnlockLocationDialog& dialog, engine::GameObject& target) {
    using lobby_widgets::Child;
    if (form == LobbyMenuForm::Plain) {
        auto& creator = wheel.AddComponent<MenuCreator>();
        creator.carousel = &carousel;
        creator.menuItemPrefab = kLobbyTileTemplate;
        return;
    }
    if (form == LobbyMenuForm::Grid) {
        engine::GameObject& holder =
            Child(top, "Grid", {-5 * kGridCell.x * kGridScale / 2, 200, 0});
        engine::ui::Transform::Of(holder).SetLocalScale({kGridScale, kGridScale, 1});
        auto& layout = holder.AddComponent<engine::ui::UIGrid>();
        layout.maxPerLine = 6;
        layout.cellWidth = kGridCell.x;
        layout.cellHeight = kGridCell.y;
        auto& grid = holder.AddComponent<MenuGrid>();
        grid.menuItemPrefab = kLobbyTileTemplate;
        grid.unlockLocationDialog = &dialog;
        grid.logoTweenTo = &target;
        return;
    }
    MenuCarousel* menu = nullptr;
    engine::GameObject& holder = Child(top, "Menu", {0, -10, 0});
    if (form == LobbyMenuForm::Row) {
        auto& row = holder.AddComponent<MenuFlat>();
        row.xDistApart = kRowSpacing;
        row.hideAtX = -kMenuHalfWidth;
        menu = &row;
    } else {
        auto& ring = holder.AddComponent<MenuCarousel>();
        ring.radius = kRingRadius;
        ring.hideAtZ = -kRingRadius * kRingFrontShare;
        ring.scrollNumberOfItems = 1;
        menu = &ring;
    }
    menu->menuItemPrefab = kLobbyTileTemplate;
    // The row starts at the left; the ring turns about the middle.
    menu->menuItemRoot = &Child(
        holder, "Items", {form == LobbyMenuForm::Row ? kRowSpacing - kMenuHalfWidth : 0, 0, 0});
    menu->logoTweenTo = &target;
    menu->fullScreenFadePanel = target.Parent();
    menu->CreateItems();
    const engine::Ref<MenuCarousel> menuRef(menu);
    OnClick(lobby_widgets::Button(top, "ScrollLeft", "<", {-kMenuHalfWidth - 40, -10, 0}, {60, 120},
                                  kGold),
            [menuRef] {
                if (menuRef && !menuRef->spinning) menuRef->ScrollLeft();
            });
    OnClick(lobby_widgets::Button(top, "ScrollRight", ">", {kMenuHalfWidth + 40, -10, 0}, {60, 120},
                                  kGold),
            [menuRef] {
                if (menuRef && !menuRef->spinning) menuRef->ScrollRight();
            });
}

}  // namespace

void BuildMachineScene() {
    BuildSlotsGameScene();
    // Running out of credits leads on to a video's offer and the store, not a bare banner.
    engine::GameObject::Create("OOCFlow").AddComponent<OOCFlow>();
    // The machine screen's own root: the window system's, kept across scenes, would keep the
    // button into the lobby and add one more on each visit.
    engine::ui::UIRoot* root = nullptr;
    for (engine::ui::UIRoot* candidate : engine::FindObjectsOfType<engine::ui::UIRoot>()) {
        if (candidate->gameObject().FindChild("MachineScreen") != nullptr) root = candidate;
    }
    if (root == nullptr) return;
    const float halfWidth = static_cast<float>(root->manualHeight()) * 16 / 18;
    const float halfHeight = static_cast<float>(root->manualHeight()) / 2;
    engine::GameObject& button =
        lobby_widgets::Button(root->gameObject(), "ButtonBackToMenu", "LOBBY",
                              {-halfWidth + 90, halfHeight - 40, 0}, {150, 56}, kBackColor);
    auto& back = button.AddComponent<ButtonBackToMenu>();
    back.level = kMainMenu;
    back.delay = 0.3f;
    back.scaleOut = {&button};
}

void BuildSlotLobby() {
    using lobby_widgets::Button;
    using lobby_widgets::Child;
    using lobby_widgets::Label;
    using lobby_widgets::Sprite;
    RegisterLobbyTileTemplate();
    PlaceSavedLayoutsManager();
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create();
    engine::GameObject& top = root.gameObject();
    const auto height = static_cast<float>(root.manualHeight());
    auto& background = Sprite(top, "Background", {}, {height * 4, height * 2}, kLobbyColor, -10);
    const float halfWidth = height * 16 / 18;
    // On a portrait screen under the high-roller switch, at the top right.
    BuildQuitButton(top, {{halfWidth - 330, height / 2 - 50, 0}, {275, height / 2 + 150, 0}});
    auto& title = Label(top, "Title", {0, height / 2 - 50, 0}, 44, 5);
    title.SetText("BREVANTO");

    LevelManager* manager = LevelManager::Instance();
    // Under the tiles, clear of the player's bar along the bottom edge.
    auto& message = Label(top, "LockedMessage", {0, -height / 2 + 145, 0}, 26, 30);
    message.gameObject().SetActive(false);
    if (manager != nullptr) manager->lockedMessage = &message;

    engine::GameObject& wheel = Child(top, "Carousel", {0, -10, 0});
    auto& hinge = wheel.AddComponent<engine::fx::HingeJoint>();
    auto& carousel = wheel.AddComponent<UICarousel>();
    carousel.hingeJoint = &hinge;
    carousel.widthPadding = 60;
    BuildLobbyControls(top, carousel, background.gameObject(), title, height);
    BuildClubCorner(top, height);
    PlaceSettingsButton(top, height);
    BuildPlayerCorner(top, height);
    BuildFeatureCorner(top, height);

    // The unlock dialog, shown by the window queue when a locked tile offers it. Its holder makes
    // it one of the queue's windows: counted as open while it shows, so no other window opens
    // over it and the back key closes it. Its dimming takes the taps meant for the lobby behind.
    engine::GameObject& windowsRoot = Child(top, "LobbyWindows", {0, 0, 0});
    windowsRoot.SetTag(OtherWindowsManager::kWindowRootTag);
    engine::GameObject& dialogObject = Child(windowsRoot, "UnlockLocationDialog", {0, 0, 0});
    auto& dim = Sprite(dialogObject, "Dim", {}, {height * 4, height * 2}, {0, 0, 0, 0.6f}, 40);
    engine::ui::AddWidgetCollider(dim.gameObject());
    Sprite(dialogObject, "Window", {}, {520, 320}, {0.2f, 0.12f, 0.3f, 1}, 41);
    Label(dialogObject, "Caption", {0, 110, 0}, 28, 42).SetText("UNLOCK NOW?");
    auto& dialog = dialogObject.AddComponent<UnlockLocationDialog>();
    dialog.gameLogoSprite = &Label(dialogObject, "Machine", {0, 60, 0}, 34, 42);
    Label(dialogObject, "LevelCaption", {-60, 10, 0}, 22, 42).SetText("LEVEL");
    dialog.unlockLevelLabel = &Label(dialogObject, "Level", {30, 10, 0}, 26, 42);
    dialog.priceLabel = &Label(dialogObject, "Price", {0, -35, 0}, 30, 42);
    engine::GameObject& unlock = Button(dialogObject, "UnlockButton", "UNLOCK", {-110, -110, 0},
                                        {180, 56}, {0.1f, 0.7f, 0.3f, 1}, 43);
    engine::GameObject& close = Button(dialogObject, "CloseButton", "CLOSE", {110, -110, 0},
                                       {180, 56}, {0.6f, 0.2f, 0.25f, 1}, 43);
    const engine::Ref<UnlockLocationDialog> dialogRef(&dialog);
    engine::ui::UIEventListener::Get(unlock).onClick.Add([dialogRef](engine::GameObject&) {
        if (dialogRef) dialogRef->OnUnlockButtonPress();
    });
    engine::ui::UIEventListener::Get(close).onClick.Add([dialogRef](engine::GameObject&) {
        if (dialogRef) dialogRef->Close();
    });
    dialogObject.SetActive(false);

    // The greeting, once per run.
    engine::GameObject& greeting = Child(top, "Welcome", {0, height / 2 - 120, 0});
    Sprite(greeting, "Banner", {}, {620, 60}, {0.95f, 0.75f, 0.1f, 1}, 50);
    auto& welcome = top.AddComponent<Welcome>();
    welcome.welcomeObject = &greeting;
    welcome.welcomeLabel = &Label(greeting, "Message", {}, 30, 51);
    greeting.SetActive(false);

    // Above the lobby: a launching tile's logo flies to the middle of the screen.
    engine::GameObject& flight = Child(top, "LogoFlight", {0, 0, 0});
    engine::GameObject& target = Child(flight, "LogoTarget", {0, 40, 0});
    const LobbyMenuForm form =
        LobbyMenuFormNamed(manager != nullptr ? manager->menu : std::string_view());
    if (form == LobbyMenuForm::Carousel) {
        auto& creator = wheel.AddComponent<BLLCreator>();
        creator.carousel = &carousel;
        creator.menuItemPrefab = kLobbyTileTemplate;
        creator.unlockLocationDialog = &dialog;
        creator.fullScreenFadePanel = &flight;
        creator.logoTweenTo = &target;
        return;
    }
    BuildOtherMenu(top, wheel, carousel, form, dialog, target);
}

void BuildGameLobby(const std::vector<GameLobbyPicture>& pictures) {
    using lobby_widgets::Child;
    using lobby_widgets::Label;
    using lobby_widgets::Sprite;
    RegisterGameLobbyItemTemplate();
    PlaceSavedLayoutsManager();
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create();
    engine::GameObject& top = root.gameObject();
    const auto height = static_cast<float>(root.manualHeight());
    Sprite(top, "Background", {}, {height * 4, height * 2}, {0.03f, 0.2f, 0.12f, 1}, -10);
    Label(top, "Title", {0, height / 2 - 50, 0}, 44, 5).SetText("BLACKJACK");
    const float halfWidth = height * 16 / 18;
    // On a portrait screen in the top right corner, above the player's standing.
    BuildQuitButton(top, {{halfWidth - 330, height / 2 - 50, 0}, {275, height / 2 + 230, 0}});

    // Beside each other under the title; on a portrait screen above it, one over the other.
    player_bar::BuildLevelBar(top, {{-330, height / 2 - 110, 0}, {0, height / 2 + 60, 0}});
    player_bar::BuildBalance(top, {{330, height / 2 - 110, 0}, {0, height / 2 + 140, 0}});
    player_bar::BuildDailyGoalsButton(
        top, {{-halfWidth + 130, -height / 2 + 60, 0}, {0, -height / 2 - 40, 0}});
    // The top right corner and the bottom row's middle; on a portrait screen the top left and
    // under the goals.
    feature_widgets::BuildHappyHourButton(
        top, {{halfWidth - 130, height / 2 - 50, 0}, {-240, height / 2 + 230, 0}});
    feature_widgets::BuildFeatureTimeLine(top,
                                          {{-92, -height / 2 + 98, 0}, {0, -height / 2 - 120, 0}});

    engine::GameObject& wheel = Child(top, "Carousel", {0, -40, 0});
    auto& hinge = wheel.AddComponent<engine::fx::HingeJoint>();
    auto& carousel = wheel.AddComponent<UICarousel>();
    carousel.hingeJoint = &hinge;
    carousel.widthPadding = 60;
    auto& creator = wheel.AddComponent<LobbyCreator>();
    creator.carousel = &carousel;
    creator.itemTemplate = kGameLobbyItemTemplate;
    for (const GameLobbyPicture& picture : pictures) {
        creator.include.push_back(picture.name);
        creator.captions.push_back(picture.caption);
    }
    // Doubled, so the items beside the front one stand before the wheel's middle.
    creator.doubleItems = true;
}

}  // namespace zentorra::LobbyScenes

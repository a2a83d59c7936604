#include "lobby/LobbyScenes.h"

#include "engine/core/Find.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Screen.h"
#include "lobby/LevelManager.h"
#include "engine/fx/HingeJoint.h"
#include "engine/ui/UIEventListener.h"
#include "lobby/menus/BLLCreator.h"
#include "engine/ui/UISlider.h"
#include "lobby/menus/ButtonBackToMenu.h"
#include "lobby/menus/GameLobby.h"
#include "lobby/menus/LobbyTile.h"
#include "lobby/menus/UnlockLocationDialog.h"
#include "lobby/menus/Welcome.h"
#include "ui/carousel/UICarousel.h"
#include "lobby/menus/LobbyWidgets.h"
#include "slots/screen/SlotsGameScene.h"

namespace zentorra::LobbyScenes {
namespace {

constexpr engine::ui::Color kBackColor{0.85f, 0.2f, 0.25f, 1};

}  // namespace

void BuildMachineScene() {
    BuildSlotsGameScene();
    auto* root = engine::FindObjectOfType<engine::ui::UIRoot>();
    if (root == nullptr) return;
    const float halfWidth = static_cast<float>(root->manualHeight()) * 16 / 18;
    const float halfHeight = static_cast<float>(root->manualHeight()) / 2;
    engine::GameObject& button = lobby_widgets::Button(
        root->gameObject(), "ButtonBackToMenu", "LOBBY",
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
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create();
    engine::GameObject& top = root.gameObject();
    const auto height = static_cast<float>(root.manualHeight());
    Sprite(top, "Background", {}, {height * 4, height * 2}, {0.12f, 0.06f, 0.2f, 1}, -10);
    Label(top, "Title", {0, height / 2 - 50, 0}, 44, 5).SetText("BREVANTO");

    LevelManager* manager = LevelManager::Instance();
    auto& message = Label(top, "LockedMessage", {0, -height / 2 + 40, 0}, 26, 30);
    message.gameObject().SetActive(false);
    if (manager != nullptr) manager->lockedMessage = &message;

    engine::GameObject& wheel = Child(top, "Carousel", {0, -10, 0});
    auto& hinge = wheel.AddComponent<engine::fx::HingeJoint>();
    auto& carousel = wheel.AddComponent<UICarousel>();
    carousel.hingeJoint = &hinge;
    carousel.widthPadding = 60;

    // The unlock dialog, shown by the window queue when a locked tile offers it.
    engine::GameObject& dialogObject = Child(top, "UnlockLocationDialog", {0, 0, 0});
    Sprite(dialogObject, "Dim", {}, {height * 4, height * 2}, {0, 0, 0, 0.6f}, 40);
    Sprite(dialogObject, "Window", {}, {520, 320}, {0.2f, 0.12f, 0.3f, 1}, 41);
    Label(dialogObject, "Caption", {0, 110, 0}, 28, 42).SetText("UNLOCK NOW?");
    auto& dialog = dialogObject.AddComponent<UnlockLocationDialog>();
    dialog.gameLogoSprite = &Label(dialogObject, "Machine", {0, 60, 0}, 34, 42);
    Label(dialogObject, "LevelCaption", {-60, 10, 0}, 22, 42).SetText("LEVEL");
    dialog.unlockLevelLabel = &Label(dialogObject, "Level", {30, 10, 0}, 26, 42);
    dialog.priceLabel = &Label(dialogObject, "Price", {0, -35, 0}, 30, 42);
    engine::GameObject& unlock = Button(dialogObject, "UnlockButton", "UNLOCK", {-110, -110, 0},
                                        {180, 56}, {0.1f, 0.7f, 0.3f, 1});
    engine::GameObject& close = Button(dialogObject, "CloseButton", "CLOSE", {110, -110, 0},
                                       {180, 56}, {0.6f, 0.2f, 0.25f, 1});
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

    auto& creator = wheel.AddComponent<BLLCreator>();
    creator.carousel = &carousel;
    creator.menuItemPrefab = kLobbyTileTemplate;
    creator.unlockLocationDialog = &dialog;
}

void BuildGameLobby(const std::vector<std::string>& pictures) {
    using lobby_widgets::Child;
    using lobby_widgets::Label;
    using lobby_widgets::Sprite;
    RegisterGameLobbyItemTemplate();
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create();
    engine::GameObject& top = root.gameObject();
    const auto height = static_cast<float>(root.manualHeight());
    Sprite(top, "Background", {}, {height * 4, height * 2}, {0.03f, 0.2f, 0.12f, 1}, -10);
    Label(top, "Title", {0, height / 2 - 50, 0}, 44, 5).SetText("BLACKJACK");

    // The level bar: the level, the progress and its bar.
    engine::GameObject& bar = Child(top, "LevelBar", {0, height / 2 - 110, 0});
    auto& updater = bar.AddComponent<LobbyExpUpdater>();
    Label(bar, "LevelCaption", {-260, 0, 0}, 24, 6).SetText("LEVEL");
    updater.PlayerLevel = &Label(bar, "Level", {-190, 0, 0}, 30, 6);
    Sprite(bar, "Trough", {40, 0, 0}, {300, 24}, {0, 0, 0, 0.6f}, 5);
    auto& fill = Sprite(bar, "Fill", {40, 0, 0}, {300, 24}, {0.95f, 0.75f, 0.1f, 1}, 6);
    auto& slider = bar.AddComponent<engine::ui::UISlider>();
    slider.foreground = &fill.gameObject();
    updater.ExpBar = &slider;
    updater.PlayerExperience = &Label(bar, "Percent", {250, 0, 0}, 24, 6);

    engine::GameObject& wheel = Child(top, "Carousel", {0, -40, 0});
    auto& hinge = wheel.AddComponent<engine::fx::HingeJoint>();
    auto& carousel = wheel.AddComponent<UICarousel>();
    carousel.hingeJoint = &hinge;
    carousel.widthPadding = 60;
    auto& creator = wheel.AddComponent<LobbyCreator>();
    creator.carousel = &carousel;
    creator.itemTemplate = kGameLobbyItemTemplate;
    creator.include = pictures;
    // Doubled, so the items beside the front one stand before the wheel's middle.
    creator.doubleItems = true;
}

}  // namespace zentorra::LobbyScenes

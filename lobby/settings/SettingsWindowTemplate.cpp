#include "lobby/settings/SettingsWindowTemplate.h"

#include <string>

#include "ads/PushNotificationSliders.h"
#include "ads/RemoveAds.h"
#include "ads/SupportButtons.h"
#include "app/core/OnClickDispatchEvent.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "lobby/menus/LobbyWidgets.h"
#include "social/AvatarManager.h"
#include "social/AvatarPopulator.h"
#include "social/SocialScreens.h"
#include "ui/ButtonClickedEvent.h"
#include "ui/ConnectionlessPopupButton.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/SettingsSoundManager.h"
#include "ui/SettingsWindow.h"
#include "ui/SoundPreference.h"
#include "ui/SoundStateManager.h"
#include "ui/ToggleableButton.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;
using engine::ui::Vec3;

constexpr Color kFrame{0.16F, 0.18F, 0.28F, 1};
constexpr Color kPanel{0.22F, 0.25F, 0.38F, 1};
constexpr Color kHeading{1, 0.85F, 0.35F, 1};
constexpr Color kText{1, 1, 1, 1};
// The two columns: the switches on the left, the player and the services on the right.
constexpr float kLeft = -390;
constexpr float kRight = 390;
constexpr Vec2 kColumn{700, 720};
constexpr Vec2 kWideButton{400, 72};
constexpr Vec2 kSmallButton{210, 72};
// Under the window's labels and buttons (depth 1 and up).
constexpr int kPanelDepth = -1;
constexpr int kAvatarsPerRow = 5;
constexpr float kAvatarCell = 140;

engine::ui::UILabel& Heading(GameObject& parent, std::string name, Vec3 position,
                             std::string text) {
    auto& label = windows::AddLabel(parent, std::move(name), position, 38, 600);
    label.SetText(std::move(text));
    label.SetColor(kHeading);
    return label;
}

GameObject& Column(GameObject& root, std::string name, float x) {
    GameObject& column = windows::AddChild(root, std::move(name), {x, 0, 0});
    windows::AddSprite(column, "Panel", {0, -10, 0}, kColumn, kPanel, kPanelDepth);
    return column;
}

// A button whose holder (sprite and caption together) is what a behaviour shows or hides.
GameObject& Holder(engine::ui::UIButton& button) {
    return *button.gameObject().Parent();
}

// The sound switch: its on-button shows while sound is on, a click on it turns sound off (and
// the other way round). The switch is saved under "AudioPlaybackEnabled", dispatches the global
// event of the same name (the scenes' sound settings follow it) and switches every sound at once
// through the window's own sound state.
void BuildSoundSwitch(GameObject& column) {
    Heading(column, "SoundHeading", {0, 300, 0}, "Sound");
    GameObject& state = windows::AddChild(column, "SoundState");
    state.AddComponent<SoundStateManager>();
    GameObject& object = windows::AddChild(column, "SoundSwitch", {0, 220, 0});
    auto& dispatch = object.AddComponent<OnClickDispatchEvent>();
    dispatch.eventName = SettingsSoundManager::kEvent;
    dispatch.local = false;
    auto& toggle = object.AddComponent<ToggleableButton>();
    const auto face = [&object](std::string name,
                                const std::string& caption) -> ButtonClickedEvent& {
        auto& button = windows::AddButton(object, std::move(name), {}, kWideButton, caption, [] {});
        auto& clicked = Holder(button).AddComponent<ButtonClickedEvent>();
        button.onClick.Add([event = engine::Ref<ButtonClickedEvent>(clicked)] {
            if (event) event->RaiseClicked();
        });
        return clicked;
    };
    toggle.OnButton = &face("SoundOn", "SOUND ON");
    toggle.OffButton = &face("SoundOff", "SOUND OFF");
    toggle.isSavedState = true;
    toggle.savedStateKey = SoundPreference::kKey;
    toggle.sendNotifications = true;
    toggle.functionName = "OnSoundOnOffPressed";
    toggle.objectsToNotify = {&state};
}

void BuildSwitchesColumn(GameObject& root) {
    GameObject& column = Column(root, "Switches", kLeft);
    BuildSoundSwitch(column);
    Heading(column, "NotificationsHeading", {0, 120, 0}, "Notifications");
    GameObject& list = BuildPushNotificationSliders(column).gameObject();
    // The list's first row sits under the heading.
    engine::ui::Transform::Of(list).SetLocalPosition({-40, -120, 0});
}

// The avatar: the player's own picture with the button that opens the choice, and the choice
// itself, one slot per avatar, which closes on a pick and brings the profile back.
void BuildAvatar(GameObject& column, SettingsWindow& window) {
    GameObject& profile = windows::AddChild(column, "Profile");
    Heading(profile, "ProfileHeading", {0, 300, 0}, "Avatar");
    auto& icon =
        windows::AddSprite(profile, "PlayerIcon", {-170, 190, 0}, {130, 130}, {1, 1, 1, 1}, 3);
    icon.SetAtlas(AvatarManager::PlaceholderAtlas());

    GameObject& selection = windows::AddChild(column, "AvatarSelection");
    Heading(selection, "SelectionHeading", {0, 300, 0}, "Choose your avatar");
    GameObject& gridObject =
        windows::AddChild(selection, "Grid", {-kAvatarCell * (kAvatarsPerRow - 1) / 2, 220, 0});
    auto& grid = gridObject.AddComponent<engine::ui::UIGrid>();
    grid.maxPerLine = kAvatarsPerRow;
    grid.cellWidth = kAvatarCell;
    grid.cellHeight = kAvatarCell;
    auto& populator = selection.AddComponent<AvatarPopulator>();
    populator.grid = &grid;
    populator.editProfile = &profile;
    selection.SetActive(false);

    GameObject& avatars = windows::AddChild(column, "Avatars");
    auto& manager = avatars.AddComponent<AvatarManager>();
    manager.avatarAtlas = AvatarManager::PlaceholderAtlas();
    manager.playerIcon = &icon;
    manager.avatarSelection = &selection;

    const engine::Ref<AvatarManager> managerRef(manager);
    const engine::Ref<GameObject> profileRef(profile);
    windows::AddButton(profile, "ChangeAvatar", {90, 190, 0}, {340, 72}, "CHANGE AVATAR",
                       [managerRef, profileRef] {
                           if (managerRef) managerRef->SelectionWindowSetActive(true);
                           if (profileRef) profileRef->SetActive(false);
                       });

    auto& connectButton = windows::AddButton(profile, "ConnectButton", {0, 70, 0}, kWideButton,
                                             "CONNECT FACEBOOK", [] {});
    GameObject& connect = Holder(connectButton);
    auto& connectToFacebook = connect.AddComponent<ConnectToFacebook>();
    connectButton.onClick.Add([self = engine::Ref<ConnectToFacebook>(connectToFacebook)] {
        if (self) self->OnClick();
    });
    window.reshownOnOpen.emplace_back(connect);
}

template <class SupportAction>
SupportAction& SupportButtonAt(GameObject& parent, std::string name, Vec3 position,
                               const std::string& caption) {
    // The button's work is the action component's; its own click does nothing more.
    std::function<void()> noAction = [] {};
    engine::ui::UIButton& button = windows::AddButton(parent, std::move(name), position,
                                                      kSmallButton, caption, std::move(noAction));
    GameObject& holder = Holder(button);
    auto& action = holder.AddComponent<SupportAction>();
    action.button = &button;
    return action;
}

// Support: the FAQ, the e-mail and the conversation (shown to recent spenders only).
void BuildSupport(GameObject& column) {
    GameObject& support = windows::AddChild(column, "Support", {0, -60, 0});
    Heading(support, "SupportHeading", {0, 30, 0}, "Support");
    SupportButtonAt<ButtonOpenFAQs>(support, "FAQ", {-230, -55, 0}, "FAQ");
    SupportButtonAt<OpenEmailButton>(support, "Email", {0, -55, 0}, "E-MAIL US");
    // Last, so that the row has no gap for the players who do not see it.
    auto& conversation =
        SupportButtonAt<ButtonOpenHelpShift>(support, "ContactUs", {230, -55, 0}, "CONTACT US");
    support.AddComponent<ToggleHelpShift>().helpShiftButton = &conversation.gameObject();
}

// The advert removal: the offer while the player sees adverts, a word of thanks when not.
void BuildNoAds(GameObject& column, SettingsWindow& window) {
    GameObject& ads = windows::AddChild(column, "Adverts", {0, -270, 0});
    Heading(ads, "AdvertsHeading", {0, 30, 0}, "Adverts");
    auto& offerButton =
        windows::AddButton(ads, "RemoveAds", {0, -55, 0}, kWideButton, "REMOVE ADS", [] {});
    GameObject& offer = Holder(offerButton);
    offer.AddComponent<DisableOnNoAds>();
    auto& buy = offer.AddComponent<NoAdsPopupButton>();
    offerButton.onClick.Add([self = engine::Ref<NoAdsPopupButton>(buy)] {
        if (self) self->OnClick();
    });
    window.reshownOnOpen.emplace_back(offer);

    auto& adFree = windows::AddLabel(ads, "AdFree", {0, -55, 0}, 32, 600);
    adFree.SetText("You are playing without adverts");
    adFree.SetColor(kText);
    adFree.gameObject().AddComponent<EnableOnNoAds>();
    window.reshownOnOpen.emplace_back(adFree.gameObject());
}

void BuildPlayerColumn(GameObject& root, SettingsWindow& window) {
    GameObject& column = Column(root, "Player", kRight);
    BuildAvatar(column, window);
    BuildSupport(column);
    BuildNoAds(column, window);
}

void BuildSettingsWindow(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<SettingsWindow>();
    windows::AddSprite(root, "Frame", {0, 15, 0}, {1620, 860}, kFrame, kPanelDepth - 1);
    auto& title = windows::AddLabel(root, "Title", {0, 395, 0}, 50, 800);
    title.SetText("Settings");
    title.SetColor(kHeading);
    const engine::Ref<SettingsWindow> self(window);
    windows::AddButton(root, "CloseButton", {680, 395, 0}, {180, 68}, "CLOSE", [self] {
        if (self) self->Close();
    });
    BuildSwitchesColumn(root);
    BuildPlayerColumn(root, window);
}

}  // namespace

void RegisterSettingsWindow() {
    RegisterPushSwitchTemplate();
    RegisterAvatarSlotTemplate();
    RegisterWindowClass<SettingsWindow>(BuildSettingsWindow);
}

void PlaceSettingsButton(GameObject& top, float height) {
    const float halfWidth = height * 16 / 18;
    // Under the more-games button; on a portrait screen under it too, at the top left.
    const Vec3 landscape{-halfWidth + 130, height / 2 - 125, 0};
    const Vec3 portrait{-240, height / 2 + 150, 0};
    GameObject& button = lobby_widgets::Button(top, "SettingsButton", "SETTINGS", landscape,
                                               {230, 60}, {0.45F, 0.45F, 0.55F, 1});
    lobby_widgets::FollowOrientation(button, {landscape, portrait});
    button.AddComponent<ConnectionlessPopupButton>().windowType =
        ConnectionlessWindowType::SettingsWindow;
}

void PlaceSoundSettings() {
    GameObject& object = GameObject::Create("SoundSettings");
    object.AddComponent<SoundStateManager>();
    object.AddComponent<SettingsSoundManager>();
}

}  // namespace zentorra

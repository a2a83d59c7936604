#pragma once
// The small screens of the social network and the invites: the connect button, the login
// popups, the profile-update prompt, the invite popup and the share popup's automatic opener.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

// Shown only while the network offers the login; a click starts it, and the button hides once
// the login has made it unnecessary.
class ConnectToFacebook : public engine::Behaviour {
public:
    void OnClick();
    void OnApplicationPause(bool paused) override;

protected:
    void OnEnable() override;

private:
    void HideUnlessLogin();
};

// The login popup and its receipt: both promise half the first credit package.
class FacebookLoginPopup : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> creditsAmountLabel;
    // "+" and half (whole credits) of the first credit package's total, "##,##0".
    static std::string RewardText();
    void Close();

protected:
    void OnEnable() override;
};

// Asks for the profile panel on the next successful club screen.
class UpdateProfilePopup : public engine::Behaviour {
protected:
    void Awake() override;
};

// The contacts-invite popup; a successful invite closes it.
class InviteGroupPopup : public engine::Behaviour {
public:
    void Activate();
    void HandleSocialReceiptInviteSucceeded();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Callbacks<>::Id subscription_ = 0;
    bool subscribed_ = false;
};

// Opens the share popup once, 5 s after the data is ready, for a player from level 4, when the
// network can share (which it cannot yet, so it never opens).
class ViralPopupPopper : public engine::Behaviour {
public:
    static constexpr const char* kTimesShownKey = "TimesShownFacebookViral";
    static constexpr const char* kLevelShownKey = "LevelShownFacebookViral";

    void OnDataReady();
    void CheckVirals();
    bool opened() const { return opened_; }

protected:
    void Awake() override;

private:
    bool opened_ = false;
};

}  // namespace zentorra

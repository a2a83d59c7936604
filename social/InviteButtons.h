#pragma once
// The invite-link buttons: each holds the address a friend is sent to (the configuration's
// recommender address, or a short link set on the button); a click only logs, the sharing
// itself being the native side's.

#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class UIInviteFriendsSocialViralButton : public engine::Behaviour {
public:
    static constexpr const char* kClickLog =
        "#########################################SOCIAL########################";

    std::string URL;
    void OnClick();

protected:
    void Awake() override;
};

class UIInviteFriendsSocialViralButtonDIYURL : public engine::Behaviour {
public:
    // The short-link address, set on the button.
    std::string URL;
    void OnClick();
};

}  // namespace zentorra

/*
 * Fills the first button's address from the configuration on waking, keeping the present one if
 * there is no configuration; both buttons log the same click line.
 */
#include "social/InviteButtons.h"

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "engine/log/Log.h"

namespace zentorra {

void UIInviteFriendsSocialViralButton::Awake() {
    if (const ApplicationConfig* config = App::Config()) URL = config->recommenderUrl;
}

void UIInviteFriendsSocialViralButton::OnClick() {
    engine::log::Info(kClickLog);
}

void UIInviteFriendsSocialViralButtonDIYURL::OnClick() {
    engine::log::Info(UIInviteFriendsSocialViralButton::kClickLog);
}

}  // namespace zentorra

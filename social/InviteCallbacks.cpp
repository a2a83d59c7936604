/*
 * Passes native invite results unchanged to the social receipt; Attach sets the handler before
 * asking for the receiving object.
 */
#include "social/InviteCallbacks.h"

#include "ads/NativeCallbacks.h"
#include "social/SocialReceipt.h"

namespace zentorra {

void InviteCallbacks::Attach() {
    NativeCallbacks::SetInviteResultHandler(&InviteCallbacks::inviteResult);
    NativeCallbacks::MakeStandard();
}

void InviteCallbacks::inviteResult(const std::string& jsonResult) {
    SocialReceipt::Instance().inviteResult(jsonResult);
}

}  // namespace zentorra

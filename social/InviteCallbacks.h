#pragma once
// The invite results of the native inviter arrive as the message "inviteResult" with one text
// at the device bridges' "NativeCallbacks" object; Attach makes sure that object exists and
// routes its invite results to the scene's social receipt.

#include <string>

namespace zentorra {

class InviteCallbacks {
public:
    static void Attach();
    static void inviteResult(const std::string& jsonResult);
};

}  // namespace zentorra

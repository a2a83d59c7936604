#pragma once
// The invite results of the native inviter, which the native side sends as the message
// "inviteResult" with one text to the scene object "NativeCallbacks". Until the native-callbacks
// object of the device bridges answers it, this behaviour on that object does, and hands the
// text to the scene's social receipt.

#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class InviteCallbacks : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "NativeCallbacks";
    static constexpr const char* kMessage = "inviteResult";

    // The behaviour on the "NativeCallbacks" object, made (and kept across scenes) when missing.
    static InviteCallbacks& Attach();
    void inviteResult(const std::string& jsonResult);

protected:
    void Awake() override;
};

}  // namespace zentorra

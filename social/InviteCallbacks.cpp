#include "social/InviteCallbacks.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "social/SocialReceipt.h"

namespace zentorra {

InviteCallbacks& InviteCallbacks::Attach() {
    engine::GameObject* object = engine::Find(kObjectName);
    if (object == nullptr) {
        object = &engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(*object);
    }
    if (auto* callbacks = object->GetComponent<InviteCallbacks>()) return *callbacks;
    return object->AddComponent<InviteCallbacks>();
}

void InviteCallbacks::Awake() {
    Answers(kMessage, &InviteCallbacks::inviteResult);
}

void InviteCallbacks::inviteResult(const std::string& jsonResult) {
    SocialReceipt::Instance().inviteResult(jsonResult);
}

}  // namespace zentorra

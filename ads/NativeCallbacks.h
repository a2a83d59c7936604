#pragma once
// The scene object "NativeCallbacks" that the native plugins address: each callback is a method
// called by name with one string. One copy lives for the whole run, made in the first scene; a
// copy a later scene brings removes itself. On "OnDataReady" it asks the loading dialog for the
// taps counted and pays them as credits (never on the first data-ready of the first run).
//
// Every string comes from outside the program: a text that cannot be what its method expects is
// refused with a log line and changes nothing.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class NativeCallbacks : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "NativeCallbacks";
    static constexpr const char* kFacebookUserIdKey = "facebook_app_user_id";
    static constexpr const char* kVideoWatcherKey = "reward_watcher";
    static constexpr const char* kFirstSessionKey = "firstSession";
    // The longest app-scoped user id stored.
    static constexpr std::size_t kMaxUserIdLength = 128;

    // The object for the run; made once.
    static NativeCallbacks& MakeStandard();
    // Where an invite's result goes (clubs and social set it); logged and dropped until then.
    static void SetInviteResultHandler(std::function<void(const std::string&)> handler);

    void OnFacebookRequestAppUserId(const std::string& message);
    void inviteResult(const std::string& jsonResult);
    void setVideoWatcher(const std::string& ignored);
    void OnLowMemory(const std::string& usageRatio);
    void updateMetaData(const std::string& message);
    void OnAppRated(const std::string& message);

protected:
    void Awake() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    void OnDataReady();
};

}  // namespace zentorra

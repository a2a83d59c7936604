#pragma once
// The game's bridge over the social network's SDK: initialisation with the read permissions,
// the task the screens offer ("task_none", "task_login", "task_invite"), the login and the
// logged-in user's id. Without the native plugin the task stays "task_none". A login that fails,
// is cancelled, answers nonsense or reports an id that is not a short run of letters and digits
// changes nothing.

#include <functional>
#include <string>
#include <vector>

namespace zentorra {

class FacebookPlugin {
public:
    static constexpr const char* TASK_NONE = "task_none";
    static constexpr const char* TASK_LOGIN = "task_login";
    static constexpr const char* TASK_INVITE = "task_invite";

    // The task's end: the task performed and the network's answer.
    using Done = std::function<void(const std::string& task, const std::string& answer)>;

    static void init(const std::string& gameObjectName);
    static bool initialized();
    static std::string AvailableTask();
    // "task_login" starts the login; any other task does nothing (and `done` is not called).
    static void PerformTask(Done done = {});
    static const std::vector<std::string>& loginReadPermissions();

    // The logged-in user's social-network id; empty until a login.
    static const std::string& userFbid();
    static void userFbid(std::string fbid);

    static bool CanShareDialog() { return false; }
    static void ShareDialog() {}

    // Makes the blackjack goals and other task readers of the platform layer see this bridge.
    static void InstallAsTaskPlugin();
    static void Reset();
};

}  // namespace zentorra

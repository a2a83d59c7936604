#pragma once
// The social network's task flow: which task the player is offered now ("task_none",
// "task_login", "task_invite") and performing it. The desktop stand-in records every call and
// answers what a test scripts; by default the task is "task_login" and a login succeeds.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FacebookPlugin {
public:
    // The task performed and the network's answer: "success", "failure", "cancel" or, from a
    // broken bridge, anything at all.
    using Done = std::function<void(const std::string& task, const std::string& answer)>;

    virtual ~FacebookPlugin() = default;
    virtual std::string AvailableTask() = 0;
    // Starts the available task; `done` hears its end (never for "task_none").
    virtual void PerformTask(Done done) = 0;

    static FacebookPlugin& Current();
    static std::unique_ptr<FacebookPlugin> Install(std::unique_ptr<FacebookPlugin> plugin);
};

class DesktopFacebookPlugin final : public FacebookPlugin {
public:
    std::string AvailableTask() override;
    void PerformTask(Done done) override;

    std::string task = "task_login";
    std::string answer = "success";
    std::vector<std::string> calls;
};

}  // namespace platform

#pragma once
// The social network's SDK as the game uses it: initialisation, the login with read
// permissions and the logged-in user's id. The desktop stand-in records every call and answers
// what a test scripts: an initialisation that succeeds or fails, a login that answers
// "success", "failure", "cancel" or anything at all (a broken bridge).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SocialNetworkSdk {
public:
    using InitDone = std::function<void(bool initialized)>;
    using LoginDone = std::function<void(const std::string& answer)>;

    virtual ~SocialNetworkSdk() = default;
    // The native plugin object exists.
    virtual bool Available() = 0;
    virtual void Init(const std::string& appId, InitDone done) = 0;
    virtual bool IsLoggedIn() = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, LoginDone done) = 0;
    // The current access token's user id; empty without a login.
    virtual std::string AccessTokenUserId() = 0;

    static SocialNetworkSdk& Current();
    static std::unique_ptr<SocialNetworkSdk> Install(std::unique_ptr<SocialNetworkSdk> sdk);
};

class DesktopSocialNetworkSdk final : public SocialNetworkSdk {
public:
    bool Available() override;
    void Init(const std::string& appId, InitDone done) override;
    bool IsLoggedIn() override;
    void LogIn(const std::vector<std::string>& readPermissions, LoginDone done) override;
    std::string AccessTokenUserId() override;

    bool available = true;
    bool initializes = true;
    bool loggedIn = false;
    // The login's answer; "success" logs the user in.
    std::string loginAnswer = "success";
    std::string userId = "10001";
    std::vector<std::string> calls;
};

}  // namespace platform

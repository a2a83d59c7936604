/*
 * Keeps one process-wide SDK object, made on first use unless another was installed, and
 * implements the scripted desktop one. Its callbacks run before Init or LogIn returns, so callers
 * must be ready for the answer at once.
 */
#include "platform/SocialNetworkSdk.h"

#include <fmt/format.h>

#include <utility>

namespace platform {
namespace {

std::unique_ptr<SocialNetworkSdk>& Installed() {
    static std::unique_ptr<SocialNetworkSdk> sdk;
    return sdk;
}

}  // namespace

SocialNetworkSdk& SocialNetworkSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<DesktopSocialNetworkSdk>();
    return *sdk;
}

std::unique_ptr<SocialNetworkSdk> SocialNetworkSdk::Install(std::unique_ptr<SocialNetworkSdk> sdk) {
    // Hands the previous object to the caller, null if there was none; installing null makes the
    // next Current() build a new desktop SDK.
    return std::exchange(Installed(), std::move(sdk));
}

bool DesktopSocialNetworkSdk::Available() {
    calls.push_back("available");
    return available;
}

void DesktopSocialNetworkSdk::Init(const std::string& appId, InitDone done) {
    calls.push_back("init " + appId);
    if (done) done(initializes);
}

bool DesktopSocialNetworkSdk::IsLoggedIn() {
    return loggedIn;
}

void DesktopSocialNetworkSdk::LogIn(const std::vector<std::string>& readPermissions,
                                    LoginDone done) {
    std::string call = "login";
    for (const std::string& permission : readPermissions) call += fmt::format(" {}", permission);
    calls.push_back(call);
    // Set before the callback, so that the callback can already read the user id. Other answers
    // leave the login state as it was.
    if (loginAnswer == "success") loggedIn = true;
    if (done) done(loginAnswer);
}

std::string DesktopSocialNetworkSdk::AccessTokenUserId() {
    return loggedIn ? userId : std::string();
}

}  // namespace platform

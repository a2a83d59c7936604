#pragma once
// The game's side of the social network: the logged-in user's id.

#include <string>

namespace zentorra {

class FacebookPlugin {
public:
    // The logged-in user's social-network id; empty until a login.
    static const std::string& userFbid();
    static void userFbid(std::string fbid);
};

}  // namespace zentorra

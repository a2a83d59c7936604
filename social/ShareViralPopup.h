#pragma once
// The share popup's picture: fetched once at start-up from the game server (cached as
// "lol.png") and handed to the daily goals' share action. The share action itself is not
// available, so the popup never stays on screen.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace zentorra {

class ShareViralPopup {
public:
    static constexpr const char* kPictureFile = "lol.png";

    // The picture's address: the server address with the current tick count as "?v=", so a
    // changed picture is not served from a cache on the way.
    static std::string PictureUrl(const std::string& serverUrl, std::int64_t ticks);
    static void Init();
    static bool imageSuccess();
    static std::shared_ptr<const engine::Texture> picture();
};

}  // namespace zentorra

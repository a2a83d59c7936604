#pragma once
// Social-network profile pictures in place of avatar sprites. The sprite is hidden and a
// texture widget "fbprofilepic" beside it shows the picture of that id; every widget of one id
// is served by one download, cached as "fbavatar_<id>". An id that is not a short run of
// letters and digits keeps the avatar sprite: no request, no cache file.

#include <memory>
#include <string>

namespace engine::ui {
class UISprite;
}

namespace zentorra {

class ProfilePictures {
public:
    static constexpr const char* kChildName = "fbprofilepic";
    static constexpr const char* kCachePrefix = "fbavatar_";

    // The social network's picture host, scheme and host without a trailing "/"; pictures are
    // asked for at "<host>/<id>/picture?width=256&height=256". Empty: no downloads.
    static void SetPictureHost(std::string host);
    static const std::string& PictureHost();

    // False (the sprite stays) for a missing sprite or an id that is not plain.
    static bool ReplaceAvatarWithProfilePic(engine::ui::UISprite* avatarSprite,
                                            const std::string& fbid);
    static void RevertProfilePicToAvatar(engine::ui::UISprite* avatarSprite);
};

}  // namespace zentorra

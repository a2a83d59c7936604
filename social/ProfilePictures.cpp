/*
 * Keeps one list of picture widgets and one image request per social id in engine-wide state, so
 * avatars with the same id share a download. Replacing an avatar hides its sprite, finds or makes
 * a texture widget beside it, lists that widget under the id and starts a request if none is
 * stored yet. When the image arrives, Deliver hands it to the widgets still alive in that list.
 * Reverting shows the sprite again, takes the widget out of the lists and destroys it.
 */
#include "social/ProfilePictures.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/server/ImageRequest.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "social/ClubReply.h"

namespace zentorra {
namespace {

struct PictureState {
    std::string host;
    std::map<std::string, std::vector<engine::Ref<engine::ui::UITexture>>> texturesByFbid;
    std::map<std::string, std::shared_ptr<net::ImageRequest>> requestsByFbid;
};

PictureState& State() {
    return engine::EngineState<PictureState>();
}

void Deliver(const std::string& fbid, const engine::Texture& picture) {
    auto found = State().texturesByFbid.find(fbid);
    if (found == State().texturesByFbid.end()) return;
    auto& widgets = found->second;
    // The loop below dereferences each entry unchecked, so references whose widget is gone have to
    // be dropped first.
    std::erase_if(widgets, [](const auto& widget) { return !widget; });
    const auto shared = std::make_shared<const engine::Texture>(picture);
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        (*widget)->SetMainTexture(shared);
    }
}

// The widget is a child of the sprite's parent and is found there by name, so a repeated call
// reuses it; a new one copies the sprite's scale and position.
engine::ui::UITexture& PictureWidget(engine::ui::UISprite& sprite) {
    engine::GameObject* parent = sprite.gameObject().Parent();
    engine::GameObject* child =
        parent != nullptr ? parent->FindChild(ProfilePictures::kChildName) : nullptr;
    if (child == nullptr) {
        child = &engine::GameObject::Create(ProfilePictures::kChildName);
        child->SetParent(parent);
        const auto& from = engine::ui::Transform::Of(sprite.gameObject());
        auto& to = engine::ui::Transform::Of(*child);
        to.SetLocalScale(from.localScale());
        to.SetLocalPosition(from.localPosition());
        auto& texture = child->AddComponent<engine::ui::UITexture>();
        texture.SetShader("Unlit/Transparent Colored");
        texture.SetDepth(sprite.depth() + 1);
    }
    return *child->GetComponent<engine::ui::UITexture>();
}

}  // namespace

void ProfilePictures::SetPictureHost(std::string host) {
    State().host = std::move(host);
}
const std::string& ProfilePictures::PictureHost() {
    return State().host;
}

bool ProfilePictures::ReplaceAvatarWithProfilePic(engine::ui::UISprite* avatarSprite,
                                                  const std::string& fbid) {
    // The id goes into both the request path and the cache file name, hence the check before
    // anything is changed.
    if (avatarSprite == nullptr || fbid.empty() || !IsPlainSocialId(fbid)) return false;
    avatarSprite->gameObject().SetActive(false);
    engine::ui::UITexture& widget = PictureWidget(*avatarSprite);
    widget.gameObject().SetActive(true);
    PictureState& state = State();
    // Listed before the request is created, so Deliver finds the widget whenever the answer comes.
    auto& widgets = state.texturesByFbid[fbid];
    const engine::Ref<engine::ui::UITexture> ref(widget);
    if (std::find(widgets.begin(), widgets.end(), ref) == widgets.end()) widgets.push_back(ref);
    // Still true without a new request, because the widget already stands in for the sprite. With
    // an empty host no request is stored, so a later call can start one.
    if (state.requestsByFbid.contains(fbid) || state.host.empty()) return true;

    const std::string url = state.host + "/" + fbid + "/picture?width=256&height=256";
    state.requestsByFbid[fbid] = net::ImageRequest::Create(
        url, kCachePrefix + fbid,
        [fbid](const std::string&, const std::optional<engine::Texture>& picture) {
            if (picture) Deliver(fbid, *picture);
        },
        true, false, true);
    return true;
}

void ProfilePictures::RevertProfilePicToAvatar(engine::ui::UISprite* avatarSprite) {
    if (avatarSprite == nullptr) return;
    avatarSprite->gameObject().SetActive(true);
    engine::GameObject* parent = avatarSprite->gameObject().Parent();
    engine::GameObject* child = parent != nullptr ? parent->FindChild(kChildName) : nullptr;
    if (child == nullptr) return;
    if (auto* texture = child->GetComponent<engine::ui::UITexture>()) {
        const engine::Ref<engine::ui::UITexture> ref(texture);
        // A widget reused for different ids can be listed under more than one, so each list is
        // searched before the widget is destroyed.
        for (auto& [id, widgets] : State().texturesByFbid) std::erase(widgets, ref);
    }
    engine::Destroy(*child);
}

}  // namespace zentorra

/*
 * Builds the cache name of a partner's icon and loads the picture from the local image cache
 * alone; a name that is not cached, or a picture that fails to load, gives null.
 */
#include "lobby/crosspromo/PartnerIcon.h"

#include "app/server/ImageRequest.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"

namespace zentorra {

std::string PartnerIconCacheName(const std::string& assetName) {
    return plugins::InstalledAppsPlugin::kIconCachePrefix + assetName;
}

std::shared_ptr<const engine::Texture> LoadPartnerIcon(const std::string& assetName) {
    const std::string name = PartnerIconCacheName(assetName);
    if (!net::ImageRequest::ImageInLocal(name)) return nullptr;
    auto texture = net::ImageRequest::LoadLocally({}, name);
    if (!texture) return nullptr;
    return std::make_shared<const engine::Texture>(std::move(*texture));
}

}  // namespace zentorra

#pragma once
// A partner's icon in the image cache ("networkgameicon" + its asset name), where the
// installed-apps bridge prefetches it.

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace zentorra {

std::string PartnerIconCacheName(const std::string& assetName);
// The cached icon; none when it is not cached (yet).
std::shared_ptr<const engine::Texture> LoadPartnerIcon(const std::string& assetName);

}  // namespace zentorra

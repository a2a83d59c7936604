#include "lobby/catalogue/LevelAtlasLoader.h"

#include "engine/log/Log.h"
#include "lobby/catalogue/LoadRemoteAsset.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {

std::shared_ptr<const engine::Texture> LevelAtlasLoader::LoadTextureFromBundle(
    const std::string& bundleName, const std::string& textureName, bool isDownloadable) {
    if (auto packed = LoadPackedTexture("atlas/Brevanto/" + textureName)) return packed;
    if (!isDownloadable) return nullptr;
    const std::string name = textureName.substr(textureName.rfind('/') + 1);
    const auto bundle = LoadRemoteAsset::GetBundle(bundleName);
    if (!bundle) {
        engine::log::Error("LoadTextureFromBundle " + bundleName +
                           " stopped because asset bundle is null.");
        return nullptr;
    }
    const auto found = bundle->textures.find(name);
    return found != bundle->textures.end() ? found->second : nullptr;
}

}  // namespace zentorra

#pragma once
// A machine's single textures (its logo, its background set, its loading screen): from the
// packed resources "atlas/<Game>/<name>", else, for a downloadable machine, from its loaded
// bundle by the name's last part.

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace zentorra {

class LevelAtlasLoader {
public:
    static std::shared_ptr<const engine::Texture> LoadTextureFromBundle(
        const std::string& bundleName, const std::string& textureName, bool isDownloadable);
};

}  // namespace zentorra

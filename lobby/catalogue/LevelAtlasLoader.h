#pragma once
// One machine scene serves every machine: its symbols and background draw from two reference
// atlases ("SymbolsReference", "BackgroundReference", registered by the scene), and entering a
// machine points them at the machine's own atlases, packed ("atlas/<Game>/<atlas>" sprite table
// with "<atlas>.png") or from its downloaded bundle. Also a machine's single textures (logo,
// background set, loading screen): packed, else from its bundle by the name's last part.

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace zentorra {

class LevelDefinition;

class LevelAtlasLoader {
public:
    static constexpr const char* kSymbolsReference = "SymbolsReference";
    static constexpr const char* kBackgroundReference = "BackgroundReference";

    // Swaps both atlases to the machine's: "<name>_symbols", and the background set (the
    // current machine's backgroundSetName, or "<name>_BG" for a given definition). A missing
    // symbol atlas is logged and leaves the reference as it was; a missing background is silent.
    static void LoadAtlases(const LevelDefinition* definition);

    static std::shared_ptr<const engine::Texture> LoadTextureFromBundle(
        const std::string& bundleName, const std::string& textureName, bool isDownloadable);
};

}  // namespace zentorra

/*
 * Points the two shared reference atlases, symbols and background, at the art of one machine, and
 * looks up single textures. LoadAtlases works out the machine's names, and LoadAsset then reads
 * either the packed data or the machine's bundle, never both. LoadTextureFromBundle instead tries
 * the packed data first and goes to the bundle only if that fails and the texture is downloadable.
 * When an atlas is not found, its reference keeps the replacement it had.
 */
#include "lobby/catalogue/LevelAtlasLoader.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UIAtlas.h"
#include "lobby/LevelManager.h"
#include "lobby/catalogue/BundleArchive.h"
#include "lobby/catalogue/LoadRemoteAsset.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {
namespace {

std::shared_ptr<engine::ui::UIAtlas> LoadAsset(const std::string& bundleName,
                                               const std::string& assetName, bool downloadOnly,
                                               bool errorOnNull) {
    if (!downloadOnly) {
        const std::string path = "atlas/Brevanto/" + assetName;
        const auto table = engine::Resources::LoadText(path);
        // ReadAtlas also gives null when the sheet is missing, so a table without its ".png"
        // counts as not loaded.
        auto atlas =
            table ? BundleArchive::ReadAtlas(assetName, *table, LoadPackedTexture(path + ".png"))
                  : nullptr;
        if (!atlas && errorOnNull) {
            engine::log::Error("Loading " + path + " stopped because is null.");
        }
        return atlas;
    }
    const auto bundle = LoadRemoteAsset::GetBundle(bundleName);
    if (!bundle) {
        if (errorOnNull) engine::log::Error("Loading " + assetName + " stopped because is null.");
        return nullptr;
    }
    // An atlas lacking in a loaded bundle gives null without a message here; for the symbols the
    // caller logs it.
    const auto found = bundle->atlases.find(assetName);
    return found != bundle->atlases.end() ? found->second : nullptr;
}

}  // namespace

void LevelAtlasLoader::LoadAtlases(const LevelDefinition* definition) {
    std::string name;
    std::string background;
    bool downloadOnly = false;
    if (definition == nullptr) {
        // The current level names its own background set, which may be empty and is then skipped.
        // A definition passed in gets its name plus "_BG", so "vegas" looks for "vegas_BG".
        const LevelDefinition* current = LevelManager::CurrentLevel();
        if (current == nullptr) {
            engine::log::Error("Level manager is null");
            return;
        }
        name = current->levelName;
        background = current->backgroundSetName;
        downloadOnly = current->downloadOnly;
    } else {
        name = definition->levelName;
        background = name + "_BG";
        downloadOnly = definition->downloadOnly;
    }
    if (auto symbolsReference = engine::ui::UIAtlas::Find(kSymbolsReference)) {
        if (auto symbols = LoadAsset(name, name + "_symbols", downloadOnly, true)) {
            const auto& sheet = symbols->texture();
            // A sheet of 1024x512 is warned about but still put in place.
            if (sheet && sheet->Width() != sheet->Height()) {
                engine::log::Warning(fmt::format(
                    "Warning, {} atlas ({}x{}) is not square! Please make it square to ensure it "
                    "can be compressed on iOS",
                    name, sheet->Width(), sheet->Height()));
            }
            symbolsReference->SetReplacement(std::move(symbols));
        } else {
            engine::log::Error("Could not load atlas " + name + "_symbols");
        }
    }
    auto backgroundReference = engine::ui::UIAtlas::Find(kBackgroundReference);
    if (backgroundReference && !background.empty()) {
        // With errorOnNull false, a background that is not there passes without LoadAsset's error,
        // unlike the symbols.
        if (auto set = LoadAsset(name, background, downloadOnly, false)) {
            backgroundReference->SetReplacement(std::move(set));
        }
    }
}

std::shared_ptr<const engine::Texture> LevelAtlasLoader::LoadTextureFromBundle(
    const std::string& bundleName, const std::string& textureName, bool isDownloadable) {
    if (auto packed = LoadPackedTexture("atlas/Brevanto/" + textureName)) return packed;
    if (!isDownloadable) return nullptr;
    // "logos/vegas" becomes "vegas", the key under which BundleArchive stores "vegas.png". Without
    // a slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string name = textureName.substr(textureName.rfind('/') + 1);
    const auto bundle = LoadRemoteAsset::GetBundle(bundleName);
    if (!bundle) {
        engine::log::Error("LoadTextureFromBundle " + bundleName +
                           " stopped because asset bundle is null.");
        return nullptr;
    }
    const auto found = bundle->textures.find(name);
    // The shared pointer returned keeps the texture alive even after the bundle itself is let go.
    return found != bundle->textures.end() ? found->second : nullptr;
}

}  // namespace zentorra

/*
 * Lists template paths in registration order and instantiates those of one folder under an object.
 * RegisterFolderTemplate fills the shared list and hands the factory to the engine,
 * TemplatesInFolder filters the list, and LoadAll makes a child from each match. Awake and Init
 * share initalized, so only one of them gets to load.
 */
#include "ui/PrefabsFromFolder.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {

namespace {
struct FolderIndex {
    std::vector<std::string> paths;
};

// The result is a view into the argument, which must outlive it.
std::string_view Trimmed(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    return folder;
}

std::string_view NameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

void RegisterFolderTemplate(std::string path, engine::TemplateFactory factory) {
    if (auto* index = engine::StaticState<FolderIndex>()) {
        // Registering a path again keeps its first position in the list, while the new factory
        // still goes to the engine.
        if (std::find(index->paths.begin(), index->paths.end(), path) == index->paths.end()) {
            index->paths.push_back(path);
        }
    }
    engine::RegisterTemplate(std::move(path), std::move(factory));
}

std::vector<std::string> TemplatesInFolder(std::string_view folder) {
    std::vector<std::string> found;
    const auto* index = engine::StaticState<FolderIndex>();
    if (index == nullptr) return found;
    const std::string_view wanted = Trimmed(folder);
    // Only direct entries match: for "a/b" the path "a/b/c" is found, but "a/b/c/d" is not, as its
    // folder is "a/b/c". A path without a slash belongs to no folder.
    for (const std::string& path : index->paths) {
        const auto slash = path.rfind('/');
        if (slash != std::string::npos && std::string_view(path).substr(0, slash) == wanted) {
            found.push_back(path);
        }
    }
    return found;
}

// Marked before the load: a copy that wakes and asks for the folder again must not load it twice.
void PrefabsFromFolder::Awake() {
    if (initalized || !loadAllOnAwake) {
        initalized = true;
        return;
    }
    initalized = true;
    LoadAll();
}

void PrefabsFromFolder::Init() {
    if (initalized) return;
    initalized = true;
    LoadAll();
}

void PrefabsFromFolder::LoadAll() {
    const std::string_view wanted = Trimmed(folder);
    // The popup manager's folder is loaded by the popup manager alone, one window at a time.
    if (folder == "<None>" || wanted == "prefabs/MonolithWindows") return;
    const engine::GameObject* parent = gameObject().Parent();
    const int layer = parent != nullptr ? parent->Layer() : gameObject().Layer();
    for (const std::string& path : TemplatesInFolder(wanted)) {
        const std::string name(NameOf(path));
        // A child that already has the template's name is kept, and the template is skipped with
        // an error.
        if (gameObject().FindChild(name) != nullptr) {
            engine::log::Error(gameObject().Name() + " (PrefabsFromFolder) - " + name +
                               " has unfinished edits. Be sure to apply or discard when finished.");
            continue;
        }
        if (engine::GameObject* copy = engine::Instantiate(path, &gameObject())) {
            copy->SetLayer(layer);
            copy->SetName(name);
        }
    }
}

}  // namespace zentorra

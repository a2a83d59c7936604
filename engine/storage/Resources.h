#pragma once
// Packed read-only resources by resource path, from the repository's data/ folder: the path
// "data/knobs" is the file <root>/data/knobs, or the first of knobs.txt, knobs.json and
// knobs.bytes there. Nothing is cached; callers load each resource once.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    Resources() = delete;

    // The root folder, in order of precedence: the folder given to SetRoot, then
    // $BREVANTO_RESOURCES_DIR, then the first folder named "data" found in the current directory
    // or one of its parents, then in the executable's folder or one of its parents. Empty when
    // none is found. An explicit SetRoot wins so that a test's root is never redirected.
    static std::filesystem::path Root();
    // An empty path goes back to the environment and the search.
    static void SetRoot(std::filesystem::path root);

    // Nothing when the resource is missing (no log: the caller knows what it missed), when the
    // path is unsafe (a warning) or when the file cannot be read (a warning).
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath);
};

}  // namespace engine

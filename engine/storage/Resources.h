#pragma once
// Packed read-only resources by resource path, from the program's data folder: the path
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
    // $BREVANTO_RESOURCES_DIR, then what FindRootFrom finds from the running program's folder.
    // Empty when none is found. An explicit SetRoot wins so that a test's root is never
    // redirected. The current directory plays no part: the game reads the same data from
    // wherever it is started.
    static std::filesystem::path Root();
    // An empty path goes back to the environment and the search.
    static void SetRoot(std::filesystem::path root);

    // The packed data of a program in programFolder, the first folder that exists of: "data"
    // beside the program; the data under its install prefix (<prefix>/share/brevanto for a
    // program in <prefix>/bin); for a program of the build tree, the build tree's resources
    // (the source tree's data, linked, and the bundles the build packs).
    // Empty when there is none.
    static std::filesystem::path FindRootFrom(const std::filesystem::path& programFolder);

    // Nothing when the resource is missing (no log: the caller knows what it missed), when the
    // path is unsafe (a warning) or when the file cannot be read (a warning).
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath);
};

}  // namespace engine

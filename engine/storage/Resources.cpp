/*
 * Turns a resource path into a file under one root folder and reads it. LoadText and Exists both
 * go through Locate, which asks Root afresh on each lookup, so a new SetRoot or environment value
 * takes effect at the next call. The root set by hand is the one piece of shared state here and is
 * touched only under its mutex.
 */
#include "engine/storage/Resources.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kSuffixes = {"", ".txt", ".json", ".bytes"};

struct RootState {
    std::mutex mutex;
    fs::path explicitRoot;
};

RootState& State() {
    static RootState instance;
    return instance;
}

// Set by the build: where the install puts the data relative to the programs' folder, the build
// tree, and the build tree's resources (the source tree's data and what the build packs) that
// the build tree's programs read.
constexpr const char* kInstalledFromProgram = BREVANTO_RESOURCES_FROM_BIN;
constexpr const char* kBuildTree = BREVANTO_BUILD_TREE;
constexpr const char* kBuildResources = BREVANTO_BUILD_RESOURCES;

// Resolves symlinks in both paths, then looks at the first step from tree to folder: /b/bin in /b
// gives "bin" and is inside, /b2 gives ".." and is not. The tree itself gives "." and counts as
// inside.
bool IsWithin(const fs::path& folder, const fs::path& tree) {
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(tree, error);
    if (error) return false;
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

fs::path RunningProgramFolder() {
    std::error_code error;
    const auto executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

// The file that holds the resource, or nothing when it is not packed or the path is unsafe.
std::optional<fs::path> Locate(std::string_view resourcePath) {
    // Must come before the join: an absolute path would replace the root and ".." could climb out
    // of it.
    if (!Files::IsSafeRelativeName(resourcePath)) {
        log::Warning("Refused the resource path '" + std::string(resourcePath) + "'");
        return std::nullopt;
    }
    const auto root = Resources::Root();
    // Joined to an empty root, the path would be looked up in the current directory.
    if (root.empty()) return std::nullopt;
    for (const auto suffix : kSuffixes) {
        auto candidate = root / (std::string(resourcePath) + std::string(suffix));
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

fs::path Resources::Root() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (!state.explicitRoot.empty()) return state.explicitRoot;
    }
    if (const char* dir = std::getenv("BREVANTO_RESOURCES_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    const fs::path program = RunningProgramFolder();
    return program.empty() ? fs::path() : FindRootFrom(program);
}

fs::path Resources::FindRootFrom(const fs::path& programFolder) {
    if (programFolder.empty()) return {};
    for (const fs::path& candidate :
         {programFolder / "data", (programFolder / kInstalledFromProgram).lexically_normal()}) {
        if (Files::DirectoryExists(candidate)) return candidate;
    }
    // Asked of the program's own folder, so an installed program does not pick up a build tree
    // that is still on the machine.
    if (IsWithin(programFolder, kBuildTree) && Files::DirectoryExists(kBuildResources)) {
        return kBuildResources;
    }
    return {};
}

void Resources::SetRoot(fs::path root) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.explicitRoot = std::move(root);
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const auto file = Locate(resourcePath);
    if (!file) return std::nullopt;
    return Files::ReadText(*file);
}

// Runs the same search as LoadText, so a refused path logs a warning here too.
bool Resources::Exists(std::string_view resourcePath) {
    return Locate(resourcePath).has_value();
}

}  // namespace engine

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

fs::path FindDataFolderFrom(fs::path dir) {
    std::error_code error;
    while (!dir.empty()) {
        const auto candidate = dir / "data";
        if (fs::is_directory(candidate, error)) return candidate;
        if (dir == dir.root_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

fs::path SearchForRoot() {
    std::error_code error;
    if (auto found = FindDataFolderFrom(fs::current_path(error)); !found.empty()) return found;
    const auto executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return FindDataFolderFrom(executable.parent_path());
}

// The file that holds the resource, or nothing when it is not packed or the path is unsafe.
std::optional<fs::path> Locate(std::string_view resourcePath) {
    if (!Files::IsSafeRelativeName(resourcePath)) {
        log::Warning("Refused the resource path '" + std::string(resourcePath) + "'");
        return std::nullopt;
    }
    const auto root = Resources::Root();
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
    return SearchForRoot();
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

bool Resources::Exists(std::string_view resourcePath) {
    return Locate(resourcePath).has_value();
}

}  // namespace engine

#pragma once
// The app's private data folder and whole-file reads and writes. Nothing here throws: failures
// are logged as warnings and answered with nothing or false; callers that report the kind of a
// failure themselves can ask for it through the optional error out-parameter.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class Files {
public:
    Files() = delete;

    // The private data folder, created when missing. In order of precedence: the folder given
    // to SetDataPath, $BREVANTO_DATA_DIR, $XDG_DATA_HOME/brevanto, ~/.local/share/brevanto.
    // An explicit SetDataPath wins over the environment so tests never reach a user's folder.
    static std::filesystem::path DataPath();
    // An empty path goes back to the environment and the default.
    static void SetDataPath(std::filesystem::path path);

    // True for a name that stays under the folder it is joined to: not empty, not absolute,
    // no NUL, no ".." segment ('/' and '\\' both separate segments), and not the folder itself.
    // Check every name built from outside input before joining it under the data path.
    static bool IsSafeRelativeName(std::string_view name);

    static bool Exists(const std::filesystem::path& path);  // a regular file
    static bool DirectoryExists(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);  // true if it exists after

    // Nothing when the file is missing (no warning: a missing file is an answer, not a fault)
    // or cannot be read (a warning).
    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               std::error_code* error = nullptr);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                              std::error_code* error = nullptr);

    // Replaces the file's whole content or leaves the old file as it was: writes a temporary
    // file in the same folder, syncs it, renames it over the target and syncs the folder. The
    // folder is not created, and the new file is private to the user (mode 0600). False (with a
    // warning) on any failure; the temporary file is then removed. When only the final folder sync
    // fails, the new content is in place but may not survive a power loss; that is reported as a
    // failure too.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes,
                            std::error_code* error = nullptr);
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            std::error_code* error = nullptr);

    // True when no file is left at the path (also when there was none).
    static bool Delete(const std::filesystem::path& path);
};

}  // namespace engine

/*
 * Finds the data folder and does whole-file reads and writes on POSIX descriptors, turning system
 * errors into warnings and plain results. Both read forms share one loop, and both write forms end
 * in the same sequence of write, sync, close and rename. The data folder override is the one piece
 * of shared state, guarded by its own mutex.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DataPathOverride {
    std::mutex mutex;
    fs::path path;
};

// Built on the first call, so code that runs during static initialisation can already set or read
// the path.
DataPathOverride& Override() {
    static DataPathOverride instance;
    return instance;
}

// An empty variable counts as unset. With HOME missing as well, the result is relative to the
// working directory.
fs::path DefaultDataPath() {
    if (const char* dir = std::getenv("BREVANTO_DATA_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    // Relative values of XDG_DATA_HOME are invalid by its definition and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "brevanto";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local/share/brevanto";
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Success is reported too, as an empty code, so a caller can reuse one error variable across
// calls.
void Report(std::error_code* out, std::error_code error) {
    if (out != nullptr) *out = error;
}

void Warn(std::string_view what, const fs::path& path, std::error_code error) {
    log::Warning(std::string(what) + " " + path.string() + ": " + error.message());
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (the last chance to see a write error).
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    // Negative when the open failed or after Close, and the destructor then does nothing. Closing
    // the same number twice could hit a descriptor opened elsewhere in between.
    int fd_;
};

// A missing file fills error but logs nothing. An empty file is a success and gives an empty
// string, not nullopt.
std::optional<std::string> ReadAll(const fs::path& path, std::error_code* error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        const auto failure = LastError();
        Report(error, failure);
        if (failure != std::errc::no_such_file_or_directory) {
            Warn("Could not open the file", path, failure);
        }
        return std::nullopt;
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal can interrupt the read before any bytes arrive; that is retried, not
            // treated as a failure.
            if (errno == EINTR) continue;
            const auto failure = LastError();
            Report(error, failure);
            Warn("Could not read the file", path, failure);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    Report(error, {});
    return content;
}

// One write may take fewer bytes than asked, so the view shrinks by what went out: of 10 bytes, a
// put of 6 leaves the last 4 for the next round. On false, errno still holds the cause.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// A rename is recorded in the folder, so the folder needs its own fsync for the new name to
// survive a power loss.
bool SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Valid() && ::fsync(dir.Get()) == 0;
}

}  // namespace

fs::path Files::DataPath() {
    fs::path path;
    {
        // The lock covers just the copy of the path; the environment lookup and the folder
        // creation run without it.
        auto& state = Override();
        std::lock_guard lock(state.mutex);
        path = state.path;
    }
    if (path.empty()) path = DefaultDataPath();
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Warn("Could not create the data folder", path, error);
    return path;
}

void Files::SetDataPath(fs::path path) {
    auto& state = Override();
    std::lock_guard lock(state.mutex);
    state.path = std::move(path);
}

bool Files::IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    bool namesSomething = false;
    std::size_t start = 0;
    // The <= also visits the empty segment after a trailing separator. "a/../b" stops at its
    // second segment with false; "./" yields "." and an empty segment, names nothing and is false
    // too, while "a//b" passes.
    while (start <= name.size()) {
        const auto end = std::min(name.find_first_of("/\\", start), name.size());
        const auto segment = name.substr(start, end - start);
        if (segment == "..") return false;
        if (!segment.empty() && segment != ".") namesSomething = true;
        start = end + 1;
    }
    return namesSomething;
}

// A lookup that fails, for example for lack of permission, counts as not existing and is not
// logged.
bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Files::DirectoryExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        Warn("Could not create the folder", path, error);
        return false;
    }
    return DirectoryExists(path);
}

std::optional<std::string> Files::ReadText(const fs::path& path, std::error_code* error) {
    return ReadAll(path, error);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& path,
                                                          std::error_code* error) {
    auto content = ReadAll(path, error);
    if (!content) return std::nullopt;
    return std::vector<std::uint8_t>(content->begin(), content->end());
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes, std::error_code* error) {
    const auto fail = [&](std::string_view what, std::error_code failure) {
        Report(error, failure);
        Warn(what, path, failure);
        return false;
    };
    // A path such as "saves/" has no file name to replace.
    if (!path.has_filename()) {
        return fail("Could not write the file", std::make_error_code(std::errc::is_a_directory));
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Hidden, so that a reader listing the folder never takes a half-written file for data.
    std::string name = path.filename().string();
    // For "saves/a.txt" the template becomes "saves/.a.txt.tmp-XXXXXX". mkostemp fills in the X's
    // in place, so temp then holds the real name for the rename or the unlink. Staying in the
    // target's folder keeps the rename within one filesystem, which it needs to be atomic.
    name.insert(0, 1, '.');
    name.append(".tmp-XXXXXX");
    std::string temp = (folder / name).string();
    FileDescriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (!file.Valid()) return fail("Could not write the file", LastError());
    // The order matters: the content is synced before the rename, so a crash should not leave the
    // target's name on data that had not reached the disk.
    if (!WriteFully(file.Get(), bytes) || ::fsync(file.Get()) != 0 || !file.Close() ||
        ::rename(temp.c_str(), path.c_str()) != 0) {
        // Taken before the unlink, which may overwrite errno.
        const auto failure = LastError();
        ::unlink(temp.c_str());
        return fail("Could not write the file", failure);
    }
    // The rename is done by now, so there is no temporary file to remove here.
    if (!SyncFolder(folder))
        return fail("Wrote the file but could not sync its folder", LastError());
    Report(error, {});
    return true;
}

bool Files::WriteAtomic(const fs::path& path, std::span<const std::uint8_t> bytes,
                        std::error_code* error) {
    return WriteAtomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

// Removing a missing path sets no error, so it counts as success. An empty folder at the path is
// removed as well.
bool Files::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        Warn("Could not delete the file", path, error);
        return false;
    }
    return true;
}

}  // namespace engine

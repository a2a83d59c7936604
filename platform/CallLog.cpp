#include "platform/CallLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace platform {

void CallLog::Append(const engine::JsonObject& line) const {
    const std::string text = engine::Json(line).Write() + "\n";
    const auto path = engine::Files::DataPath() / fileName_;
    // Private to the user: the lines hold the player's identities.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    bool written = false;
    if (fd >= 0) {
        written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        written = ::close(fd) == 0 && written;
    }
    if (!written) engine::log::Warning("Could not append to " + fileName_);
}

std::string Fingerprint(std::string_view secret) {
    std::uint32_t hash = 2166136261u;
    for (const char c : secret) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char digits[10];
    std::snprintf(digits, sizeof digits, "#%08x", static_cast<unsigned>(hash));
    return digits;
}

}  // namespace platform

/*
 * Checks a clip name by its characters alone, without touching the disk: "win.big" passes, while
 * ".win", "a..b" and "a/b" fail.
 */
#include "engine/audio/AudioClip.h"

#include <cctype>

namespace engine::audio {

bool IsPlainClipName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.front() == ' ') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        // isalnum is undefined for negative values, which a plain char may hold.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) == 0 && c != '_' && c != '-' && c != ' ' && c != '.') return false;
    }
    return true;
}

}  // namespace engine::audio

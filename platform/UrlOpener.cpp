/*
 * Checks a link's scheme and characters, records it, then passes it to the virtual Launch, which
 * subclasses replace to change what opening means.
 */
#include "platform/UrlOpener.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

namespace platform {
namespace {

// The prefix must be lowercase, since only the text is lowered. The size test comes first because
// std::equal reads as many characters of the text as the prefix has.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// Bytes from 0x80 up pass, so UTF-8 text is accepted. A NUL is refused; it would cut the link
// short at c_str().
bool HasControlCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

}  // namespace

bool UrlOpener::AllowedScheme(std::string_view url) {
    return StartsWithIgnoringCase(url, "https://") || StartsWithIgnoringCase(url, "http://") ||
           StartsWithIgnoringCase(url, "mailto:");
}

bool UrlOpener::Open(std::string_view url) {
    if (!AllowedScheme(url) || HasControlCharacter(url)) {
        engine::log::Warning("Link refused: only http, https and mailto links are opened");
        return false;
    }
    std::string link(url);
    // Recorded before launching, so a link the platform fails to open is listed too, while a
    // refused one is not.
    opened_.push_back(link);
    return Launch(link);
}

bool UrlOpener::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log::Warning(fmt::format("Link not opened: {}", SDL_GetError()));
        return false;
    }
    return true;
}

std::unique_ptr<UrlOpener> UrlOpener::MakeDefault() {
    return std::make_unique<UrlOpener>();
}

}  // namespace platform

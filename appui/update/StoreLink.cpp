/*
 * Filters addresses by scheme and characters, then passes the accepted ones to an installed
 * opener. The opener lives in engine state, so SetUrlOpener has an effect only while that state
 * exists.
 */
#include "appui/update/StoreLink.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {

namespace {
struct OpenerState {
    std::function<void(const std::string&)> opener;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

void SetUrlOpener(std::function<void(const std::string& url)> opener) {
    if (auto* state = engine::StaticState<OpenerState>()) state->opener = std::move(opener);
}

bool IsOpenableUrl(std::string_view url) {
    const bool https = StartsWithNoCase(url, "https://") && url.size() > 8;
    const bool store = StartsWithNoCase(url, "market://") && url.size() > 9;
    if (!https && !store) return false;
    // No blanks or control characters: a platform opener may hand the text to a shell.
    for (const char c : url) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // be refused as control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::log::Warning("Refused to open an address that is neither https nor the store's: " +
                             url);
        return false;
    }
    auto* state = engine::StaticState<OpenerState>();
    if (state != nullptr && state->opener) {
        state->opener(url);
    } else {
        engine::log::Info("Open URL: " + url);
    }
    return true;
}

}  // namespace zentorra

/*
 * Decides after a server reply whether to show the update window. Init keeps the server's version
 * code and store address in engine state, compares the code with the running client's version, and
 * uses a hash in the player's statistics to tell a changed setting from one already handled. Hash
 * and Numeric serve the two comparisons: the first tells texts apart, the second orders versions.
 */
#include "appui/update/UpdatePrompt.h"

#include <charconv>
#include <vector>

#include "app/App.h"
#include "app/player/Player.h"
#include "appui/update/UpdateAppPrompt.h"
#include "engine/core/Application.h"
#include "engine/json/Utf8.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {

namespace {
struct PromptState {
    std::string versionCode;
    std::string storeUrl;
    std::optional<storage::JsonDictionary> configuration;
};

PromptState& State() {
    static PromptState none;
    // With no engine state the function-local object stands in, so callers can read and write
    // without a null check.
    auto* state = engine::StaticState<PromptState>();
    return state != nullptr ? *state : none;
}

// UTF-16 code units of well-formed UTF-8; a stray byte counts as one unit of its own value.
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
    std::vector<std::uint16_t> units;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = engine::utf8::SequenceLength(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        if (length == 0) {
            units.push_back(byte);
            ++at;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0xFF >> 3 = 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. Each following byte adds six bits.
        std::uint32_t code = length == 1 ? byte : byte & (0xFFU >> (length + 1));
        for (std::size_t i = 1; i < length; ++i) {
            code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
        }
        // Code points above 0xFFFF become a surrogate pair. U+1F600 leaves 0xF600, whose upper ten
        // bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
        at += length;
    }
    return units;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// False means there is no entry at all, which Init treats differently from any stored hash, zero
// included.
bool ReadStatistic(Player& player, std::optional<engine::Decimal>& out) {
    const auto& stats = player.PLAYER_STATS();
    const auto found = stats.find(UpdatePrompt::kStatistic);
    if (found == stats.end()) return false;
    out = found->second;
    return true;
}
}  // namespace

const std::string& UpdatePrompt::versionCode() {
    return State().versionCode;
}

const std::string& UpdatePrompt::storeUrl() {
    return State().storeUrl;
}

// Units at even positions feed h1 and those at odd positions h2. The arithmetic is unsigned
// because it is meant to wrap, which signed overflow may not. Results are kept in players'
// statistics, so a changed formula would make an already handled version look new.
std::int32_t UpdatePrompt::Hash(std::string_view utf8) {
    const std::vector<std::uint16_t> units = Utf16Units(utf8);
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size(); i += 2) {
        h1 = (h1 * 33U) ^ units[i];
        if (i + 1 < units.size()) h2 = (h2 * 33U) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941U);
}

double UpdatePrompt::Numeric(std::string_view text) {
    // The first match of \d*[0-9]\.?\d*[0-9]? is the first run of digits, an optional point
    // and the digits after it.
    std::size_t start = 0;
    while (start < text.size() && !IsDigit(text[start])) ++start;
    if (start == text.size()) return 0;
    std::size_t end = start;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsDigit(text[end])) ++end;
    }
    double value = 0;
    // The end pointer confines the parser to the run found above, so "1e5" reads 1 and not 100000.
    // A number too large for a double gives 0.
    const auto result = std::from_chars(text.data() + start, text.data() + end, value);
    return result.ec == std::errc() ? value : 0;
}

void UpdatePrompt::Init(const std::optional<storage::JsonDictionary>& serverConfiguration) {
    PromptState& state = State();
    state.configuration = serverConfiguration;
    // A missing configuration ends the check here; the version code and store address keep their
    // previous values.
    if (!serverConfiguration || !engine::Application::IsPlaying()) return;
    state.versionCode = serverConfiguration->getString("android_version_code", "");
    state.storeUrl = serverConfiguration->getString("android_url", "");
    const std::string client = DeviceIdPlugin::GetClientVersion();

    const bool skip = state.versionCode.find("skip") != std::string::npos;
    const bool force = state.versionCode.find("force") != std::string::npos;
    const double serverNumber = Numeric(state.versionCode);
    const double clientNumber = Numeric(client);
    // The same version, not a version whose text merely contains the client's ("157" holds
    // "15"): the same text, or the same number with the suffixes set aside.
    const bool matches =
        state.versionCode == client || (serverNumber != 0 && serverNumber == clientNumber);
    const bool older = serverNumber < clientNumber;
    engine::log::Info("UPDATE PROMPT: versionCode = " + state.versionCode +
                      ", clientVersion = " + client);
    engine::log::Info("UPDATE PROMPT: skip = " + BoolText(skip) + ", force = " + BoolText(force) +
                      ", versionMatchesCurrent = " + BoolText(matches) +
                      ", versionLessThanCurrent = " + BoolText(older));

    Player* player = App::Player();
    if (player == nullptr) {
        engine::log::Warning("UPDATE PROMPT: no player record to remember the version in");
        return;
    }
    const engine::Decimal hash(Hash(state.versionCode));
    std::optional<engine::Decimal> handled;
    // A forced update is asked for on every reply, even the very first one: an outdated
    // install must not be let off because it never saw the setting change.
    if (!force) {
        // The first code seen is only recorded, as a baseline. With client 15, a first "15" is
        // stored silently, a later "16" differs and is stored and prompted for, and a repeated
        // "16" returns at the comparison below.
        if (!ReadStatistic(*player, handled)) {
            player->PLAYER_STATS()[kStatistic] = hash;
            player->Save();
            return;
        }
        if (*handled == hash) return;
        // Stored for any changed code, also one with "skip" or an older version that shows no
        // window.
        player->PLAYER_STATS()[kStatistic] = hash;
        player->Save();
    }
    if (!matches && !skip && !older) {
        UpdateAppPrompt::Show(kMessage, "OK", state.storeUrl, force);
    }
}

void UpdatePrompt::DebugResetPlayerStatsVersion() {
    Player* player = App::Player();
    if (player == nullptr) return;
    // With an entry in place the next reply is no longer a first sighting, so a newer server code
    // with different text prompts at once.
    player->PLAYER_STATS()[kStatistic] = engine::Decimal(Hash(DeviceIdPlugin::GetClientVersion()));
    player->Save();
    engine::Prefs::Current().Flush();
}

}  // namespace zentorra

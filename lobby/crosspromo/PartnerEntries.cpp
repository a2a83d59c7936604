/*
 * Turns partner lists in JSON into checked entries, and entries back into text for saving. Both
 * public list checks run each value through CheckEntry, which logs and skips a bad one so that the
 * rest of the list survives. ReadSavedPartnerEntries uses the same check on saved text but is
 * stricter: one bad entry rejects the whole list. WritePartnerEntries writes the keys that
 * CheckEntry reads, so the two must stay in step.
 */
#include "lobby/crosspromo/PartnerEntries.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

namespace zentorra {
namespace {

constexpr std::size_t kMaxPackageLength = 255;
constexpr std::size_t kMaxAssetLength = 64;

bool IsWordChar(char c) {
    // The cast matters: std::isalnum is undefined for a negative char, which a byte above 127
    // becomes where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// The text form of a member, when the value has one.
std::optional<std::string> TextOf(const engine::JsonObject& entry, std::string_view key) {
    const engine::Json* value = entry.Find(key);
    if (value == nullptr) return std::nullopt;
    const auto text = value->Text();
    if (!text) return std::nullopt;
    return std::string(*text);
}

// The entry's name, trimmed package and asset; nothing (logged) for a bad entry.
std::optional<PartnerEntry> CheckEntry(const engine::Json& value, std::size_t index,
                                       std::string_view list) {
    const engine::JsonObject* entry = value.AsObject();
    const auto name = entry != nullptr ? TextOf(*entry, "name") : std::nullopt;
    const auto package = entry != nullptr ? TextOf(*entry, "package_name") : std::nullopt;
    const auto asset = entry != nullptr ? TextOf(*entry, "asset") : std::nullopt;
    if (!name || !package || !asset) {
        engine::log::Warning(fmt::format(
            "InstalledAppsPlugin: {} entry {} is not an object with a name, a package_name and an "
            "asset; skipped",
            list, index));
        return std::nullopt;
    }
    // Only the package is trimmed. A blank around the asset name fails IsAssetName, and the
    // display name is kept as it came.
    PartnerEntry checked{*name, std::string(Trim(*package)), *asset};
    if (!IsPackageName(checked.packageName) || !IsAssetName(checked.assetName)) {
        engine::log::Warning(fmt::format(
            "InstalledAppsPlugin: {} entry {} names a package or an icon that is not a plain "
            "name; skipped",
            list, index));
        return std::nullopt;
    }
    return checked;
}

}  // namespace

bool IsPackageName(std::string_view name) {
    if (name.empty() || name.size() > kMaxPackageLength) return false;
    // True at the start and after each dot, which catches a leading dot, a doubled one and, at the
    // end, a trailing one: "a.b" passes, "a..b" and "a.b." fail. An empty name is refused before
    // this.
    bool segmentStart = true;
    for (const char c : name) {
        if (c == '.') {
            if (segmentStart) return false;
            segmentStart = true;
        } else if (IsWordChar(c)) {
            segmentStart = false;
        } else {
            return false;
        }
    }
    return !segmentStart;
}

bool IsAssetName(std::string_view name) {
    // An empty name passes, and MoreGamesItem::LoadIcon then leaves the tile without a picture.
    // "icon-1.png" passes too, while a slash or a blank fails the character test at the end.
    if (name.size() > kMaxAssetLength || name.starts_with('.')) return false;
    if (name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return IsWordChar(c) || c == '-' || c == '.'; });
}

std::vector<PartnerEntry> CheckPartnerEntries(const engine::JsonArray& entries) {
    std::vector<PartnerEntry> checked;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto entry = CheckEntry(entries[i], i, "network_games")) {
            checked.push_back(std::move(*entry));
        }
    }
    return checked;
}

std::vector<engine::JsonObject> CheckPromotions(const engine::JsonArray& promotions) {
    std::vector<engine::JsonObject> checked;
    for (std::size_t i = 0; i < promotions.size(); ++i) {
        const auto entry = CheckEntry(promotions[i], i, "network_promos");
        if (!entry) continue;
        // Builds a new object from these three members, so whatever else the promotion held is
        // dropped and the package is the trimmed one.
        checked.push_back(engine::JsonObject{{"package_name", entry->packageName},
                                             {"name", entry->name},
                                             {"asset", entry->assetName}});
    }
    return checked;
}

std::string WritePartnerEntries(const std::vector<PartnerEntry>& entries) {
    engine::JsonArray list;
    for (const PartnerEntry& entry : entries) {
        list.push_back(engine::Json(engine::JsonObject{{"name", entry.name},
                                                       {"package_name", entry.packageName},
                                                       {"asset", entry.assetName}}));
    }
    return engine::Json(std::move(list)).Write();
}

std::optional<std::vector<PartnerEntry>> ReadSavedPartnerEntries(std::string_view text) {
    // Blank text, text that does not parse, a value that is not a list and an empty list all give
    // none, without a warning here.
    if (Trim(text).empty()) return std::nullopt;
    const auto saved = engine::Json::Parse(text);
    // Points into saved, which must live until the entries have been copied out.
    const engine::JsonArray* list = saved ? saved->AsArray() : nullptr;
    if (list == nullptr || list->empty()) return std::nullopt;
    std::vector<PartnerEntry> entries = CheckPartnerEntries(*list);
    // Fewer entries than were saved means some were skipped: 5 saved and 4 checked gives none, not
    // a list of 4.
    if (entries.size() != list->size()) {
        engine::log::Warning(
            "InstalledAppsPlugin: the saved partner list holds bad entries; the "
            "built-in list is used");
        return std::nullopt;
    }
    return entries;
}

}  // namespace zentorra

#pragma once
// The partner apps as the game server lists them, checked entry by entry before anything is
// kept: an entry that is not an object, lacks a key, or names a package or icon that is not a
// plain name is skipped with a log line, so one bad entry never spoils the others. Values are
// read in their text form (a number as its text).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace zentorra {

struct PartnerEntry {
    std::string name;
    // Trimmed of surrounding blanks.
    std::string packageName;
    // The icon's name on the content host; empty for a built-in entry.
    std::string assetName;
};

// Dot-separated runs of letters, digits and "_", at most 255 characters.
bool IsPackageName(std::string_view name);
// A name the image cache takes as one file of its own: letters, digits, "-", "_" and ".", not
// starting with ".", at most 64 characters; empty is allowed (no icon).
bool IsAssetName(std::string_view name);

// The valid entries of a "network_games" list, in order.
std::vector<PartnerEntry> CheckPartnerEntries(const engine::JsonArray& entries);
// The valid promotions of a "network_promos" list ({"package_name", "name", "asset"}, package
// trimmed), in order.
std::vector<engine::JsonObject> CheckPromotions(const engine::JsonArray& promotions);

// The saved form: the checked list written back as JSON.
std::string WritePartnerEntries(const std::vector<PartnerEntry>& entries);
// The saved list when it is a non-empty JSON array of valid entries (an empty text counts as
// "[]"); nothing otherwise.
std::optional<std::vector<PartnerEntry>> ReadSavedPartnerEntries(std::string_view text);

}  // namespace zentorra

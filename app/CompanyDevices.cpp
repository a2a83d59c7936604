/*
 * Decides whether the running device is one of the registered devices in a packed JSON asset. The
 * first Instance() call parses the asset into one object kept in the engine's static state. The
 * first CompanyDevice() call then compares the device's id, and after it the hardware address,
 * with two of the lists and keeps the answer. A missing or malformed asset gives empty lists, so
 * nothing matches, while a single unusable entry is dropped with a warning and the rest still
 * load.
 */
#include "app/CompanyDevices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Resources.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

constexpr const char* kResource = "data/Company_Devices";

struct Statics {
    std::optional<CompanyDevices> instance;
};

// The index is zero-based and counts skipped entries too, so it gives the entry's place in the
// asset.
void Skipped(std::string_view list, std::size_t index) {
    engine::log::Warning(
        fmt::format("CompanyDevices: entry {} of {} is not a usable entry; skipped", index, list));
}

// The entries of `list` in `asset`, each handed to `read` (false: skipped); none without one.
template <typename Read>
void ReadList(const engine::Json& asset, std::string_view list, Read read) {
    // An absent list is silently taken as empty; only a value of the wrong type is worth a
    // warning.
    const engine::Json* found = asset.Find(list);
    if (found == nullptr) return;
    const engine::JsonArray* entries = found->AsArray();
    if (entries == nullptr) {
        engine::log::Warning(fmt::format("CompanyDevices: {} is not a list; ignored", list));
        return;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        if (!read((*entries)[i])) Skipped(list, i);
    }
}

// The id is required but the description is not: a missing or non-text description becomes empty
// text and the device is kept.
std::optional<AllowedDevice> DeviceOf(const engine::Json& entry) {
    const engine::Json* id = entry.Find("id");
    const auto idText = id != nullptr ? id->AsString() : std::nullopt;
    if (!idText || idText->empty()) return std::nullopt;
    const engine::Json* description = entry.Find("description");
    const auto descriptionText = description != nullptr ? description->AsString() : std::nullopt;
    return AllowedDevice{std::string(*idText), std::string(descriptionText.value_or(""))};
}

// With `addresses` set, placeholders are refused as well. Ids keep their letter case, and Matches
// upper-cases only the device's side, so an address listed in lower case never matches.
void ReadDevices(const engine::Json& asset, std::string_view list, std::vector<AllowedDevice>& into,
                 bool addresses) {
    ReadList(asset, list, [&](const engine::Json& entry) {
        auto device = DeviceOf(entry);
        if (!device || (addresses && CompanyDevices::PlaceholderAddress(device->id))) return false;
        into.push_back(std::move(*device));
        return true;
    });
}

void ReadTexts(const engine::Json& asset, std::string_view list, std::vector<std::string>& into) {
    ReadList(asset, list, [&](const engine::Json& entry) {
        const auto text = entry.AsString();
        if (!text || text->empty()) return false;
        into.emplace_back(*text);
        return true;
    });
}

// The unsigned char parameter matters: std::toupper is undefined for negative values, which a
// plain char may hold.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool Listed(const std::vector<AllowedDevice>& devices, const std::string& id) {
    return std::any_of(devices.begin(), devices.end(),
                       [&id](const AllowedDevice& d) { return d.id == id; });
}

}  // namespace

// A failed load is kept too, as an object with empty lists, so the asset is not tried again while
// this state lives.
CompanyDevices* CompanyDevices::Instance() {
    Statics* state = engine::StaticState<Statics>();
    if (state == nullptr) return nullptr;
    if (!state->instance) state->instance = Load();
    return &*state->instance;
}

bool CompanyDevices::CompanyDevice() {
#ifndef BREVANTO_DEBUG_TOOLS
    // A release build has no debug tools: no device opens their branches, listed or not.
    return false;
#endif
    // An unset answer_ differs from a stored false, so a negative result is not worked out again
    // either.
    if (!answer_) answer_ = Matches();
    return *answer_;
}

bool CompanyDevices::Matches() const {
    const std::string id = DeviceIdPlugin::GetDeviceId();
    if (!id.empty() && Listed(deviceIds, id)) return true;
    const std::string address = UpperCase(DeviceIdPlugin::GetMacAddress());
    return !PlaceholderAddress(address) && Listed(allowedAddresses, address);
}

// std::all_of is true for an empty range, which is how empty text counts as a placeholder.
// "00:00:00:00:00:00" passes the same test, but the address starting with "02" holds a 2 and needs
// its own comparison.
bool CompanyDevices::PlaceholderAddress(std::string_view address) {
    const bool allZeros = std::all_of(address.begin(), address.end(),
                                      [](char c) { return c == '0' || c == ':' || c == '-'; });
    return allZeros || address == "02:00:00:00:00:00";
}

CompanyDevices CompanyDevices::FromJson(const engine::Json& asset) {
    CompanyDevices devices;
    ReadDevices(asset, "allowedAddresses", devices.allowedAddresses, true);
    ReadDevices(asset, "allowedIDFAs", devices.allowedIDFAs, false);
    ReadDevices(asset, "deviceIds", devices.deviceIds, false);
    ReadTexts(asset, "allowedEmails", devices.allowedEmails);
    ReadTexts(asset, "lowEndDevices", devices.lowEndDevices);
    return devices;
}

CompanyDevices CompanyDevices::Load() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::log::Error(
            fmt::format("CompanyDevices: no packed {}; no device is registered", kResource));
        return {};
    }
    const auto asset = engine::Json::Parse(*text);
    if (!asset || !asset->IsObject()) {
        engine::log::Error(fmt::format(
            "CompanyDevices: {} is not a JSON object; no device is registered", kResource));
        return {};
    }
    return FromJson(*asset);
}

}  // namespace zentorra

#include "app/CompanyDevices.h"

#include <algorithm>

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

void Skipped(std::size_t index) {
    engine::log::Warning("CompanyDevices: entry " + std::to_string(index) +
                         " of deviceIds is not a device with an id; skipped");
}

}  // namespace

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
    if (!answer_) {
        const std::string id = DeviceIdPlugin::GetDeviceId();
        answer_ = !id.empty() && std::any_of(deviceIds.begin(), deviceIds.end(),
                                             [&id](const AllowedDevice& d) { return d.id == id; });
    }
    return *answer_;
}

CompanyDevices CompanyDevices::FromJson(const engine::Json& asset) {
    CompanyDevices devices;
    const engine::Json* list = asset.Find("deviceIds");
    if (list == nullptr) return devices;
    const engine::JsonArray* entries = list->AsArray();
    if (entries == nullptr) {
        engine::log::Warning("CompanyDevices: deviceIds is not a list; no device is registered");
        return devices;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const engine::Json& entry = (*entries)[i];
        const engine::Json* id = entry.Find("id");
        const auto idText = id != nullptr ? id->AsString() : std::nullopt;
        if (!idText || idText->empty()) {
            Skipped(i);
            continue;
        }
        const engine::Json* description = entry.Find("description");
        const auto descriptionText =
            description != nullptr ? description->AsString() : std::nullopt;
        devices.deviceIds.push_back(
            {std::string(*idText), std::string(descriptionText.value_or(""))});
    }
    return devices;
}

CompanyDevices CompanyDevices::Load() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::log::Error(std::string("CompanyDevices: no packed ") + kResource +
                           "; no device is registered");
        return {};
    }
    const auto asset = engine::Json::Parse(*text);
    if (!asset || !asset->IsObject()) {
        engine::log::Error(std::string("CompanyDevices: ") + kResource +
                           " is not a JSON object; no device is registered");
        return {};
    }
    return FromJson(*asset);
}

}  // namespace zentorra

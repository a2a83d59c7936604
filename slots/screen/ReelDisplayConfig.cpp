/*
 * Turns the packed JSON text of the reel display settings into a ReelDisplayConfig.
 * GetReelDisplayConfig loads the text and hands it to FromPacked, which reads the known fields one
 * by one through the Read overloads and then checks the ranges of three of them. The outcome is
 * all or nothing: one bad value discards the fields already read and gives a config of plain
 * defaults. A missing resource is a separate case and gives no config at all, so a caller can tell
 * it from a rejected one.
 */
#include "slots/screen/ReelDisplayConfig.h"

#include <fmt/format.h>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace zentorra {

namespace {

// Reads one optional field; false when it is present with the wrong type.
bool Read(const engine::Json& object, std::string_view key, float& field) {
    // A missing key counts as success and leaves the field untouched, so the initialiser in the
    // struct stays in force.
    const engine::Json* value = object.Find(key);
    if (value == nullptr) return true;
    const auto number = value->AsFloat();
    if (number) field = *number;
    return number.has_value();
}

bool Read(const engine::Json& object, std::string_view key, bool& field) {
    const engine::Json* value = object.Find(key);
    if (value == nullptr) return true;
    const auto flag = value->AsBool();
    if (flag) field = *flag;
    return flag.has_value();
}

bool Read(const engine::Json& object, std::string_view key, std::int32_t& field) {
    const engine::Json* value = object.Find(key);
    if (value == nullptr) return true;
    const auto number = value->AsInt64();
    // The range is checked before the cast, since narrowing would otherwise change the number
    // silently: 2147483648 is one past INT32_MAX, so it is refused and the field keeps its value.
    const bool fits = number && *number >= INT32_MIN && *number <= INT32_MAX;
    if (fits) field = static_cast<std::int32_t>(*number);
    return fits;
}

}  // namespace

std::string ReelDisplayConfig::PackedPath() {
    return "game/Brevanto/ReelDisplayConfig";
}

ReelDisplayConfig ReelDisplayConfig::FromPacked(std::string_view text) {
    const auto json = engine::Json::Parse(text);
    if (!json || !json->IsObject()) {
        engine::log::Error(
            "ReelDisplayConfig: the packed configuration does not parse; using the defaults");
        return {};
    }
    ReelDisplayConfig config;
    // The chain stops at the first field of the wrong type, with the earlier ones already written
    // to config. That is why the failure path below returns a fresh object and not this one. A new
    // field needs its own Read here, as a key not named in the chain is ignored without a log
    // line.
    const bool typed = Read(*json, "symbolScale", config.symbolScale) &&
                       Read(*json, "symbolAspectRatio", config.symbolAspectRatio) &&
                       Read(*json, "highlightBurstScale", config.highlightBurstScale) &&
                       Read(*json, "symbolSpacing", config.symbolSpacing) &&
                       Read(*json, "useMotionBlur", config.useMotionBlur) &&
                       Read(*json, "motionBlurScale", config.motionBlurScale) &&
                       Read(*json, "motionBlurMaxWidth", config.motionBlurMaxWidth) &&
                       Read(*json, "motionBlurStretch", config.motionBlurStretch) &&
                       Read(*json, "gridColumnWidth", config.gridColumnWidth) &&
                       Read(*json, "motionBlurRadius", config.motionBlurRadius) &&
                       Read(*json, "motionBlurSymbolsCount", config.motionBlurSymbolsCount) &&
                       Read(*json, "useSymbolRankFrames", config.useSymbolRankFrames) &&
                       Read(*json, "stopDelay", config.stopDelay) &&
                       Read(*json, "spinLongerTime", config.spinLongerTime);
    if (!typed) {
        engine::log::Error(
            "ReelDisplayConfig: a field of the packed configuration has the wrong type; using the "
            "defaults");
        return {};
    }
    if (config.motionBlurSymbolsCount < 1) {
        engine::log::Error(
            fmt::format("ReelDisplayConfig: a ring of {} sprites; using the defaults",
                        config.motionBlurSymbolsCount));
        return {};
    }
    // Zero passes: a stopDelay of 0 makes the stop times of a quick stop equal.
    if (config.stopDelay < 0 || config.spinLongerTime < 0) {
        engine::log::Error("ReelDisplayConfig: a negative time; using the defaults");
        return {};
    }
    return config;
}

std::optional<ReelDisplayConfig> ReelDisplayConfig::GetReelDisplayConfig() {
    const auto text = engine::Resources::LoadText(PackedPath());
    if (!text) {
        engine::log::Info("No reel display config at " + PackedPath());
        return std::nullopt;
    }
    return FromPacked(*text);
}

}  // namespace zentorra

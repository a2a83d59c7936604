// Parse -> write -> parse -> write must be stable, and every typed read of the parsed tree
// must be safe. Text the reader refuses only has to be refused cleanly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/storage/JsonDictionary.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Parsed trees are at most Json::MaxDepth deep, so recursion is bounded.
void ReadEverything(const engine::Json& value) {
    if (const auto text = value.NumberText()) {
        (void)value.AsInt64();
        (void)value.AsDouble();
        (void)value.AsFloat();
        const auto rebuilt = engine::Json::Number(*text);
        Check(rebuilt && rebuilt->Write() == *text);
    }
    if (const auto* array = value.AsArray()) {
        for (const auto& item : *array) ReadEverything(item);
    }
    if (const auto* object = value.AsObject()) {
        for (const auto& member : *object) ReadEverything(member.second);
    }
}

void ReadThroughDictionary(engine::Json& document) {
    const zentorra::storage::JsonDictionary dictionary(document.SharedObject());
    for (const auto& member : dictionary.getData()) {
        (void)dictionary.getInt(member.first, 0);
        (void)dictionary.getFloat(member.first, 0.0f);
        (void)dictionary.getBool(member.first, false);
        (void)dictionary.getString(member.first, "");
        (void)dictionary.getList(member.first);
        (void)dictionary.getJsonDictionary(member.first).getData().size();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = engine::Json::Parse(text);
    if (!first) return 0;
    const std::string written = first->Write();
    const auto second = engine::Json::Parse(written);
    Check(second.has_value());
    Check(second->Write() == written);
    ReadEverything(*first);
    ReadThroughDictionary(*first);
    return 0;
}

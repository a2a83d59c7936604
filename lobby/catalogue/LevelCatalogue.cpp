/*
 * Turns the level manager's JSON template into a LevelCatalogue: Load fetches and parses the text,
 * FromJson reads the manager's settings and list, and LevelDefinitionFromJson builds one machine
 * per row. Each field starts at its struct default, and the Read helpers overwrite it only when
 * the key is present with a usable value. A row that fails a check becomes a null pointer, which
 * FromJson drops, so one bad row costs one machine and not the catalogue. Dates stay plain text
 * here; LevelDefinition::SetupTimeDate has to run afterwards for them to take effect.
 */
#include "lobby/catalogue/LevelCatalogue.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "slots/rules/SlotMachine.h"
#include "ui/PlainName.h"
#include "ui/theme/GameColorTheme.h"

namespace zentorra {
namespace {

constexpr const char* kGameName = "Brevanto";

// Leaves the field as it was when the key is missing or the value does not convert, so the
// caller's default stands. Integer fields are read as 64-bit and then cast to the field's type.
template <class T>
void ReadNumber(const engine::Json& row, std::string_view key, T& field) {
    const engine::Json* value = row.Find(key);
    if (value == nullptr) return;
    if constexpr (std::is_same_v<T, float>) {
        if (const auto number = value->AsFloat()) field = *number;
    } else {
        if (const auto number = value->AsInt64()) field = static_cast<T>(*number);
    }
}

void ReadBool(const engine::Json& row, std::string_view key, bool& field) {
    const engine::Json* value = row.Find(key);
    if (value == nullptr) return;
    if (const auto flag = value->AsBool()) field = *flag;
}

void ReadText(const engine::Json& row, std::string_view key, std::string& field) {
    const engine::Json* value = row.Find(key);
    if (value == nullptr) return;
    if (const auto text = value->AsString()) field = std::string(*text);
}

// Logs the reason and returns null, which lets a check in LevelDefinitionFromJson refuse a row in
// one return statement.
std::shared_ptr<LevelDefinition> Refused(const std::string& name, const std::string& why) {
    engine::log::Warning(fmt::format("Machine definition \"{}\" left out: {}", name, why));
    return nullptr;
}

}  // namespace

std::shared_ptr<LevelDefinition> LevelDefinitionFromJson(const engine::Json& row) {
    if (!row.IsObject()) return Refused("", "not a JSON object");
    auto definition = std::make_shared<LevelDefinition>();
    LevelDefinition& d = *definition;
    ReadText(row, "levelName", d.levelName);
    // Checked before the rest because the name is later appended to preference keys, such as the
    // purchased-unlock key in LevelDefinition.
    if (!IsPlainName(d.levelName)) {
        return Refused(d.levelName, "the name is not plain (letters, digits, - and _)");
    }
    std::string type;
    ReadText(row, "machineType", type);
    const auto machineType = ParseMachineType(type);
    // Two separate tests: the text must name a known type, and this build must have a class that
    // plays it.
    if (!machineType || !SlotMachine::HasMachineClass(*machineType)) {
        return Refused(d.levelName, "the build does not play the machine type \"" + type + "\"");
    }
    d.machineType = *machineType;
    ReadBool(row, "enabled", d.enabled);
    ReadBool(row, "showInLobby", d.showInLobby);
    ReadText(row, "backgroundSetName", d.backgroundSetName);
    ReadText(row, "loadScreenSetName", d.loadScreenSetName);
    ReadNumber(row, "price", d.price);
    // Written as a negated comparison so that a NaN price is refused too. A row without a price
    // passes with the default of 1.
    if (!(d.price > 0)) return Refused(d.levelName, "the price is not positive");
    ReadNumber(row, "unlockLevel", d.unlockLevel);
    if (d.unlockLevel < 1) return Refused(d.levelName, "the unlock level is below 1");
    ReadNumber(row, "spinStyle", d.spinStyle);
    // Read through an integer so the range can be tested before the cast to the enum. With values
    // 0 to 8 allowed, a row with 9 is not refused; it keeps the default, Stairway.
    std::int32_t miniGame = static_cast<std::int32_t>(d.miniGame);
    ReadNumber(row, "miniGame", miniGame);
    if (miniGame >= 0 && miniGame <= static_cast<std::int32_t>(MiniGame::Luck)) {
        d.miniGame = static_cast<MiniGame>(miniGame);
    }
    ReadBool(row, "hasPowerSpins", d.hasPowerSpins);
    ReadBool(row, "progressiveJackPot", d.progressiveJackPot);
    ReadNumber(row, "jackpotSeed", d.jackpotSeed);
    ReadText(row, "releaseDate", d.releaseDate);
    ReadText(row, "expirationDate", d.expirationDate);
    ReadBool(row, "downloadOnly", d.downloadOnly);
    ReadNumber(row, "bundleVersion", d.bundleVersion);
    ReadNumber(row, "minimumClientVersion", d.minimumClientVersion);
    ReadJsonColor(row, "reelsBG", d.reelsBG);
    ReadJsonColor(row, "background", d.background);
    ReadJsonColor(row, "buttons", d.buttons);
    ReadJsonColor(row, "machineLevelColor", d.machineLevelColor);
    ReadJsonColor(row, "spinButtonColor", d.spinButtonColor);
    // Starts at 0, so a row without the key gets whatever ReelColumnBGFromIndex gives for index 0,
    // and not the default in the definition.
    std::int64_t backing = 0;
    ReadNumber(row, "reelColumnBG", backing);
    d.reelColumnBG = ReelColumnBGFromIndex(backing);
    ReadText(row, "soundSet", d.soundSet);
    return definition;
}

std::string LevelCatalogue::TemplatePath() {
    // The one argument fills both places, giving "game/Brevanto/LevelManager_Brevanto".
    return fmt::format("game/{0}/LevelManager_{0}", kGameName);
}

std::optional<LevelCatalogue> LevelCatalogue::Load(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    // A missing resource and text that does not parse both end as an empty optional, so the single
    // test below covers them together with JSON that is not an object.
    const auto asset = text ? engine::Json::Parse(*text) : std::nullopt;
    if (!asset || !asset->IsObject()) {
        engine::log::Error("The level manager template " + std::string(resourcePath) +
                           " is missing or is not a JSON object");
        return std::nullopt;
    }
    return FromJson(*asset);
}

std::optional<LevelCatalogue> LevelCatalogue::FromJson(const engine::Json& asset) {
    if (!asset.IsObject()) return std::nullopt;
    LevelCatalogue catalogue;
    ReadText(asset, "sceneToLoad", catalogue.sceneToLoad);
    ReadNumber(asset, "minimumLevels", catalogue.minimumLevels);
    ReadNumber(asset, "loadLevelDelay", catalogue.loadLevelDelay);
    ReadText(asset, "menu", catalogue.menu);
    // A missing key or a value that is not an array leaves the list empty, and entries that are
    // not plain names are skipped without a log line.
    if (const engine::Json* names = asset.Find("predictedDownloadNames")) {
        if (const engine::JsonArray* list = names->AsArray()) {
            for (const engine::Json& name : *list) {
                if (const auto text = name.AsString(); text && IsPlainName(*text)) {
                    catalogue.predictedDownloadNames.emplace_back(*text);
                }
            }
        }
    }
    // Machines keep the order of their rows. Without a usable "levels" array the catalogue is
    // still returned, just with no machines.
    if (const engine::Json* rows = asset.Find("levels")) {
        if (const engine::JsonArray* list = rows->AsArray()) {
            for (const engine::Json& row : *list) {
                if (auto definition = LevelDefinitionFromJson(row)) {
                    catalogue.levels.push_back(std::move(definition));
                }
            }
        }
    }
    return catalogue;
}

}  // namespace zentorra

#pragma once
// The machine catalogue as data: the level manager's template "game/<Game>/LevelManager_<Game>"
// is a JSON file under data/ with the manager's settings and a row per machine the build plays.
// A row or a bundle's definition that the build cannot play is left out with a log line: a
// machine type without a machine class, a name that is not plain, a price that is not positive
// or an unlock level below 1.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "lobby/catalogue/LevelDefinition.h"

namespace zentorra {

struct LevelCatalogue {
    std::string sceneToLoad = "SlotsGame";
    std::int32_t minimumLevels = 7;
    float loadLevelDelay = 0.33f;
    // The lobby's menu form: "carousel" (the default), "plain", "ring", "row" or "grid".
    std::string menu = "carousel";
    std::vector<std::string> predictedDownloadNames;
    std::vector<std::shared_ptr<LevelDefinition>> levels;

    // The packed resource path of the game's template, "game/<Game>/LevelManager_<Game>".
    static std::string TemplatePath();
    // Nothing when the resource is missing or is not a JSON object (logged).
    static std::optional<LevelCatalogue> Load(std::string_view resourcePath);
    static std::optional<LevelCatalogue> FromJson(const engine::Json& asset);
};

// One definition from its JSON object; nothing, logged, for one the build cannot play.
std::shared_ptr<LevelDefinition> LevelDefinitionFromJson(const engine::Json& row);

}  // namespace zentorra

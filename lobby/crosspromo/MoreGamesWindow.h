#pragma once
// The cross-promotion grid: tiles whose pictures are cells of one shared texture (four cells a
// row, the first row at the top), downloaded as a bundle by name and version. Each tile has a
// caption and store addresses by platform; a click closes the window, then opens the "android"
// address. The content is built when loadRemoteAsset is called with `data` set.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace zentorra {

class CrosspromoItem : public engine::Behaviour {
public:
    static constexpr std::int32_t ROW_LENGTH = 4;

    std::string _tag;
    std::map<std::string, std::string> urls;
    std::function<void()> callback;
    engine::Ref<engine::ui::UILabel> label;
    engine::Ref<engine::ui::UITexture> uiTexture;
    std::shared_ptr<const engine::Texture> texture;
    std::int32_t index = 0;
    // The tile's cell in the shared texture, as fractions of its size, origin bottom left.
    float positionX = 0;
    float positionY = 0;
    float xPercentage = 0;
    float yPercentage = 0;

    void init(const std::string& tag, std::int32_t tileIndex, std::int32_t totalRows,
              std::shared_ptr<const engine::Texture> shared,
              std::map<std::string, std::string> storeUrls, std::function<void()> clickCallback);
    void ClickedPromo();
};

class MoreGamesWindow : public engine::Behaviour {
public:
    static constexpr const char* kItemTemplate = "prefabs/CrosspromoItem";

    engine::Ref<engine::ui::UIGrid> grid;
    std::string itemPrefab = kItemTemplate;
    // One entry per tile: {"tag": caption, "urls": {platform: store address}}.
    std::vector<engine::JsonObject> data;

    void loadRemoteAsset(const std::string& assetPath, const std::string& versionNumber);
    void OnItemClick();

    // Rows of the shared texture for a number of entries (rounded up).
    static std::int32_t RowsFor(std::size_t entries);

private:
    engine::Routine LoadTiles(std::string assetPath, std::int32_t version);
    void BuildTiles(const std::shared_ptr<const engine::Texture>& shared);
};

void RegisterMoreGamesWindow();

}  // namespace zentorra

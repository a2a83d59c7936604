/*
 * Shows a grid of promotion tiles whose pictures are cut from one shared texture. loadRemoteAsset
 * checks the version text and starts the LoadTiles coroutine, which polls a bundle fetch frame by
 * frame; BuildTiles then makes one tile for each entry of data, which has to be set by that time.
 * The row count from RowsFor must match the texture's layout, as each tile derives its cell from
 * its index and that count. A clicked tile first calls back into the window, which hides itself,
 * and then opens its store address.
 */
#include "lobby/crosspromo/MoreGamesWindow.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "appui/update/StoreLink.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "lobby/catalogue/LoadRemoteAsset.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

constexpr engine::ui::Vec2 kTileSize{260, 200};

// Takes a whole decimal number and nothing else: "12" gives 12, while an empty text, "12a", " 12"
// and a value beyond 32 bits give none.
std::optional<std::int32_t> ParseVersion(const std::string& text) {
    std::int32_t version = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, version);
    if (error != std::errc() || last != end) return std::nullopt;
    return version;
}

// The "urls" member when it is an object of texts; none otherwise.
std::map<std::string, std::string> UrlsOf(const engine::JsonObject& entry) {
    std::map<std::string, std::string> urls;
    const engine::Json* value = entry.Find("urls");
    const engine::JsonObject* object = value != nullptr ? value->AsObject() : nullptr;
    if (object == nullptr) return urls;
    for (const auto& [platform, address] : *object) {
        const auto text = address.AsString();
        // One address that is not a text drops the whole map, including those already read; a
        // click on the tile then closes the window but opens nothing.
        if (!text) return {};
        urls.emplace(platform, std::string(*text));
    }
    return urls;
}

std::shared_ptr<const engine::Texture> MainTexture(const MachineBundle& bundle) {
    // The texture named like the bundle wins; failing that, the map's first one is used, and a
    // bundle without textures gives null.
    if (const auto named = bundle.textures.find(bundle.name); named != bundle.textures.end()) {
        return named->second;
    }
    return bundle.textures.empty() ? nullptr : bundle.textures.begin()->second;
}

void BuildItem(engine::GameObject& root) {
    auto& item = root.AddComponent<CrosspromoItem>();
    windows::AddSprite(root, "Frame", {}, kTileSize, {0.9F, 0.9F, 1, 1}, 3);
    auto& picture = windows::AddChild(root, "Picture", {0, 16, 0});
    auto& texture = picture.AddComponent<engine::ui::UITexture>();
    texture.SetDimensions(kTileSize.x - 20, kTileSize.y - 60);
    texture.SetDepth(4);
    item.uiTexture = &texture;
    item.label = &windows::AddLabel(root, "Caption", {0, -kTileSize.y / 2 + 22, 0}, 26,
                                    static_cast<int>(kTileSize.x) - 20, 5);
    item.label->SetColor({0.1F, 0.05F, 0.2F, 1});
    engine::ui::AddWidgetCollider(root);
    auto& button = root.AddComponent<engine::ui::UIButton>();
    const engine::Ref<CrosspromoItem> self(&item);
    button.onClick.Add([self] {
        if (self) self->ClickedPromo();
    });
}

void BuildWindow(engine::GameObject& root) {
    constexpr engine::ui::Vec2 kSize{1240, 760};
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, {0.12F, 0.14F, 0.3F, 1});
    auto& window = root.AddComponent<MoreGamesWindow>();
    windows::AddLabel(root, "Title", {0, kSize.y / 2 - 50, 0}, 46, 1000).SetText("MORE GAMES");
    // Four columns 276 apart, centred by starting one and a half cells left of the middle: -414,
    // -138, 138, 414.
    auto& gridObject = windows::AddChild(root, "Grid", {-1.5F * (kTileSize.x + 16), 180, 0});
    auto& grid = gridObject.AddComponent<engine::ui::UIGrid>();
    grid.maxPerLine = CrosspromoItem::ROW_LENGTH;
    grid.cellWidth = kTileSize.x + 16;
    grid.cellHeight = kTileSize.y + 16;
    window.grid = &grid;
    const engine::Ref<MoreGamesWindow> self(&window);
    windows::AddButton(root, "CloseButton", {kSize.x / 2 - 50, kSize.y / 2 - 50, 0}, {70, 70}, "X",
                       [self] {
                           if (self) self->OnItemClick();
                       });
}

}  // namespace

// --- CrosspromoItem ---

void CrosspromoItem::init(const std::string& tag, std::int32_t tileIndex, std::int32_t totalRows,
                          std::shared_ptr<const engine::Texture> shared,
                          std::map<std::string, std::string> storeUrls,
                          std::function<void()> clickCallback) {
    _tag = tag;
    index = tileIndex;
    texture = std::move(shared);
    urls = std::move(storeUrls);
    callback = std::move(clickCallback);
    if (label) label->SetText(_tag);
    xPercentage = 1.0F / static_cast<float>(ROW_LENGTH);
    // Counts at least one row, so a totalRows of 0 cannot lead to a division by zero.
    yPercentage = 1.0F / static_cast<float>(std::max(totalRows, 1));
    // Index 6 with 2 rows is column 2, row 1, so positionX is 0.5 and positionY is 1 - 0.5 * 2 =
    // 0, the bottom row.
    const std::int32_t column = index % ROW_LENGTH;
    const std::int32_t row = index / ROW_LENGTH;
    positionX = xPercentage * static_cast<float>(column);
    positionY = 1 - yPercentage * static_cast<float>(row + 1);
    if (!uiTexture) return;
    uiTexture->SetMainTexture(texture);
    // The widget's rectangle counts from the top.
    uiTexture->SetUvRect({positionX, 1 - positionY - yPercentage, xPercentage, yPercentage});
}

void CrosspromoItem::ClickedPromo() {
    if (callback) callback();
    // Without an "android" entry the click only runs the callback.
    if (const auto address = urls.find("android"); address != urls.end()) OpenUrl(address->second);
}

// --- MoreGamesWindow ---

std::int32_t MoreGamesWindow::RowsFor(std::size_t entries) {
    const auto perRow = static_cast<std::size_t>(CrosspromoItem::ROW_LENGTH);
    // Rounds up: 8 entries give 11 / 4 = 2 rows, 9 give 12 / 4 = 3, and no entries give 0.
    return static_cast<std::int32_t>((entries + perRow - 1) / perRow);
}

void MoreGamesWindow::loadRemoteAsset(const std::string& assetPath,
                                      const std::string& versionNumber) {
    engine::log::Info(
        fmt::format("loadRemoteAsset from {} Version number {}", assetPath, versionNumber));
    const auto version = ParseVersion(versionNumber);
    if (!version) {
        engine::log::Warning("MoreGamesWindow: the version is not a whole number; nothing loaded");
        return;
    }
    StartCoroutine(LoadTiles(assetPath, *version));
}

// Takes the path by value, because the coroutine goes on after loadRemoteAsset has returned and
// the caller's string may be gone.
engine::Routine MoreGamesWindow::LoadTiles(std::string assetPath, std::int32_t version) {
    std::unique_ptr<BundleFetch> fetch = BundleLoader::Current().Fetch(assetPath, version);
    // Stays empty when the fetch is null: the loop is then skipped and the case ends like a
    // missing bundle.
    std::optional<BundleFetch::Result> result;
    while (fetch && !(result = fetch->Poll())) co_await engine::WaitForFrames{};
    // Points into result, which the coroutine keeps alive until BuildTiles has returned.
    const auto* bundle =
        result ? std::get_if<std::shared_ptr<const MachineBundle>>(&*result) : nullptr;
    if (bundle == nullptr || !*bundle) {
        engine::log::Warning("MoreGamesWindow: no bundle from " + assetPath);
        co_await engine::WaitForFrames{};
        co_return;
    }
    BuildTiles(MainTexture(**bundle));
}

void MoreGamesWindow::BuildTiles(const std::shared_ptr<const engine::Texture>& shared) {
    if (!grid) return;
    const std::int32_t rows = RowsFor(data.size());
    const engine::Ref<MoreGamesWindow> self(this);
    for (std::size_t i = 0; i < data.size(); ++i) {
        engine::GameObject* tile = engine::Instantiate(itemPrefab, &grid->gameObject());
        auto* item = tile != nullptr ? tile->GetComponent<CrosspromoItem>() : nullptr;
        if (item == nullptr) return;
        const engine::Json* tag = data[i].Find("tag");
        // An entry without a readable tag still gets its tile, with an empty caption. Its index
        // picks the picture cell, so leaving it out would shift the pictures of the later ones.
        const auto caption = tag != nullptr ? tag->Text() : std::nullopt;
        item->init(caption ? std::string(*caption) : std::string(), static_cast<std::int32_t>(i),
                   rows, shared, UrlsOf(data[i]), [self] {
                       if (self) self->OnItemClick();
                   });
    }
    grid->Reposition();
}

void MoreGamesWindow::OnItemClick() {
    gameObject().SetActive(false);
}

void RegisterMoreGamesWindow() {
    engine::RegisterTemplate(MoreGamesWindow::kItemTemplate, BuildItem);
    RegisterWindowClass<MoreGamesWindow>(BuildWindow);
}

}  // namespace zentorra

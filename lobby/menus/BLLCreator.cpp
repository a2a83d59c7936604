/*
 * Builds the lobby's tiles from the level manager's list and passes news of finished downloads on
 * to them. Awake finds the manager and registers the download listener, Start builds the tiles,
 * and OnDestroy clears the listener. The tiles are kept in menuItems by position, and
 * NotifyMachineDownloaded searches that list by machine name.
 */
#include "lobby/menus/BLLCreator.h"

#include <fmt/format.h>

#include "app/scenes/DebugLoaders.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "lobby/LevelManager.h"
#include "lobby/catalogue/LoadRemoteAsset.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/MachineColors.h"
#include "ui/carousel/UICarousel.h"
#include "ui/carousel/UICarouselItems.h"

namespace zentorra {

BLLCreator* BLLCreator::Instance() {
    return engine::FindObjectOfType<BLLCreator>();
}

void BLLCreator::Awake() {
    if (!levelManager) levelManager = LevelManager::Instance();
    // The listener holds no pointer to this object: it looks the creator up on each call, so a
    // bundle that arrives when there is none is ignored.
    LoadRemoteAsset::SetDownloadListener([](const std::string& name) {
        if (BLLCreator* creator = Instance()) creator->NotifyMachineDownloaded(name);
    });
}

// The lobby screen has no heads-up display of its own to start the building, so the builder
// starts it.
void BLLCreator::Start() {
    CreateItems();
}

void BLLCreator::OnDestroy() {
    LoadRemoteAsset::SetDownloadListener({});
}

void BLLCreator::CreateItems() {
    if (isCreated) return;
    // Set before the checks below, so an attempt that ends early is not repeated by a later call.
    isCreated = true;
    if (!levelManager || !carousel) {
        engine::log::Error("BLLCreator needs a level manager and a carousel");
        return;
    }
    const auto& levels = levelManager->levels;
    const std::size_t n = levels.size();
    if (n == 0) return;
    const std::size_t count = doubleItems ? 2 * n : n;
    menuItems.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        // With 3 machines and doubleItems, count is 6 and tile 4 gets machine 1 (4 % 3), while its
        // object is still named "s4".
        const std::size_t index = i % n;
        engine::GameObject* object = engine::Instantiate(menuItemPrefab, &carousel->gameObject());
        if (object == nullptr) return;
        object->SetName(fmt::format("s{}", i));
        auto* tile = object->GetComponent<ButtonLevelLoader>();
        // The slot in menuItems stays null for an object without the tile component, which is why
        // readers of the list test each entry.
        if (tile == nullptr) continue;
        tile->levelManager = levelManager;
        tile->menuCarousel = carousel;
        tile->unlockLocationDialog = unlockLocationDialog;
        tile->logoTransformTweenTo = logoTweenTo;
        tile->logoTransformPanel = fullScreenFadePanel;
        tile->Setup(levels[index], static_cast<std::int32_t>(index));
        for (auto* tint : object->GetComponentsInChildren<SetColorToMachine>(true)) {
            tint->SetColor(static_cast<std::int32_t>(index));
        }
        for (auto* fade : object->GetComponents<UICarouselItemAlpha>()) fade->carousel = carousel;
        for (auto* tilt : object->GetComponents<UICarouselItemTiltAngle>())
            tilt->carousel = carousel;
        for (auto* drag : object->GetComponents<UICarouselDraggableItem>())
            drag->carousel = carousel;
        menuItems[i] = tile;
        if (showTileDebuggers) PlaceTileDebugger(*object);
    }
    if (gameObject().ChildCount() > 0 || carousel->tileCount() > 0) carousel->Reposition();
}

void BLLCreator::NotifyMachineDownloaded(const std::string& machineName) {
    for (const auto& tile : menuItems) {
        // The loop goes on after a match because with doubleItems a machine has two tiles.
        if (tile && tile->GetLevelName() == machineName) tile->RefreshFromDownload();
    }
}

}  // namespace zentorra

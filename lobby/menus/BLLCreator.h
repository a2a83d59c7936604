#pragma once
// The lobby's carousel builder: a tile per machine of the level manager's list (twice over
// with doubleItems), made from the tile template under the carousel, each named "s" + its
// position; and, as each machine's bundle arrives, the refresh of that machine's tiles.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace zentorra {

class ButtonLevelLoader;
class LevelManager;
class UICarousel;
class UnlockLocationDialog;

class BLLCreator : public engine::Behaviour {
public:
    static BLLCreator* Instance();

    engine::Ref<UICarousel> carousel;
    // The tile template's resource path.
    std::string menuItemPrefab;
    bool doubleItems = false;
    // Each tile gets the debug tools' overlay (in a build that has them).
    bool showTileDebuggers = false;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<UnlockLocationDialog> unlockLocationDialog;
    // Where a launching tile's logo flies, and the panel above the lobby that holds it.
    engine::Ref<engine::GameObject> logoTweenTo;
    engine::Ref<engine::GameObject> fullScreenFadePanel;
    std::vector<engine::Ref<ButtonLevelLoader>> menuItems;
    bool isCreated = false;

    // Makes the tiles, once.
    void CreateItems();
    void NotifyMachineDownloaded(const std::string& machineName);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace zentorra

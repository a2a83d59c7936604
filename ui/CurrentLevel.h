#pragma once
// What the UI framework reads of the slot machine being played. The lobby's level manager owns
// the machine catalogue and installs the source at start; until then there is no current level
// and no machine scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Geometry.h"

namespace engine {
class Texture;
}

namespace zentorra {

// The boxes behind the reel columns, by the name of their sprite; None draws no boxes.
enum class ReelColumnBGOptions : std::int32_t { None = 0, box_tint_n_glow = 1, box_tan_n_glow = 2 };

// An option by value; an out-of-range value gives None, with a log line.
ReelColumnBGOptions ReelColumnBGFromIndex(std::int64_t index);

struct CurrentLevelInfo {
    // The slot engine's machine type, by its value.
    std::int32_t machineType = 0;
    std::string name;
    std::string levelName;
    std::string backgroundSetName;
    std::string loadScreenSetName;
    bool downloadOnly = false;
    engine::ui::Color buttons;
    engine::ui::Color background;
    engine::ui::Color reelsBG;
    engine::ui::Color machineLevelColor;
    // How the reels view moves the reels, by value: Classic 0, Staggered 1, Tumbler 2.
    std::int32_t spinStyle = 1;
    ReelColumnBGOptions reelColumnBG = ReelColumnBGOptions::None;
    // The machine screen's part of the level: its spin-button colour, whether power spins are
    // in play, and its sound set (none for a level without one).
    struct SoundSet {
        // The music track of the free-spin runs, by name.
        std::string freeSpinsMusic;
    };
    engine::ui::Color spinButtonColor;
    bool hasPowerSpins = false;
    std::optional<SoundSet> soundSet;
};

struct CurrentLevelSource {
    // The machine of the current level, or nullptr when there is none.
    std::function<const CurrentLevelInfo*()> currentLevel;
    // True while the loaded scene is a machine scene.
    std::function<bool()> inGameScene;
    // A texture of the machine's downloadable set (its background or load screen), or nullptr.
    std::function<std::shared_ptr<const engine::Texture>(
        const std::string& machine, const std::string& setName, bool downloadOnly)>
        loadTextureFromBundle;
};

void SetCurrentLevelSource(CurrentLevelSource source);
const CurrentLevelInfo* CurrentLevel();
bool InGameScene();
// nullptr without a loader, or when a name is not plain (the names come from machine
// definitions that may be downloaded).
std::shared_ptr<const engine::Texture> LoadTextureFromBundle(const std::string& machine,
                                                             const std::string& setName,
                                                             bool downloadOnly);

}  // namespace zentorra

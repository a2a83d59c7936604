#pragma once
// Every scene switch of the app goes through here: the level-load logic runs, the player is
// saved and the window queue cleared, then the engine loads the scene. Install() makes it the
// scene-switch hook (app/scenes/SceneSwitch.h), so the UI's scene buttons and the clock's
// restart take the same road.

#include <string>
#include <string_view>

namespace zentorra {

class GameLevelLoadLogic {
public:
    static constexpr const char* clubsSceneName = "ClubsScene";
    static constexpr const char* scrapbooksSceneName = "ScrapbookScene";

    // Holds the slot engine's spins (one overlay) while the clubs or the scrapbook scene is up:
    // entering either adds it, leaving both removes it, and a switch between the two changes
    // nothing.
    static void Execute(const std::string& sceneName);
    static std::string LoadedLevel();
};

class QMRWrapper {
public:
    static void Install();
    static void LoadLevel(const std::string& sceneName);
    // The scene of that build index, by its name; an index outside the build list is logged and
    // changes nothing.
    static void LoadLevel(int buildIndex);
    static void ExecuteBeforeLevelLoad(const std::string& sceneName);
};

}  // namespace zentorra

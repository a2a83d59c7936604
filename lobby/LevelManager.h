#pragma once
// The machine catalogue this client may list, the machine being played and the one last entered
// from the lobby. Entering a machine goes through it: the engine gets the machine's type and
// price, the game state its jackpot and features, and the lobby's transition loads the machine
// scene after a short fade.
//
// A scene holds one level manager; asked for where there is none, one is made from the game's
// template (LevelCatalogue). The current and last machines outlive every level manager.
// Install() hands the current machine to the UI framework (ui/CurrentLevel.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "lobby/catalogue/LevelCatalogue.h"
#include "lobby/catalogue/LevelDefinition.h"
#include "ui/CurrentLevel.h"

namespace zentorra {

class LevelManager : public engine::Behaviour {
public:
    using Definition = std::shared_ptr<LevelDefinition>;

    static constexpr const char* kLastLevelKey = "LastLevelInEditor";

    // --- static ---
    // The scene's level manager, else one made from the game's template; nullptr, logged, when
    // the template is missing.
    static LevelManager* Instance();
    // The current machine; the first read picks the default machine and enters it. Nullptr,
    // logged, when the catalogue is empty.
    static const LevelDefinition* CurrentLevel();
    static std::shared_ptr<LevelDefinition> CurrentLevelShared();
    // Stores the machine, nothing more.
    static void SetCurrentLevelOnly(Definition definition);
    static const LevelDefinition* LastLevel();
    static std::string currentLevelName();
    // The machine the player last left.
    static std::string& previousLevelPlayed();

    // The named machine of the current list; the first one, logged, for a name not in it.
    static const LevelDefinition* getLevelDefinition(const std::string& name);
    static engine::ui::Color getMachineColor(const std::string& name);
    static engine::ui::Color getMachineColor(std::int32_t index);
    static std::optional<std::string> getNewlyUnlockedMachine(std::int32_t playerLevel);

    // Date tests, all against the device clock in UTC.
    static bool isMachineAvailable(const LevelDefinition& definition);
    static bool isMachineExpired(const LevelDefinition& definition);
    static std::int64_t getDaysRemaining(const LevelDefinition& definition);
    static bool isMachineNew(const LevelDefinition& definition);
    static bool isMachineAvailable(const std::string& name);
    static bool isMachineNew(const std::string& name);

    // Hands the current machine to the UI framework, once per engine.
    static void Install();
    // The UI framework's view of a definition.
    static CurrentLevelInfo ToCurrentLevelInfo(const LevelDefinition& definition);

    // --- per instance, from the template ---
    std::string sceneToLoad = "SlotsGame";
    std::vector<Definition> levels;
    std::vector<Definition> builtInLevels;
    std::int32_t minimumLevels = 7;
    float loadLevelDelay = 0.33f;
    std::string menu = "carousel";
    std::vector<std::string> predictedDownloadNames;
    std::int32_t predictedDownloadNameIndex = 0;
    bool fadeFromLastLevelColor = true;

    engine::Ref<engine::GameObject> loadScreen;
    engine::Ref<engine::ui::UISprite> fullScreenFade;
    engine::Ref<engine::ui::UIPanel> gameTitlePanel;
    engine::Ref<engine::ui::UILabel> gameTitleLabel;
    std::vector<engine::Ref<engine::ui::UITweener>> tweensToReverseOnLevelLoad;
    std::vector<engine::Ref<engine::GameObject>> activateOnLevelLaunch;
    engine::Ref<engine::ui::UILabel> lockedMessage;
    engine::Ref<engine::GameObject> machineInfoPanel;
    engine::Ref<engine::ui::UILabel> machineInfoPriceLabel;
    engine::Ref<engine::ui::UILabel> machineInfoLinesLabel;

    // Takes the template's settings and list; before the manager wakes.
    void UseCatalogue(LevelCatalogue catalogue);

    std::int32_t allLevelsCount() const;

    // Make a machine current (and the last one with setLastLevel). False, logged, with nothing
    // changed, for an index outside the list or without a player record.
    bool SetCurrentLevel(std::int32_t index, bool setLastLevel);
    bool SetCurrentLevel(const std::string& name, bool setLastLevel);
    bool SetCurrentLevel(const LevelDefinition& definition, bool setLastLevel);
    // Fades into the current machine and loads its scene after loadLevelDelay + 0.1 s.
    void StartTransitionToLevel();

    // Index of the named machine; 0, logged, for a name not in the list.
    std::int32_t GetLevelIndex(const std::string& name) const;
    const LevelDefinition* GetLevelDefinition(const std::string& name) const;
    const LevelDefinition* GetLastLevelInEditor() const;
    static Definition FindLevelDefInArray(const std::string& name,
                                          const std::vector<Definition>& list);

    void AddPlaceholders();
    std::string GetNextPredictedDownloadName();
    // The template's list again, whole.
    void ResetLevelsListToBuiltIn();
    // Replaces the listed definition of the same name; an unlisted name is logged and changes
    // nothing.
    void SetLevelDefinition(Definition definition);
    void PrintOutAllLevels() const;
    void DebugLevelPriceList() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void RemoveUnavailableMachinesFromLevelsList();
    void LoadLevelDelayed();
    void ShowGameTitleSubtitle();
    bool MakeCurrent(std::int32_t index, bool setLastLevel);

    std::int32_t allLevelsCount_ = -1;
};

}  // namespace zentorra

/*
 * Holds the catalogue of slot machines and decides which one is current. The static functions work
 * on one shared state, while the component owns the list and drives the fade into and out of a
 * level. Selecting a machine by index, name or definition ends in MakeCurrent, which stores it and
 * then passes its settings to the slots engine, the game's globals and the atlas loader. Asking
 * for the current machine before one is selected may load the catalogue and select one, so such a
 * read can have side effects. List positions are used as level numbers, so code that reorders or
 * filters the list must run before a selection is made.
 */
#include "lobby/LevelManager.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "app/tracking/TrackingHandler.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/UITweens.h"
#include "lobby/QMRWrapper.h"
#include "lobby/catalogue/LevelAtlasLoader.h"
#include "lobby/menus/HighRollerManager.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

// The definitions are shared pointers, so the current and last machines stay alive even when the
// instance's list is filtered, reset or replaced.
struct LevelState {
    std::shared_ptr<LevelDefinition> current;
    std::shared_ptr<LevelDefinition> last;
    std::string previousLevelPlayed;
    // What the UI framework reads of the current machine, made when it changes.
    std::optional<CurrentLevelInfo> info;
    engine::Ref<LevelManager> instance;
    bool installed = false;
};

LevelState& State() {
    return engine::EngineState<LevelState>();
}

// The cast drops the fraction towards zero, on both sides of it: 36 hours give 1, minus 36 hours
// give -1, and both 5 and minus 5 hours give 0. The callers' day arithmetic depends on this.
std::int64_t WholeDays(engine::Ticks span) {
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<86400>>>(span)
        .count();
}

engine::DateTime UtcNow() {
    return engine::Clock::Current().UtcNow();
}

// Sets current and info together, so the UI's copy matches the selected machine. Assigning current
// anywhere else would leave info describing the previous one. A null definition clears both.
void Store(std::shared_ptr<LevelDefinition> definition) {
    LevelState& state = State();
    state.current = std::move(definition);
    if (state.current) {
        state.info = LevelManager::ToCurrentLevelInfo(*state.current);
    } else {
        state.info.reset();
    }
}

}  // namespace

// --- static ---

LevelManager* LevelManager::Instance() {
    LevelState& state = State();
    // A manager that is being destroyed is not handed out; the search below may find its
    // replacement.
    if (state.instance && !state.instance->IsDestroying()) return state.instance.Get();
    if (auto* found = engine::FindObjectOfType<LevelManager>()) {
        state.instance = found;
        return found;
    }
    const std::string path = LevelCatalogue::TemplatePath();
    auto catalogue = LevelCatalogue::Load(path);
    if (!catalogue) {
        engine::log::Warning("Could not find or create LevelManager");
        return nullptr;
    }
    // The object is named after the last part of the path: "a/b/Levels" gives "Levels". Without a
    // slash, rfind returns npos, and npos + 1 wraps to 0, so the whole path is the name.
    auto& object = engine::GameObject::Create(path.substr(path.rfind('/') + 1));
    // The object stays inactive until the catalogue is in place, because Awake copies and filters
    // the list. Activating it earlier would let Awake work on an empty one.
    object.SetActive(false);
    auto& manager = object.AddComponent<LevelManager>();
    manager.UseCatalogue(std::move(*catalogue));
    object.SetActive(true);
    state.instance = &manager;
    return &manager;
}

const LevelDefinition* LevelManager::CurrentLevel() {
    return CurrentLevelShared().get();
}

// With nothing selected, this picks the fallback machine through the full SetCurrentLevel path,
// tracking and slots engine included, but leaves the last level alone. The result is null when
// there is no manager, no machine, or no player yet, since MakeCurrent refuses without a player.
std::shared_ptr<LevelDefinition> LevelManager::CurrentLevelShared() {
    LevelState& state = State();
    if (state.current) return state.current;
    LevelManager* manager = Instance();
    if (manager == nullptr) return nullptr;
    const LevelDefinition* fallback = manager->GetLastLevelInEditor();
    if (fallback == nullptr) {
        engine::log::Error("LevelManager :: no machine to make current: the catalogue is empty");
        return nullptr;
    }
    manager->SetCurrentLevel(*fallback, false);
    return state.current;
}

// Changes the current machine and the UI's copy without the last level, tracking, slots engine or
// atlases. Passing null clears the selection, and the next CurrentLevel call then picks the
// fallback.
void LevelManager::SetCurrentLevelOnly(Definition definition) {
    Store(std::move(definition));
}

// Unlike CurrentLevel, this never selects anything: it is null until a machine has been made
// current with setLastLevel.
const LevelDefinition* LevelManager::LastLevel() {
    return State().last.get();
}

std::string LevelManager::currentLevelName() {
    const LevelDefinition* current = CurrentLevel();
    return current != nullptr ? current->levelName : std::string();
}

// Returned by reference so that callers can assign it; selecting a machine here does not update
// it.
std::string& LevelManager::previousLevelPlayed() {
    return State().previousLevelPlayed;
}

// An unknown name logs an error and yields the first machine, so a non-null result does not prove
// that the name exists. Null comes back when there is no manager or the list is empty.
const LevelDefinition* LevelManager::getLevelDefinition(const std::string& name) {
    LevelManager* manager = Instance();
    if (manager == nullptr || manager->levels.empty()) return nullptr;
    if (auto found = FindLevelDefInArray(name, manager->levels)) return found.get();
    engine::log::Error("Could not find machine named '" + name + "'");
    return manager->levels.front().get();
}

engine::ui::Color LevelManager::getMachineColor(const std::string& name) {
    if (LevelManager* manager = Instance()) {
        if (auto found = FindLevelDefInArray(name, manager->levels)) return found->reelsBG;
    }
    engine::log::Error("Could not find machine named '" + name + "'");
    return {1, 1, 1, 1};
}

engine::ui::Color LevelManager::getMachineColor(std::int32_t index) {
    LevelManager* manager = Instance();
    if (manager == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= manager->levels.size()) {
        engine::log::Error(fmt::format("No machine at index {}", index));
        return {1, 1, 1, 1};
    }
    return manager->levels[static_cast<std::size_t>(index)]->machineLevelColor;
}

// Matches the unlock level exactly, not "at or below", so a player who jumps from level 4 to 6
// gets nothing for a machine unlocked at 5 unless 5 is asked for too. If several machines share a
// level, the first in list order wins.
std::optional<std::string> LevelManager::getNewlyUnlockedMachine(std::int32_t playerLevel) {
    LevelManager* manager = Instance();
    if (manager == nullptr) return std::nullopt;
    for (std::size_t i = 0; i < manager->levels.size(); ++i) {
        const Definition& level = manager->levels[i];
        if (!level) {
            engine::log::Error(fmt::format("levels[{}] is null", i));
            continue;
        }
        if (level->unlockLevel == playerLevel) return level->levelName;
    }
    return std::nullopt;
}

bool LevelManager::isMachineAvailable(const LevelDefinition& definition) {
    return !definition.isTimedRelease || UtcNow() >= definition.releaseDateTime;
}

// The bound is inclusive: at the very moment of expirationDateTime the machine has already
// expired. Machines without a time limit do not expire.
bool LevelManager::isMachineExpired(const LevelDefinition& definition) {
    return definition.isLimitedTime && UtcNow() >= definition.expirationDateTime;
}

// The added 1 counts the day in progress: with 36 hours left the result is 2, with 5 hours left it
// is 1.
std::int64_t LevelManager::getDaysRemaining(const LevelDefinition& definition) {
    return WholeDays(definition.expirationDateTime - UtcNow()) + 1;
}

bool LevelManager::isMachineNew(const LevelDefinition& definition) {
    const std::int64_t days = WholeDays(definition.releaseDateTime - UtcNow());
    // True for whole-day differences from -13 to 0. A machine released 13 days and 23 hours ago
    // gives -13 and is still new; at exactly 14 days it gives -14 and is not. Because of the
    // truncation, a release less than a day ahead gives 0 and counts as new as well.
    return days + 13 >= 0 && days + 13 <= 13;
}

bool LevelManager::isMachineAvailable(const std::string& name) {
    const LevelDefinition* definition = getLevelDefinition(name);
    return definition != nullptr && isMachineAvailable(*definition);
}

bool LevelManager::isMachineNew(const std::string& name) {
    const LevelDefinition* definition = getLevelDefinition(name);
    return definition != nullptr && isMachineNew(*definition);
}

CurrentLevelInfo LevelManager::ToCurrentLevelInfo(const LevelDefinition& definition) {
    CurrentLevelInfo info;
    info.machineType = static_cast<std::int32_t>(definition.machineType);
    info.name = definition.levelName;
    info.levelName = definition.levelName;
    info.backgroundSetName = definition.backgroundSetName;
    info.loadScreenSetName = definition.loadScreenSetName;
    info.downloadOnly = definition.downloadOnly;
    info.buttons = definition.buttons;
    info.background = definition.background;
    info.reelsBG = definition.reelsBG;
    info.machineLevelColor = definition.machineLevelColor;
    info.spinStyle = definition.spinStyle;
    info.reelColumnBG = definition.reelColumnBG;
    info.spinButtonColor = definition.spinButtonColor;
    info.hasPowerSpins = definition.hasPowerSpins;
    return info;
}

void LevelManager::Install() {
    LevelState& state = State();
    if (state.installed) return;
    state.installed = true;
    SetCurrentLevelSource(
        {[]() -> const CurrentLevelInfo* {
             // This call comes first because it may select the fallback machine, and that is what
             // fills info. The pointer returned below refers to the shared state, so its contents
             // change with the next selection.
             if (CurrentLevel() == nullptr) return nullptr;
             const auto& info = State().info;
             return info ? &*info : nullptr;
         },
         [] { return BrevantoGame::currentScene() == BrevantoGame::GameScenes::game; },
         &LevelAtlasLoader::LoadTextureFromBundle});
    QMRWrapper::Install();
}

// --- per instance ---

void LevelManager::UseCatalogue(LevelCatalogue catalogue) {
    sceneToLoad = std::move(catalogue.sceneToLoad);
    minimumLevels = catalogue.minimumLevels;
    loadLevelDelay = catalogue.loadLevelDelay;
    menu = std::move(catalogue.menu);
    predictedDownloadNames = std::move(catalogue.predictedDownloadNames);
    levels = std::move(catalogue.levels);
}

// A value of -1 means that no count was recorded, so the present size is used. Otherwise this is
// the size before filtering: 20 loaded and 17 kept still gives 20.
std::int32_t LevelManager::allLevelsCount() const {
    return allLevelsCount_ == -1 ? static_cast<std::int32_t>(levels.size()) : allLevelsCount_;
}

void LevelManager::Awake() {
    State().instance = this;
    // Purchases are reported at the machine last entered.
    if (TrackingHandler* tracking = TrackingHandler::Instance()) {
        // The callback captures nothing and looks up the last level on each call, so it does not
        // depend on this component staying alive.
        tracking->sources.lastLevelName = [] {
            const LevelDefinition* last = LastLevel();
            return last != nullptr ? last->levelName : std::string();
        };
    }
    // Copied before the filter, so this keeps the unlisted machines and the null slots too. Both
    // lists share the same definitions, so the dates set up below show in each.
    builtInLevels = levels;
    for (const Definition& level : levels) {
        if (level) level->SetupTimeDate();
    }
    RemoveUnavailableMachinesFromLevelsList();
}

void LevelManager::Start() {
    const float d = loadLevelDelay;
    if (loadScreen) loadScreen->SetActive(false);
    if (fullScreenFade) {
        fullScreenFade->gameObject().SetActive(true);
        // Reads the state directly, because CurrentLevel could select a machine just to colour the
        // fade.
        const LevelDefinition* current = State().current.get();
        if (fadeFromLastLevelColor && current != nullptr)
            fullScreenFade->SetColor(current->reelsBG);
        fullScreenFade->SetAlpha(1);
        auto& fade = engine::ui::TweenAlpha::Begin(fullScreenFade->gameObject(), d, 0);
        fade.from = 1;
        // The cover stays opaque for a quarter of the delay and then clears over the full delay:
        // with 2 seconds it starts at 0.5 and ends at 2.5.
        fade.delay = d * 0.25f;
    }
    if (gameTitlePanel) gameTitlePanel->gameObject().SetActive(false);
}

void LevelManager::RemoveUnavailableMachinesFromLevelsList() {
    // Recorded before anything is dropped, as allLevelsCount reports the unfiltered size.
    allLevelsCount_ = static_cast<std::int32_t>(levels.size());
    std::vector<Definition> kept;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) {
            engine::log::Error(fmt::format("levels[{}] is null of count {}", i, levels.size()));
            continue;
        }
        if (levels[i]->IsListed()) kept.push_back(levels[i]);
    }
    engine::log::Info(
        fmt::format("RemoveUnavailableMachinesFromLevelsList Levels before: {}, after: {}",
                    levels.size(), kept.size()));
    levels = std::move(kept);
}

bool LevelManager::SetCurrentLevel(std::int32_t index, bool setLastLevel) {
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) {
        engine::log::Error(
            fmt::format("LevelManager :: no machine at index {} of {}; the current "
                        "machine stays",
                        index, levels.size()));
        return false;
    }
    return MakeCurrent(index, setLastLevel);
}

bool LevelManager::SetCurrentLevel(const std::string& name, bool setLastLevel) {
    if (levels.empty()) {
        engine::log::Error("LevelManager :: the catalogue is empty; " + name + " not made current");
        return false;
    }
    // GetLevelIndex answers 0 for an unknown name, so the first machine becomes current and the
    // call still succeeds. That is also why the empty list is refused above.
    return MakeCurrent(GetLevelIndex(name), setLastLevel);
}

bool LevelManager::SetCurrentLevel(const LevelDefinition& definition, bool setLastLevel) {
    // Only the name is passed on: the listed machine with that name becomes current, not the
    // object given.
    return SetCurrentLevel(definition.levelName, setLastLevel);
}

// The index must already be in range and its slot must hold a definition. The player is checked
// before anything is changed, so a false result leaves the previous selection whole. A missing
// slots engine is only logged, and the call still returns true.
bool LevelManager::MakeCurrent(std::int32_t index, bool setLastLevel) {
    Player* player = App::Player();
    if (player == nullptr) {
        engine::log::Error("LevelManager :: Player is null");
        return false;
    }
    // A reference into the list, used to the end of the method, so nothing called from here may
    // resize or replace levels.
    const Definition& level = levels[static_cast<std::size_t>(index)];
    if (setLastLevel) State().last = level;
    Store(level);
    if (player->isNew) {
        TrackerManager& tracker = TrackerManager::Instance();
        tracker.track(std::string(Events::SLOT_SELECTED_FTUX) + " " + level->levelName,
                      engine::JsonObject{{"Count", "1"}});
        tracker.track(Events::SLOT_SELECTED_FTUX, engine::JsonObject{{"Slot", level->levelName}});
    }
    engine::log::Info(fmt::format("Set level to '{}' ({})", level->levelName,
                                  MachineTypeName(level->machineType)));
    BrevantoGame::progressiveJackPot = level->progressiveJackPot;
    BrevantoGame::jackpotSeed = level->jackpotSeed;
    // High roller mode sets a flat price of 100 whatever the machine. Otherwise the machine's own
    // price is converted, and 1 is used if it has no decimal form.
    const engine::Decimal price = HighRollerManager::isEnabled()
                                      ? engine::Decimal(100)
                                      : engine::Decimal::FromFloat(level->price).value_or(1);
    if (SlotsEngine* slots = SlotsEngine::Instance()) {
        slots->SetMachine(level->machineType, price);
        slots->hasPowerSpins = level->hasPowerSpins;
        // Cleared on each selection so that the previous machine's values do not carry over.
        slots->hasKeys = false;
        slots->hasVerdaneJackpot = false;
    } else {
        engine::log::Error("slotsEngine is null");
    }
    BrevantoGame::levelNo = index;
    BrevantoGame::levelName = level->levelName;
    LevelAtlasLoader::LoadAtlases(nullptr);
    return true;
}

void LevelManager::StartTransitionToLevel() {
    const float d = loadLevelDelay;
    // Drops a load still pending from an earlier call, so starting the transition twice restarts
    // the wait instead of loading twice.
    CancelInvoke();
    Invoke("LoadLevelDelayed", &LevelManager::LoadLevelDelayed, d + 0.1);
    if (loadScreen) loadScreen->SetActive(true);
    const LevelDefinition* current = CurrentLevel();
    if (fullScreenFade) {
        fullScreenFade->gameObject().SetActive(true);
        if (current != nullptr) fullScreenFade->SetColor(current->reelsBG);
        fullScreenFade->SetAlpha(0);
        auto& fade = engine::ui::TweenAlpha::Begin(fullScreenFade->gameObject(), d * 0.5f, 1);
        fade.from = 0;
        // The cover is opaque before the scene loads: with a delay of 0.6 seconds the fade starts
        // at 0.2, ends at 0.5, and the load follows at 0.7.
        fade.delay = d / 3;
    }
    if (machineInfoPanel && machineInfoPriceLabel) {
        machineInfoPanel->SetActive(true);
        if (const SlotsEngine* slots = SlotsEngine::Instance()) {
            machineInfoPriceLabel->SetText(slots->machinePrice.Format(BrevantoGame::numberFormat));
            if (machineInfoLinesLabel && slots->machine() != nullptr) {
                machineInfoLinesLabel->SetText(std::to_string(slots->machine()->numberOfLines()));
            }
        }
    }
    const Localization* texts = Localization::instance();
    if (gameTitlePanel && texts != nullptr && texts->currentLanguage() != "en") {
        Invoke("ShowGameTitleSubtitle", &LevelManager::ShowGameTitleSubtitle, d * 0.5);
    }
    for (const auto& tween : tweensToReverseOnLevelLoad) {
        if (!tween) continue;
        // Any configured delay is removed and the length set to half the load delay, so the
        // reversed tweens finish before the scene changes.
        tween->delay = 0;
        tween->duration = d * 0.5f;
        tween->PlayReverse();
    }
    for (const auto& object : activateOnLevelLaunch) {
        if (object) object->SetActive(true);
    }
}

void LevelManager::ShowGameTitleSubtitle() {
    // Checked again because this runs from a timer, some time after StartTransitionToLevel looked
    // at the panel.
    if (!gameTitlePanel) return;
    gameTitlePanel->gameObject().SetActive(true);
    if (gameTitleLabel) gameTitleLabel->SetText(Localization::Localize(currentLevelName(), ""));
    gameTitlePanel->SetAlpha(0);
    auto& fade = engine::ui::TweenAlpha::Begin(gameTitlePanel->gameObject(), 0.15f, 1);
    fade.from = 0;
}

void LevelManager::LoadLevelDelayed() {
    gameObject().Detach();
    QMRWrapper::LoadLevel(sceneToLoad);
}

// A result of 0 means either the first machine or an unknown name, which only the log tells apart.
// Callers must rule out an empty list before using it as an index.
std::int32_t LevelManager::GetLevelIndex(const std::string& name) const {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] && levels[i]->levelName == name) return static_cast<std::int32_t>(i);
    }
    engine::log::Error("Could not find level " + name);
    return 0;
}

const LevelDefinition* LevelManager::GetLevelDefinition(const std::string& name) const {
    if (levels.empty()) return nullptr;
    return levels[static_cast<std::size_t>(GetLevelIndex(name))].get();
}

const LevelDefinition* LevelManager::GetLastLevelInEditor() const {
    if (levels.empty()) return nullptr;
    const std::string last = engine::Prefs::Current().GetString(kLastLevelKey);
    // A saved name that is no longer listed ends up at the first machine, through GetLevelIndex.
    if (!last.empty()) return GetLevelDefinition(last);
    return levels.front().get();
}

LevelManager::Definition LevelManager::FindLevelDefInArray(const std::string& name,
                                                           const std::vector<Definition>& list) {
    for (const Definition& level : list) {
        if (level && level->levelName == name) return level;
    }
    return nullptr;
}

// Fills the list up to minimumLevels: 17 machines with a minimum of 20 get 3 placeholders. The
// size is taken before the loop because each step makes the list longer.
void LevelManager::AddPlaceholders() {
    const auto count = static_cast<std::int32_t>(levels.size());
    if (count >= minimumLevels) return;
    for (std::int32_t i = count; i < minimumLevels; ++i) {
        auto placeholder = std::make_shared<LevelDefinition>();
        placeholder->isPlaceHolder = true;
        placeholder->levelName = GetNextPredictedDownloadName();
        levels.push_back(std::move(placeholder));
    }
    engine::log::Info(fmt::format("Added placeholders : {}", minimumLevels - count));
}

// The position is kept between calls, so later placeholders continue with the next unused name.
// Once the names run out, the placeholders share one name, and a search by name finds the first of
// them.
std::string LevelManager::GetNextPredictedDownloadName() {
    if (predictedDownloadNameIndex >= 0 &&
        static_cast<std::size_t>(predictedDownloadNameIndex) < predictedDownloadNames.size()) {
        return predictedDownloadNames[static_cast<std::size_t>(predictedDownloadNameIndex++)];
    }
    return "Placeholder";
}

// Brings back the list as it was before filtering, so unlisted machines return, while placeholders
// and definitions swapped in by SetLevelDefinition are lost.
void LevelManager::ResetLevelsListToBuiltIn() {
    levels = builtInLevels;
}

// Replaces the first entry with the same name and keeps its position, so level numbers stay valid.
// A machine that is already current keeps its old definition until it is selected again.
void LevelManager::SetLevelDefinition(Definition definition) {
    if (!definition) {
        engine::log::Error("Null level definition set sent");
        return;
    }
    for (Definition& level : levels) {
        if (level && level->levelName == definition->levelName) {
            level = std::move(definition);
            return;
        }
    }
    engine::log::Error("Could not find level " + definition->levelName +
                       "; the definition is not listed and nothing changed");
}

void LevelManager::PrintOutAllLevels() const {
    engine::log::Info(fmt::format("Printing all levels from count of {}", levels.size()));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]) {
            engine::log::Info(fmt::format("level[{}].levelName is {}", i, levels[i]->levelName));
        } else {
            engine::log::Error(fmt::format("level[{}] is null", i));
        }
    }
}

void LevelManager::DebugLevelPriceList() const {
    std::string list;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) continue;
        // Numbered by list position, so a null slot shows as a gap in the numbers and the rest
        // still match the indexes SetCurrentLevel takes.
        list += fmt::format("{}) {} ${}\n", i, levels[i]->levelName, levels[i]->price);
    }
    engine::log::Info(list);
}

}  // namespace zentorra

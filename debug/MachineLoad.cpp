#include "debug/MachineLoad.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "lobby/LevelManager.h"
#include "lobby/QMRWrapper.h"

namespace zentorra::debug {

bool LoadMachine(const std::string& name) {
    engine::log::Info("Loading level " + name);
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || !levels->SetCurrentLevel(name, true)) return false;
    QMRWrapper::LoadLevel(engine::SceneManager::ActiveSceneName());
    return true;
}

}  // namespace zentorra::debug

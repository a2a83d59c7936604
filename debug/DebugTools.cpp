#include "debug/DebugTools.h"

#include "app/scenes/DebugLoaders.h"
#include "debug/scripted/ScriptedDebugPanel.h"
#include "debug/scripted/ScriptedTemplates.h"
#include "engine/core/GameObject.h"
#include "platform/DesktopActivityHelper.h"

namespace zentorra::debug {

void InstallDebugTools() {
    RegisterScriptedTemplates();
    platform::DesktopActivityHelper::Install(BREVANTO_BUILD_VERSION, BREVANTO_BUILD_COMMIT);
    SetDebugLoaderPlacer([] {
        engine::GameObject::Create("ScriptedDebugPanelLoader")
            .AddComponent<ScriptedDebugPanelInstantiator>();
    });
}

}  // namespace zentorra::debug

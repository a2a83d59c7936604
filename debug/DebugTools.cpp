/*
 * Registers what the debug tools need before scenes are built: both template sets first, since the
 * instantiators placed later build their panels from a template, then the desktop helper and the
 * two placers. Nothing is placed during this call itself.
 */
#include "debug/DebugTools.h"

#include "app/scenes/DebugLoaders.h"
#include "debug/ButtonLevelLoaderDebugger.h"
#include "debug/CheatsOverlayPlacement.h"
#include "debug/DebugTweakPanel.h"
#include "debug/ReelOverridesPanel.h"
#include "debug/TweakPanelTemplate.h"
#include "debug/scripted/ScriptedDebugPanel.h"
#include "debug/scripted/ScriptedTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "lobby/LobbyScenes.h"
#include "platform/DesktopActivityHelper.h"

namespace zentorra::debug {

void InstallDebugTools() {
    RegisterScriptedTemplates();
    RegisterTweakPanelTemplate();
    platform::DesktopActivityHelper::Install(BREVANTO_BUILD_VERSION, BREVANTO_BUILD_COMMIT);
    // The lambda runs later, once for a scene being built, so the active scene's name is read then
    // and not at install time. Only the machine scene gets the reel overrides.
    SetDebugLoaderPlacer([] {
        engine::GameObject::Create("ScriptedDebugPanelLoader")
            .AddComponent<ScriptedDebugPanelInstantiator>();
        engine::GameObject::Create("DebugTweakPanelLoader")
            .AddComponent<DebugTweakPanelInstantiator>();
        PlaceCheatsOverlay();
        if (engine::SceneManager::ActiveSceneName() == LobbyScenes::kMachineScene)
            PlaceReelOverrides();
    });
    SetTileDebuggerPlacer(AddButtonLevelLoaderDebugger);
}

}  // namespace zentorra::debug

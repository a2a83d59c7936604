#pragma once
// The current engine's scenes (see SceneStore for what a load does and when it runs).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneStore.h"

namespace engine::SceneManager {

// Appends the scene to the build list (its index is its position).
void RegisterScene(std::string name, SceneBuilder builder);
bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
bool UnloadScene(std::string_view name);
std::string ActiveSceneName();
// The name of the scene at that place of the build list; nothing outside it.
std::optional<std::string> SceneName(int buildIndex);
// Whether a scene of that name is in the build list.
bool HasScene(std::string_view name);
bool IsSceneLoaded(std::string_view name);
std::vector<std::string> LoadedScenes();
SceneStore::ListenerId AddSceneLoadedListener(SceneLoadedListener listener, Ref<Object> owner = {});
void RemoveSceneLoadedListener(SceneStore::ListenerId id);

}  // namespace engine::SceneManager

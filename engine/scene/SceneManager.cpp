/*
 * Forwards scene calls to the SceneStore of the running World, looking it up afresh on each call
 * so that no pointer to it is kept here. With no World, the lookup logs an error and the call does
 * nothing or gives a neutral answer: false, 0, nullopt, or an empty string or list.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine::SceneManager {
namespace {
SceneStore* Scenes() {
    World* engine = World::Current();
    if (engine == nullptr) log::Error("SceneManager used without a running engine");
    return engine != nullptr ? &engine->Scenes() : nullptr;
}
}  // namespace

void RegisterScene(std::string name, SceneBuilder builder) {
    if (auto* scenes = Scenes()) scenes->Register(std::move(name), std::move(builder));
}

// False can mean either that no engine is running or that the store refused the load.
bool LoadScene(std::string_view name, LoadSceneMode mode) {
    auto* scenes = Scenes();
    return scenes != nullptr && scenes->Load(name, mode);
}

bool LoadScene(int buildIndex, LoadSceneMode mode) {
    auto* scenes = Scenes();
    return scenes != nullptr && scenes->Load(buildIndex, mode);
}

bool UnloadScene(std::string_view name) {
    auto* scenes = Scenes();
    return scenes != nullptr && scenes->Unload(name);
}

std::string ActiveSceneName() {
    auto* scenes = Scenes();
    return scenes != nullptr ? scenes->ActiveScene() : std::string();
}

std::optional<std::string> SceneName(int buildIndex) {
    auto* scenes = Scenes();
    return scenes != nullptr ? scenes->NameOf(buildIndex) : std::nullopt;
}

// A build index starts at 0, so the first scene must count as found; testing the index for truth
// would miss it.
bool HasScene(std::string_view name) {
    auto* scenes = Scenes();
    return scenes != nullptr && scenes->BuildIndexOf(name) >= 0;
}

bool IsSceneLoaded(std::string_view name) {
    auto* scenes = Scenes();
    return scenes != nullptr && scenes->IsLoaded(name);
}

std::vector<std::string> LoadedScenes() {
    auto* scenes = Scenes();
    return scenes != nullptr ? scenes->LoadedScenes() : std::vector<std::string>();
}

// Without an engine the listener is dropped and the id is 0.
SceneStore::ListenerId AddSceneLoadedListener(SceneLoadedListener listener, Ref<Object> owner) {
    auto* scenes = Scenes();
    return scenes != nullptr ? scenes->AddLoadedListener(std::move(listener), std::move(owner)) : 0;
}

void RemoveSceneLoadedListener(SceneStore::ListenerId id) {
    if (auto* scenes = Scenes()) scenes->RemoveLoadedListener(id);
}

}  // namespace engine::SceneManager

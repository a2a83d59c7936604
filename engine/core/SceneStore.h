#pragma once
// Scenes of one engine: builders registered by name (their order is the build list), the scenes
// loaded now, the active one, and the "scene loaded" callbacks.
//
// A single load destroys every object not kept across loads (DontDestroyOnLoad), then builds the
// new scene and makes it active; an additive load builds it beside the others. Every load, the
// first one included, then sends "scene loaded" exactly once with the scene's name: first to the
// OnSceneLoaded hook of every woken behaviour on an active object (new and kept ones alike), then
// to the listeners. The new scene's objects wake (Awake, OnEnable) after its builder returns and
// before "scene loaded"; they start in the next frame's start phase.
// A load or unload asked for during a frame runs at the end of that frame, after the deferred
// destroys; asked for outside a frame it runs at once. Requests run in the order they were made.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class ObjectStore;
struct FrameClock;

enum class LoadSceneMode { Single, Additive };
using SceneBuilder = std::function<void()>;
using SceneLoadedListener = std::function<void(const std::string& sceneName)>;

// The scene of the objects kept across loads.
inline constexpr std::string_view kKeptSceneName = "DontDestroyOnLoad";

class SceneStore {
public:
    using ListenerId = std::uint64_t;

    SceneStore(ObjectStore& objects, FrameClock& clock);

    // A second registration of a name replaces its builder and keeps its index.
    void Register(std::string name, SceneBuilder builder);
    // False, with an error log, for a name or index not in the build list.
    bool Load(std::string_view name, LoadSceneMode mode);
    bool Load(int buildIndex, LoadSceneMode mode);
    bool Unload(std::string_view name);
    // The frame loop's scene phase: runs the requests made during the frame.
    void RunPending();

    // Empty before the first load.
    const std::string& ActiveScene() const { return active_; }
    // Where new objects go: the scene being built, else the active scene.
    const std::string& TargetScene() const { return building_ ? *building_ : active_; }
    bool IsLoaded(std::string_view name) const;
    const std::vector<std::string>& LoadedScenes() const { return loaded_; }
    int BuildIndexOf(std::string_view name) const;
    // The name at that place of the build list; nothing outside it.
    std::optional<std::string> NameOf(int buildIndex) const;

    // With an owner, the listener is dropped once the owner is destroyed.
    ListenerId AddLoadedListener(SceneLoadedListener listener, Ref<Object> owner = {});
    void RemoveLoadedListener(ListenerId id);

    void Keep(GameObject& object);

private:
    struct Request {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
    };
    struct Listener {
        ListenerId id = 0;
        SceneLoadedListener callback;
        Ref<Object> owner;
        bool owned = false;
        bool live = true;
    };

    void Submit(Request request);
    void Drain();
    void Run(const Request& request);
    void DoLoad(const std::string& name, LoadSceneMode mode);
    void DoUnload(const std::string& name);
    void DestroyScene(std::string_view name, bool allButKept);
    void NotifyLoaded(const std::string& name);

    ObjectStore& objects_;
    FrameClock& clock_;
    std::vector<std::pair<std::string, SceneBuilder>> buildList_;
    std::vector<std::string> loaded_;
    std::string active_;
    std::optional<std::string> building_;
    std::vector<Request> pending_;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 0;
    bool busy_ = false;
};

}  // namespace engine

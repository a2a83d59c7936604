#include "engine/core/SceneStore.h"

#include <algorithm>
#include <exception>

#include "engine/core/FrameClock.h"
#include "engine/core/ObjectStore.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// A scene whose load keeps asking for loads would never let the frame end.
constexpr std::size_t kMaxRequestsPerDrain = 64;
}  // namespace

SceneStore::SceneStore(ObjectStore& objects, FrameClock& clock)
    : objects_(objects), clock_(clock) {}

void SceneStore::Register(std::string name, SceneBuilder builder) {
    for (auto& [known, existing] : buildList_) {
        if (known == name) {
            existing = std::move(builder);
            return;
        }
    }
    buildList_.emplace_back(std::move(name), std::move(builder));
}

int SceneStore::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> SceneStore::NameOf(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        return std::nullopt;
    }
    return buildList_[static_cast<std::size_t>(buildIndex)].first;
}

bool SceneStore::Load(std::string_view name, LoadSceneMode mode) {
    if (BuildIndexOf(name) < 0) {
        log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    Submit({false, std::string(name), mode});
    return true;
}

bool SceneStore::Load(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    Submit({false, buildList_[static_cast<std::size_t>(buildIndex)].first, mode});
    return true;
}

bool SceneStore::Unload(std::string_view name) {
    if (!IsLoaded(name)) {
        log::Error("Scene '" + std::string(name) + "' is not loaded");
        return false;
    }
    Submit({true, std::string(name), LoadSceneMode::Single});
    return true;
}

bool SceneStore::IsLoaded(std::string_view name) const {
    return std::find(loaded_.begin(), loaded_.end(), name) != loaded_.end();
}

void SceneStore::Submit(Request request) {
    pending_.push_back(std::move(request));
    if (!clock_.InFrame() && !busy_) Drain();
}

void SceneStore::RunPending() {
    Drain();
}

void SceneStore::Drain() {
    std::size_t ran = 0;
    while (!pending_.empty()) {
        if (++ran > kMaxRequestsPerDrain) {
            log::Error("Scene loads keep asking for loads; the rest are dropped");
            pending_.clear();
            return;
        }
        const Request request = std::move(pending_.front());
        pending_.erase(pending_.begin());
        Run(request);
    }
}

void SceneStore::Run(const Request& request) {
    busy_ = true;
    if (request.unload) {
        DoUnload(request.name);
    } else {
        DoLoad(request.name, request.mode);
    }
    busy_ = false;
}

void SceneStore::DestroyScene(std::string_view name, bool allButKept) {
    for (GameObject* root : objects_.Roots()) {
        if (!root->IsAlive()) continue;
        const std::string& scene = root->SceneName();
        if (allButKept ? scene != kKeptSceneName : scene == name) objects_.DestroyNow(*root);
    }
}

void SceneStore::DoLoad(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        DestroyScene({}, true);
        loaded_.clear();
        active_ = name;
        clock_.sceneLoadTime = clock_.time;
    }
    if (!IsLoaded(name)) loaded_.push_back(name);
    // Copied: the builder may register scenes itself.
    const SceneBuilder builder = buildList_[static_cast<std::size_t>(BuildIndexOf(name))].second;
    {
        ObjectStore::WakeBatch batch(objects_);
        building_ = name;
        try {
            builder();
        } catch (const std::exception& error) {
            log::Error("Building scene '" + name + "' failed: " + error.what());
        }
        building_.reset();
    }
    NotifyLoaded(name);
}

void SceneStore::DoUnload(const std::string& name) {
    if (!IsLoaded(name)) return;
    DestroyScene(name, false);
    std::erase(loaded_, name);
    if (active_ == name) active_ = loaded_.empty() ? std::string() : loaded_.front();
}

void SceneStore::NotifyLoaded(const std::string& name) {
    objects_.NotifySceneLoaded(name);
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!listeners_[i].live) continue;
        if (listeners_[i].owned && !listeners_[i].owner) {
            listeners_[i].live = false;
            continue;
        }
        const SceneLoadedListener callback = listeners_[i].callback;
        try {
            callback(name);
        } catch (const std::exception& error) {
            log::Write({log::Level::Exception,
                        "Exception in a scene-loaded listener: " + std::string(error.what()),
                        {},
                        {}});
        }
    }
    std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
}

SceneStore::ListenerId SceneStore::AddLoadedListener(SceneLoadedListener listener,
                                                     Ref<Object> owner) {
    const bool owned = static_cast<bool>(owner);
    listeners_.push_back({++nextId_, std::move(listener), std::move(owner), owned, true});
    return nextId_;
}

void SceneStore::RemoveLoadedListener(ListenerId id) {
    for (auto& listener : listeners_) {
        if (listener.id == id) listener.live = false;
    }
}

void SceneStore::Keep(GameObject& object) {
    objects_.MoveToScene(object.Root(), kKeptSceneName);
}

}  // namespace engine

/*
 * Downloads machine bundles one at a time. ExecuteRequest starts a fetch or queues the request,
 * Update polls the fetch each frame, and on an answer it stores the bundle, tells the listener and
 * moves to the next request. The loaded bundles and the listener sit in engine-wide state, not on
 * the component, so the static lookups work without an instance and a recreated component still
 * finds earlier bundles.
 */
#include "lobby/catalogue/LoadRemoteAsset.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "lobby/catalogue/ContentHost.h"

namespace zentorra {
namespace {

struct DownloadState {
    engine::Ref<LoadRemoteAsset> instance;
    // Every bundle loaded in this run, by machine name; never emptied.
    std::map<std::string, std::shared_ptr<const MachineBundle>> loadedMachines;
    std::function<void(const std::string&)> listener;
};

DownloadState& State() {
    return engine::EngineState<DownloadState>();
}

void Notify(const std::string& name) {
    if (State().listener) State().listener(name);
}

}  // namespace

std::unique_ptr<BundleLoader> BundleLoader::MakeDefault() {
    return ContentHostLoader::FromConfig();
}

LoadRemoteAsset* LoadRemoteAsset::Instance() {
    DownloadState& state = State();
    // An object already being destroyed counts as gone, and a new one is made. The new component
    // starts with an empty queue.
    if (state.instance && !state.instance->IsDestroying()) return state.instance.Get();
    auto& object = engine::GameObject::Create("LoadRemoteAsset");
    engine::DontDestroyOnLoad(object);
    state.instance = &object.AddComponent<LoadRemoteAsset>();
    return state.instance.Get();
}

bool LoadRemoteAsset::AssetLoaded(const std::string& bundleName) {
    return State().loadedMachines.contains(bundleName);
}

// Null when the bundle has not arrived. The caller shares ownership of what it gets.
std::shared_ptr<const MachineBundle> LoadRemoteAsset::GetBundle(const std::string& bundleName) {
    const auto& loaded = State().loadedMachines;
    const auto found = loaded.find(bundleName);
    return found != loaded.end() ? found->second : nullptr;
}

void LoadRemoteAsset::SetDownloadListener(std::function<void(const std::string&)> listener) {
    State().listener = std::move(listener);
}

void LoadRemoteAsset::ExecuteRequest(const std::string& bundleName, std::int32_t bundleVersion) {
    // Duplicates are queued as they come; Run answers the second one from the loaded bundles if
    // the first succeeded.
    if (current_) {
        queue_.push_back({bundleName, bundleVersion});
        return;
    }
    Run({bundleName, bundleVersion});
}

void LoadRemoteAsset::Run(Request request) {
    while (true) {
        // Matched by name alone: once a bundle is loaded, a request with another version gets the
        // loaded one. The listener is told again, so a repeated request is still answered. The
        // loop then works through the queue until something needs fetching.
        if (AssetLoaded(request.name)) {
            Notify(request.name);
            if (queue_.empty()) return;
            request = queue_.front();
            queue_.pop_front();
            continue;
        }
        current_ = request;
        fetch_ = BundleLoader::Current().Fetch(request.name, request.version);
        return;
    }
}

void LoadRemoteAsset::Update() {
    if (!fetch_ || !current_) return;
    auto result = fetch_->Poll();
    if (!result) return;
    // Copied because current_ is cleared next, while the name is still needed for the log, the map
    // and the listener.
    const Request done = *current_;
    fetch_.reset();
    current_.reset();
    // The string alternative of the result is the error text. Nothing is stored for that name, so
    // a later request fetches again.
    if (auto* error = std::get_if<std::string>(&*result)) {
        engine::log::Error("LoadRemoteAssets :: Error loading: " + done.name + ": " + *error);
    } else {
        State().loadedMachines[done.name] = std::get<std::shared_ptr<const MachineBundle>>(*result);
        Notify(done.name);
    }
    Next();
}

void LoadRemoteAsset::Next() {
    if (queue_.empty()) return;
    Request next = queue_.front();
    queue_.pop_front();
    Run(std::move(next));
}

}  // namespace zentorra

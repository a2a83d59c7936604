/*
 * Keeps one object per hierarchy path alive across scene loads, and passes an activation request
 * from one scene to another through the preferences. The list of kept paths is static state shared
 * by all instances: Awake adds to it and OnDestroy removes from it. A request is written on click,
 * then consumed by the Start of an instance in the requested scene that uses the same saveName and
 * keys.
 */
#include "ui/PersistentObjects.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"

namespace zentorra {

namespace {
struct KeptPaths {
    std::vector<std::string> paths;
};

std::vector<std::string>* Paths() {
    auto* kept = engine::StaticState<KeptPaths>();
    return kept != nullptr ? &kept->paths : nullptr;
}
}  // namespace

bool PersistentGameObject::IsKept(const std::string& path) {
    const auto* paths = Paths();
    return paths != nullptr && std::find(paths->begin(), paths->end(), path) != paths->end();
}

void PersistentGameObject::Awake() {
    auto* paths = Paths();
    if (paths == nullptr) return;
    engine::GameObject& target = makeRootPersistent ? gameObject().Root() : gameObject();
    // Taken before the detach and the renaming below, so it is the path a freshly loaded copy will
    // have too.
    key_ = gameObject().Path();
    if (IsKept(key_)) {
        // keeper_ is still false here, so this copy's OnDestroy leaves the first object's entry in
        // the list.
        engine::Destroy(target);
        return;
    }
    if (unparentFromRootOnStart) target.Detach();
    paths->push_back(key_);
    keeper_ = true;
    engine::DontDestroyOnLoad(target);
    target.SetName(target.Name() + " (Persistent)");
}

void PersistentGameObject::OnDestroy() {
    // A kept object that is gone frees its place, so a later scene may keep a new one there.
    if (!keeper_) return;
    if (auto* paths = Paths()) std::erase(*paths, key_);
}

void ActivateObjectInOtherScene::Awake() {
    Answers("OnClick", &ActivateObjectInOtherScene::OnClick);
}

void ActivateObjectInOtherScene::OnClick() {
    if (!enableOnClick || dataStored_.Contains(sceneKey)) return;
    dataStored_.Set(sceneKey, engine::Json(nextScene));
    dataStored_.Set(objectKey, engine::Json(std::string("True")));
    engine::Prefs::Current().SetString(saveName, engine::Json(dataStored_).Write());
}

void ActivateObjectInOtherScene::Start() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(saveName)) return;
    const auto stored = engine::Json::Parse(prefs.GetString(saveName));
    if (!stored || !stored->IsObject()) {
        engine::log::Warning("Dropped the unreadable activation request stored under " + saveName);
        prefs.DeleteKey(saveName);
        return;
    }
    const engine::Json* scene = stored->Find(sceneKey);
    const engine::Json* request = stored->Find(objectKey);
    if (scene == nullptr || request == nullptr) return;
    // A request for another scene stays stored until an instance starts in that scene.
    if (scene->AsString() != engine::SceneManager::ActiveSceneName()) return;
    if (request->AsString() != "True" || !objectToBeEnabled) return;
    objectToBeEnabled->SetActive(true);
    prefs.DeleteKey(saveName);
}

}  // namespace zentorra

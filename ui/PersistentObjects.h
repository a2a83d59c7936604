#pragma once
// Objects that live across scene changes: kept once per place in the scene hierarchy, and a
// button in one scene that switches on an object in the next.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

namespace zentorra {

class PersistentGameObject : public engine::Behaviour {
public:
    // Keep the whole hierarchy from its top object, else only this object.
    bool makeRootPersistent = false;
    bool unparentFromRootOnStart = false;

    // Whether a hierarchy path is kept already in this run.
    static bool IsKept(const std::string& path);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string key_;
    bool keeper_ = false;
};

class ActivateObjectInOtherScene : public engine::Behaviour {
public:
    std::string saveName;
    std::string nextScene;
    bool enableOnClick = false;
    engine::Ref<engine::GameObject> objectToBeEnabled;
    std::string sceneKey = "SceneName";
    std::string objectKey = "ObjectName";

    // Stores the request for nextScene (once per scene).
    void OnClick();
    const engine::JsonObject& dataStored() const { return dataStored_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::JsonObject dataStored_;
};

}  // namespace zentorra

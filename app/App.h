#pragma once
// The application object: one per process, a scene object of the first scene kept across scene
// changes. It makes the process-wide services, builds the product's app components, runs the
// start-up sequence and reacts to scene loads and to game-server replies. Everything that
// differs between products is a virtual hook; the generic App leaves them empty.

#include <memory>
#include <string>
#include <vector>

#include "app/AppComponent.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/Notification.h"
#include "app/storage/ModelFactory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"

namespace engine {
class ObjectPool;
}

namespace zentorra {

class Player;
class TrackerManager;
namespace net {
class JsonApiRequester;
}
namespace storage {
class StorageManager;
}

class App : public engine::Behaviour {
public:
    // Set on the scene object when the scene is built; the app reads them and never writes them.
    engine::Ref<zentorra::Player> playerData;
    std::shared_ptr<const ApplicationConfig> appConfig;
    std::shared_ptr<const zentorra::AdjustConfig> adjustConfig;
    // The pool the UI's add-child helpers take objects from; set by the product's start hook.
    engine::ObjectPool* uiPool = nullptr;

    // The player record of the kept application object (found and cached on first use).
    static zentorra::Player* Player();
    static const ApplicationConfig* Config();
    static const zentorra::AdjustConfig* AdjustConfig();
    static zentorra::TrackerManager* Tracker();
    // The one JSON request queue, made at start-up on the configured server URL; null before.
    static net::JsonApiRequester* ApiRequester();
    // The data models; null before start-up has made them.
    static storage::StorageManager* Storage();

    // The first component of that class (or derived from it); logged and null when none.
    template <class T>
    static T* GetComponent();
    static void AddComponent(std::unique_ptr<AppComponent> component);
    static const std::vector<std::unique_ptr<AppComponent>>& Components();
    static void UpdateComponents();
    static void InitialUpdateComponents();
    static bool initialServerCallDone();
    static void initialServerCallDone(bool done);
    // Every component of the product's list has been set up: the main-thread ones go one every
    // three frames after the wake-up, and some draw on the shared random generator.
    static bool ComponentsSetUp();

    void OnServerResponded(const Notification& notification);

protected:
    void Awake() override;
    void Start() override;
    void OnSceneLoaded(const std::string& sceneName) override;

    virtual bool LogServer() const { return true; }
    virtual std::vector<AppComponentFactory> GameComponents() const { return {}; }
    // The arguments every component is made with: the game name and the callback object's name.
    virtual std::vector<std::string> GameComponentArguments() const { return {}; }
    // The product's dynamic data models; registered after the knobs model.
    virtual storage::DataPaths DataPaths() const { return {}; }
    virtual void startApp() {}
    virtual void initCustomBackend() {}
    virtual void OnServerUpdatedData() {}

    // What a product does after every applied reply: tells the screens that fresh data is in
    // ("OnDataReady", "UpdatedFromServer"), then runs the components' initial-update hook on the
    // first reply (and asks for the taps event) and their update hook on later ones.
    void PostServerUpdate();

private:
    struct Statics;
    static Statics* State();
    // The kept application object, else the first one in the scene.
    static App* Current();
    static void LogComponentNotFound(const std::string& typeName);

    bool IsKept() const;
    void initMainModules();
    void BuildComponents();
    engine::Routine SetUpOnMainThread(std::vector<AppComponent*> components);
};

template <class T>
T* App::GetComponent() {
    for (const auto& component : Components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    LogComponentNotFound(engine::TypeName<T>());
    return nullptr;
}

}  // namespace zentorra

/*
 * Runs the application object from its first Awake through scene changes and server answers, and
 * gives other code access to its shared parts. Awake keeps one object, prepares the player, then
 * the main modules, then the components, whose main-thread set-up goes on over later frames. Later
 * scene loads save the player and start the app again, and server updates are passed on to the
 * components. The accessors work from one state record held by the current engine.
 */
#include "app/App.h"

#include <exception>
#include <thread>

#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "app/server/ServerHandler.h"
#include "app/storage/KnobsModel.h"
#include "app/storage/StorageManager.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "platform/Screen.h"

namespace zentorra {

// Shared by the static accessors and the kept App. It owns the components, requester and storage
// manager; trackerManager is only borrowed from its singleton.
struct App::Statics {
    bool created = false;
    engine::Ref<engine::GameObject> objectContainer;
    bool componentsBuilt = false;
    bool componentsSetUp = false;
    std::vector<std::unique_ptr<AppComponent>> components;
    std::unique_ptr<net::JsonApiRequester> apiRequester;
    zentorra::TrackerManager* trackerManager = nullptr;
    std::unique_ptr<storage::StorageManager> storageManager;
    engine::Ref<zentorra::Player> player;
    bool initialServerCallDone = false;
};

// Null without a current engine. The accessors answer that with null, false or an empty list, but
// the set-up methods dereference the result, so they must run inside an engine.
App::Statics* App::State() {
    engine::Engine* current = engine::Engine::Current();
    return current != nullptr ? &current->Statics().Get<Statics>() : nullptr;
}

App* App::Current() {
    Statics* state = State();
    if (state == nullptr) return nullptr;
    if (state->objectContainer) return state->objectContainer->GetComponent<App>();
    // Used until Awake has recorded the kept object.
    return engine::FindObjectOfType<App>();
}

zentorra::Player* App::Player() {
    Statics* state = State();
    if (state == nullptr) return nullptr;
    // The player is looked up through the App once, then reused while the reference holds; an
    // empty result is looked up again on the next call.
    if (!state->player) {
        if (App* app = Current()) state->player = app->playerData;
    }
    return state->player.Get();
}

const ApplicationConfig* App::Config() {
    App* app = Current();
    return app != nullptr ? app->appConfig.get() : nullptr;
}

const zentorra::AdjustConfig* App::AdjustConfig() {
    App* app = Current();
    return app != nullptr ? app->adjustConfig.get() : nullptr;
}

zentorra::TrackerManager* App::Tracker() {
    Statics* state = State();
    return state != nullptr ? state->trackerManager : nullptr;
}

net::JsonApiRequester* App::ApiRequester() {
    Statics* state = State();
    return state != nullptr ? state->apiRequester.get() : nullptr;
}

storage::StorageManager* App::Storage() {
    Statics* state = State();
    return state != nullptr ? state->storageManager.get() : nullptr;
}

const std::vector<std::unique_ptr<AppComponent>>& App::Components() {
    static const std::vector<std::unique_ptr<AppComponent>> none;
    Statics* state = State();
    return state != nullptr ? state->components : none;
}

void App::LogComponentNotFound(const std::string& typeName) {
    if (Components().empty()) {
        engine::log::Error("App :: Components are null");
    } else {
        engine::log::Error("App :: Component " + typeName + " not found.");
    }
}

void App::AddComponent(std::unique_ptr<AppComponent> component) {
    if (Statics* state = State()) state->components.push_back(std::move(component));
}

void App::UpdateComponents() {
    for (const auto& component : Components()) component->onServerUpdate();
}

void App::InitialUpdateComponents() {
    for (const auto& component : Components()) component->onInitialServerUpdate();
}

bool App::initialServerCallDone() {
    Statics* state = State();
    return state != nullptr && state->initialServerCallDone;
}

void App::initialServerCallDone(bool done) {
    if (Statics* state = State()) state->initialServerCallDone = done;
}

bool App::ComponentsSetUp() {
    Statics* state = State();
    return state != nullptr && state->componentsSetUp;
}

bool App::IsKept() const {
    Statics* state = State();
    return state != nullptr && state->objectContainer.Get() == &gameObject();
}

// Runs in full once per engine state. A second App destroys its own object, while the kept one
// returns unchanged.
void App::Awake() {
    Statics& state = *State();
    if (state.created) {
        if (!IsKept()) engine::Destroy(gameObject());
        return;
    }
    gameObject().Detach();
    engine::DontDestroyOnLoad(gameObject());
    // Recorded before the modules are built: Config() finds the App through it, and the requester
    // and storage manager take their address and path from there.
    state.objectContainer = &gameObject();
    ObserveNotification(*this, notification::OnServerResponded, &App::OnServerResponded);
    state.created = true;
    if (!playerData) playerData = gameObject().GetComponent<zentorra::Player>();
    if (playerData) {
        playerData->Initialize();
    } else {
        engine::log::Error("App: no player record on the application object");
    }
    initMainModules();
    BuildComponents();
    platform::Screen::SetNeverSleep(true);
}

// Each module is made only if absent. Without a configuration the requester gets an empty address
// and the storage manager an empty path. The custom backend comes last, when the other three
// exist.
void App::initMainModules() {
    Statics& state = *State();
    if (!state.apiRequester) {
        const ApplicationConfig* config = Config();
        state.apiRequester = std::make_unique<net::JsonApiRequester>(
            config != nullptr ? config->GetServerURL() : std::string());
    }
    if (!state.storageManager) {
        const ApplicationConfig* config = Config();
        state.storageManager = std::make_unique<storage::StorageManager>(
            config != nullptr ? config->ResourcesDataPath : std::string());
        state.storageManager->initialize({{"knobs", storage::MakeModel<storage::KnobsModel>()}},
                                         DataPaths());
    }
    if (state.trackerManager == nullptr) state.trackerManager = &TrackerManager::Instance();
    initCustomBackend();
}

void App::BuildComponents() {
    Statics& state = *State();
    if (state.componentsBuilt) return;
    state.componentsBuilt = true;
    const std::vector<std::string> arguments = GameComponentArguments();
    const std::string gameName = arguments.size() > 0 ? arguments[0] : std::string();
    const std::string objectName = arguments.size() > 1 ? arguments[1] : std::string();
    std::vector<AppComponent*> mainThread;
    for (const AppComponentFactory& make : GameComponents()) {
        std::unique_ptr<AppComponent> component = make(gameName, objectName);
        // The raw pointer stays valid after the move, since the list takes over the same object
        // and its growth moves only the owning pointers.
        AppComponent* made = component.get();
        AddComponent(std::move(component));
        if (made->RunInMainThread()) {
            mainThread.push_back(made);
            continue;
        }
        // The worker is joined at once, so start-up stays sequential; a failing set-up is
        // logged and the next component still gets its own.
        std::thread worker([made] {
            try {
                made->initAsynchronous();
            } catch (const std::exception& error) {
                engine::log::Error(made->componentName() + ": set-up failed: " + error.what());
            }
        });
        worker.join();
    }
    StartCoroutine(SetUpOnMainThread(std::move(mainThread)));
}

// Takes the list by value so that the coroutine keeps its own copy across the waits. With two
// components, the first is set up after wait 1, the second after wait 4, and the flag is set after
// wait 7.
engine::Routine App::SetUpOnMainThread(std::vector<AppComponent*> components) {
    co_await engine::WaitForEndOfFrame{};
    for (AppComponent* component : components) {
        try {
            component->initializeOnMainThread();
        } catch (const std::exception& error) {
            engine::log::Error(component->componentName() + ": set-up failed: " + error.what());
        }
        for (int frame = 0; frame < 3; ++frame) co_await engine::WaitForEndOfFrame{};
    }
    // Means that each set-up was tried: a failed one is logged and does not hold the flag back.
    State()->componentsSetUp = true;
}

void App::Start() {
    if (!IsKept()) return;
    startApp();
    if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
}

void App::OnSceneLoaded(const std::string& /*sceneName*/) {
    // Only the kept object reacts: a duplicate brought by the new scene is on its way out.
    if (!IsKept()) {
        engine::Destroy(gameObject());
        return;
    }
    // The player's state is saved before the flush is requested and before the app starts again.
    if (zentorra::Player* player = Player()) player->SaveState();
    if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
    startApp();
}

void App::OnServerResponded(const Notification& /*notification*/) {
    OnServerUpdatedData();
}

// The first call gives components onInitialServerUpdate and then posts the taps request; later
// calls give them onServerUpdate instead. In both cases the two data notifications are posted
// first.
void App::PostServerUpdate() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::OnDataReady);
        center->PostNotification({}, notification::UpdatedFromServer);
    }
    if (initialServerCallDone()) {
        UpdateComponents();
        return;
    }
    // Set before the components run, so a nested call from one of them takes the ordinary update
    // path.
    initialServerCallDone(true);
    InitialUpdateComponents();
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::RequestTapsEvent);
    }
}

}  // namespace zentorra

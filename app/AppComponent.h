#pragma once
// An app component plugs one service of the app into the application object's life cycle:
// set up once, on a worker thread or on the main thread, then told about server data.

#include <functional>
#include <memory>
#include <string>

namespace zentorra {

class AppComponent {
public:
    AppComponent(std::string gameName, std::string gameObjectName);
    virtual ~AppComponent() = default;
    AppComponent(const AppComponent&) = delete;
    AppComponent& operator=(const AppComponent&) = delete;

    // True: set up on the main thread by initializeOnMainThread. False: set up by onStartApp on
    // a worker thread that the application object waits for; such a set-up must not touch
    // scene objects.
    virtual bool RunInMainThread() const { return false; }
    virtual void initializeOnMainThread() {}
    virtual void onStartApp() {}
    virtual void onStartUpdate() {}
    virtual void onInitialServerUpdate() {}
    virtual void onServerUpdate() {}
    virtual void onApplicationPause(bool /*pauseStatus*/) {}

    // The worker thread's entry point.
    void initAsynchronous() { onStartApp(); }

    const std::string& gameName() const { return gameName_; }
    const std::string& GAME_OBJECT_NAME() const { return gameObjectName_; }
    const std::string& componentName() const { return componentName_; }

protected:
    // "<componentName>: <message>" at information level.
    void Log(const std::string& message) const;
    void SetComponentName(std::string name) { componentName_ = std::move(name); }

private:
    std::string gameName_;
    std::string gameObjectName_;
    std::string componentName_ = "AppComponent";
};

// How a product lists a component: a constructor taking the game name and the name of the
// native-callback object.
using AppComponentFactory = std::function<std::unique_ptr<AppComponent>(
    const std::string& gameName, const std::string& gameObjectName)>;

template <class T>
AppComponentFactory MakeAppComponent() {
    return [](const std::string& gameName, const std::string& gameObjectName) {
        return std::make_unique<T>(gameName, gameObjectName);
    };
}

}  // namespace zentorra

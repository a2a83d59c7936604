#pragma once
// Drives one request from its own scene object, kept across scene loads, polling once a frame:
// Idle -> Running (the request starts) -> Finished (its callback ran) -> gone (the object is
// destroyed and the queue moves on, when this request held it). A request marked to drop on a
// scene change ends without a callback when a scene other than the one it started in loads.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra::net {

class JsonRequest;

class NetworkThreadingHandler : public engine::Behaviour {
public:
    enum class StateHandler { Idle = 0, Running = 1, Finished = 2 };

    // A new kept scene object named `name` with a handler driving `request`; null (and a log
    // line) when no engine is running to drive it.
    static NetworkThreadingHandler* Launch(std::string name, std::shared_ptr<JsonRequest> request);

    const std::shared_ptr<JsonRequest>& Request() const { return request_; }
    StateHandler currentState() const { return currentState_; }
    const std::string& loadedScene() const { return loadedScene_; }

protected:
    void Awake() override;
    void Update() override;
    void OnSceneLoaded(const std::string& sceneName) override;
    void OnDestroy() override;

private:
    void End();

    std::shared_ptr<JsonRequest> request_;
    StateHandler currentState_ = StateHandler::Idle;
    std::string loadedScene_;
};

}  // namespace zentorra::net

#pragma once
// The game-server client for the player record. Until the JSON request queue exists there is
// nothing to send through, so a sync request is only counted (and logged), which is what the
// start-up and scene-load paths are checked against.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace zentorra {

class ServerHandler : public engine::Behaviour {
public:
    // The kept instance; else one found in the scene; else a new object
    // "_ServerHandler (self-instantiated)" carrying one.
    static ServerHandler* Instance();

    void RequestDataFlush(bool immediate = false);
    std::int32_t RequestsAsked() const { return requestsAsked_; }

protected:
    void Awake() override;

private:
    std::int32_t requestsAsked_ = 0;
};

}  // namespace zentorra

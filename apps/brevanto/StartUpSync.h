#pragma once
// A headless run's wait for the start-up sync, so that it plays on the game server's record:
// frames go on until the server has answered or failed, at most about 12 seconds. Real time
// passes only while a transfer is on the wire, a frame's worth per frame; no server configured
// (the placeholder server URL), a request refused before sending, or no request at all, costs
// no wait.

#include <chrono>
#include <functional>

namespace engine {
class HeadlessWorld;
}

namespace zentorra {

enum class StartUpSyncOutcome {
    Synced,
    Failed,   // no reply, a refused one, or none within the wait
    Offline,  // no server configured, no network, or no sync was sent
};

class StartUpSync {
public:
    static constexpr int kLongestWaitFrames = 12 * 60;
    static constexpr std::chrono::microseconds kFrameTime{16'667};

    // Holds the thread between two frames; the game sleeps.
    using Pause = std::function<void(std::chrono::microseconds)>;
    static void Sleep(std::chrono::microseconds time);

    // Steps the world's frames, from the first one after the first scene has loaded, until the
    // sync that the application object starts has an outcome, and logs it.
    static StartUpSyncOutcome Wait(engine::HeadlessWorld& world, const Pause& pause = Sleep);
};

}  // namespace zentorra

/*
 * Steps a headless world until a listener hears the server's answer or failure, the request queue
 * falls idle, or the frame limit is reached, and turns whichever came first into an outcome.
 */
#include "apps/brevanto/StartUpSync.h"

#include <thread>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/server/JsonApiRequester.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/net/WebRequest.h"

namespace zentorra {
namespace {

// Hears how the start-up sync ended.
class SyncListener : public engine::Behaviour {
public:
    void Awake() override {
        ObserveNotification(*this, notification::OnServerResponded, &SyncListener::Responded);
        ObserveNotification(*this, notification::OnServerFailed, &SyncListener::Failed);
    }
    void Responded() { synced = true; }
    void Failed() { failed = true; }
    bool Heard() const { return synced || failed; }

    bool synced = false;
    bool failed = false;
};

}  // namespace

void StartUpSync::Sleep(std::chrono::microseconds time) {
    std::this_thread::sleep_for(time);
}

StartUpSyncOutcome StartUpSync::Wait(engine::HeadlessWorld& world, const Pause& pause) {
    const net::JsonApiRequester* requester = App::ApiRequester();
    // The queue has said so when no server is configured.
    if (requester == nullptr || !requester->HasServer()) return StartUpSyncOutcome::Offline;
    if (!requester->Reachable()) {
        engine::log::Info("No network: playing offline");
        return StartUpSyncOutcome::Offline;
    }
    auto& listener = world.Spawn<SyncListener>("Start-up sync");
    for (int frame = 0; frame < kLongestWaitFrames; ++frame) {
        world.StepFrames(1);
        // Idleness is judged only after a frame has been stepped, which gives the application
        // object its chance to send the sync.
        if (listener.Heard() || !requester->Busy()) break;
        // Matches game time to real time during a transfer: 720 frames of 16.667 ms make about 12
        // seconds.
        if (engine::net::WebRequests::Sending() > 0) pause(kFrameTime);
    }
    // Both results are taken before the listener is destroyed, as it must not be read afterwards.
    const bool synced = listener.synced;
    // Silence with an idle queue means nothing was sent; silence with a request still pending is a
    // timeout and ends as Failed.
    const bool unsent = !listener.Heard() && !requester->Busy();
    engine::Destroy(listener.gameObject());
    if (synced) {
        engine::log::Info("Synced with the game server at " + requester->ServerURL());
        return StartUpSyncOutcome::Synced;
    }
    if (unsent) {
        engine::log::Info("No start-up sync was sent: playing offline");
        return StartUpSyncOutcome::Offline;
    }
    engine::log::Warning("The game server at " + requester->ServerURL() +
                         " cannot be reached: playing offline");
    return StartUpSyncOutcome::Failed;
}

}  // namespace zentorra

#pragma once
// Collects the errors and exceptions of the platform log (each distinct one once, with its stack,
// time and scene) and posts them in batches to the game server's "/api/errors" with the
// device's identity: when enough have been collected, or at the first error after a long run of
// frames; at most a few batches per run. Each collected error raises the crash flag
// "tarvo_crashed" that analytics and support read. Works while enabled.
//
// Only messages logged on the main thread are seen. A batch post that a scene change drops
// counts as completed at that scene change, so the reporter never waits forever for it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace zentorra {

class ErrorReporter : public engine::Behaviour {
public:
    // Settings of the scene data.
    int totalMaximumErrors = 5;
    bool enableMockErrors = false;
    int frameSkipper = 9000;
    int maxSent = 3;

    const engine::JsonObject& Report() const { return errorJsonObject; }
    int TimesSent() const { return timesSent; }
    bool Sending() const { return sending; }

    // Collects one log message (the log subscription calls it on the main thread).
    void HandleLog(const engine::log::Message& message);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    struct Sink;

    void ResetReport();
    bool IsRepeat(const std::string& text, const std::string& stack) const;
    void Send();
    void OnSent(std::uint64_t post);
    void ProvokeMockError();

    engine::JsonObject errorJsonObject;
    int currentError = 0;
    int currentFrame = 0;
    int timesSent = 0;
    bool sending = false;

    bool handling_ = false;
    std::uint64_t post_ = 0;  // the batch post in flight, counted from 1
    std::string postScene_;   // the scene it was sent in
    std::shared_ptr<Sink> sink_;
    engine::log::SubscriptionId subscription_ = 0;
};

}  // namespace zentorra

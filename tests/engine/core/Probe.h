#pragma once
// A behaviour that writes each hook it receives into a journal as "<object>.<Hook>", so tests
// can check the order of hooks across behaviours and frames.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Probe : public engine::Behaviour {
public:
    explicit Probe(Journal& journal, bool withFrames = false)
        : journal_(&journal), withFrames_(withFrames) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnSceneLoaded(const std::string& scene) override { Note("Loaded " + scene); }

    void Note(const std::string& what) {
        std::string entry = gameObject().Name() + "." + what;
        if (withFrames_) entry += "@" + std::to_string(engine::Time::frameCount());
        journal_->push_back(std::move(entry));
    }

private:
    Journal* journal_;
    bool withFrames_;
};

// Keeps the log quiet and captured for the test's duration.
class QuietLog {
public:
    QuietLog() { engine::log::SetEcho(false); }
    ~QuietLog() { engine::log::SetEcho(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    engine::log::Capture capture;
};

}  // namespace testing_support

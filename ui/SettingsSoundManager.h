#pragma once
// The settings screen's side of the sound switch: mutes the master listener at start when the
// stored switch is off, and follows the global event "AudioPlaybackEnabled" (a flag) that the
// sound switch dispatches.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace zentorra {

class SettingsSoundManager : public engine::Behaviour {
public:
    static constexpr const char* kEvent = "AudioPlaybackEnabled";

    void OnSoundOnOffPressed(bool isChecked);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t listener_ = 0;
};

}  // namespace zentorra

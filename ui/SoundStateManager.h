#pragma once
// Turns every sound of the game on or off: the master listener, the sound manager, the UI
// toolkit's own sounds and the music. At start it follows the stored switch when there is one;
// it also follows "OnSoundOnOffToggled" (data flag "state").

#include "app/core/Notification.h"
#include "engine/core/Behaviour.h"

namespace zentorra {

class SoundStateManager : public engine::Behaviour {
public:
    static void SoundOn();
    static void SoundOff();
    void OnSoundOnOffPressed(bool isChecked);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSoundOnOffToggled(const Notification& notification);
};

}  // namespace zentorra

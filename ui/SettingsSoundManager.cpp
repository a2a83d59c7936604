/*
 * Sets the master listener's volume from the stored sound switch at start, then follows later
 * changes through a global event until the object is destroyed.
 */
#include "ui/SettingsSoundManager.h"

#include <any>

#include "engine/audio/SoundManager.h"
#include "engine/core/Events.h"
#include "engine/log/Log.h"
#include "ui/SoundPreference.h"

namespace zentorra {

void SettingsSoundManager::Awake() {
    Answers("OnSoundOnOffPressed", &SettingsSoundManager::OnSoundOnOffPressed);
}

void SettingsSoundManager::Start() {
    // Only a stored "off" mutes; with nothing stored the volume stays as it is.
    if (const auto stored = SoundPreference::Stored(); stored && !*stored) {
        engine::audio::SoundManager::Instance().SetListenerVolume(0);
    }
    engine::EventDispatcher* events = engine::Events();
    if (events == nullptr) return;
    // The handler takes whatever the event carries: anything but a flag is left alone.
    engine::EventHandler handler(
        [self = engine::Ref<SettingsSoundManager>(this)](const std::any* arg) {
            if (!self) return;
            // The pointer form of any_cast gives null for another type instead of throwing. An int
            // 1 is therefore logged and ignored, while a missing or empty argument is ignored
            // silently.
            const bool* flag = arg != nullptr ? std::any_cast<bool>(arg) : nullptr;
            if (flag == nullptr) {
                if (arg != nullptr && arg->has_value()) {
                    engine::log::Warning(std::string(kEvent) +
                                         " carried something other than a flag; ignored");
                }
                return;
            }
            self->OnSoundOnOffPressed(*flag);
        },
        nullptr);
    listener_ =
        events->AddListener(engine::Ref<engine::Object>(this), kEvent, {}, std::move(handler));
}

void SettingsSoundManager::OnDestroy() {
    // Zero means nothing was registered, as when Start found no dispatcher.
    if (listener_ == 0) return;
    if (engine::EventDispatcher* events = engine::Events()) events->RemoveListener(listener_);
    listener_ = 0;
}

void SettingsSoundManager::OnSoundOnOffPressed(bool isChecked) {
    engine::audio::SoundManager::Instance().SetListenerVolume(isChecked ? 1.0F : 0.0F);
}

}  // namespace zentorra

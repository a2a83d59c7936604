/*
 * Keeps the sound switch as an integer in the current preference store, so that a switch never set
 * can be told from one set to off.
 */
#include "ui/SoundPreference.h"

#include "engine/storage/Prefs.h"

namespace zentorra::SoundPreference {

std::optional<bool> Stored() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(kKey)) return std::nullopt;
    return prefs.GetInt(kKey, 1) != 0;
}

bool IsOn() {
    return Stored().value_or(true);
}

void Store(bool on) {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt(kKey, on ? 1 : 0);
    prefs.Flush();
}

}  // namespace zentorra::SoundPreference

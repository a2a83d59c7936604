#pragma once
// Sets the master listener volume from the stored sound switch when it starts (absent: on).

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace zentorra {

class AudioController : public engine::Behaviour {
public:
    // On when above 0.
    static void SetListener(std::int32_t value);
    static void SetListener(bool on);

protected:
    void Start() override;
};

}  // namespace zentorra

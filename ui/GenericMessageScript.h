#pragma once
// Small message pieces of windows: a button that sends a named message with a number parsed
// from text, and a standard background put behind a window.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace zentorra {

class GenericMessageScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> eventReceiver;
    engine::SendMessageOptions messageOptions = engine::SendMessageOptions::DontRequireReceiver;
    std::string methodName;
    std::string argumentValue;
    bool argumentIsInt = false;
    bool argumentIsFloat = false;
    bool fireViaOnClick = false;
    float fparse = 0;
    std::int32_t iparse = -1;

    void OnClick();
    // The float message first, then the integer one; text that does not parse sends 0.
    void Fire();

protected:
    void Awake() override;
};

class InstaBackground : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "prefabs/InstaBackground";
    static constexpr float kBehind = 50;

    engine::Ref<engine::GameObject> backgroundInstance;

protected:
    void Awake() override;
};

}  // namespace zentorra

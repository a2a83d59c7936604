#pragma once
// Shared number formats and the last scene recorded by a scene button.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class Game : public engine::Behaviour {
public:
    // Amounts with cents, and whole amounts.
    static constexpr const char* numberFormat = "#,##0.00";
    static constexpr const char* intFormat = "#,##0";

    bool enableDebugMode = false;

    // None until a scene button records one.
    static const std::optional<std::string>& lastSceneLoaded();
    static void SetLastSceneLoaded(std::string sceneName);
    static bool DebugMode();

protected:
    void Start() override;
};

}  // namespace zentorra

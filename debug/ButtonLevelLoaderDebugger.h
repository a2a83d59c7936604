#pragma once
// A lobby tile's debug overlay: over the tile, in the machine's colours, its name, the tile's
// debug log and, every frame, whether the machine is download-only (and downloaded), its release
// date and whether the tile is locked.

#include <string>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace zentorra {
class ButtonLevelLoader;
}

namespace zentorra::debug {

class ButtonLevelLoaderDebugger : public DebugBehaviour {
public:
    static constexpr float kBackgroundShade = 0.5F;
    static constexpr float kBackgroundAlpha = 0.8F;

    engine::Ref<engine::ui::UILabel> TitleLabel, DebugLabel, extraInfoLabel;
    engine::Ref<engine::ui::UISprite> BG;
    engine::Ref<ButtonLevelLoader> buttonLevelLoader;

    // The extra line for a tile (empty without one).
    static std::string ExtraInfo(const ButtonLevelLoader* tile);

    void refreshLog();
    void UpdateDebugInfo(const std::string& txt);

protected:
    void Start() override;
    void Update() override;
};

// Builds the overlay under a tile (the lobby's tile builder asks for it through its hook).
void AddButtonLevelLoaderDebugger(engine::GameObject& tile);

}  // namespace zentorra::debug

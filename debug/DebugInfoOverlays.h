#pragma once
// Info panels with items of their own, refreshed every frame: the UI object under the last touch,
// the window queue with its roots, and the slot engine's live state.

#include <cstdint>
#include <string>

#include "debug/DebugInfoPanel.h"

namespace zentorra {
class SlotsEngine;
}

namespace zentorra::debug {

class DebugLastHit : public DebugInfoPanel {
public:
    // The last hit's path in the hierarchy without double quotes, or "None".
    static std::string LastHitText();

protected:
    void Start() override;
    void Update() override;
};

class DebugQueuedWindows : public DebugInfoPanel {
public:
    static std::string RootsText();
    static std::string WindowsText();

protected:
    void Start() override;
    void Update() override;
};

class DebugSlotsEngine : public DebugInfoPanel {
public:
    engine::Ref<SlotsEngine> slotsEngine;
    std::int32_t slotsEnginesCount = 0;

    // The machine's window, row by row from the top, each symbol followed by three blanks.
    static std::string LastSlotResults(const SlotsEngine& engine);
    static std::string ErrorText(std::int32_t count);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace zentorra::debug

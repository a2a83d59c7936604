#pragma once
// The per-machine statistics table: for each machine of the catalogue, its spins, spending,
// winnings and the returns they make, read from the preference store under "<key>_<machine>"
// (a missing key reads 0; nothing in the game writes them today). Drawn while its object is
// active; "X" deactivates the object.

#include <cstdint>
#include <string>
#include <vector>

#include "debug/DebugWindow.h"

namespace zentorra::debug {

class DebugStats : public DebugWindow {
public:
    // The machine's recorded numbers.
    struct Row {
        std::string name;
        std::int32_t spins = 0;
        float spent = 0;
        float wonSpins = 0;
        float wonFreeSpins = 0;
        float wonMiniGame = 0;
        std::int32_t miniGamePlays = 0;
    };
    static Row Read(const std::string& machine);
    // "##0.#" of part ÷ spent × 100 and "%"; "0%" when nothing was spent.
    static std::string Percent(float part, float spent);
    // The eight columns, each its header and one line per machine; the one box "No levelmanager
    // found" without a catalogue.
    static std::vector<std::string> ColumnTexts();

    void Draw(float screenWidth, float screenHeight) override;
    // Sends "OnDoubleClick" upwards.
    void CloseWindow();

protected:
    void AwakeOnRegisteredDevice() override;
};

}  // namespace zentorra::debug

#pragma once
// The experience widgets that the player's score fills while its bar counts up. The screen that
// shows them (the machine screen's heads-up display) implements this on its scene object; the
// score finds it in the loaded scenes, and without one it skips the widgets. Each widget is
// optional: a screen without one leaves it empty.

#include <optional>
#include <string>

namespace zentorra {

class ExperienceDisplay {
public:
    virtual ~ExperienceDisplay() = default;

    std::optional<std::string> expLabel;
    std::optional<std::string> levelLabel;
    std::optional<float> expSlider;

    // The first active display in the loaded scenes, or nullptr.
    static ExperienceDisplay* Find();

protected:
    ExperienceDisplay() = default;
    ExperienceDisplay(const ExperienceDisplay&) = default;
    ExperienceDisplay& operator=(const ExperienceDisplay&) = default;
};

}  // namespace zentorra

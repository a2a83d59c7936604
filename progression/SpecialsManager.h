#pragma once
// The happy-hour calendar: which special is active now.

#include <string_view>

namespace zentorra {

class SpecialsManager {
public:
    static constexpr std::string_view bonus_each_2_hours = "bonus_each_2_hours";

    static constexpr std::string_view triple_xp = "3x_xp";
    static constexpr std::string_view double_xp = "2x_xp";

    // Whether the special of that name is active now. No calendar is loaded yet, so only one a
    // test switched on is.
    static bool IsActive(std::string_view hhId);
    static void SetActive(std::string_view hhId, bool active);
};

}  // namespace zentorra

#pragma once
// The happy-hour calendar: which special is active now.

#include <string_view>

namespace zentorra {

class SpecialsManager {
public:
    static constexpr std::string_view bonus_each_2_hours = "bonus_each_2_hours";

    // Whether the special of that name is active now. No calendar is loaded yet, so none is.
    static bool IsActive(std::string_view hhId);
};

}  // namespace zentorra

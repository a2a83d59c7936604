#pragma once
// The clubs subsystem's manager, as far as the UI framework's bindings read it: the club points
// earned per kind. The counts come with the clubs subsystem; Install() hands them to the
// bindings.

#include <cstdint>

namespace zentorra {

class ClubManager {
public:
    struct Earned {
        std::int64_t collectBonus = 0;
        std::int64_t levelUp = 0;
        std::int64_t bigWin = 0;
    };

    static std::int64_t ClubPointsEarned_CollectBonus();
    static std::int64_t ClubPointsEarned_LevelUp();
    static std::int64_t ClubPointsEarned_BigWin();
    static void SetEarned(Earned earned);
    static void Install();
};

}  // namespace zentorra

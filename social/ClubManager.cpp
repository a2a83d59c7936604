#include "social/ClubManager.h"

#include "engine/loop/Engine.h"
#include "ui/text/DataBinding.h"

namespace zentorra {
namespace {
ClubManager::Earned Read() {
    const auto* earned = engine::StaticState<ClubManager::Earned>();
    return earned != nullptr ? *earned : ClubManager::Earned{};
}
}  // namespace

std::int64_t ClubManager::ClubPointsEarned_CollectBonus() { return Read().collectBonus; }
std::int64_t ClubManager::ClubPointsEarned_LevelUp() { return Read().levelUp; }
std::int64_t ClubManager::ClubPointsEarned_BigWin() { return Read().bigWin; }

void ClubManager::SetEarned(Earned earned) {
    if (auto* state = engine::StaticState<Earned>()) *state = earned;
}

void ClubManager::Install() {
    UIDataBinding::SetClubPoints({&ClubManager::ClubPointsEarned_CollectBonus,
                                  &ClubManager::ClubPointsEarned_LevelUp,
                                  &ClubManager::ClubPointsEarned_BigWin});
}

}  // namespace zentorra

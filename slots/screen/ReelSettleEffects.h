#pragma once
// What a column launches once it rests, after a spin or a tumble: the free-spin stars of the
// machines that collect them, the power-up sparks of a charging spin, the boxes of experience
// symbols and the wild reel of a winning streak. The flights are the machine screen's (through
// its hooks); the swaps to wild are the reels view's own.

namespace zentorra {

class ReelsManager;
class SlotMachine;
struct MachineScreenHooks;

class ReelSettleEffects {
public:
    // A star's flight lasts kStarTime + kStarStep x its place among this column's flights, plus
    // kStarRowTime per row from the top on the machines whose stars land in the reels' order.
    static constexpr float kStarTime = 0.5F;
    static constexpr float kStarStep = 0.15F;
    static constexpr float kStarRowTime = 1.0F / 3.0F;

    ReelSettleEffects(ReelsManager& manager, int reel) : manager_(manager), reel_(reel) {}

    void Show();

private:
    // Counts the flight and returns its time.
    float NextStarTime(int row, bool byRow);
    void FreeSpinStars(SlotMachine& machine, const MachineScreenHooks& screen);
    void StreakWilds(const SlotMachine& machine);

    ReelsManager& manager_;
    int reel_;
    int flights_ = 0;
};

}  // namespace zentorra

#pragma once
// The paylines of the running machine drawn over the reels: one line per payline through the
// centres of its cells, reaching past the outer reels; after a spin the winning lines show
// together, then take turns one at a time ("OnWinningLineColorChange" at each turn).

#include <cstdint>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/fx/VectorLine.h"
#include "engine/ui/Geometry.h"

namespace zentorra {

class LinesManager : public MonoSingleton<LinesManager> {
public:
    float extendLineDistance = 2;
    std::vector<engine::ui::Color> lineColor{{0.2f, 0.9f, 0.2f, 1},
                                             {1, 0.85f, 0.1f, 1},
                                             {0.2f, 0.6f, 1, 1},
                                             {1, 0.3f, 0.3f, 1},
                                             {0.9f, 0.4f, 1, 1}};
    float lineThickness = 3.5f;
    float lineFlashingCycleDelay = 0.15f;

    // A line's width in pixels on a screen of that height: thickness x (height / 129), the
    // division whole.
    static float LineWidth(float thickness, int screenHeight);

    // Builds a line per payline of the machine in play; after the reels exist.
    void Init();
    void ShowWinningLines();
    void AddFlashingLine(int lineNumber);
    void HideWinningLines();
    // lineColor[index mod count]; white and one error line when the table is empty.
    engine::ui::Color GetLineColor(int index);
    // The 1-based number of the line on screen in the cycle, 0 when none flashes.
    int GetCurrentFlashingLine() const;
    bool LineShown(int paylineIndex) const;
    std::size_t LineCount() const { return lines_.size(); }
    const engine::fx::VectorLine& Line(std::size_t index) const { return *lines_[index].Get(); }

protected:
    void Update() override;

private:
    void ShowLine(int index, bool show);
    void HideAllLines();
    void ApplyWidth();

    std::vector<engine::Ref<engine::fx::VectorLine>> lines_;
    std::vector<int> linesFlashing_;
    int currentFlashingLine_ = 0;
    double timeLeft_ = 0;
    bool firstCycle_ = false;
    bool showingAllWonLines_ = false;
    bool isReady_ = false;
    bool colourErrorLogged_ = false;
    int screenHeight_ = 0;
};

}  // namespace zentorra

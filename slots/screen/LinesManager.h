#pragma once
// The paylines of the running machine drawn over the reels: one LineMaker per payline through
// the centres of its cells, reaching to the edges of the reels' window; after a spin the
// winning lines fade in together, then take turns one at a time ("OnWinningLineColorChange"
// at each turn).

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "slots/screen/LineMaker.h"

namespace zentorra {

class LinesManager : public MonoSingleton<LinesManager> {
public:
    float extendLineDistance = 2;
    std::vector<engine::ui::Color> lineColor{{0.2f, 0.9f, 0.2f, 1},
                                             {1, 0.85f, 0.1f, 1},
                                             {0.2f, 0.6f, 1, 1},
                                             {1, 0.3f, 0.3f, 1},
                                             {0.9f, 0.4f, 1, 1}};
    // The lines' material lets this share of the cells through, so a cell's picture stays
    // readable under a line crossing it.
    float lineOpacity = 0.55f;
    float lineThickness = 3.5f;
    float vlineFadeDuration = 0.2f;
    float lineFlashingCycleDelay = 0.15f;
    float cycleFadeInSpeed = 0.25f;
    engine::Ref<engine::ui::UILabel> currentShownLineLabel;
    bool showWinBoxesInLinePreview = false;
    // The template of the light that every line plays at its start when it shows; none when
    // empty. Its particle system and the widgets that draw it are put over every line.
    std::string lineDotHighlightPrefab;
    // The darkening layer; the reels view shows and hides it with the reels.
    engine::Ref<engine::ui::UISprite> darkenBG;

    // Builds a line per payline of the machine in play; after the reels exist.
    void Init();
    void ShowWinningLines();
    void AddFlashingLine(int lineNumber);
    // Ends the cycle and hides the lines and the win boxes.
    void HideWinningLines();
    // lineColor[index mod count]; white and one error line when the table is empty.
    engine::ui::Color GetLineColor(int index);
    // The 1-based number of the line on screen in the cycle, 0 when none flashes.
    int GetCurrentFlashingLine() const;
    // By payline index; a negative or unknown one is ignored.
    void ShowLine(int index);
    void HideLine(int index);
    void InstantHideLine(int index);
    void HideAllLines();
    bool LineShown(int paylineIndex) const;
    std::size_t LineCount() const { return lines_.size(); }
    LineMaker& Maker(std::size_t index) const { return *lines_[index].Get(); }
    const engine::fx::VectorLine& Line(std::size_t index) const { return *Maker(index).line(); }

protected:
    void Update() override;

private:
    LineMaker* MakerAt(int index) const;
    void PreviewWinBoxes(int index);
    void GiveLineLight(LineMaker& maker, int depth) const;

    std::vector<engine::Ref<LineMaker>> lines_;
    std::vector<int> linesFlashing_;
    int currentFlashingLine_ = 0;
    int lastFlashingLine_ = 0;
    double timeLeft_ = 0;
    bool firstCycle_ = false;
    bool showingAllWonLines_ = false;
    bool isReady_ = false;
    bool colourErrorLogged_ = false;
};

}  // namespace zentorra

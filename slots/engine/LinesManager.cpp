/*
 * Builds a hidden line object per payline in Init and later only switches these objects on and
 * off. ShowWinningLines queues the paying lines in linesFlashing_ and shows them together; Update
 * then counts timeLeft_ down and moves the display on to one line at a time. HideWinningLines
 * empties the queue and resets the cycle, and belongs before the next set of wins. Lines are
 * 0-based inside, while AddFlashingLine and GetCurrentFlashingLine use 1-based numbers.
 */
#include "slots/engine/LinesManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "slots/engine/ReelsManager.h"
#include "slots/engine/SlotMachine.h"

namespace zentorra {

float LinesManager::LineWidth(float thickness, int screenHeight) {
    const int steps = screenHeight / 129;  // whole steps by design
    return thickness * static_cast<float>(steps);
}

engine::ui::Color LinesManager::GetLineColor(int index) {
    if (lineColor.empty()) {
        if (!colourErrorLogged_)
            engine::log::Error("LinesManager: no line colours; lines are white");
        colourErrorLogged_ = true;
        return {1, 1, 1, 1};
    }
    const int count = static_cast<int>(lineColor.size());
    // The second modulo keeps negative indexes in range: with 5 colours, -1 gives -1, then 4, and
    // so the last colour.
    return lineColor[static_cast<std::size_t>(((index % count) + count) % count)];
}

// Does nothing without a machine, and isReady_ then stays as it was. The positions of all cells
// are gathered first, since many paylines pass through the same cells.
void LinesManager::Init() {
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotMachine* machine = reels != nullptr ? reels->Machine() : nullptr;
    if (machine == nullptr) return;
    // One extra column on each side carries the line past the outer reels.
    const int columns = machine->numberOfReels + 2;
    // The points of column c + 1 (c from -1 to reels) in this object's plane: pixels.
    const engine::ui::Affine2 toLocal =
        engine::ui::Transform::LocalToWorldOf(gameObject()).Inverse();
    std::vector<std::vector<engine::ui::Vec2>> points(static_cast<std::size_t>(columns));
    for (int c = -1; c <= machine->numberOfReels; ++c) {
        for (int r = 0; r < machine->numberOfRows; ++r) {
            const auto world = reels->GetSymbolPosition(c, r, extendLineDistance);
            const int column = c + 1;
            points[static_cast<std::size_t>(column)].push_back(
                world ? toLocal.Apply(engine::ui::Vec2{world->x, world->y}) : engine::ui::Vec2{});
        }
    }
    lines_.clear();
    linesFlashing_.clear();
    for (int a = 0; a < machine->numberOfLines(); ++a) {
        const auto& rows = machine->lineStrings[static_cast<std::size_t>(a)];
        std::vector<engine::ui::Vec2> line;
        for (int b = 0; b < columns; ++b) {
            // The extra columns borrow the row of the nearest reel, so the ends run on level: with
            // 5 reels, b = 0 to 6 reads reels 0, 0, 1, 2, 3, 4, 4.
            const int reel = std::clamp(b - 1, 0, machine->numberOfReels - 1);
            const int row =
                std::clamp(rows[static_cast<std::size_t>(reel)], 0, machine->numberOfRows - 1);
            line.push_back(points[static_cast<std::size_t>(b)][static_cast<std::size_t>(row)]);
        }
        engine::GameObject& object = engine::GameObject::Create(fmt::format("MyLine{}", a + 1));
        object.SetParent(&gameObject());
        auto& vector = object.AddComponent<engine::fx::VectorLine>();
        vector.SetPoints(std::move(line));
        // Colours start at entry 1 of the table: with 5 entries the first payline takes entry 1
        // and the fifth wraps to entry 0.
        vector.SetColor(GetLineColor(a + 1));
        vector.SetDepth(100 + a);
        object.SetActive(false);
        lines_.emplace_back(&vector);
    }
    // Zero differs from any real screen height, so ApplyWidth sets the width of the new lines.
    screenHeight_ = 0;
    ApplyWidth();
    isReady_ = true;
}

void LinesManager::ApplyWidth() {
    if (screenHeight_ == engine::ui::Screen::height()) return;
    screenHeight_ = engine::ui::Screen::height();
    for (const auto& line : lines_) {
        if (line) line->SetWidth(LineWidth(lineThickness, screenHeight_));
    }
}

void LinesManager::ShowLine(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    if (auto* line = lines_[static_cast<std::size_t>(index)].Get())
        line->gameObject().SetActive(show);
}

bool LinesManager::LineShown(int paylineIndex) const {
    if (paylineIndex < 0 || paylineIndex >= static_cast<int>(lines_.size())) return false;
    const auto* line = lines_[static_cast<std::size_t>(paylineIndex)].Get();
    return line != nullptr && line->gameObject().ActiveSelf();
}

// Setting firstCycle_ here lets the next turn in Update show a line again even when only one has
// won.
void LinesManager::HideAllLines() {
    firstCycle_ = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) ShowLine(static_cast<int>(i), false);
}

void LinesManager::ShowWinningLines() {
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotMachine* machine = reels != nullptr ? reels->Machine() : nullptr;
    if (machine == nullptr) return;
    // The two sizes may differ; the smaller bounds the index into lineCreditValues.
    const int count =
        std::min<int>(machine->numberOfLines(), static_cast<int>(machine->lineCreditValues.size()));
    for (int i = 0; i < count; ++i) {
        if (machine->lineCreditValues[static_cast<std::size_t>(i)] > engine::Decimal()) {
            AddFlashingLine(i + 1);
        }
    }
}

// Appends without looking for duplicates, so showing the same wins twice without HideWinningLines
// between would give each line two turns.
void LinesManager::AddFlashingLine(int lineNumber) {
    linesFlashing_.push_back(lineNumber - 1);
    ShowLine(lineNumber - 1, true);
    showingAllWonLines_ = true;
}

void LinesManager::HideWinningLines() {
    for (int index : linesFlashing_) ShowLine(index, false);
    linesFlashing_.clear();
    timeLeft_ = lineFlashingCycleDelay;
    // The index must return to 0 with the queue: a leftover 3 would reach past the end of a later
    // queue of two lines.
    currentFlashingLine_ = 0;
    showingAllWonLines_ = false;
    HideAllLines();
}

// While all winning lines still show together, this is the number of the first one queued.
int LinesManager::GetCurrentFlashingLine() const {
    if (linesFlashing_.empty()) return 0;
    return linesFlashing_[static_cast<std::size_t>(currentFlashingLine_)] + 1;
}

void LinesManager::Update() {
    if (!isReady_) return;
    ApplyWidth();
    if (linesFlashing_.empty()) return;
    timeLeft_ -= engine::Time::deltaTime();
    if (timeLeft_ >= 0) return;
    timeLeft_ = lineFlashingCycleDelay;
    if (showingAllWonLines_) {
        HideAllLines();
        showingAllWonLines_ = false;
    }
    // A single winner has just been hidden with the rest, so its first turn must run on to show it
    // again. On later turns it simply stays lit and no notification is posted.
    if (firstCycle_) {
        firstCycle_ = false;
    } else if (linesFlashing_.size() < 2) {
        return;
    }
    ShowLine(linesFlashing_[static_cast<std::size_t>(currentFlashingLine_)], false);
    currentFlashingLine_ = (currentFlashingLine_ + 1) % static_cast<int>(linesFlashing_.size());
    ShowLine(linesFlashing_[static_cast<std::size_t>(currentFlashingLine_)], true);
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnWinningLineColorChange);
    }
}

}  // namespace zentorra

/*
 * Turns the running machine's paylines into line objects over the reels and plays the winning ones
 * after a spin. Init has to succeed first, since it fills lines_ and Update does nothing before
 * that. ShowWinningLines queues the paying lines in linesFlashing_ and fades them in, then Update
 * hides them all and shows one per turn until HideWinningLines empties the queue. AddFlashingLine
 * and GetCurrentFlashingLine use 1-based line numbers, while linesFlashing_, lines_ and the Show
 * and Hide calls use 0-based indexes.
 */
#include "slots/screen/LinesManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIWidget.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/MachineScreenHooks.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/WinBoxes.h"

namespace zentorra {
namespace {

// The lines draw from here up, in payline order; their lights over all of them.
constexpr int kLineDepth = 100;

}  // namespace

engine::ui::Color LinesManager::GetLineColor(int index) {
    if (lineColor.empty()) {
        if (!colourErrorLogged_)
            engine::log::Error("LinesManager: no line colours; lines are white");
        colourErrorLogged_ = true;
        return {1, 1, 1, 1};
    }
    const int count = static_cast<int>(lineColor.size());
    // The second modulo brings a negative index back into range: with 5 colours, -1 gives (-1 + 5)
    // % 5 = 4, and 7 gives 2.
    return lineColor[static_cast<std::size_t>(((index % count) + count) % count)];
}

void LinesManager::Init() {
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotMachine* machine = reels != nullptr ? reels->Machine() : nullptr;
    if (machine == nullptr) return;
    // One extra column on each side carries the line past the outer reels, so 5 reels make 7
    // points per line.
    const int columns = machine->numberOfReels + 2;
    // The points of column c + 1 (c from -1 to reels) in this object's plane: pixels.
    const engine::ui::Affine2 toLocal =
        engine::ui::Transform::LocalToWorldOf(gameObject()).Inverse();
    std::vector<std::vector<engine::ui::Vec2>> points(static_cast<std::size_t>(columns));
    for (int c = -1; c <= machine->numberOfReels; ++c) {
        for (int r = 0; r < machine->numberOfRows; ++r) {
            const auto world = reels->GetSymbolPosition(c, r, extendLineDistance);
            const int column = c + 1;
            // A missing position still takes its slot, because row r is looked up at index r
            // below.
            points[static_cast<std::size_t>(column)].push_back(
                world ? toLocal.Apply(engine::ui::Vec2{world->x, world->y}) : engine::ui::Vec2{});
        }
    }
    for (const auto& line : lines_) {
        if (!line) continue;
        line->gameObject().Detach();
        engine::Destroy(line->gameObject());
    }
    lines_.clear();
    linesFlashing_.clear();
    // Those lines are never to be seen.
    const bool transparent = machine->type == MachineType::FierySevens;
    for (int a = 0; a < machine->numberOfLines(); ++a) {
        const auto& rows = machine->lineStrings[static_cast<std::size_t>(a)];
        engine::GameObject& object = engine::GameObject::Create(fmt::format("MyLine{}", a + 1));
        object.SetParent(&gameObject());
        auto& maker = object.AddComponent<LineMaker>();
        for (int b = 0; b < columns; ++b) {
            // The outer columns take the row of the nearest reel: with 5 reels, b from 0 to 6
            // reads reels 0, 0, 1, 2, 3, 4, 4.
            const int reel = std::clamp(b - 1, 0, machine->numberOfReels - 1);
            const int row =
                std::clamp(rows[static_cast<std::size_t>(reel)], 0, machine->numberOfRows - 1);
            maker.points.push_back(
                points[static_cast<std::size_t>(b)][static_cast<std::size_t>(row)]);
        }
        // The first payline takes entry 1 of the table, so with 5 colours the fifth wraps to entry
        // 0. lineOpacity then scales the alpha, 1 x 0.55 = 0.55, and a transparent line stays at
        // 0.
        engine::ui::Color colour =
            transparent ? engine::ui::Color{0, 0, 0, 0} : GetLineColor(a + 1);
        colour.a *= lineOpacity;
        maker.color = colour;
        maker.thickness = lineThickness;
        maker.fadeDuration = vlineFadeDuration;
        maker.MakeLine();
        // Depth is set on the line that MakeLine has just drawn. With 20 paylines the lines take
        // depths 100 to 119 and their lights 120 to 139.
        maker.line()->SetDepth(kLineDepth + a);
        GiveLineLight(maker, kLineDepth + machine->numberOfLines() + a);
        object.SetActive(false);
        lines_.emplace_back(&maker);
    }
    isReady_ = true;
}

void LinesManager::GiveLineLight(LineMaker& maker, int depth) const {
    if (lineDotHighlightPrefab.empty()) return;
    engine::GameObject* light = engine::Instantiate(lineDotHighlightPrefab, &maker.gameObject());
    if (light == nullptr) return;
    maker.lineDotHighlight = light->GetComponent<engine::ui::ParticleSystem>();
    if (!maker.lineDotHighlight) {
        engine::log::Error(fmt::format("LinesManager: the line light {} has no particle system",
                                       lineDotHighlightPrefab));
    }
    for (auto* widget : light->GetComponentsInChildren<engine::ui::UIWidget>(true)) {
        widget->SetDepth(depth);
    }
}

LineMaker* LinesManager::MakerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(lines_.size())) return nullptr;
    return lines_[static_cast<std::size_t>(index)].Get();
}

void LinesManager::ShowLine(int index) {
    // A cycleFadeInSpeed of 0 switches this fade-in off. AddFlashingLine queues its line either
    // way, so the turns in Update still show it.
    if (index < 0 || cycleFadeInSpeed == 0) return;
    if (showWinBoxesInLinePreview) PreviewWinBoxes(index);
    if (LineMaker* maker = MakerAt(index)) maker->LineActive(true);
    if (currentShownLineLabel) currentShownLineLabel->SetText(std::to_string(index + 1));
}

// The boxes along the line alone, recoloured for it.
void LinesManager::PreviewWinBoxes(int index) {
    HideAllLines();
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotMachine* machine = reels != nullptr ? reels->Machine() : nullptr;
    if (screen == nullptr || machine == nullptr || index >= machine->numberOfLines()) return;
    WinBoxes::HideShown();
    if (screen->addWinBox) {
        const auto& rows = machine->lineStrings[static_cast<std::size_t>(index)];
        for (int reel = 0; reel < machine->numberOfReels; ++reel) {
            screen->addWinBox(reel, rows[static_cast<std::size_t>(reel)], 0, true);
        }
    }
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnWinningLineColorChange);
    }
}

void LinesManager::HideLine(int index) {
    if (LineMaker* maker = MakerAt(index)) maker->LineActive(false);
}

void LinesManager::InstantHideLine(int index) {
    if (LineMaker* maker = MakerAt(index)) maker->InstantLineActive(false);
}

bool LinesManager::LineShown(int paylineIndex) const {
    const LineMaker* maker = MakerAt(paylineIndex);
    return maker != nullptr && maker->gameObject().ActiveSelf();
}

void LinesManager::HideAllLines() {
    // Lets the next turn in Update run even when a single line is queued.
    firstCycle_ = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) InstantHideLine(static_cast<int>(i));
}

void LinesManager::ShowWinningLines() {
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotMachine* machine = reels != nullptr ? reels->Machine() : nullptr;
    if (machine == nullptr) return;
    // Bounded by the shorter of the two lists, so neither is read past its end.
    const int count =
        std::min<int>(machine->numberOfLines(), static_cast<int>(machine->lineCreditValues.size()));
    for (int i = 0; i < count; ++i) {
        if (machine->lineCreditValues[static_cast<std::size_t>(i)] > engine::Decimal()) {
            AddFlashingLine(i + 1);
        }
    }
}

void LinesManager::AddFlashingLine(int lineNumber) {
    linesFlashing_.push_back(lineNumber - 1);
    ShowLine(lineNumber - 1);
    showingAllWonLines_ = true;
}

void LinesManager::HideWinningLines() {
    for (int index : linesFlashing_) InstantHideLine(index);
    linesFlashing_.clear();
    // Gives the next win's lines a full delay together before the first turn; the timer stands
    // still while the queue is empty.
    timeLeft_ = lineFlashingCycleDelay;
    if (currentShownLineLabel) currentShownLineLabel->SetText("");
    // An index into the queue just emptied; left as it was, it could lie past the end of a shorter
    // next one.
    currentFlashingLine_ = 0;
    lastFlashingLine_ = 0;
    showingAllWonLines_ = false;
    HideAllLines();
    // The boxes belong to the lines just hidden: the max-bet button clears the win this way too.
    WinBoxes::HideShown();
    if (ReelsManager* reels = ReelsManager::Instance()) reels->StopAllBlinks();
}

int LinesManager::GetCurrentFlashingLine() const {
    if (linesFlashing_.empty()) return 0;
    return linesFlashing_[static_cast<std::size_t>(currentFlashingLine_)] + 1;
}

void LinesManager::Update() {
    if (!isReady_ || linesFlashing_.empty()) return;
    timeLeft_ -= engine::Time::deltaTime();
    if (timeLeft_ >= 0) return;
    timeLeft_ = lineFlashingCycleDelay;
    // HideAllLines sets firstCycle_, so this has to come before the test below. A lone winner is
    // thus hidden and shown again on the first turn; on later turns the method returns early and
    // leaves its line lit.
    if (showingAllWonLines_) {
        HideAllLines();
        showingAllWonLines_ = false;
    }
    if (firstCycle_) {
        firstCycle_ = false;
    } else if (linesFlashing_.size() < 2) {
        return;
    }
    InstantHideLine(linesFlashing_[static_cast<std::size_t>(currentFlashingLine_)]);
    lastFlashingLine_ = currentFlashingLine_;
    // Wraps round the queue: with 3 winners the index goes 0, 1, 2, 0, so the first turn shows the
    // second entry. With one winner, (0 + 1) % 1 keeps it at 0.
    currentFlashingLine_ = (currentFlashingLine_ + 1) % static_cast<int>(linesFlashing_.size());
    if (LineMaker* maker =
            MakerAt(linesFlashing_[static_cast<std::size_t>(currentFlashingLine_)])) {
        maker->InstantLineActive(true);
    }
    // Sent after the index has moved, so a listener that calls GetCurrentFlashingLine gets the new
    // line: with 4 and 8 queued and the index at 1, it reads 9.
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnWinningLineColorChange);
    }
}

}  // namespace zentorra

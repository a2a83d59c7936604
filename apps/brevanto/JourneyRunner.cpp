/*
 * Plays the parsed lines against the live game. Update takes the line at next_, resets the
 * per-line state when it begins, and lets std::visit choose the Run overload for its command. A
 * command answers Running to be called again on the next Update, or Held to let the run move on.
 * Failures go through Fail, which finishes the run and answers Held too, so Update looks at Done
 * before it advances. GameQuit comes from outside this loop and judges the quit by where next_
 * stands.
 */
#include "apps/brevanto/JourneyRunner.h"

#include <fmt/format.h>

#include <algorithm>

#include "apps/brevanto/PlayerView.h"
#include "engine/loop/Time.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"

namespace zentorra::journey {
namespace {

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

void JourneyRunner::Update() {
    if (Done()) return;
    // Reached one Update after the last line held, or at once for an empty script.
    if (next_ >= script_.lines.size()) {
        Finish(false, fmt::format("journey: {} lines held", script_.lines.size()));
        return;
    }
    const Line& line = script_.lines[next_];
    // The reset happens once per line; a line that answers Running keeps its start time, its
    // stillness and its press across Updates.
    if (!started_) {
        started_ = true;
        lineStart_ = engine::Time::time();
        stillSince_ = -1;
        pressed_ = false;
    }
    // Without the Done test a failed line would count as passed, because Fail answers Held.
    if (Run(line) == Progress::Held && !Done()) {
        ++next_;
        started_ = false;
    }
}

void JourneyRunner::GameQuit() {
    if (Done()) return;
    const bool waited = next_ < script_.lines.size() &&
                        std::holds_alternative<ExpectQuit>(script_.lines[next_].command);
    // A quit with no line left is a success even without an expect-quit; with any other line still
    // current it is that line's failure.
    if (waited || next_ >= script_.lines.size()) {
        Finish(false, fmt::format("journey: {} lines held, the game quit", script_.lines.size()));
    } else {
        Fail("the game quit");
    }
}

double JourneyRunner::LineTime() const {
    return engine::Time::time() - lineStart_;
}

JourneyRunner::Progress JourneyRunner::Fail(const std::string& why) {
    const Line& line = script_.lines[std::min(next_, script_.lines.size() - 1)];
    Finish(true, fmt::format("journey: line {} '{}' failed: {}", line.number, line.text, why));
    return Progress::Held;
}

JourneyRunner::Progress JourneyRunner::Run(const Line& line) {
    // The lambda is generic, so each alternative of Command needs its own Run overload or this
    // does not compile.
    return std::visit([this](const auto& command) { return Run(command); }, line.command);
}

JourneyRunner::Progress JourneyRunner::Run(const Tap& tap) {
    const ButtonsFound found = FindButtons(tap.text);
    // The tap goes out only when exactly one button can be reached; two matches fail with their
    // paths instead of pressing whichever came first.
    if (found.reachable.size() == 1) {
        engine::ui::UIInput::Tap(WindowPointOf(*found.reachable.front()));
        return Progress::Held;
    }
    if (found.reachable.size() > 1) {
        std::vector<std::string> paths;
        for (const engine::GameObject* object : found.reachable) paths.push_back(object->Path());
        return Fail("several buttons show it: " + Joined(paths));
    }
    std::string why = "no visible, enabled button shows it";
    if (!found.disabled.empty()) why += "; disabled: " + Joined(found.disabled);
    if (!found.covered.empty()) why += "; covered: " + Joined(found.covered);
    return Fail(why);
}

JourneyRunner::Progress JourneyRunner::Run(const Back&) {
    engine::ui::UIInput::BackKey();
    return Progress::Held;
}

JourneyRunner::Progress JourneyRunner::Run(const Wait& wait) {
    return LineTime() >= wait.seconds ? Progress::Held : Progress::Running;
}

JourneyRunner::Progress JourneyRunner::Run(const Idle&) {
    const double now = engine::Time::time();
    const std::optional<std::string> busy = Busy();
    if (busy) {
        // Any activity restarts the stillness count, but LineTime keeps running from the start of
        // the line. If the last busy Update is at 0.1 s and the next at 0.2 s finds nothing, the
        // line holds from 0.45 s on.
        stillSince_ = -1;
        if (LineTime() > kLongestIdle) {
            return Fail(fmt::format("not at rest after {} s: {}", kLongestIdle, *busy));
        }
        return Progress::Running;
    }
    if (stillSince_ < 0) stillSince_ = now;
    return now - stillSince_ >= kSettle ? Progress::Held : Progress::Running;
}

JourneyRunner::Progress JourneyRunner::Run(const Expect& expect) {
    // A readable check whose text is not shown skips both this block and the next test and ends at
    // the last Fail, since its shown flag is true.
    if (expect.readable && ShowsText(expect.text)) {
        const std::optional<std::string> cover = CoverOfText(expect.text);
        return cover ? Fail("it is drawn under " + *cover) : Progress::Held;
    }
    if (!expect.readable && ShowsText(expect.text) == expect.shown) return Progress::Held;
    if (!expect.shown) return Fail("it is shown");
    return Fail("no visible label shows it; shown: " + Joined(VisibleTexts()));
}

JourneyRunner::Progress JourneyRunner::Run(const ExpectScene& expect) {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene == expect.name) return Progress::Held;
    return Fail("the scene is " + scene);
}

JourneyRunner::Progress JourneyRunner::Run(const ExpectDrawn& expect) {
    // Only an object that draws is judged on its picture here; one that does not draw falls
    // through and fails below as missing.
    if (expect.picture && DrawsObject(expect.name) &&
        !engine::render::SpriteArt::Picture(expect.name)) {
        return Fail("it draws as its labelled tile: it has no picture");
    }
    if (DrawsObject(expect.name) == expect.drawn) return Progress::Held;
    return Fail(expect.drawn ? "nothing named so draws on screen" : "it is drawn");
}

JourneyRunner::Progress JourneyRunner::Run(const ExpectApart& expect) {
    const auto first = DrawnRects(expect.first);
    const auto second = DrawnRects(expect.second);
    // Empty lists must fail first: with no rectangles to compare, the loops below would find no
    // overlap and the line would hold.
    if (first.empty()) return Fail(expect.first + " draws nothing on screen");
    if (second.empty()) return Fail(expect.second + " draws nothing on screen");
    for (const ScreenRect& a : first) {
        for (const ScreenRect& b : second) {
            if (a.Overlaps(b)) {
                return Fail(fmt::format("they overlap: {} over {}", a.Text(), b.Text()));
            }
        }
    }
    return Progress::Held;
}

JourneyRunner::Progress JourneyRunner::Run(const ExpectCredits&) {
    const std::optional<std::string> shown = ShownCredits();
    // A missing counter fails by itself, so the comparison with the wallet always has a shown
    // text.
    if (!shown) return Fail("no credits counter is visible");
    if (ShowsWallet(*shown)) return Progress::Held;
    return Fail("the counter shows " + *shown + ", the wallet holds " + WalletText());
}

// Does not answer Held by itself while waiting: success comes through GameQuit, which finds this
// command current and finishes the run.
JourneyRunner::Progress JourneyRunner::Run(const ExpectQuit&) {
    if (LineTime() > kLongestQuit) {
        return Fail(fmt::format("the game did not quit within {} s", kLongestQuit));
    }
    return Progress::Running;
}

JourneyRunner::Progress JourneyRunner::Run(const PrintScene&) {
    std::fprintf(out_, "scene %s\n", engine::SceneManager::ActiveSceneName().c_str());
    // Flushed at once, so whoever reads the output gets the line while the game is still running.
    std::fflush(out_);
    return Progress::Held;
}

JourneyRunner::Progress JourneyRunner::Run(const PrintCredits&) {
    std::fprintf(out_, "credits wallet %s shown %s\n", WalletText().c_str(),
                 ShownCredits().value_or("none").c_str());
    std::fflush(out_);
    return Progress::Held;
}

// The frame as a window would show it, drawn off-screen.
JourneyRunner::Progress JourneyRunner::Run(const Shot& shot) {
    auto renderer = engine::render::SdlRenderer::Offscreen();
    engine::render::DrawList frame;
    engine::ui::FillDrawList(frame);
    renderer->Render(frame);
    const auto picture = renderer->Capture();
    // A failed capture and a failed save are reported alike, with the path that was asked for.
    if (!picture || !picture->SavePng(shot.file)) {
        return Fail("no picture written to " + shot.file.string());
    }
    return Progress::Held;
}

// A press at the start, moves along the line each frame, and the release at the end.
JourneyRunner::Progress JourneyRunner::Run(const Drag& drag) {
    // The share of the way covered, capped at 1 so a late frame does not overshoot. Half a second
    // into a 2 s drag from x 100 to x 300 it is 0.25, which puts the pointer at x 150. A drag of 0
    // s gets 1 without dividing, so it presses, moves and releases in a single Update.
    const double share = drag.seconds > 0 ? std::min(1.0, LineTime() / drag.seconds) : 1.0;
    const engine::ui::Vec2 at{drag.x1 + static_cast<float>(share) * (drag.x2 - drag.x1),
                              drag.y1 + static_cast<float>(share) * (drag.y2 - drag.y1)};
    if (!pressed_) {
        pressed_ = true;
        // Pressed at the exact start and not at the point reached, which may already lie further
        // along.
        engine::ui::UIInput::PointerDown({drag.x1, drag.y1});
    }
    engine::ui::UIInput::PointerMove(at);
    if (share < 1.0) return Progress::Running;
    engine::ui::UIInput::PointerUp(at);
    return Progress::Held;
}

}  // namespace zentorra::journey

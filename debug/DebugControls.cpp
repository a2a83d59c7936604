/*
 * Builds the overlays' controls as plain values and walks a list of them in three ways: drawing it
 * with ImGui, pressing by caption, or listing its texts. All three skip controls whose condition
 * fails and read texts at the moment of the walk, so captions follow the live state. The walker
 * keeps the row layout itself, and an action runs right after its control is drawn. The factories
 * build on one another: a checkbox starts as a button and a column as a box.
 */
#include "debug/DebugControls.h"

#include <imgui.h>

#include <utility>

namespace zentorra::debug {
namespace {

// The returned function owns the text and hands out a copy at each call, so a fixed caption fits
// where a live one is expected.
std::function<std::string()> Fixed(std::string text) {
    return [text = std::move(text)] { return text; };
}

bool Pressable(const DebugControl& control) {
    return control.kind == DebugControl::Kind::Button ||
           control.kind == DebugControl::Kind::Checkbox;
}

// The width a button or checkbox of `text` takes.
float WidthOf(const DebugControl& control, const std::string& text) {
    const ImGuiStyle& style = ImGui::GetStyle();
    float width = ImGui::CalcTextSize(text.c_str()).x + 2 * style.FramePadding.x;
    if (control.kind == DebugControl::Kind::Checkbox) {
        width += ImGui::GetFrameHeight() + style.ItemInnerSpacing.x;
    }
    return width;
}

// Draws one control; whether it was pressed.
bool Draw(const DebugControl& control, const std::string& text) {
    switch (control.kind) {
        case DebugControl::Kind::Button: {
            if (control.tint) {
                const auto& [red, green, blue] = *control.tint;
                // Two colours are pushed here, so the pop after the button must take off two as
                // well, or the tint would spread to later controls.
                ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(red, green, blue, 1));
                ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 0, 0, 1));
            }
            const bool pressed = ImGui::Button(text.c_str(), ImVec2(0, control.height));
            if (control.tint) ImGui::PopStyleColor(2);
            return pressed;
        }
        case DebugControl::Kind::Label:
            // The text goes through "%s" so that a percent sign in it is printed, not read as a
            // format.
            ImGui::TextWrapped("%s", text.c_str());
            return false;
        case DebugControl::Kind::Box:
        case DebugControl::Kind::Column:
            ImGui::BeginGroup();
            ImGui::TextUnformatted(text.c_str());
            ImGui::EndGroup();
            return false;
        case DebugControl::Kind::Checkbox: {
            // ImGui flips only this local copy; the real state changes when the action runs, and
            // the next draw reads it again through checked.
            bool value = control.checked && control.checked();
            return ImGui::Checkbox(text.c_str(), &value);
        }
        case DebugControl::Kind::RowEnd:
            return false;
    }
    return false;
}

}  // namespace

DebugControl Button(std::string caption, std::function<void()> action, float height) {
    return Button(Fixed(std::move(caption)), std::move(action), height);
}

DebugControl Button(std::function<std::string()> caption, std::function<void()> action,
                    float height) {
    DebugControl control;
    control.kind = DebugControl::Kind::Button;
    control.text = std::move(caption);
    control.height = height;
    control.action = std::move(action);
    return control;
}

DebugControl Label(std::string text) {
    DebugControl control;
    control.text = Fixed(std::move(text));
    return control;
}

DebugControl Box(std::function<std::string()> text) {
    DebugControl control;
    control.kind = DebugControl::Kind::Box;
    control.text = std::move(text);
    return control;
}

DebugControl Checkbox(std::string caption, std::function<bool()> checked,
                      std::function<void()> flip, float height) {
    DebugControl control = Button(std::move(caption), std::move(flip), height);
    control.kind = DebugControl::Kind::Checkbox;
    control.checked = std::move(checked);
    return control;
}

DebugControl Column(std::function<std::string()> text) {
    DebugControl control = Box(std::move(text));
    control.kind = DebugControl::Kind::Column;
    return control;
}

DebugControl Tinted(DebugControl button, std::array<float, 3> tint) {
    button.tint = tint;
    return button;
}

DebugControl RowEnd() {
    DebugControl control;
    control.kind = DebugControl::Kind::RowEnd;
    return control;
}

DebugControl ShownWhile(DebugControl control, std::function<bool()> when) {
    // Replaces a condition set earlier; two conditions do not add up.
    control.shown = std::move(when);
    return control;
}

void DrawControls(const DebugControls& controls) {
    bool rowStart = true;
    bool afterColumn = false;
    // ImGui's ids come from the captions: controls with the same caption get their place too.
    int index = 0;
    for (const DebugControl& control : controls) {
        // The index also counts hidden controls and row ends, so a control keeps its id when one
        // before it appears or vanishes.
        ImGui::PushID(index++);
        if (control.kind == DebugControl::Kind::RowEnd) {
            rowStart = true;
            afterColumn = false;
        } else if (control.Shown()) {
            // Buttons and checkboxes line up in a row; a label or a box stands on its own line.
            // A row too long for the column goes on in the next line.
            const std::string text = control.text ? control.text() : std::string();
            const bool inRow = Pressable(control);
            const bool column = control.kind == DebugControl::Kind::Column;
            // Columns keep a gap wider than a word space, so their headers stay apart.
            if (column && afterColumn) ImGui::SameLine(0, 3 * ImGui::GetStyle().ItemSpacing.x);
            afterColumn = column;
            if (inRow && !rowStart) {
                ImGui::SameLine();
                // After SameLine the available width is what is left of the row: a control 200
                // wide with 150 left gets NewLine, which moves it to the next line.
                if (WidthOf(control, text) > ImGui::GetContentRegionAvail().x) ImGui::NewLine();
            }
            // A label or box sets this to true, so the next button starts its own line; a hidden
            // control leaves it as it was.
            rowStart = !inRow;
            if (Draw(control, text) && control.action) {
                // Runs while the list is being walked, so an action must not add to or remove from
                // this very list.
                control.action();
            }
        }
        ImGui::PopID();
    }
}

void DrawWindow(const char* id, float x, float y, float width, float height,
                const DebugControls& controls) {
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::SetNextWindowBgAlpha(1);
    ImGui::Begin(
        id, nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    // The scale belongs to the current window, so it is set after Begin.
    ImGui::SetWindowFontScale(kDebugFontScale);
    DrawControls(controls);
    ImGui::End();
}

bool Press(const DebugControls& controls, std::string_view caption) {
    for (const DebugControl& control : controls) {
        if (!Pressable(control) || !control.Shown() || !control.text) continue;
        if (control.text() != caption) continue;
        // A match without an action still counts as pressed and ends the search.
        if (control.action) control.action();
        return true;
    }
    return false;
}

std::vector<std::string> Texts(const DebugControls& controls) {
    std::vector<std::string> texts;
    for (const DebugControl& control : controls) {
        if (control.kind == DebugControl::Kind::RowEnd || !control.Shown() || !control.text) {
            continue;
        }
        texts.push_back(control.text());
    }
    return texts;
}

}  // namespace zentorra::debug

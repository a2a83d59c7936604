/*
 * Answers questions about the running game from the widgets it draws and the touch areas it has,
 * so that a script can tell what is on screen, where to tap and when to wait. Texts are read from
 * a draw list filled on demand; the queries about objects and buttons walk the live components and
 * turn world positions into window pixels through ScreenPoint. FindButtons puts such a pixel to
 * the input's raycast to learn what a tap would really hit. Busy asks the slots engine, the reels,
 * the window queues, the counters and the tweens in turn and returns the first reason to wait.
 * Nothing is remembered between calls, and the object pointers handed out belong to the game, so
 * they hold only until it destroys those objects.
 */
#include "apps/brevanto/PlayerView.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "slots/engine/ReelsManager.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/CurrencyStatView.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/OtherWindowsManager.h"
#include "ui/WindowQueueOccupier.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra::journey {
namespace {

// Runs of spaces and line breaks read as one space, as a player reads a wrapped label.
std::string Collapsed(const std::string& text) {
    // A gap is only noted when met and is written ahead of the next visible character, so space at
    // either end vanishes: "  BUY \n CREDITS " becomes "BUY CREDITS".
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Asks for enabled state and opacity only. A widget that a panel clips away or that no camera
// shows still passes, so callers to whom that matters test it separately, as DrawsObject and
// ShownCredits do.
bool Drawn(const engine::ui::UIWidget& widget) {
    return widget.IsActiveAndEnabled() && widget.finalAlpha() > 0.01F;
}

// Walks up the parents, the object itself included. A null object gives false, so a raycast that
// hit nothing never counts as hitting a button.
bool IsOrIsBelow(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

// The mean of the four corners is the middle of the label's box, which the object's own position
// need not be.
engine::ui::Vec3 WorldCentre(const engine::ui::UILabel& label) {
    engine::ui::Vec3 centre{};
    for (const auto& corner : label.worldCorners()) {
        centre.x += corner.x / 4;
        centre.y += corner.y / 4;
        centre.z += corner.z / 4;
    }
    return centre;
}

// The touch area a label is drawn on: one of its own, its parent's or a sibling's (a caption
// laid over a button's face), never a panel further up that merely holds it.
engine::GameObject* TouchAreaUnder(const engine::ui::UILabel& label) {
    // Level 0 searches from the label itself, level 1 from its parent and so through its siblings,
    // level 2 from the grandparent. The nearest level with an active collider over the label's
    // centre wins.
    constexpr int kLevelsUp = 2;
    const engine::ui::Vec3 centre = WorldCentre(label);
    engine::GameObject* level = &label.gameObject();
    for (int up = 0; up <= kLevelsUp && level != nullptr; ++up, level = level->Parent()) {
        for (engine::ui::BoxCollider* collider :
             level->GetComponentsInChildren<engine::ui::BoxCollider>()) {
            // The collider's own enabled flag is deliberately not tested here: a switched-off
            // button has to be found too, so that FindButtons can list it as disabled instead of
            // missing it.
            if (collider->gameObject().ActiveInHierarchy() && collider->Contains(centre)) {
                return &collider->gameObject();
            }
        }
    }
    return nullptr;
}

// The camera measures y upwards from the bottom edge, window pixels run down from the top, hence
// the flip: in a window 720 high, a camera y of 100 becomes 620. An object without a camera gets
// (-1, -1), a point outside the window.
engine::ui::Vec2 ScreenPoint(const engine::GameObject& object, engine::ui::Vec3 world) {
    const engine::ui::UICamera* camera = engine::ui::UICamera::ForObject(object);
    if (camera == nullptr) return {-1, -1};
    const engine::ui::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(engine::ui::Screen::height()) - screen.y};
}

engine::ui::Vec2 LabelCentre(const engine::ui::UILabel& label) {
    return ScreenPoint(label.gameObject(), WorldCentre(label));
}

// The touch area is what makes an object a button here; a UIButton beside it is optional and can
// only veto. An object without a collider of its own is never enabled.
bool IsEnabledButton(const engine::GameObject& object) {
    const auto* collider = object.GetComponent<engine::ui::BoxCollider>();
    const auto* button = object.GetComponent<engine::ui::UIButton>();
    return collider != nullptr && collider->Enabled() && (button == nullptr || button->isEnabled());
}

// One button can be found by its name and again by each of its labels; the order of first finding
// is kept.
void AddOnce(std::vector<engine::GameObject*>& objects, engine::GameObject* object) {
    if (std::find(objects.begin(), objects.end(), object) == objects.end()) {
        objects.push_back(object);
    }
}

// A queued window waits on time, not on the player, while none is open or only the placeholder
// that holds the queue for a banner is.
std::optional<std::string> WindowWaiting(const AbstractWindowsManager& windows) {
    if (windows.DebugGetQueuedWindowsCount() == 0) return std::nullopt;
    // Only an OtherWindowsManager can say which window is open. For another kind of manager the
    // pointer stays null, so an open window there is taken for a real one.
    const auto* live = dynamic_cast<const OtherWindowsManager*>(&windows);
    const engine::GameObject* open = live != nullptr ? live->CurrentActiveWindow() : nullptr;
    // The placeholder must be the single active window. With two active, a real one is open beside
    // it and the queue waits on the player after all.
    const bool onlyPlaceholder = open != nullptr &&
                                 open->GetComponent<WindowQueueOccupier>() != nullptr &&
                                 windows.DebugGetActiveWindowsCount() == 1;
    if (windows.DebugGetActiveWindowsCount() > 0 && !onlyPlaceholder) return std::nullopt;
    return "a window waits to show (" + windows.DebugGetQueuedWindowsList() + ")";
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    // The list is filled afresh on each call, so the answer is the UI as it stands now, at the
    // cost of drawing a whole frame's widgets. Callers with several questions should keep the
    // result, as ShownCredits does.
    engine::render::DrawList frame;
    engine::ui::FillDrawList(frame);
    std::vector<std::string> texts;
    // Only the right and bottom edges are tested. A line that starts left of or above the frame
    // may still reach into it, so a negative origin is kept.
    const auto inside = [&frame](const engine::render::Vec2& at) {
        return at.x < static_cast<float>(frame.width) && at.y < static_cast<float>(frame.height);
    };
    for (const engine::render::Command& command : frame.commands) {
        const auto* text = std::get_if<engine::render::Text>(&command);
        if (text == nullptr) continue;
        std::string joined;
        for (const engine::render::TextLine& line : text->lines) {
            if (!inside(line.origin)) continue;
            std::string printed;
            for (const engine::render::TextRun& run : line.runs) {
                // Runs are judged one by one, so a transparent part of a line is left out while
                // the rest of the line is still read.
                if (run.color.a > 0.01F) printed += run.text;
            }
            if (!printed.empty()) joined += (joined.empty() ? "" : " ") + printed;
        }
        // Lines can bring spaces of their own, so the joined text is collapsed once more; one that
        // held nothing but space is dropped.
        joined = Collapsed(joined);
        if (!joined.empty()) texts.push_back(std::move(joined));
    }
    return texts;
}

// Looks for a part of a single text: "CREDITS" is found in "BUY CREDITS", but words spread over
// two labels do not match. FindButtons, by contrast, compares the whole label.
bool ShowsText(const std::string& text) {
    for (const std::string& shown : VisibleTexts()) {
        if (shown.find(text) != std::string::npos) return true;
    }
    return false;
}

bool DrawsObject(const std::string& name) {
    const auto widgets = engine::FindObjectsOfType<engine::ui::UIWidget>();
    return std::any_of(widgets.begin(), widgets.end(), [&name](const engine::ui::UIWidget* widget) {
        const auto* sprite = dynamic_cast<const engine::ui::UISprite*>(widget);
        const bool named = widget->gameObject().Name() == name ||
                           (sprite != nullptr && sprite->spriteName() == name);
        // A cell above or below the reels' window is drawn, but cut away.
        const engine::ui::UIPanel* panel = widget->panel();
        // The panel is asked about the widget's position alone, not its extent, so a picture
        // counts as cut away once that point leaves the window, even if an edge still shows. A
        // widget without a panel cannot be clipped.
        return named && Drawn(*widget) &&
               (panel == nullptr ||
                panel->IsVisible(engine::ui::Transform::PositionOf(widget->gameObject())));
    });
}

// Strict comparisons match the exclusive right and bottom edges: a rectangle ending at x 100 and
// one starting at 100 touch without overlapping.
bool ScreenRect::Overlaps(const ScreenRect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

std::string ScreenRect::Text() const {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", left, top, right, bottom);
}

std::vector<ScreenRect> DrawnRects(const std::string& name) {
    // The leading slash makes the end of a path match on whole names: "Buy" fits "Shop/Buy" but
    // not "Shop/QuickBuy". The name may itself be several steps, such as "Shop/Buy".
    const std::string tail = "/" + name;
    std::vector<ScreenRect> rects;
    for (const engine::ui::UIWidget* widget : engine::FindObjectsOfType<engine::ui::UIWidget>()) {
        const std::string path = widget->gameObject().Path();
        const bool named = widget->gameObject().Name() == name ||
                           (path.size() > tail.size() && path.ends_with(tail));
        if (!named || !Drawn(*widget)) continue;
        // Starts inside out, so the first corner sets all four edges. Taking the least and
        // greatest afterwards also copes with the flipped y and with rotated widgets.
        ScreenRect rect{1e9F, 1e9F, -1e9F, -1e9F};
        for (const engine::ui::Vec3& corner : widget->worldCorners()) {
            const engine::ui::Vec2 at = ScreenPoint(widget->gameObject(), corner);
            rect.left = std::min(rect.left, at.x);
            rect.right = std::max(rect.right, at.x);
            rect.top = std::min(rect.top, at.y);
            rect.bottom = std::max(rect.bottom, at.y);
        }
        rects.push_back(rect);
    }
    return rects;
}

// The collider's centre is an offset in the object's own space, so it has to pass through the
// object's transform: at x 100 with scale 2, an offset of 10 lies at 120, not 110. Without a
// collider the object's position serves.
engine::ui::Vec2 WindowPointOf(const engine::GameObject& object) {
    engine::ui::Vec3 centre = engine::ui::Transform::PositionOf(object);
    if (const auto* collider = object.GetComponent<engine::ui::BoxCollider>()) {
        const engine::ui::Vec2 local{collider->center().x, collider->center().y};
        const engine::ui::Vec2 world = engine::ui::Transform::LocalToWorldOf(object).Apply(local);
        centre = {world.x, world.y, centre.z};
    }
    return ScreenPoint(object, centre);
}

// A button shows a text when a drawn label reading it lies over its touch area (a tap on the
// text presses it), or when it is named so.
ButtonsFound FindButtons(const std::string& text) {
    ButtonsFound found;
    const auto consider = [&found](engine::GameObject& button, engine::ui::Vec2 at) {
        // Tested before the raycast, so a button that is both disabled and covered is listed as
        // disabled only.
        if (!IsEnabledButton(button)) {
            found.disabled.push_back(button.Path());
            return;
        }
        const engine::GameObject* hit = engine::ui::UIInput::Raycast(at);
        // A hit on a child counts for the button, since parts of it may carry touch areas of their
        // own.
        if (IsOrIsBelow(hit, button)) {
            AddOnce(found.reachable, &button);
        } else {
            found.covered.push_back(button.Path() + (hit != nullptr ? " (under " + hit->Path() + ")"
                                                                    : " (off the screen)"));
        }
    };
    // Two passes with different tap points: the name pass aims at the centre of the touch area,
    // the label pass at the centre of the text. A button may thus be reachable by one and covered
    // by the other, and then stands in both lists.
    for (engine::ui::BoxCollider* collider : engine::FindObjectsOfType<engine::ui::BoxCollider>()) {
        engine::GameObject& object = collider->gameObject();
        if (object.Name() == text) consider(object, WindowPointOf(object));
    }
    for (engine::ui::UILabel* label : engine::FindObjectsOfType<engine::ui::UILabel>()) {
        // The label is collapsed but the text asked for is not, so it must come with single spaces
        // and no line breaks to match.
        if (!Drawn(*label) || Collapsed(label->processedText()) != text) continue;
        if (engine::GameObject* button = TouchAreaUnder(*label)) {
            consider(*button, LabelCentre(*label));
        }
    }
    // A disabled button under its own label is reported once, not once per way it was found.
    std::sort(found.disabled.begin(), found.disabled.end());
    // std::unique removes only neighbouring repeats, which is why the paths are sorted first.
    found.disabled.erase(std::unique(found.disabled.begin(), found.disabled.end()),
                         found.disabled.end());
    return found;
}

// A counter counts as shown when its label is drawn in the frame: a machine screen's counter
// left behind a lobby has its label still enabled but is drawn by no camera.
std::optional<std::string> ShownCredits() {
    const std::vector<std::string> drawn = VisibleTexts();
    const auto shown = [&drawn](const engine::ui::UILabel& label) -> std::optional<std::string> {
        if (!Drawn(label)) return std::nullopt;
        std::string text = Collapsed(label.processedText());
        // VisibleTexts collapses what it returns, so the label's text has to be collapsed the same
        // way before the two can be equal.
        if (std::find(drawn.begin(), drawn.end(), text) == drawn.end()) return std::nullopt;
        return text;
    };
    for (const CurrencyStatView* view : engine::FindObjectsOfType<CurrencyStatView>()) {
        if (view->currency != VariableSpriteType::credits || !view->UI.label) continue;
        if (auto text = shown(*view->UI.label)) return text;
    }
    // Tried only when no credits view above had a drawn label; the first drawn label under a
    // tagged object is taken.
    for (const engine::GameObject* tagged :
         engine::FindGameObjectsWithTag("PlayerCreditsStatView")) {
        for (const engine::ui::UILabel* label :
             tagged->GetComponentsInChildren<engine::ui::UILabel>()) {
            if (auto text = shown(*label)) return text;
        }
    }
    return std::nullopt;
}

std::string WalletText() {
    const Player* player = App::Player();
    return player != nullptr ? player->credits().ToString() : "none";
}

// "1,250,000" is read as 1250000 and compared exactly, so a counter still running up to the new
// balance gives false, as does a text that is no number or a missing player.
bool ShowsWallet(const std::string& shown) {
    const Player* player = App::Player();
    std::string digits;
    for (const char c : shown) {
        if (c != ',' && c != ' ') digits += c;
    }
    const auto value = engine::Decimal::Parse(digits);
    return player != nullptr && value && *value == player->credits();
}

std::optional<std::string> Busy() {
    if (const SlotsEngine* slots = SlotsEngine::Instance()) {
        // An open window holds the engine's overlay: that waits on the player, not on time.
        constexpr std::int32_t kMoving = SlotsEngine::WINDUP | SlotsEngine::SPINNING |
                                         SlotsEngine::MINIGAME | SlotsEngine::REDEEMING |
                                         SlotsEngine::RESPIN | SlotsEngine::AUTOSPIN;
        if (slots->HasState(kMoving)) return "a spin is in play";
        // A queued spin counts only while no window is open; with one open, the player has to act
        // first, and reporting the spin would keep a script waiting.
        if (const SlotMachine* machine = slots->machine(); machine != nullptr &&
                                                           machine->NextToken() != SpinType::NONE &&
                                                           OpenWindowCount() == 0) {
            return "a spin is queued";
        }
    }
    if (const ReelsManager* reels = ReelsManager::Instance();
        reels != nullptr && reels->GetSpinState() != ReelsManager::SpinState::Idle) {
        return "the reels turn";
    }
    for (const AbstractWindowsManager* windows :
         engine::FindObjectsOfType<AbstractWindowsManager>()) {
        if (auto waiting = WindowWaiting(*windows)) return waiting;
    }
    for (const CountUpLabel* label : engine::FindObjectsOfType<CountUpLabel>()) {
        if (label->IsCounting()) return "a count-up runs on " + label->gameObject().Path();
    }
    for (const TickUpLabel* label : engine::FindObjectsOfType<TickUpLabel>()) {
        if (label->CountUpEndTime != 0) return "a number counts on " + label->gameObject().Path();
    }
    // A win's lines take turns over the reels until the next spin: the machine at rest shows them.
    const engine::GameObject* reelArea = ReelsManager::Instance() != nullptr
                                             ? ReelsManager::Instance()->gameObject().Parent()
                                             : nullptr;
    for (const engine::ui::UITweener* tween : engine::FindObjectsOfType<engine::ui::UITweener>()) {
        // Looping tweens never end, so a pulsing button would keep the screen busy for good; only
        // those that play once are waited for. Without a reels manager there is no reel area to
        // leave out.
        if (tween->IsActiveAndEnabled() && tween->style == engine::ui::UITweener::Style::Once &&
            (reelArea == nullptr || !IsOrIsBelow(&tween->gameObject(), *reelArea))) {
            return "a tween runs on " + tween->gameObject().Path();
        }
    }
    // This count names no object, so it comes last, after the checks that can say where something
    // moves.
    if (engine::tween::RunningCount() > 0) return "a motion runs";
    return std::nullopt;
}

}  // namespace zentorra::journey

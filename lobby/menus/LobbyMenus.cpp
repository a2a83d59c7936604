/*
 * Makes, places and scrolls the lobby's tile menus. One helper makes a tile from the template and
 * binds it to a machine, and the builder, ring, row and grid call it with their own counts, names
 * and places. In the ring and the row a scroll tweens the root; Update sees that the root has
 * moved, places the tiles again and shows or hides them, and the tween's finish message ends the
 * spin. Update does nothing until CreateItems has run. The flag for the winnings plates is shared
 * engine state, not a member of one ring.
 */
#include "lobby/menus/LobbyMenus.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITweens.h"
#include "lobby/LevelManager.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/MachineColors.h"
#include "ui/carousel/UICarousel.h"
#include "ui/widgets/ListLayout.h"

namespace zentorra {
namespace {

using engine::ui::Transform;

constexpr const char* kHighRollerMessage = "OnHighRollerChange";
// The delay given to Invoke between making the ring's tiles and turning the winnings flag on.
constexpr double kShowWinningsAfter = 4;

// Kept through EngineState so that the static members can reach it without a ring; every ring and
// row reads the same flag.
struct RingState {
    bool showingTotalWinnings = false;
};

// One tile from the template under `parent`, bound to machine `index`; nullptr when the
// template makes nothing.
engine::GameObject* MakeTile(const std::string& prefab, engine::GameObject& parent,
                             const LevelManager& manager, std::size_t index) {
    // `index` is not checked here: callers keep it below levels.size(), by a modulo or by their
    // loop bound.
    engine::GameObject* object = engine::Instantiate(prefab, &parent);
    if (object == nullptr) return nullptr;
    // A template without a ButtonLevelLoader still gives a tile, tinted but not bound to its
    // machine.
    if (auto* tile = object->GetComponent<ButtonLevelLoader>()) {
        tile->Setup(manager.levels[index], static_cast<std::int32_t>(index));
    }
    for (auto* tint : object->GetComponentsInChildren<SetColorToMachine>(true)) {
        tint->SetColor(static_cast<std::int32_t>(index));
    }
    return object;
}

// The menu's own manager wins over the shared instance. Either may be missing, so callers test the
// result for null.
LevelManager* ManagerOr(const engine::Ref<LevelManager>& manager) {
    return manager ? manager.Get() : LevelManager::Instance();
}

}  // namespace

// The match is exact and case-sensitive: "ring" gives Ring, while "Ring" falls through to
// Carousel.
LobbyMenuForm LobbyMenuFormNamed(std::string_view name) {
    if (name == "plain") return LobbyMenuForm::Plain;
    if (name == "ring") return LobbyMenuForm::Ring;
    if (name == "row") return LobbyMenuForm::Row;
    if (name == "grid") return LobbyMenuForm::Grid;
    return LobbyMenuForm::Carousel;
}

// --- MenuCreator ---

void MenuCreator::Awake() {
    if (!levelManager) levelManager = LevelManager::Instance();
}

void MenuCreator::Start() {
    if (isCreated) return;
    // Set before the checks below, so a start with no manager or an empty list also counts as the
    // one attempt.
    isCreated = true;
    LevelManager* manager = ManagerOr(levelManager);
    if (manager == nullptr || manager->levels.empty()) return;
    const std::size_t n = manager->levels.size();
    // With 5 machines and doubleItems, count is 10 and tile 7 shows machine 7 % 5 = 2.
    const std::size_t count = doubleItems ? 2 * n : n;
    for (std::size_t i = 0; i < count; ++i) {
        if (MakeTile(menuItemPrefab, gameObject(), *manager, i % n) == nullptr) return;
    }
    // Runs once all the tiles exist, because the carousel lays out the children it finds.
    if (gameObject().ChildCount() > 0 && carousel) carousel->Reposition();
}

// --- MenuCarousel ---

bool MenuCarousel::ShowingTotalWinnings() {
    return engine::EngineState<RingState>().showingTotalWinnings;
}

// Sets only the flag; the shown tiles get their message from Update when it arranges them.
void MenuCarousel::ShowTotalWinnings() {
    engine::EngineState<RingState>().showingTotalWinnings = true;
}

void MenuCarousel::HideTotalWinnings() {
    engine::EngineState<RingState>().showingTotalWinnings = false;
}

// Leaves one empty entry per stop. The assign also drops whatever the list held, so CreateItems
// calls it before it makes tiles.
void MenuCarousel::SizeItems() {
    if (!levelManager) levelManager = LevelManager::Instance();
    const std::size_t n = levelManager ? levelManager->levels.size() : 0;
    menuItems.assign(doubleNumberOfItems ? 2 * n : n, {});
}

void MenuCarousel::Awake() {
    if (menuItems.empty()) SizeItems();
    // The shared flag can still be on from an earlier ring, so waking turns it off.
    HideTotalWinnings();
    // This name must stay equal to callWhenFinished in StartTween, or `spinning` is never cleared
    // after a tween.
    Answers("SpinFinished", &MenuCarousel::SpinFinished);
    Answers("ShowTotalWinnings", &MenuCarousel::ShowTotalWinnings);
}

void MenuCarousel::Start() {
    // The empty case returns before the division, which would otherwise be by zero.
    stops = static_cast<float>(menuItems.size());
    if (menuItems.empty()) {
        engine::log::Error("stopValues not set on reel");
        return;
    }
    stopAngleIncrement = 360 / stops;
}

// Works once per ring. `created` is set first, so an empty machine list is not tried again by a
// later call.
void MenuCarousel::CreateItems() {
    if (created) return;
    created = true;
    // Its settings may have changed since it woke (a ring made in code is set up after that).
    SizeItems();
    stops = static_cast<float>(menuItems.size());
    if (menuItems.empty()) {
        engine::log::Error("symbols not set on reel");
        return;
    }
    // Must be known before the loop, since ReplaceItem places each tile by this angle. 12 stops
    // give 30 degrees.
    stopAngleIncrement = 360 / stops;
    for (std::size_t s = 0; s < menuItems.size(); ++s) ReplaceItem(s);
    Invoke("ShowTotalWinnings", &MenuCarousel::ShowTotalWinnings, kShowWinningsAfter);
}

// Makes the tile of one stop anew. Without a root, a machine or a valid stop it changes nothing.
void MenuCarousel::ReplaceItem(std::size_t stop) {
    LevelManager* manager = ManagerOr(levelManager);
    if (stop >= menuItems.size() || !menuItemRoot || manager == nullptr ||
        manager->levels.empty()) {
        return;
    }
    if (menuItems[stop]) engine::Destroy(*menuItems[stop]);
    // Cleared before the new tile is made, so if the template makes nothing the stop stays empty
    // and the loops over menuItems skip it.
    menuItems[stop] = {};
    engine::GameObject* item =
        MakeTile(menuItemPrefab, *menuItemRoot, *manager, stop % manager->levels.size());
    if (item == nullptr) return;
    // Named by stop, not by machine, so doubled tiles differ: with 5 machines, "s2" and "s7" both
    // show machine 2.
    item->SetName(fmt::format("s{}", stop));
    menuItems[stop] = item;
    Place(*item, stop);
}

// The root's angle goes into the position but not into the item's own rotation. With 12 stops,
// radius 2.5 and the root at 0, stop 0 stands at z = -2.5, the front, and stop 3 (own = -90) at x
// = 2.5, z near 0. Turning the root to 90 makes stop 3's sum 0 and brings it to the front.
void MenuCarousel::Place(engine::GameObject& item, std::size_t stop) const {
    const float root = menuItemRoot ? Transform::Of(*menuItemRoot).localEulerAngles().y : 0;
    const float own = -stopAngleIncrement * static_cast<float>(stop);
    const float turned = (own + root) * std::numbers::pi_v<float> / 180;
    auto& place = Transform::Of(item);
    place.SetLocalPosition({-radius * std::sin(turned), 0, -radius * std::cos(turned)});
    place.SetLocalEulerAngles({0, own, 0});
}

float MenuCarousel::RootMark() const {
    return menuItemRoot ? Transform::Of(*menuItemRoot).localEulerAngles().y : 0;
}

// Reads the position that Place has just set, so Place must run first. With hideAtZ 0, a tile at z
// = -2.5 shows and one at 2.5 is hidden.
bool MenuCarousel::InFront(engine::GameObject& item) const {
    return Transform::Of(item).localPosition().z < hideAtZ;
}

void MenuCarousel::Update() {
    if (!created || !menuItemRoot) return;
    const float mark = RootMark();
    // arranged_ forces the first pass: a root still at 0 equals the initial lastRotation and would
    // otherwise leave the tiles unarranged.
    if (mark == lastRotation && arranged_) return;
    lastRotation = mark;
    arranged_ = true;
    for (std::size_t s = 0; s < menuItems.size(); ++s) {
        const auto& item = menuItems[s];
        if (!item) continue;
        Place(*item, s);
        const bool shown = InFront(*item);
        item->SetActive(shown);
        // Sent after SetActive so the tile is already active, and on each arranging pass, not only
        // when a tile comes into view.
        if (shown && ShowingTotalWinnings())
            item->SendMessage("ShowTotalWinnings", engine::SendMessageOptions::DontRequireReceiver);
    }
}

// Settings common to the ring's turn and the row's slide, applied to a tween already begun. The
// finish message comes back to this object, where Awake registered its answer.
void MenuCarousel::StartTween(engine::ui::UITweener& tween) {
    tween.method = spinTweenType;
    tween.delay = 0;
    tween.eventReceiver = engine::Ref<engine::GameObject>(gameObject());
    tween.callWhenFinished = "SpinFinished";
    spinning = true;
}

// The sign of spinDirection gives the way and its size the number of stops: 3 on a 12-stop ring
// adds 90 degrees to the root's y angle.
void MenuCarousel::Scroll(std::int32_t spinDirection, float spinTime) {
    if (!menuItemRoot) return;
    const auto euler = Transform::Of(*menuItemRoot).localEulerAngles();
    const float amount = stopAngleIncrement * static_cast<float>(spinDirection);
    auto& tween = engine::ui::TweenRotation::Begin(*menuItemRoot, spinTime,
                                                   {euler.x, euler.y + amount, euler.z});
    // Uses the angles read before Begin, so start and end lie exactly the whole stops apart.
    tween.from = euler;
    StartTween(tween);
}

void MenuCarousel::HighRollerChange() {
    for (const auto& item : menuItems) {
        if (!item) continue;
        engine::log::Info("Sending HighRollerChange to " + item->Name());
        // Hidden tiles are passed over, so the message reaches only those active at this moment.
        if (item->ActiveInHierarchy())
            item->SendMessage(kHighRollerMessage, engine::SendMessageOptions::DontRequireReceiver);
    }
}

// --- MenuFlat ---

void MenuFlat::Place(engine::GameObject& item, std::size_t stop) const {
    // The root's own x is left out because the tiles are its children and slide with it. Stop 3
    // stands at 3 * 600 = 1800.
    Transform::Of(item).SetLocalPosition({xDistApart * static_cast<float>(stop), 0, 0});
}

float MenuFlat::RootMark() const {
    return menuItemRoot ? Transform::Of(*menuItemRoot).localPosition().x : 0;
}

bool MenuFlat::InFront(engine::GameObject& item) const {
    const float root = menuItemRoot ? Transform::Of(*menuItemRoot).localPosition().x : 0;
    // Adds the root's x to get the place after sliding. With the root at -1800, stop 2 gives 1200
    // - 1800 = -600 and shows, stop 1 gives -1200 and is hidden. There is no limit on the right.
    return Transform::Of(item).localPosition().x + root > hideAtX;
}

// A row slides by whole stops rather than turning: a turn about the vertical axis would only
// fold it.
void MenuFlat::Scroll(std::int32_t spinDirection, float spinTime) {
    if (!menuItemRoot) return;
    const auto at = Transform::Of(*menuItemRoot).localPosition();
    // The root moves against the direction: 3 stops of 600 take it from 0 to -1800 and bring later
    // stops into view.
    auto& tween = engine::ui::TweenPosition::Begin(
        *menuItemRoot, spinTime,
        {at.x - xDistApart * static_cast<float>(spinDirection), at.y, at.z});
    tween.from = at;
    StartTween(tween);
}

// --- MenuGrid ---

void MenuGrid::Awake() {
    if (!levelManager) levelManager = LevelManager::Instance();
    // Arrows wired beforehand are kept. Without arrows the grid still fills; only the end tiles go
    // unwatched.
    if (!dragPanelScrollArrows)
        dragPanelScrollArrows = engine::FindObjectOfType<DragPanelScrollArrows>();
    if (!dragPanelScrollArrows) {
        engine::log::Error("Did not find dragPanelScrollArrows (" + gameObject().Name() + ")");
    }
}

void MenuGrid::CreateItems() {
    if (created) return;
    created = true;
    LevelManager* manager = ManagerOr(levelManager);
    if (manager == nullptr) return;
    const auto& levels = manager->levels;
    // One entry per machine, never doubled, so k is both the tile's place and its machine.
    menuItems.assign(levels.size(), {});
    for (std::size_t k = 0; k < levels.size(); ++k) {
        engine::GameObject* object = MakeTile(menuItemPrefab, gameObject(), *manager, k);
        if (object == nullptr) return;
        // Two digits keep the names sorting in list order up to 99: 3 gives "03 - ", and unpadded
        // 10 would sort before 2.
        object->SetName(fmt::format("{:02} - {}", k, levels[k]->levelName));
        auto* tile = object->GetComponent<ButtonLevelLoader>();
        // The tile stays in the grid, but its entry remains empty and it gets none of the links
        // below.
        if (tile == nullptr) continue;
        menuItems[k] = tile;
        tile->levelManager = manager;
        tile->unlockLocationDialog = unlockLocationDialog;
        if (logoTweenTo) {
            tile->logoTransformTweenTo = logoTweenTo;
            // The panel is taken from the target's parent, so the target must already hang under
            // it.
            tile->logoTransformPanel = logoTweenTo->Parent();
        }
    }
    // Waits for the last tile, so the grid is laid out once with all of them.
    if (auto* grid = gameObject().GetComponent<engine::ui::UIGrid>()) grid->Reposition();
    // Both ends must be bound tiles. With a single machine the same tile is first and last.
    if (dragPanelScrollArrows && !menuItems.empty() && menuItems.front() && menuItems.back()) {
        dragPanelScrollArrows->firstItem = menuItems.front()->levelTexture;
        dragPanelScrollArrows->lastItem = menuItems.back()->levelTexture;
    }
}

void MenuGrid::HighRollerChange() {
    for (const auto& tile : menuItems) {
        if (tile && tile->gameObject().ActiveInHierarchy()) {
            tile->gameObject().SendMessage(kHighRollerMessage,
                                           engine::SendMessageOptions::DontRequireReceiver);
        }
    }
}

}  // namespace zentorra

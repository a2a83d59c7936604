#pragma once
// The lobby's other menu forms, each making one tile per machine of the level manager's list
// (tile i gets machine i mod n) from the tile template:
//   MenuCreator  a plainer carousel builder: the tiles under its own object, laid out by the
//                carousel, with no carousel behaviours wired and no names given;
//   MenuCarousel a ring of tiles turned like a reel, a scroll moving it by whole stops;
//   MenuFlat     the same in a straight row, a scroll sliding it by whole stops;
//   MenuGrid     a grid whose end tiles the scroll arrows watch.
// The engine draws in the plane, so the ring places its items itself: each item stands at its
// stop's angle plus the ring root's y angle, `radius` away from the centre, and shows while it
// is in front (its depth below hideAtZ). Depths and places are in the menu's own units.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UITweener.h"

namespace zentorra {

class ButtonLevelLoader;
class DragPanelScrollArrows;
class LevelManager;
class UICarousel;
class UnlockLocationDialog;

// Which form a lobby lays its tiles out in, as the catalogue names it ("menu").
enum class LobbyMenuForm { Carousel, Plain, Ring, Row, Grid };
// Unknown or empty names are the carousel.
LobbyMenuForm LobbyMenuFormNamed(std::string_view name);

class MenuCreator : public engine::Behaviour {
public:
    engine::Ref<LevelManager> levelManager;
    engine::Ref<UICarousel> carousel;
    std::string menuItemPrefab;
    bool doubleItems = false;
    bool isCreated = false;

protected:
    void Awake() override;
    void Start() override;
};

// The ring, and with `flat` the row.
class MenuCarousel : public engine::Behaviour {
public:
    engine::Ref<LevelManager> levelManager;
    std::vector<engine::Ref<engine::GameObject>> menuItems;
    float radius = 2.5f;
    bool doubleNumberOfItems = false;
    std::string menuItemPrefab;
    engine::Ref<engine::GameObject> menuItemRoot;
    bool spinning = false;
    float stops = 0;
    float stopAngleIncrement = 0;
    float scrollSpinTime = 0.7f;
    float swipeSpinTime = 0.05f;
    engine::ui::UITweener::Method spinTweenType = engine::ui::UITweener::Method::EaseInOut;
    std::int32_t scrollNumberOfItems = 3;
    std::int32_t swipeNumberOfItems = 2;
    float hideAtZ = 0;
    float lastRotation = 0;
    engine::Ref<engine::GameObject> logoTweenTo;
    engine::Ref<engine::GameObject> fullScreenFadePanel;
    bool created = false;

    // Visible tiles are to show their total-winnings plates.
    static bool ShowingTotalWinnings();
    void ShowTotalWinnings();
    static void HideTotalWinnings();

    void CreateItems();
    void ReplaceItem(std::size_t stop);
    void ScrollRight() { Scroll(scrollNumberOfItems, scrollSpinTime); }
    void ScrollLeft() { Scroll(-scrollNumberOfItems, scrollSpinTime); }
    void SwipeRight() { Scroll(swipeNumberOfItems, swipeSpinTime); }
    void SwipeLeft() { Scroll(-swipeNumberOfItems, swipeSpinTime); }
    virtual void Scroll(std::int32_t spinDirection, float spinTime);
    void SpinFinished() { spinning = false; }
    void HighRollerChange();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Where stop s stands with the root as it is now.
    virtual void Place(engine::GameObject& item, std::size_t stop) const;
    virtual bool InFront(engine::GameObject& item) const;
    // What a scroll changes on the root (the ring's y angle, the row's x place): the items are
    // placed again, and shown or hidden, only when it changed.
    virtual float RootMark() const;
    void StartTween(engine::ui::UITweener& tween);

private:
    // One entry per stop: n, or 2n when doubled.
    void SizeItems();

    bool arranged_ = false;
};

class MenuFlat : public MenuCarousel {
public:
    float xDistApart = 600;
    float hideAtX = -800;

    void Scroll(std::int32_t spinDirection, float spinTime) override;

protected:
    void Place(engine::GameObject& item, std::size_t stop) const override;
    bool InFront(engine::GameObject& item) const override;
    float RootMark() const override;
};

class MenuGrid : public engine::Behaviour {
public:
    engine::Ref<LevelManager> levelManager;
    std::vector<engine::Ref<ButtonLevelLoader>> menuItems;
    bool created = false;
    engine::Ref<DragPanelScrollArrows> dragPanelScrollArrows;
    std::string menuItemPrefab;
    engine::Ref<UnlockLocationDialog> unlockLocationDialog;
    engine::Ref<engine::GameObject> logoTweenTo;

    void CreateItems();
    void HighRollerChange();

protected:
    void Awake() override;
    void Start() override { CreateItems(); }
};

}  // namespace zentorra

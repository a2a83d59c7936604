/*
 * Checks the forms of lobby menu: the choice of form by name, the ring and the row that move by
 * whole stops, and the grid. The menus read their machines from the level manager made in the
 * fixture's constructor and build tiles from a template registered there, so both must exist
 * before CreateItems runs. The tests then look at the names, indexes and positions of the built
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/LobbyMenus.h"
#include "lobby/menus/LobbyTile.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using testing::Machine;

class LobbyMenusTest : public testing::LobbyFixture {
protected:
    LobbyMenusTest() {
        RegisterLobbyTileTemplate();
        testing::MakeLevelManager({Machine("A"), Machine("B"), Machine("C")});
    }
    // Builds a menu of the given type by hand. The fields are set before CreateItems because it
    // reads them, and the frame that follows lets the new tiles start before a test looks at them.
    template <class Menu>
    Menu& Ring(bool doubled = false) {
        GameObject& object = GameObject::Create("Menu");
        auto& menu = object.AddComponent<Menu>();
        menu.doubleNumberOfItems = doubled;
        menu.menuItemPrefab = kLobbyTileTemplate;
        GameObject& root = GameObject::Create("Items");
        root.SetParent(&object);
        menu.menuItemRoot = &root;
        menu.CreateItems();
        world.StepFrames(1);
        return menu;
    }
    // Gives "name:index" for each item, with -9 for an object that has no tile component and "-"
    // for a reference whose object is gone.
    static std::vector<std::string> Names(const std::vector<engine::Ref<GameObject>>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) {
            const auto* tile = item ? item->GetComponent<ButtonLevelLoader>() : nullptr;
            names.push_back(item ? item->Name() + ":" + std::to_string(tile ? tile->GetIndex() : -9)
                                 : "-");
        }
        return names;
    }
};

TEST_F(LobbyMenusTest, TheCatalogueNamesTheFormAndAnythingElseIsTheCarousel) {
    struct Case {
        const char* name;
        LobbyMenuForm form;
    };
    // The match is exact and minds the case: "Grid" is not "grid" and falls back to the carousel,
    // as an empty name does.
    for (const Case& c :
         {Case{"plain", LobbyMenuForm::Plain}, Case{"ring", LobbyMenuForm::Ring},
          Case{"row", LobbyMenuForm::Row}, Case{"grid", LobbyMenuForm::Grid},
          Case{"carousel", LobbyMenuForm::Carousel}, Case{"", LobbyMenuForm::Carousel},
          Case{"Grid", LobbyMenuForm::Carousel}}) {
        EXPECT_EQ(LobbyMenuFormNamed(c.name), c.form) << c.name;
    }
}

TEST_F(LobbyMenusTest, ADoubledRingMakesEachMachineTwiceOnceOnly) {
    MenuCarousel& ring = Ring<MenuCarousel>(true);
    // The names count on through both rounds while the index starts again at 0, so s4 is the
    // second tile of machine 1. Six stops share the circle, hence 360 / 6 = 60 degrees.
    const std::vector<std::string> expected = {"s0:0", "s1:1", "s2:2", "s3:0", "s4:1", "s5:2"};
    EXPECT_EQ(Names(ring.menuItems), expected);
    EXPECT_FLOAT_EQ(ring.stopAngleIncrement, 60);
    ring.CreateItems();
    EXPECT_EQ(ring.menuItemRoot->ChildCount(), 6u) << "a second build adds nothing";
}

TEST_F(LobbyMenusTest, AScrollTurnsTheRingOrSlidesTheRowByWholeStopsAndTapsWaitForIt) {
    MenuCarousel& ring = Ring<MenuCarousel>();
    // Three machines stand 120 degrees apart, so one stop is a third of a turn. The scroll takes
    // 0.7 s and is checked after 0.8 s.
    ring.Scroll(1, 0.7f);
    EXPECT_TRUE(ring.spinning);
    world.RunFor(0.8);
    EXPECT_FALSE(ring.spinning);
    EXPECT_NEAR(Transform::Of(*ring.menuItemRoot).localEulerAngles().y, 120, 0.01);
    // The stop that was at 120 degrees now stands in front.
    EXPECT_NEAR(Transform::Of(*ring.menuItems[1]).localPosition().z, -ring.radius, 0.01);

    MenuFlat& row = Ring<MenuFlat>();
    EXPECT_EQ(Transform::Of(*row.menuItems[2]).localPosition().x, 2 * row.xDistApart);
    row.SwipeRight();
    world.RunFor(0.1);
    EXPECT_FALSE(row.spinning);
    // A right swipe at the first machine goes round to the last: the root moves two distances
    // left, which brings item 2 to where item 0 stood.
    EXPECT_FLOAT_EQ(Transform::Of(*row.menuItemRoot).localPosition().x, -2 * row.xDistApart);
}

TEST_F(LobbyMenusTest, TheGridNamesItsTilesByIndexAndMachineOnce) {
    GameObject& object = GameObject::Create("Grid");
    object.AddComponent<engine::ui::UIGrid>();
    auto& grid = object.AddComponent<MenuGrid>();
    grid.menuItemPrefab = kLobbyTileTemplate;
    world.StepFrames(1);
    grid.CreateItems();
    std::vector<std::string> names;
    for (const GameObject* child : object.Children()) names.push_back(child->Name());
    // The index is padded to two digits. Three children and no more are expected after both the
    // frame and the explicit build.
    EXPECT_EQ(names, (std::vector<std::string>{"00 - A", "01 - B", "02 - C"}));
    EXPECT_EQ(grid.menuItems[2]->GetIndex(), 2);
}

}  // namespace
}  // namespace zentorra

/*
 * Drives the club event menu inside a loaded clubs scene and checks what a player would see on its
 * pages. The fixture loads the scene and finds the menu's handler; tests then reach a page by its
 * type and either call it directly or set its count and test fields and step the world so that the
 * page acts on them. Plate lists, page names and active flags are read back as the result. The
 * handler is shared by the helpers, so it has to be found before they are used.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubEventPages.h"
#include "social/ClubScreenSupport.h"
#include "social/ClubTestSupport.h"
#include "social/ClubsScene.h"
#include "social/UIClubButton.h"

namespace zentorra {
namespace {

class ClubEventPagesTest : public testing::ClubFixture {
protected:
    ClubEventPagesTest() {
        // The scene is registered before it is loaded by name, and one frame runs before the
        // search for the handler.
        RegisterClubsScene();
        engine::SceneManager::LoadScene(UIClubButton::kClubsScene);
        world.StepFrames(1);
        handler = engine::FindObjectOfType<UIClubEventHandler>(true);
    }
    // Returns the first page whose dynamic type is T or derives from it. A type that no page has
    // throws, which fails the test at once instead of handing back a null reference.
    template <class T>
    T& Page() {
        for (const auto& page : handler->pages) {
            if (auto* typed = dynamic_cast<T*>(page.Get())) return *typed;
        }
        throw std::runtime_error("no such page");
    }
    // Joins the names of all active pages, each closed by a semicolon. Two pages open together
    // would read "Club Events;Event Details;" and none would read as empty, so one comparison also
    // proves that exactly one page is open.
    std::string ActivePage() const {
        std::string active;
        for (const auto& page : handler->pages) {
            if (page->gameObject().ActiveSelf()) active += page->gameObject().Name() + ";";
        }
        return active;
    }
    // Names are kept in list order, so comparing the result checks the order of the plates as well
    // as their number.
    std::vector<std::string> PlateNames(const UIPlateGridBase& page) const {
        std::vector<std::string> names;
        for (const auto& plate : page.plateList()) names.push_back(plate->gameObject().Name());
        return names;
    }
    UIClubEventHandler* handler = nullptr;
};

TEST_F(ClubEventPagesTest, TheMenuOpensOnTheSelectionPageAndPagesByItsArrows) {
    ASSERT_NE(handler, nullptr);
    handler->EnterMenu();
    EXPECT_EQ(ActivePage(), "Club Events;");
    Page<UIEventSelectionPage>().NextPage();
    EXPECT_EQ(ActivePage(), "Event Details;");
    Page<UIEventDetailsPage>().NextPage();
    EXPECT_EQ(ActivePage(), "Club Ranks;");
    Page<UIEventRankPage>().NextPage();
    EXPECT_EQ(ActivePage(), "Member Points;");
    Page<UIEventPointsPage>().NextPage();
    EXPECT_EQ(ActivePage(), "Member Points;") << "the last page has no next";
    Page<UIEventPointsPage>().PreviousPage();
    EXPECT_EQ(ActivePage(), "Club Ranks;");
    world.StepFrames(12);  // the rows are laid out a tenth of a second after they are made
    testing::ExpectInk(testing::Shot(world, "club-event-ranks.png"));
    handler->ExitMenu();
    EXPECT_FALSE(handler->gameObject().ActiveSelf());
    handler->EnterMenu();
    EXPECT_EQ(ActivePage(), "Club Events;") << "always back at the start";
    // There is no page before the first one, so going back from it is expected to close the whole
    // menu.
    Page<UIEventSelectionPage>().PreviousPage();
    EXPECT_FALSE(handler->gameObject().ActiveSelf());
}

// Nothing provides club events yet: the page says so instead of showing empty rows, and offers
// no way on to the details of none; once it has rows the notice goes.
TEST_F(ClubEventPagesTest, TheSelectionPageWithoutEventsSaysSo) {
    handler->EnterMenu();
    auto& selection = Page<UIEventSelectionPage>();
    world.StepFrames(2);
    EXPECT_TRUE(selection.plateList().empty());
    ASSERT_TRUE(selection.noEventsNotice);
    EXPECT_TRUE(selection.noEventsNotice->ActiveInHierarchy());
    const auto* text =
        selection.noEventsNotice->FindChild("Message")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(text->text(), "No club events right now");
    EXPECT_FALSE(selection.nextArrow->ActiveSelf());
    testing::Shot(world, "club-events-none.png");
    // Setting the fields changes nothing by itself; the page picks them up in the frame stepped
    // below.
    selection.count = 2;
    selection.test = true;
    world.StepFrames(1);
    EXPECT_EQ(selection.plateList().size(), 2u);
    EXPECT_FALSE(selection.noEventsNotice->ActiveSelf());
    EXPECT_TRUE(selection.nextArrow->ActiveSelf());
}

TEST_F(ClubEventPagesTest, EditingTheListDestroysFromTheFront) {
    handler->EnterMenu();
    Page<UIEventSelectionPage>().NextPage();
    auto& details = Page<UIEventDetailsPage>();
    world.StepFrames(2);
    ASSERT_EQ(details.plateList().size(), 4u);
    details.count = 5;
    // Called directly, EditList takes effect without a frame: the list grows from 4 to 5 with
    // task_04 at its end.
    details.EditList(details.count);
    EXPECT_EQ(PlateNames(details),
              (std::vector<std::string>{"task_00", "task_01", "task_02", "task_03", "task_04"}));
    // The address identifies the object whatever its name. Going from 5 to 3 drops indexes 0 and
    // 1, so the plate at index 2 must end up at index 0. The pointer is only compared, not
    // followed.
    const engine::GameObject* third = &details.plateList()[2]->gameObject();
    details.count = 3;
    details.test = true;
    world.StepFrames(1);
    ASSERT_EQ(details.plateList().size(), 3u);
    EXPECT_EQ(&details.plateList()[0]->gameObject(), third) << "the first two went";
    details.count = 0;
    details.test = true;
    world.StepFrames(1);
    EXPECT_TRUE(details.plateList().empty());
    // The list is already empty, but the grid's child objects are checked one frame later, which
    // leaves time for their destruction.
    world.StepFrames(1);
    EXPECT_TRUE(details.grid->gameObject().Children().empty());
}

TEST_F(ClubEventPagesTest, OnlyTheTenthRankPlateIsGoldWithItsOptions) {
    handler->EnterMenu();
    handler->ViewPage<UIEventRankPage>();
    auto& ranks = Page<UIEventRankPage>();
    world.StepFrames(2);
    ASSERT_EQ(ranks.plateList().size(), 10u);
    // One plate is reused for all three ranks, so the step from 10 to 11 also checks that the gold
    // background and the options button are taken away again.
    for (const std::int32_t rank : {9, 10, 11}) {
        auto* plate = dynamic_cast<UIEventRankPlate*>(ranks.plateList()[0].Get());
        plate->SetInfo("Club", rank, 100, 5);
        EXPECT_EQ(plate->background->spriteName(), rank == 10 ? "bg_collect01" : "button_white01");
        EXPECT_EQ(plate->optionsButton->ActiveSelf(), rank == 10);
        EXPECT_EQ(plate->gameObject().Name(), fmt::format("rankPlate_{:02}", rank));
    }
    // The label is null here, so this passes only if SetInfo copes with having no label to write
    // to.
    ranks.SetInfo("Club", 12345, 3, 500);
    EXPECT_EQ(ranks.infoLabel, nullptr);
}

TEST_F(ClubEventPagesTest, TheSelectionCountdownIsNotClamped) {
    const auto now = *engine::DateTime::Parse("2024-03-14T10:00:00Z");
    // From 10:00:00 on the 14th to 23:05:09 on the 16th is 2 days, 13 hours, 5 minutes and 9
    // seconds, written as days, hours, minutes and seconds.
    EXPECT_EQ(
        UIEventSelectionPlate::TimeLeft(now, *engine::DateTime::Parse("2024-03-16T23:05:09Z")),
        "02:13:05:09");
    // The end lies 90 seconds in the past. Each field keeps its own sign, so -90 seconds reads as
    // -01 minutes and -30 seconds instead of stopping at zero.
    EXPECT_EQ(
        UIEventSelectionPlate::TimeLeft(now, *engine::DateTime::Parse("2024-03-14T09:58:30Z")),
        "00:00:-01:-30");
    handler->EnterMenu();
    auto& selection = Page<UIEventSelectionPage>();
    selection.count = 1;
    selection.test = true;
    world.StepFrames(2);
    // Stops the test before index 0 is read from an empty list.
    ASSERT_EQ(selection.plateList().size(), 1u);
    auto* plate = dynamic_cast<UIEventSelectionPlate*>(selection.plateList()[0].Get());
    plate->SetInfo("Spring Cup", 4, testing::TestNow());
    world.StepFrames(21);
    EXPECT_EQ(plate->labels[UIEventSelectionPlate::TIME_INDEX]->text(), "03:00:00:00");
    EXPECT_EQ(plate->labels[UIEventSelectionPlate::CLUB_RANK_INDEX]->text(), "4");
}

}  // namespace
}  // namespace zentorra

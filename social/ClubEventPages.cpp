/*
 * Runs the club event menu: a handler that shows one page at a time, pages that navigate through
 * it, and grids that create and remove their plates. Moving forward goes from selection to
 * details, rank and points; moving back retraces those steps, and leaving the selection page
 * closes the menu. A grid changes its plate list in EditList, has the page fill or name the
 * plates, then lays them out shortly afterwards. Plates write their texts through a shared
 * bounds-checked label helper, and a plate with a countdown refreshes it in Update once its info
 * has been set.
 */
#include "social/ClubEventPages.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubText.h"

namespace zentorra {
namespace {

// Kept as engine state and not as a plain static, so the cached handler belongs to the running
// engine. The Ref lets Instance notice when the handler has gone.
struct HandlerState {
    engine::Ref<UIClubEventHandler> instance;
};

}  // namespace

// --- plates ---

void UIPlateBase::Update() {
    if (!initialized_) return;
    // Updates the timer on every frameSkipper-th frame: with 3, counts 1 and 2 return, and count 3
    // updates and starts again from zero. frameSkipper must not be 0, as it is the divisor.
    if (++currentFrame_ % frameSkipper != 0) return;
    UpdateTimer();
    currentFrame_ = 0;
}

// An index past the end or an unset label is ignored, so a prefab may leave out labels it does not
// show.
void UIPlateBase::SetLabel(std::size_t index, const std::string& text) {
    if (index < labels.size() && labels[index]) labels[index]->SetText(text);
}

void UIEventSelectionPlate::SetInfo(const std::string& eventName, std::int32_t clubRank,
                                    const engine::DateTime& expirationDate) {
    SetLabel(NAME_INDEX, eventName);
    SetLabel(CLUB_RANK_INDEX, std::to_string(clubRank));
    // The countdown runs to three days after the date passed in: a date of 1 May counts down to 4
    // May.
    expiration = expirationDate.AddDays(3);
    // Set last: from here on Update starts refreshing the time, which needs the expiration above.
    initialized_ = true;
}

// Splits the remaining whole seconds into days, hours, minutes and seconds. For 93784 s that is 1
// day, 2 hours, 3 minutes and 4 seconds, shown as 01:02:03:04.
std::string UIEventSelectionPlate::TimeLeft(const engine::DateTime& now,
                                            const engine::DateTime& until) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(until - now).count();
    // Past the deadline the parts turn negative one by one, because integer division and remainder
    // truncate toward zero: -65 s gives 00:00:-01:-05. The sign is written separately so that two
    // digits still follow it.
    const auto part = [](long long value) {
        return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
    };
    return fmt::format("{}:{}:{}:{}", part(left / 86400), part((left / 3600) % 24),
                       part((left / 60) % 60), part(left % 60));
}

void UIEventSelectionPlate::UpdateTimer() {
    // The clock is read in UTC, so the expiration has to be a UTC time as well.
    SetLabel(TIME_INDEX, TimeLeft(engine::Clock::Current().UtcNow(), expiration));
}

void UIEventSelectionPlate::NextPage() {
    if (UIClubEventHandler* handler = UIClubEventHandler::Instance()) {
        handler->ViewPage<UIEventDetailsPage>();
    }
}

void UIEventDetailPlate::SetInfo(std::int32_t bet, std::int32_t prize) {
    SetLabel(TASK_INDEX, "Bet > " + clubtext::Grouped(bet));
    SetLabel(PRIZE_INDEX, clubtext::Grouped(prize));
}

void UIEventRankPlate::SetInfo(const std::string& clubName, std::int32_t rankNum,
                               std::int32_t points, std::int32_t prize) {
    // Stored before CheckPlateOptions runs, which picks the background and the options button from
    // it.
    rank = rankNum;
    SetLabel(NAME_INDEX, clubtext::EscapeTags(clubName));
    SetLabel(POINTS_INDEX, clubtext::Grouped(points));
    SetLabel(PRIZE_INDEX, clubtext::Grouped(prize));
    SetLabel(RANK_INDEX, std::to_string(rankNum));
    CheckPlateOptions();
    // The two-digit padding makes the names sort as text in rank order up to 99: rankPlate_02
    // comes before rankPlate_10.
    gameObject().SetName(fmt::format("rankPlate_{:02}", rankNum));
}

void UIEventRankPlate::CheckPlateOptions() {
    const bool highlighted = rank == 10;
    if (background) background->SetSpriteName(highlighted ? goldSprite : silverSprite);
    if (optionsButton) optionsButton->SetActive(highlighted);
}

void UIEventRankPlate::NextPage() {
    if (UIClubEventHandler* handler = UIClubEventHandler::Instance()) {
        handler->ViewPage<UIEventPointsPage>();
    }
}

void UIClubMemberPlate::SetInfo(const std::string& avatarName, const std::string& profileName,
                                std::int32_t rankNumber, std::int32_t eventPoints) {
    if (avatarSprite) {
        // The picture is chosen before MakePixelPerfect, which has to work on the new sprite and
        // not on the one shown before.
        avatarSprite->SetSpriteName(avatarName);
        avatarSprite->MakePixelPerfect();
    }
    SetLabel(0, clubtext::EscapeTags(profileName));
    SetLabel(1, fmt::format("{}.", rankNumber));
    SetLabel(2, clubtext::Grouped(eventPoints));
    gameObject().SetName(fmt::format("clubMember_{:02}", rankNumber));
}

// --- the grid of plates ---

void UIPlateGridBase::Awake() {
    Answers("YieldRepositionGrid", &UIPlateGridBase::YieldRepositionGrid);
}

void UIPlateGridBase::Update() {
    // A one-shot switch: setting test makes the next Update bring the list to count plates, and it
    // is cleared first so that this happens once.
    if (!test) return;
    test = false;
    EditList(count);
}

std::int32_t UIPlateGridBase::DifferenceCount() const {
    return std::abs(static_cast<std::int32_t>(plateList_.size()) - count);
}

// Zero or less empties the list and returns without touching the info or the layout. An unchanged
// size only refreshes the info, and an empty list is filled from scratch. When the number of
// plates changes, the page updates the info first and the layout follows.
void UIPlateGridBase::EditList(std::int32_t itemCount) {
    const auto size = static_cast<std::int32_t>(plateList_.size());
    if (itemCount <= 0) {
        DestroyPlates(size);
        plateList_.clear();
        return;
    }
    if (itemCount == size) {
        SortAndUpdateInfo();
        return;
    }
    if (!plateList_.empty()) {
        const std::int32_t difference = DifferenceCount();
        engine::log::Info(fmt::format("[ClubEventSelection] difference count is {}", difference));
        if (itemCount < size) {
            DestroyPlates(difference);
        } else {
            CreatePlates(difference);
        }
    } else {
        CreatePlates(itemCount);
    }
    SortAndUpdateInfo();
    // The layout waits 0.1 s after the change. The name matches the one registered in Awake.
    Invoke("YieldRepositionGrid", &UIPlateGridBase::YieldRepositionGrid, 0.1);
}

void UIPlateGridBase::CreatePlates(std::int32_t itemCount) {
    for (std::int32_t i = 0; i < itemCount; ++i) CreatePlate();
}

void UIPlateGridBase::DestroyPlates(std::int32_t itemCount) {
    for (std::int32_t i = 0; i < itemCount && !plateList_.empty(); ++i) DestroyPlate();
}

void UIPlateGridBase::CreatePlate() {
    // Plates go under the grid so that its Reposition can arrange them; without a grid they hang
    // on this object, and YieldRepositionGrid does nothing.
    engine::GameObject* parent = grid ? &grid->gameObject() : &gameObject();
    engine::GameObject* plate = engine::Instantiate(platePrefab, parent);
    if (plate == nullptr) return;
    plate->SetActive(true);
    // An object without a UIPlateBase is still added to the list, so code that walks plateList_
    // has to check each Ref before using it.
    plateList_.emplace_back(plate->GetComponent<UIPlateBase>());
}

// Removes the oldest plate, from the front of the list; later plates move up by one index, which
// is why the info is refreshed afterwards.
void UIPlateGridBase::DestroyPlate() {
    if (plateList_.empty()) return;
    if (UIPlateBase* first = plateList_.front().Get()) {
        // Detached before it is destroyed, so the plate no longer counts among the grid's children
        // at the next layout.
        first->gameObject().Detach();
        engine::Destroy(first->gameObject());
    }
    // Erased even when the plate itself is already gone, so the list shrinks by one per call.
    plateList_.erase(plateList_.begin());
}

void UIPlateGridBase::YieldRepositionGrid() {
    if (grid) grid->Reposition();
}

// --- the handler ---

UIClubEventHandler* UIClubEventHandler::Instance() {
    auto& state = engine::EngineState<HandlerState>();
    // Looked up again whenever the cached Ref is empty. Inactive objects are included because
    // ExitMenu leaves the handler inactive, and EnterMenu must still be reachable through it.
    if (!state.instance) state.instance = engine::FindObjectOfType<UIClubEventHandler>(true);
    return state.instance.Get();
}

void UIClubEventHandler::EnterMenu() {
    gameObject().SetActive(true);
    ViewPage<UIEventSelectionPage>();
}

void UIClubEventHandler::ExitMenu() {
    gameObject().SetActive(false);
    // Resets the page while the menu is closed, so that a later activation starts from the
    // selection and not from the page last viewed.
    ViewPage<UIEventSelectionPage>();
}

// --- pages ---

namespace {

// Page change used by the navigation methods below; without a handler it does nothing.
template <class T>
void View() {
    if (UIClubEventHandler* handler = UIClubEventHandler::Instance()) handler->ViewPage<T>();
}

}  // namespace

void UIEventSelectionPage::Update() {
    // The override replaces the grid's Update, so the base has to be called for the test switch to
    // keep working. It runs first, so the notice and the arrow reflect a list changed in the same
    // frame.
    UIPlateGridBase::Update();
    const bool none = plateList_.empty();
    if (noEventsNotice) noEventsNotice->SetActive(none);
    if (nextArrow) nextArrow->SetActive(!none);
}

void UIEventSelectionPage::NextPage() {
    View<UIEventDetailsPage>();
}
void UIEventSelectionPage::PreviousPage() {
    if (UIClubEventHandler* handler = UIClubEventHandler::Instance()) handler->ExitMenu();
}

void UIEventDetailsPage::SetInfoPage(const std::string& eventName,
                                     const engine::DateTime& expirationDate,
                                     std::int32_t clubRank) {
    if (eventNameLabel) eventNameLabel->SetText(eventName);
    expiration = expirationDate;
    YourClubPlace(clubRank);
}

void UIEventDetailsPage::YourClubPlace(std::int32_t rank) {
    if (placeLabel) placeLabel->SetText(std::to_string(rank) + clubtext::GetOrdinal(rank));
}

// This page only names its plates by position, from task_00 on; their texts come from
// UIEventDetailPlate::SetInfo.
void UIEventDetailsPage::SortAndUpdateInfo() {
    for (std::size_t i = 0; i < plateList_.size(); ++i) {
        if (UIPlateBase* plate = plateList_[i].Get()) {
            plate->gameObject().SetName(fmt::format("task_{:02}", i));
        }
    }
}

void UIEventDetailsPage::NextPage() {
    View<UIEventRankPage>();
}
void UIEventDetailsPage::PreviousPage() {
    View<UIEventSelectionPage>();
}

void UIEventRankPage::SetInfo(const std::string& clubName, std::int32_t clubPoints,
                              std::int32_t rank, std::int32_t prize) {
    if (clubNameLabel) clubNameLabel->SetText(clubtext::EscapeTags(clubName));
    if (clubPointsLabel) clubPointsLabel->SetText(clubtext::Grouped(clubPoints));
    if (rankLabel) rankLabel->SetText(std::to_string(rank) + ".");
    if (prizeLabel) prizeLabel->SetText(clubtext::Grouped(prize));
    if (infoLabel) {
        // The bracketed codes are label markup: [fff662] starts a colour for the number and [-]
        // ends it.
        infoLabel->SetText("You've earned [fff662]" + clubtext::Grouped(prize) +
                           "[-] points for your Club.");
    }
}

void UIEventRankPage::SortAndUpdateInfo() {
    for (std::size_t i = 0; i < plateList_.size(); ++i) {
        // The cast gives null both for a plate that is gone and for one of another type, so
        // platePrefab must carry a UIEventRankPlate for its row to be filled.
        if (auto* plate = dynamic_cast<UIEventRankPlate*>(plateList_[i].Get())) {
            plate->SetInfo("Sample Club", static_cast<std::int32_t>(i), 125000, 5000);
        }
    }
}

void UIEventRankPage::NextPage() {
    View<UIEventPointsPage>();
}
void UIEventRankPage::PreviousPage() {
    View<UIEventDetailsPage>();
}

void UIEventPointsPage::SortAndUpdateInfo() {
    for (std::size_t i = 0; i < plateList_.size(); ++i) {
        // As on the rank page, plates of another type are passed over; this page needs a
        // UIClubMemberPlate prefab.
        if (auto* plate = dynamic_cast<UIClubMemberPlate*>(plateList_[i].Get())) {
            plate->SetInfo("avatar_01", "Club Member", static_cast<std::int32_t>(i), 2500);
        }
    }
}

void UIEventPointsPage::PreviousPage() {
    View<UIEventRankPage>();
}

}  // namespace zentorra

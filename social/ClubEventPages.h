#pragma once
// The club event pages: a four-page menu about a club competition (selection, details, rank,
// points) over a grid of plates made from a template and destroyed from the front. Nothing feeds
// them real event data yet: the rank and points pages fill their rows with sample values.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"

namespace engine::ui {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class UIPlateBase : public engine::Behaviour {
public:
    static constexpr int kFrameSkipper = 20;

    std::vector<engine::Ref<engine::ui::UILabel>> labels;
    int frameSkipper = kFrameSkipper;

    bool initialized() const { return initialized_; }

protected:
    void Update() override;
    // Every `frameSkipper` frames once initialised.
    virtual void UpdateTimer() {}
    void SetLabel(std::size_t index, const std::string& text);

    int currentFrame_ = 0;
    bool initialized_ = false;
};

class UIPlateGridBase : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIGrid> grid;
    // The template path the plates are made from.
    std::string platePrefab;
    std::int32_t count = 0;
    // When set, the next frame edits the list to `count` plates.
    bool test = false;

    void EditList(std::int32_t itemCount);
    void CreatePlates(std::int32_t itemCount);
    void DestroyPlates(std::int32_t itemCount);
    void CreatePlate();
    void DestroyPlate();
    std::int32_t DifferenceCount() const;
    void YieldRepositionGrid();
    const std::vector<engine::Ref<UIPlateBase>>& plateList() const { return plateList_; }

    virtual void SortAndUpdateInfo() {}
    virtual void NextPage() {}
    virtual void PreviousPage() {}

protected:
    void Awake() override;
    void Update() override;

    std::vector<engine::Ref<UIPlateBase>> plateList_;
};

class UIClubEventHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIPlateGridBase>> pages;

    static UIClubEventHandler* Instance();
    void EnterMenu();
    void ExitMenu();
    template <class T>
    void ViewPage() {
        for (const auto& ref : pages) {
            if (UIPlateGridBase* page = ref.Get()) {
                page->gameObject().SetActive(typeid(*page) == typeid(T));
            }
        }
    }
};

// Without events it shows its notice in place of rows, and no way on to the details of none.
class UIEventSelectionPage final : public UIPlateGridBase {
public:
    engine::Ref<engine::GameObject> noEventsNotice;
    engine::Ref<engine::GameObject> nextArrow;

    void NextPage() override;
    void PreviousPage() override;

protected:
    void Update() override;
};

class UIEventDetailsPage final : public UIPlateGridBase {
public:
    engine::Ref<engine::ui::UILabel> eventNameLabel;
    engine::Ref<engine::ui::UILabel> placeLabel;
    engine::DateTime expiration;

    void SetInfoPage(const std::string& eventName, const engine::DateTime& expirationDate,
                     std::int32_t clubRank);
    void YourClubPlace(std::int32_t rank);
    void SortAndUpdateInfo() override;
    void NextPage() override;
    void PreviousPage() override;
};

class UIEventRankPage final : public UIPlateGridBase {
public:
    engine::Ref<engine::ui::UILabel> clubNameLabel;
    engine::Ref<engine::ui::UILabel> clubPointsLabel;
    engine::Ref<engine::ui::UILabel> rankLabel;
    engine::Ref<engine::ui::UILabel> prizeLabel;
    engine::Ref<engine::ui::UILabel> infoLabel;

    void SetInfo(const std::string& clubName, std::int32_t clubPoints, std::int32_t rank,
                 std::int32_t prize);
    void SortAndUpdateInfo() override;
    void NextPage() override;
    void PreviousPage() override;
};

class UIEventPointsPage final : public UIPlateGridBase {
public:
    void SortAndUpdateInfo() override;
    void PreviousPage() override;
};

class UIEventSelectionPlate final : public UIPlateBase {
public:
    static constexpr std::size_t NAME_INDEX = 0, TIME_INDEX = 1, CLUB_RANK_INDEX = 2;
    engine::DateTime expiration;

    void SetInfo(const std::string& eventName, std::int32_t clubRank,
                 const engine::DateTime& expirationDate);
    void NextPage();
    // "dd:hh:mm:ss" to the expiration, not clamped: negative once it has passed.
    static std::string TimeLeft(const engine::DateTime& now, const engine::DateTime& expiration);

protected:
    void UpdateTimer() override;
};

class UIEventDetailPlate final : public UIPlateBase {
public:
    static constexpr std::size_t TASK_INDEX = 0, PRIZE_INDEX = 1;
    void SetInfo(std::int32_t bet, std::int32_t prize);
};

class UIEventRankPlate final : public UIPlateBase {
public:
    static constexpr std::size_t NAME_INDEX = 0, POINTS_INDEX = 1, PRIZE_INDEX = 2, RANK_INDEX = 3;
    static constexpr const char* goldSprite = "bg_collect01";
    static constexpr const char* silverSprite = "button_white01";

    engine::Ref<engine::ui::UISprite> background;
    engine::Ref<engine::GameObject> optionsButton;
    std::int32_t rank = 0;

    void SetInfo(const std::string& clubName, std::int32_t rankNum, std::int32_t points,
                 std::int32_t prize);
    void CheckPlateOptions();
    void NextPage();
};

// A club member's row of the points page.
class UIClubMemberPlate final : public UIPlateBase {
public:
    engine::Ref<engine::ui::UISprite> avatarSprite;
    void SetInfo(const std::string& avatarName, const std::string& profileName,
                 std::int32_t rankNumber, std::int32_t eventPoints);
};

}  // namespace zentorra

#pragma once
// The history screen: one plate per tournament or duel result the data handler holds, newest
// first.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"

namespace zentorra::blackjack {

class HistoryPlate : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> nameLabel;
    engine::Ref<engine::ui::UILabel> dateLabel;
    engine::Ref<engine::ui::UILabel> rankLabel;
    engine::Ref<engine::ui::UILabel> prizeLabel;
    engine::Ref<engine::ui::UILabel> expLabel;

    // The rank reads "<rank>(2)" for a duel (a name holding "Duel"), else "<rank>(100)".
    void SetInfo(const std::string& tournamentName, const std::string& date, std::int32_t rank,
                 std::int32_t payout, std::int32_t exp);
};

class TournamentHistory : public engine::Behaviour {
public:
    static constexpr double kRepositionSeconds = 0.2;

    // Makes one plate under the grid.
    std::function<HistoryPlate&(engine::GameObject& grid)> historyPrefab;
    engine::Ref<engine::GameObject> grid;
    std::size_t displayCount = 0;
    std::vector<engine::Ref<HistoryPlate>> historyList;

    // Rebuilds the plates when the number of results changed since the last build.
    void DisplayHistory();
    // A plate named after its date and rank ("9_17_9980_3_history" for 03/14/19, rank 3).
    HistoryPlate& CreateItem(const std::string& tournamentName, const std::string& date,
                             std::int32_t rank, std::int32_t payout, std::int32_t exp);
    void ClearHistoryObjects();
    void RepositionGrid();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace zentorra::blackjack

#pragma once
// The best-score board of the table: the player's top hand scores, taken from the saved high
// scores and written back to them after every new best.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"

namespace zentorra::blackjack {

class PersonalBestManager : public engine::Behaviour {
public:
    static constexpr const char* kEmptyRow = "-----------------";

    // One per row, best first.
    std::vector<engine::Ref<engine::ui::UILabel>> TopScoreLabels;
    engine::ui::Color regularColor{1, 1, 1, 1};
    engine::ui::Color highlightColor{1, 0.85F, 0.2F, 1};
    // One per label, best first; 0 is an empty row.
    std::vector<engine::Decimal> topScores;

    // A deal's payout outside tournaments.
    void HandleNewScore(const engine::Decimal& newScore);
    bool IsHighScore(const engine::Decimal& score) const;
    std::size_t getIndexInScores(const engine::Decimal& score) const;
    void UpdatePersonalBestBoard();
    void SetScore(std::size_t index, const engine::Decimal& score);
    // Index of the row that shows in the highlight colour; none before a new best.
    std::optional<std::size_t> highlighted() const { return highlighted_; }

    void UpdatedFromServer();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void LoadScores();
    void CheckAgainstOtherScores(engine::Decimal displaced);
    void UpdatePersonalTopScores(std::size_t index);
    void Paint(std::size_t row, const engine::ui::Color& color);
    // The score, or the empty row's hyphens for 0.
    void ShowRow(std::size_t row);

    std::optional<std::size_t> highlighted_;
};

}  // namespace zentorra::blackjack

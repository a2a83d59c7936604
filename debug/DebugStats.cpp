/*
 * Shows a table as eight text columns, each a callback in a control list built once on waking. A
 * callback runs ColumnTexts, which reads every machine's numbers from the preferences, and picks
 * its own column from the result. The list therefore never changes while the figures stay current.
 */
#include "debug/DebugStats.h"

#include <fmt/format.h>
#include <imgui.h>

#include "debug/Hierarchy.h"
#include "debug/OverlayPanel.h"
#include "engine/core/GameObject.h"
#include "engine/decimal/Decimal.h"
#include "engine/storage/Prefs.h"
#include "lobby/LevelManager.h"
#include "slots/screen/BrevantoGame.h"

namespace zentorra::debug {
namespace {

constexpr float kCloseHeight = 33;

std::string Amount(float value) {
    const auto decimal = engine::Decimal::FromDouble(value);
    return decimal ? decimal->Format(BrevantoGame::numberFormat) : std::string("0");
}

std::string Whole(std::int32_t value) {
    return engine::Decimal(value).Format("n0");
}

}  // namespace

DebugStats::Row DebugStats::Read(const std::string& machine) {
    const engine::Prefs& prefs = engine::Prefs::Current();
    Row row;
    row.name = machine;
    row.spins = prefs.GetInt("totalSpins_" + machine);
    row.spent = prefs.GetFloat("totalSpent_" + machine);
    // Covers only the wins from ordinary spins, despite the key's broad name; ColumnTexts adds the
    // free spin and mini game wins to it.
    row.wonSpins = prefs.GetFloat("totalWon_" + machine);
    row.wonFreeSpins = prefs.GetFloat("totalWonFreeSpins_" + machine);
    row.wonMiniGame = prefs.GetFloat("totalWonMiniGame_" + machine);
    row.miniGamePlays = prefs.GetInt("totalPlaysMiniGame_" + machine);
    return row;
}

std::string DebugStats::Percent(float part, float spent) {
    // Also keeps the division below from meeting a zero.
    if (spent <= 0) return "0%";
    // With 25 won of 200 spent the share is 12.5 and the text "12.5%"; 50 of 200 gives "25%", as
    // the pattern drops an empty decimal.
    const auto share = engine::Decimal::FromDouble(static_cast<double>(part) / spent * 100);
    return (share ? share->Format("##0.#") : std::string("0")) + "%";
}

std::vector<std::string> DebugStats::ColumnTexts() {
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) return {"No levelmanager found"};
    // The headers and the cells below must keep the same order and number, because they are joined
    // by index.
    std::vector<std::string> columns{"Level\n",     "Spins\n",      "Total Spent\n", "Total Won\n",
                                     "Spin Wins\n", "Free Spins\n", "Mini game\n",   "RTP Total\n"};
    for (const LevelManager::Definition& level : levels->levels) {
        if (!level) continue;
        const Row row = Read(level->levelName);
        // The last column is worked out from this sum, not from the rounded shares. With 200 spent
        // and wins of 100, 50 and 30 the shares are 50%, 25% and 15%, and the total is 90%.
        const float won = row.wonSpins + row.wonFreeSpins + row.wonMiniGame;
        const std::string cells[] = {
            row.name,
            Whole(row.spins),
            Amount(row.spent),
            Amount(won),
            Percent(row.wonSpins, row.spent),
            Percent(row.wonFreeSpins, row.spent),
            fmt::format("({}) {}", Whole(row.miniGamePlays), Percent(row.wonMiniGame, row.spent)),
            Percent(won, row.spent),
        };
        for (std::size_t i = 0; i < columns.size(); ++i) columns[i] += cells[i] + "\n";
    }
    return columns;
}

void DebugStats::AwakeOnRegisteredDevice() {
    controls_ = {Button(
                     "X", [this] { gameObject().SetActive(false); }, kCloseHeight),
                 RowEnd()};
    // The count has to match the headers in ColumnTexts. Each callback captures its column number
    // by value, since the loop variable is gone when it runs.
    for (std::size_t column = 0; column < 8; ++column) {
        controls_.push_back(Column([column] {
            const std::vector<std::string> texts = ColumnTexts();
            // Without a catalogue ColumnTexts returns a single text, so the first column shows the
            // message and the others stay empty.
            return column < texts.size() ? texts[column] : std::string();
        }));
    }
    AddOverlayPanel(*this);
}

void DebugStats::Draw(float screenWidth, float screenHeight) {
    DrawWindow("DebugStats", 0, 0, screenWidth, screenHeight, controls_);
}

void DebugStats::CloseWindow() {
    SendUpwards(gameObject(), "OnDoubleClick");
}

}  // namespace zentorra::debug

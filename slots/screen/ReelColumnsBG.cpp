/*
 * Makes one background box per reel, in the style the current level chooses. The reels-initialized
 * notification starts Build, a coroutine that replaces the earlier boxes, lays the new ones out
 * through the grid on this object and sizes them a frame later. Awake has to store home_ before
 * that, because the centring is reckoned from it. With no style chosen, the component disables
 * itself instead.
 */
#include "slots/screen/ReelColumnsBG.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/ReelDisplayConfig.h"
#include "slots/screen/ReelsManager.h"

namespace zentorra {

engine::ui::Vec2 ReelColumnsBG::ColumnSize(const ReelDisplayConfig& config, int rows) {
    // The rows as the reels space them: a machine of 4 rows packs them closer (its aspect
    // ratio), and its boxes must not stand out of the window by a row at each end.
    return {config.symbolSpacing + 2 * kSideMargin,
            config.RowSpacing() * static_cast<float>(rows) + 2 * kEndMargin};
}

std::string ReelColumnsBG::SpriteName(ReelColumnBGOptions option) {
    switch (option) {
        case ReelColumnBGOptions::box_tint_n_glow:
            return "box_tint_n_glow";
        case ReelColumnBGOptions::box_tan_n_glow:
            return "box_tan_n_glow";
        case ReelColumnBGOptions::None:
            break;
    }
    return {};
}

void ReelColumnsBG::Awake() {
    ObserveNotification(*this, notification::OnReelsInitialized,
                        &ReelColumnsBG::OnReelsInitialized);
    if (auto* grid = GetComponent<engine::ui::UIGrid>())
        grid_ = engine::Ref<engine::ui::UIGrid>(grid);
    // Stored once, before Build moves the object: centring from the current position would push
    // the row further left on each rebuild.
    home_ = engine::ui::Transform::Of(gameObject()).localPosition();
}

void ReelColumnsBG::OnReelsInitialized() {
    StartCoroutine(Build());
}

void ReelColumnsBG::ClearColumns() {
    for (const auto& column : reelColumnBG) {
        if (!column) continue;
        // Detached first, so the old boxes are no longer children here when Build has the grid
        // place the new ones.
        column->gameObject().Detach();
        engine::Destroy(column->gameObject());
    }
    reelColumnBG.clear();
}

engine::Routine ReelColumnsBG::Build() {
    const CurrentLevelInfo* level = CurrentLevel();
    const ReelColumnBGOptions option =
        level != nullptr ? level->reelColumnBG : ReelColumnBGOptions::None;
    if (option == ReelColumnBGOptions::None) {
        SetEnabled(false);
        co_return;
    }
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotMachine* machine = reels != nullptr ? reels->Machine() : nullptr;
    // Leaves before ClearColumns, so without a machine the existing boxes remain.
    if (machine == nullptr) co_return;
    const ReelDisplayConfig& config = reels->reelDisplayConfig;
    const engine::ui::Vec2 size = ColumnSize(config, machine->numberOfRows);
    ClearColumns();
    for (int i = 0; i < machine->numberOfReels; ++i) {
        engine::GameObject* object = engine::Instantiate(reelColumnBGPrefab, &gameObject());
        auto* sprite = object != nullptr ? object->GetComponent<engine::ui::UISprite>() : nullptr;
        if (sprite == nullptr) {
            engine::log::Error(fmt::format("ReelColumnsBG: the template \"{}\" gives no sprite",
                                           reelColumnBGPrefab));
            if (object != nullptr) engine::Destroy(*object);
            co_return;
        }
        object->SetName(fmt::format("column{}", i));
        sprite->SetSpriteName(SpriteName(option));
        reelColumnBG.emplace_back(sprite);
    }
    engine::ui::Transform& place = engine::ui::Transform::Of(gameObject());
    const float scale = place.localScale().x;
    if (grid_ && scale != 0) {
        // The cell width is in this object's scaled space: 200 at a scale of 0.5 becomes 400,
        // which measures 200 in the parent.
        grid_->cellWidth = config.gridColumnWidth / scale;
        grid_->Reposition();
        // The grid lays the boxes from its origin: the row is centred where the scene put it.
        const float half =
            config.gridColumnWidth * static_cast<float>(machine->numberOfReels - 1) / 2;
        // With 5 columns of 200, half is 400: the first box stands 400 left of home_ and the last
        // 400 right. The shift is in the parent's space, so it is not divided by the scale.
        place.SetLocalPosition({home_.x - half, home_.y, home_.z});
    }
    co_await engine::WaitForFrames{1};
    // A box may have gone during the wait, so each reference is tested again.
    for (const auto& column : reelColumnBG) {
        if (column) column->SetDimensions(size.x, size.y);
    }
}

}  // namespace zentorra

/*
 * Builds the near-hit border as a template: a rectangular frame sized to one reel of the running
 * machine, four path points on its corners and a head with sparks that a LineRacer drives round
 * them. The size comes from the reels manager at the moment the builder runs, with a fixed
 * fallback when there is no machine. Registration must come before the template is instantiated by
 * its path.
 */
#include "slots/screen/NearHitBorder.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Templates.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISprite.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/LineEffects.h"
#include "slots/screen/ReelColumnsBG.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/TemplateParts.h"

namespace zentorra {
namespace {

using namespace template_parts;

constexpr Color kGold{1, 0.82f, 0.25f, 1};
constexpr Color kFrame{1, 0.75f, 0.2f, 0.9f};
constexpr Color kScatter{0.35f, 0.85f, 1, 1};
constexpr float kHeadSize = 26;
constexpr float kFrameWidth = 6;
// Over the reel's symbols and its bursts.
constexpr int kDepth = 40;
// Inside the reels' window, which cuts whatever stands out of it.
constexpr float kInset = kHeadSize / 2;

// Half the width and height of the path: the reel's column, as tall as the machine's rows.
Vec2 HalfSize() {
    // Both the manager and its machine may be absent; the fixed half size then still gives a
    // usable path.
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotMachine* machine = reels != nullptr ? reels->Machine() : nullptr;
    if (machine == nullptr) return {80, 220};
    const ReelDisplayConfig& config = reels->reelDisplayConfig;
    const Vec2 column = ReelColumnsBG::ColumnSize(config, machine->numberOfRows);
    // The inset keeps the head inside the column: for a column 160 wide the path runs at 80 - 13 =
    // 67, and the 26 wide head centred there reaches exactly 80.
    return {column.x / 2 - kInset,
            config.RowSpacing() * static_cast<float>(machine->numberOfRows) / 2 - kInset};
}

void AddFrame(GameObject& root, Vec2 half) {
    const std::array<std::pair<Vec3, Vec2>, 4> edges{{
        {{0, half.y, 0}, {2 * half.x, kFrameWidth}},
        {{0, -half.y, 0}, {2 * half.x, kFrameWidth}},
        {{-half.x, 0, 0}, {kFrameWidth, 2 * half.y}},
        {{half.x, 0, 0}, {kFrameWidth, 2 * half.y}},
    }};
    int index = 0;
    for (const auto& [at, size] : edges) {
        AddSprite(root, fmt::format("Edge{}", index++), at, size, kFrame, kDepth);
    }
}

void BuildNearHitBorder(GameObject& root) {
    const Vec2 half = HalfSize();
    AddFrame(root, half);
    // The frame stands still; the racer gets its path, head, sprites and particles by hand below,
    // all of them children of the same root.
    auto& racer = root.AddComponent<LineRacer>();
    racer.loop = true;
    // Clockwise from the top left corner.
    const std::array<Vec3, 4> corners{
        {{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}}};
    int index = 0;
    for (const Vec3& corner : corners) {
        GameObject& point = AddChild(root, fmt::format("Point{}", index++), corner);
        // The order of adding is the order of the path, so the points must go in corner by corner;
        // with loop set the fourth leads back to the first.
        racer.pathPoints.emplace_back(&engine::ui::Transform::Of(point));
    }
    GameObject& head = AddChild(root, "Racer", corners[0]);
    racer.racerObject = &head;
    racer.bonusSprite =
        &AddSprite(head, "Bonus", {}, {kHeadSize, kHeadSize}, kGold, kDepth + 2).gameObject();
    racer.scatterSprite =
        &AddSprite(head, "Scatter", {}, {kHeadSize, kHeadSize}, kScatter, kDepth + 2).gameObject();
    // The bonus and scatter heads lie on the same spot at the same depth, so one starts hidden.
    racer.scatterSprite->SetActive(false);
    auto& sparks = head.AddComponent<engine::ui::ParticleSystem>();
    sparks.startColor = kGold;
    sparks.startSize = 7;
    sparks.startLifetime = 0.4f;
    sparks.minVelocity = {-70, -70};
    sparks.maxVelocity = {70, 70};
    // At 60 a second with a life of 0.4 s, about 24 sparks are alive at once.
    sparks.rateOverTime = 60;
    head.AddComponent<engine::fx::ParticleQuads>().SetDepth(kDepth + 1);
    racer.particles = &sparks;
}

}  // namespace

void RegisterNearHitBorderTemplate() {
    engine::RegisterTemplate(kNearHitBorder, BuildNearHitBorder);
}

}  // namespace zentorra

/*
 * Shows awarded club points as a slide-in with a count. SetUp stores the points and activates the
 * object, whose OnEnable calls Begin; Begin checks the gate, starts the slide and launches
 * CountUp, which ends in the bounce. On an object that is already active SetUp calls Begin itself,
 * since no enable would follow.
 */
#include "social/ClubsLevelUpFrictionless.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Find.h"
#include "engine/loop/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweens.h"
#include "social/ClubGates.h"

namespace zentorra {
namespace {

std::string Plus(const engine::Decimal& points) {
    return fmt::format("+{}", points.Format("#,##0"));
}

}  // namespace

ClubsLevelUpFrictionless* ClubsLevelUpFrictionless::Instance() {
    return engine::FindObjectOfType<ClubsLevelUpFrictionless>(true);
}

void ClubsLevelUpFrictionless::SetUp(std::int32_t clubPoints) {
    clubPointsAwarded = engine::Decimal(clubPoints);
    if (clubPointsLabel) clubPointsLabel->SetText(Plus(clubPointsAwarded));
    if (IsActiveAndEnabled()) {
        // Already showing: slide and count again for the new points.
        StopCoroutine(count_);
        Begin();
        return;
    }
    gameObject().SetActive(true);
}

void ClubsLevelUpFrictionless::OnEnable() {
    Begin();
}

void ClubsLevelUpFrictionless::Begin() {
    if (!ClubGates::AwardsUnlocked()) {
        gameObject().SetActive(false);
        return;
    }
    if (engine::ui::TweenPosition* slide = clubTweenPos.Get()) {
        // The end height changes sign only when it disagrees with the direction. For DOWN a y of
        // 120 becomes -120, and the next call leaves -120 alone, so repeated shows do not flip it
        // back.
        const bool pointsDown = slide->to.y > 0;
        if ((slideDirection == SlideDirection::DOWN && pointsDown) ||
            (slideDirection == SlideDirection::UP && slide->to.y < 0)) {
            slide->to.y = -slide->to.y;
        }
        slide->Reset();
        slide->PlayForward();
    }
    count_ = StartCoroutine(CountUp());
}

void ClubsLevelUpFrictionless::OnDisable() {
    StopCoroutine(count_);
}

engine::Routine ClubsLevelUpFrictionless::CountUp() {
    const double points = clubPointsAwarded.ToDouble();
    // Points per second: 300 points over 2 seconds give 150, so a frame of 0.1 seconds adds 15.
    // With a duration of 0 or less the count takes about one second.
    const double step = countDuration > 0 ? points / countDuration : points;
    double shown = 0;
    while (shown < points) {
        if (clubPointsLabel)
            clubPointsLabel->SetText(Plus(engine::Decimal(static_cast<std::int64_t>(shown))));
        co_await engine::WaitForFrames{};
        shown += step * engine::Time::deltaTime();
    }
    // The texts in the loop stay below the total, so the exact award is written last. For 0 points
    // the loop is skipped and this is the count's only text.
    if (clubPointsLabel) clubPointsLabel->SetText(Plus(clubPointsAwarded));
    OnCountUpComplete();
}

void ClubsLevelUpFrictionless::OnCountUpComplete() {
    if (engine::ui::TweenScale* bounce = clubsTweenScale.Get()) {
        bounce->Reset();
        bounce->PlayForward();
    }
}

void ClubsLevelUpFrictionless::CloseClubs() {
    gameObject().SetActive(false);
}

}  // namespace zentorra

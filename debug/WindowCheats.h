#pragma once
// Windows a tester forces open from the debug panels, past the rules that normally decide
// whether they show. Each opens its window at the debug priority and does nothing when the
// window or its subsystem is missing.

namespace zentorra::debug {

inline constexpr int kForcedWindowPriority = 128;

// The stand-alone watch-videos popup with adverts forced to show; a watched video gives the
// blackjack table its bonus. Only while a blackjack table exists; whether it opened.
bool OpenIncentiveVideoForBlackjack();
// The limited-time offer window moved on to its next offer.
void ShowNextLimitedTimeOffer();
// The ratings flow window, shown at once, with its rating prompt or its recommend-a-friend
// prompt.
void ForceRatingPrompt();
void ForceRecommendFriendPrompt();

}  // namespace zentorra::debug

#pragma once
// The table's club points reach the clubs: a level-up shows the slide and the banner and earns
// 50 points, a blackjack with a side bet placed earns 100 with the slide.

namespace zentorra {

void ConnectBlackjackClubPoints();

}  // namespace zentorra

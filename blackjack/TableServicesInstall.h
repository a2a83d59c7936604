#pragma once
// The blackjack product's answers to what the table asks of the later subsystems: the happy
// hours, the ratings prompt, windows by their class and the flush of the player record to the
// game server.

namespace zentorra::blackjack {

// Replaces the table's stand-ins with the product's services, for the current engine, and
// registers the profile prompt's window when nothing else has.
void InstallTableServices();

}  // namespace zentorra::blackjack

#pragma once
// Which of the two saved layouts the screen is in. It follows the layout manager's rule
// (landscape exactly when the screen is wider than high); the manager's own current type
// takes its place when the saved layouts come in.

namespace zentorra::ScreenLayout {

bool IsPortrait();

}  // namespace zentorra::ScreenLayout

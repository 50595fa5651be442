#pragma once
// The one place that wires the game together: every feature's components and
// layout elements, the theme, fonts and texts. Both the game and the driver
// call it once, after the host is open.
namespace app {

void SetUpGame();

}  // namespace app

#pragma once
// The one place that wires the game together: every feature's components and
// layout elements, the theme, fonts and texts, and the deployment's version.
// Both the game and the driver call it once, after the host is open.
#include <string_view>

namespace app {

void SetUpGame();

// Points the game at the master server `host_and_port` ("HOST:PORT", the
// command line's --server) in place of the one of the deployment settings.
// False, with the settings unchanged, when the text is not of that form.
bool UseServer(std::string_view host_and_port);

}  // namespace app

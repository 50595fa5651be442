#pragma once
// How the lobby's popups come and go: the shade behind switched on and the
// panel grown from nothing over 0.2 s; on the way out the panel is gone at
// once and the shade with it. The team-invite popups take their time both
// ways (0.3 s), shrinking the panel away before the shade goes.
namespace engine {
class Node;
}

namespace lobby {

void GrowPopupIn(engine::Node* background, engine::Node& panel, float seconds = 0.2f);
void ShrinkPopupOut(engine::Node* background, engine::Node& panel);
// Shrinks the panel to nothing over `seconds`, then hides the shade.
void ShrinkPopupOutOver(engine::Node* background, engine::Node& panel, float seconds);

}  // namespace lobby

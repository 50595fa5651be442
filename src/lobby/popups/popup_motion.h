#pragma once
// How the lobby's popups come and go: the shade behind switched on and the
// panel grown from nothing over 0.2 s; on the way out the panel is gone at
// once and the shade with it.
namespace engine {
class Node;
}

namespace lobby {

void GrowPopupIn(engine::Node* background, engine::Node& panel);
void ShrinkPopupOut(engine::Node* background, engine::Node& panel);

}  // namespace lobby

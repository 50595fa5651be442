/*
 * Gives new world text its defaults; layout attributes may replace some.
 */
#include "engine/render/world_text.h"

namespace engine {

WorldText::WorldText() {
  SetSize(kDefaultSize);
  SetColor(Color::Hex(0xFFF4DC));
  SetRaycastTarget(false);
}

}  // namespace engine
